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
#include "u_xsv_dwobjectattrib.h"

class u_xsv_dwserver : public pb::NonVisualObject {
  PB_DECLARE_CLASS(u_xsv_dwserver)

 public:
  using Grid = pb::Ref<pb::dw::DataWindow>;
  using Store = pb::Ref<pb::dw::DataStore>;
  using Strings = pb::Array<pb::String>;
  using Records = pb::Array<u_xsv_dwobjectattrib>;

  // --- object lists ---
  pb::Integer uf_get_objects(const Store& ads, Strings& as_objlist, const pb::String& as_type,
                             const pb::String& as_band);
  pb::Integer uf_get_objects(const Grid& adw, Strings& as_objlist);
  pb::Integer uf_get_objects(const Grid& adw, Strings& as_objlist, Strings& as_columns_type,
                             const pb::String& as_type, const pb::String& as_band);
  pb::Integer uf_get_objects(const Grid& adw, Strings& as_objlist, const pb::String& as_objtype,
                             const pb::String& as_band, const pb::Boolean& ab_visibleonly);
  pb::Integer uf_get_objects(const Grid& adw, Strings& as_objlist, const pb::String& as_type,
                             const pb::String& as_band);

  // --- one property of many objects ---
  pb::Integer uf_describe(const Grid& adw, Records& a_dwobject_attrib, const pb::String& as_attribute);
  pb::Integer uf_describe(const Grid& adw, Records& a_dwobject_attrib, const pb::String& as_attribute,
                          const pb::String& as_col);
  pb::Integer uf_describe(const Grid& adw, Records& a_dwobject_attrib, const pb::String& as_attribute,
                          const pb::String& as_objtype, const pb::String& as_band, const pb::Boolean& ab_visible_only);
  pb::String uf_modify(const Grid& adw, const pb::String& as_attribute, const pb::String& as_value);
  pb::String uf_modify(const Grid& adw, const pb::String& as_attribute, const pb::String& as_value,
                       const pb::String& as_col);
  pb::String uf_modify(const Grid& adw, const pb::String& as_attribute, const pb::String& as_value,
                       const pb::String& as_objtype, const pb::String& as_band, const pb::Boolean& ab_visible_only);

  // --- database error report ---
  // When the transaction reports an error, opens w_system_error with the
  // caller's text and the transaction's codes, settings and error text
  // (password values left out) and answers 1; 0 when SQLCode is 0.
  pb::Integer uf_db_error(const pb::Ref<pb::db::Transaction>& atr_trans, const pb::String& as_sqlerror);

  // --- column information ---
  pb::Integer uf_getcolumninfo(const Grid& adw, Records& a_dwobject_attrib);
  pb::String uf_getcolumntype(const Store& ads_datastore, const pb::String& as_column);
  pb::String uf_getcolumntype(const Grid& adw_datawindow, const pb::String& as_column);
  pb::Integer uf_getdwkeycolumn(const Grid& adw_datawindow, Strings& as_key, Strings& as_keycoltype);
  // The label heading a column: its header text, else its tag, else the
  // catalogue header of its database column, else the name as passed.
  pb::String uf_get_headerlabel(const Grid& adw, const pb::String& as_colname);

  // --- retrieval arguments and extent ---
  pb::Integer uf_dwarguments(const Grid& adw, Strings& as_argnames, Strings& as_argdatatypes);
  pb::Integer uf_dwarguments(const pb::Ref<pb::dw::DataWindowChild>& adwc_obj, Strings& as_argnames,
                             Strings& as_argdatatypes);
  pb::Long uf_getheight(const Grid& adw);
  pb::Long uf_getwidth(const Grid& adw);
};
