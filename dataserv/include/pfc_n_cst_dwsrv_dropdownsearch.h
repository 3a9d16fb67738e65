// The drop-down search service of one grid, its requestor. Columns whose
// edit style is a drop-down grid ("dddw", with a character display column)
// or a drop-down list ("ddlb") are registered in a table; typing into a
// registered column searches its list: a drop-down grid either completes
// the text with the first entry that begins with it (mode 1) or narrows its
// list to the entries that contain it (mode 2), a drop-down list always
// completes. When the current item next moves into a drop-down column the
// column searched last is finished: its narrowing is cleared, after the
// typed text was added to the table behind the list when storing is on and
// the list has no entry equal to it (written with the child's Update and
// committed on sqlca).
//
// A typed apostrophe or tilde is escaped in the expressions, so typing
// never breaks them; % and _ stay wildcards of the narrowing. A remembered
// entry number beyond the table (after an unregistration) names no column.
// The grid raises pfc_itemfocuschanged and pfc_editchanged; the service
// holds the grid weakly and takes each child afresh with GetChild.
#pragma once

#include <functional>

#include "pfc/n_cst_dwsrv.h"
#include "pfc/n_cst_infoattrib.h"
#include "pfc/n_cst_propertyattrib.h"
#include "pfc_os_columns.h"

class pfc_n_cst_dwsrv_dropdownsearch : public rt::n_cst_dwsrv {
  RT_DECLARE_CLASS(pfc_n_cst_dwsrv_dropdownsearch)

 public:
  using Strings = rt::Array<rt::String>;

  // --- registration ---
  // Every qualifying column appended; the table's size, or -1 at the first
  // column that cannot be described or whose child cannot be had (entries
  // appended before stay). Needs a requestor.
  rt::Integer of_register();
  // 1 registered, 0 the column does not qualify, -1 for a null or blank
  // name, no requestor or a failure.
  rt::Integer of_register(const rt::String& as_column);
  // 1 the first entry of that name removed, 0 none.
  rt::Integer of_unregister(const rt::String& as_column);
  rt::Integer of_unregister();
  rt::Boolean of_isregistered(const rt::String& as_column);
  rt::Integer of_getregistered(Strings& as_columns);
  // The qualifying columns, registered or not; -1 leaves the array alone.
  rt::Integer of_getregisterable(Strings& as_allcolumns);
  rt::Integer of_getinfo(rt::n_cst_infoattrib& anv_infoattrib);
  rt::Integer of_getpropertyinfo(rt::n_cst_propertyattrib& anv_attrib);
  rt::Integer of_addcolumn() { return of_register(); }
  rt::Integer of_addcolumn(const rt::String& as_column) { return of_register(as_column); }
  rt::Integer of_removecolumn(const rt::String& as_column) { return of_unregister(as_column); }
  rt::Integer of_getcolumn(Strings& as_columns) { return of_getregistered(as_columns); }
  // The first entry of that name; 0 none, -1 for a null or blank name.
  rt::Integer of_searchitem(const rt::String& as_column);
  // 1 removed, -1 no such entry.
  rt::Integer of_deleteitem(rt::Integer ai_index);

  // --- typing, leaving and new values ---
  void pfc_editchanged(rt::Long al_row, rt::Ref<rt::dw::DwObject> adwo_obj, rt::String as_data);
  void pfc_itemfocuschanged(rt::Long al_row, rt::Ref<rt::dw::DwObject> adwo_object);
  // 1 and 2 choose the mode; anything else (null too) switches the
  // drop-down grid search off.
  void of_set_mode(rt::Integer ab_switch);
  void of_set_updata(rt::Boolean abswitch);
  // Finishes the column searched last, adding `coldata` to its list when no
  // entry equals it. 1 done; -1 no column searched yet or no child.
  rt::Integer of_update(rt::String coldata);
  void of_filter();
  // Retrieves through sqlca the list of every drop-down grid column with a
  // character display column. 1; -1 at the first column that cannot be
  // described or whose child cannot be had.
  rt::Integer of_retrievedddw();

  // Instance variables (protected in the original; public for the tests).
  rt::Array<pfc_os_columns> istr_columns;
  rt::Integer ii_currentindex = rt::Integer(0);
  rt::Integer ii_index = rt::Integer(0);
  rt::Boolean ib_performsearch = false;
  rt::String is_textprev = "";
  rt::Integer ii_mode = rt::Integer(1);
  rt::String is_data = "";
  rt::Boolean ib_updata = false;

 private:
  enum class Qualification { kYes, kNo, kFailure };
  // Whether column `name` of edit style `style` can be searched; the child
  // of a drop-down grid column goes to `child`.
  Qualification Qualify(const rt::String& name, const rt::String& style, rt::Ref<rt::dw::DataWindowChild>* child);
  // Every column in number order with its name and edit style; false when
  // one cannot be described or `fn` answers false.
  bool EachColumn(const std::function<bool(const rt::String& name, const rt::String& style)>& fn);
  // The entry, or nullptr for a number outside the table.
  const pfc_os_columns* Entry(const rt::Integer& index) const;
  // The current child of the column of entry `index`; null when none.
  rt::Ref<rt::dw::DataWindowChild> ChildOfEntry(const rt::Integer& index);
};
