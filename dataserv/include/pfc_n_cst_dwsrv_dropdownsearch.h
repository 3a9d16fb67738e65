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

class pfc_n_cst_dwsrv_dropdownsearch : public pb::n_cst_dwsrv {
  PB_DECLARE_CLASS(pfc_n_cst_dwsrv_dropdownsearch)

 public:
  using Strings = pb::Array<pb::String>;

  // --- registration ---
  // Every qualifying column appended; the table's size, or -1 at the first
  // column that cannot be described or whose child cannot be had (entries
  // appended before stay). Needs a requestor.
  pb::Integer of_register();
  // 1 registered, 0 the column does not qualify, -1 for a null or blank
  // name, no requestor or a failure.
  pb::Integer of_register(const pb::String& as_column);
  // 1 the first entry of that name removed, 0 none.
  pb::Integer of_unregister(const pb::String& as_column);
  pb::Integer of_unregister();
  pb::Boolean of_isregistered(const pb::String& as_column);
  pb::Integer of_getregistered(Strings& as_columns);
  // The qualifying columns, registered or not; -1 leaves the array alone.
  pb::Integer of_getregisterable(Strings& as_allcolumns);
  pb::Integer of_getinfo(pb::n_cst_infoattrib& anv_infoattrib);
  pb::Integer of_getpropertyinfo(pb::n_cst_propertyattrib& anv_attrib);
  pb::Integer of_addcolumn() { return of_register(); }
  pb::Integer of_addcolumn(const pb::String& as_column) { return of_register(as_column); }
  pb::Integer of_removecolumn(const pb::String& as_column) { return of_unregister(as_column); }
  pb::Integer of_getcolumn(Strings& as_columns) { return of_getregistered(as_columns); }
  // The first entry of that name; 0 none, -1 for a null or blank name.
  pb::Integer of_searchitem(const pb::String& as_column);
  // 1 removed, -1 no such entry.
  pb::Integer of_deleteitem(pb::Integer ai_index);

  // --- typing, leaving and new values ---
  void pfc_editchanged(pb::Long al_row, pb::Ref<pb::dw::DwObject> adwo_obj, pb::String as_data);
  void pfc_itemfocuschanged(pb::Long al_row, pb::Ref<pb::dw::DwObject> adwo_object);
  // 1 and 2 choose the mode; anything else (null too) switches the
  // drop-down grid search off.
  void of_set_mode(pb::Integer ab_switch);
  void of_set_updata(pb::Boolean abswitch);
  // Finishes the column searched last, adding `coldata` to its list when no
  // entry equals it. 1 done; -1 no column searched yet or no child.
  pb::Integer of_update(pb::String coldata);
  void of_filter();
  // Retrieves through sqlca the list of every drop-down grid column with a
  // character display column. 1; -1 at the first column that cannot be
  // described or whose child cannot be had.
  pb::Integer of_retrievedddw();

  // Instance variables (protected in the original; public for the tests).
  pb::Array<pfc_os_columns> istr_columns;
  pb::Integer ii_currentindex = pb::Integer(0);
  pb::Integer ii_index = pb::Integer(0);
  pb::Boolean ib_performsearch = false;
  pb::String is_textprev = "";
  pb::Integer ii_mode = pb::Integer(1);
  pb::String is_data = "";
  pb::Boolean ib_updata = false;

 private:
  enum class Qualification { kYes, kNo, kFailure };
  // Whether column `name` of edit style `style` can be searched; the child
  // of a drop-down grid column goes to `child`.
  Qualification Qualify(const pb::String& name, const pb::String& style, pb::Ref<pb::dw::DataWindowChild>* child);
  // Every column in number order with its name and edit style; false when
  // one cannot be described or `fn` answers false.
  bool EachColumn(const std::function<bool(const pb::String& name, const pb::String& style)>& fn);
  // The entry, or nullptr for a number outside the table.
  const pfc_os_columns* Entry(const pb::Integer& index) const;
  // The current child of the column of entry `index`; null when none.
  pb::Ref<pb::dw::DataWindowChild> ChildOfEntry(const pb::Integer& index);
};
