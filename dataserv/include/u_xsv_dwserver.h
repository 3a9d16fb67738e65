// The grid service object: a stateless collection of functions over a
// grid, a data store, a drop-down child or a transaction that the caller
// passes in. Callers declare it as a local value.
#pragma once

#include "core/message.h"
#include "db/transaction.h"
#include "core/value.h"
#include "dw/datastore.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "dw/dwobject.h"
#include "u_xsv_dwobjectattrib.h"

class u_xsv_dwserver : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_dwserver)

 public:
  using Grid = rt::Ref<rt::dw::DataWindow>;
  using Store = rt::Ref<rt::dw::DataStore>;
  using Strings = rt::Array<rt::String>;
  using Records = rt::Array<u_xsv_dwobjectattrib>;

  // --- object lists ---
  rt::Integer uf_get_objects(const Store& ads, Strings& as_objlist, const rt::String& as_type,
                             const rt::String& as_band);
  rt::Integer uf_get_objects(const Grid& adw, Strings& as_objlist);
  rt::Integer uf_get_objects(const Grid& adw, Strings& as_objlist, Strings& as_columns_type,
                             const rt::String& as_type, const rt::String& as_band);
  rt::Integer uf_get_objects(const Grid& adw, Strings& as_objlist, const rt::String& as_objtype,
                             const rt::String& as_band, const rt::Boolean& ab_visibleonly);
  rt::Integer uf_get_objects(const Grid& adw, Strings& as_objlist, const rt::String& as_type,
                             const rt::String& as_band);

  // --- one property of many objects ---
  rt::Integer uf_describe(const Grid& adw, Records& a_dwobject_attrib, const rt::String& as_attribute);
  rt::Integer uf_describe(const Grid& adw, Records& a_dwobject_attrib, const rt::String& as_attribute,
                          const rt::String& as_col);
  rt::Integer uf_describe(const Grid& adw, Records& a_dwobject_attrib, const rt::String& as_attribute,
                          const rt::String& as_objtype, const rt::String& as_band, const rt::Boolean& ab_visible_only);
  rt::String uf_modify(const Grid& adw, const rt::String& as_attribute, const rt::String& as_value);
  rt::String uf_modify(const Grid& adw, const rt::String& as_attribute, const rt::String& as_value,
                       const rt::String& as_col);
  rt::String uf_modify(const Grid& adw, const rt::String& as_attribute, const rt::String& as_value,
                       const rt::String& as_objtype, const rt::String& as_band, const rt::Boolean& ab_visible_only);

  // --- database error report ---
  // When the transaction reports an error, opens w_system_error with the
  // caller's text and the transaction's codes, settings and error text
  // (password values left out) and answers 1; 0 when SQLCode is 0.
  rt::Integer uf_db_error(const rt::Ref<rt::db::Transaction>& atr_trans, const rt::String& as_sqlerror);

  // --- column information ---
  rt::Integer uf_getcolumninfo(const Grid& adw, Records& a_dwobject_attrib);
  rt::String uf_getcolumntype(const Store& ads_datastore, const rt::String& as_column);
  rt::String uf_getcolumntype(const Grid& adw_datawindow, const rt::String& as_column);
  rt::Integer uf_getdwkeycolumn(const Grid& adw_datawindow, Strings& as_key, Strings& as_keycoltype);
  // The label heading a column: its header text, else its tag, else the
  // catalogue header of its database column, else the name as passed.
  rt::String uf_get_headerlabel(const Grid& adw, const rt::String& as_colname);

  // --- retrieval arguments and extent ---
  rt::Integer uf_dwarguments(const Grid& adw, Strings& as_argnames, Strings& as_argdatatypes);
  rt::Integer uf_dwarguments(const rt::Ref<rt::dw::DataWindowChild>& adwc_obj, Strings& as_argnames,
                             Strings& as_argdatatypes);
  rt::Long uf_getheight(const Grid& adw);
  rt::Long uf_getwidth(const Grid& adw);

  // --- typed cells ---
  // The cell as the user reads it: converted under the column's edit mask,
  // else its display format, and in the primary buffer replaced by the
  // code-table display text where the column has one. A computed field is
  // evaluated for the row. "" for any other object or a name that names
  // nothing. The short forms read the primary buffer's current value; a
  // column number goes through "#n.name". `adw_buffer` is 0 primary, 1
  // delete, 2 filter.
  rt::String uf_getitem(const Grid& adw, const rt::Long& al_row, const rt::Integer& ai_column);
  rt::String uf_getitem(const Grid& adw, const rt::Long& al_row, const rt::Integer& ai_column,
                        const rt::Long& adw_buffer, const rt::Boolean& ab_orig_value);
  rt::String uf_getitem(const Grid& adw, const rt::Long& al_row, const rt::String& as_column);
  rt::String uf_getitem(const Grid& adw, const rt::Long& al_row, const rt::String& as_column,
                        const rt::Long& adw_buffer, const rt::Boolean& ab_orig_value);
  // The cell's value with its own type (a number column gives a double); a
  // computed field its evaluated text; null for anything else.
  rt::Any uf_getitemany(const Grid& adw, const rt::Long& al_row, const rt::Integer& ai_column);
  rt::Any uf_getitemany(const Grid& adw, const rt::Long& al_row, const rt::Integer& ai_column,
                        const rt::Long& adw_buffer, const rt::Boolean& ab_orig_value);
  rt::Any uf_getitemany(const Grid& adw, const rt::Long& al_row, const rt::String& as_column);
  rt::Any uf_getitemany(const Grid& adw, const rt::Long& al_row, const rt::String& as_column,
                        const rt::Long& adw_buffer, const rt::Boolean& ab_orig_value);
  // Writes a text converted to the column's type (numbers may carry "$",
  // ",", parentheses for a negative and "%"). The SetItem result, or 0 when
  // the column's type is none handled and nothing was written.
  rt::Integer uf_setitem(const Grid& adw, const rt::Long& al_row, const rt::Integer& ai_column,
                         const rt::String& as_value);
  rt::Integer uf_setitem(const Grid& adw, const rt::Long& al_row, const rt::String& as_column,
                         const rt::String& as_value);

  // --- edit styles set at run time (always 1) ---
  // With a true flag uf_add_dddw gives the column the record's drop-down
  // grid and retrieves its child through sqlca, uf_add_ddlb the record's
  // code table; otherwise, and always for the other two, the column gets a
  // plain edit.
  rt::Integer uf_add_checkbox(Grid& adw_datawindow, const rt::String& as_column,
                              const u_xsv_dwobjectattrib& au_dwobject, const rt::Boolean& ab_flag);
  rt::Integer uf_add_dddw(Grid& adw_datawindow, const rt::String& as_column,
                          const u_xsv_dwobjectattrib& au_dwobject, const rt::Boolean& ab_glag);
  rt::Integer uf_add_ddlb(Grid& adw_datawindow, const rt::String& as_column,
                          const u_xsv_dwobjectattrib& au_dwobject, const rt::Boolean& ab_flag);
  rt::Integer uf_add_radiobuttons(Grid& adw_datawindow, const rt::String& as_column,
                                  const u_xsv_dwobjectattrib& au_dwobject, const rt::Boolean& ab_flag);

  // --- column objects: 0 success, -1 failure ---
  // A drop-down grid over `as_dataobject`; an empty name clears the code
  // table and answers -1. A property the engine refuses is the runtime's
  // bad-property-access error.
  rt::Integer uf_setdwodddw(const rt::Ref<rt::dw::DwObject>& dwo, const rt::String& as_dataobject,
                            const rt::String& as_displaycolumn, const rt::String& as_datacolumn);
  rt::Integer uf_setdwodddwpercent(const rt::Ref<rt::dw::DwObject>& dwo, const rt::String& as_dataobject,
                                   const rt::String& as_displaycolumn, const rt::String& as_datacolumn,
                                   const rt::Integer& ai_percent);
  // The stored edit style `as_stylename`, read through d_editstyle on sqlca:
  // a drop-down grid (88), check box (85) or drop-down list (87). -1 when
  // the style has no row or too few rows for its type.
  rt::Integer uf_setdwoeditstyle(const rt::Ref<rt::dw::DwObject>& dwo, const rt::String& as_stylename);

  // --- code selection ---
  // Lets the user pick the code of an editable character drop-down column
  // in w_dwselectcode and writes it into the cell, raising itemchanged.
  // 1 taken (or no character column), 0 not a candidate or nothing chosen,
  // the dialog's -1 or -3.
  rt::Integer uf_selectcode(const Grid& adw, const rt::Ref<rt::dw::DwObject>& dwo, const rt::Long& row);

  // --- drop-down children ---
  // Retrieves every "dddw" column's child through sqlca; the number
  // retrieved, 0 when the columns cannot be described.
  rt::Integer uf_dwc_retrieve(Grid& adw_datawindow);
  // Retrieves, through their own transactions, the children whose objects
  // take no retrieval arguments; the number of drop-down columns found.
  rt::Integer uf_refreshdddws(const Grid& adw);
};
