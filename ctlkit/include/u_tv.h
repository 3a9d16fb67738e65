// u_tv: a tree view whose levels come from data stores. Each item stands
// for one row of its level's data store and holds that row's key text (the
// hidden computed column ue_tvi_key) in its data. The class keys a level's
// store, parses retrieval-argument lists, discards subtrees with
// their rows, refreshes a level, asks for an item's children on its first
// expansion, searches the items and prints the visible tree through the
// application's d_printtree. Describing levels, retrieving, inserting,
// refreshing and saving are hooks that answer a fixed result here; the
// application's descendants give them behaviour.
//
// The class's own calls to its operations go by name, so a descendant's
// override (in C++ or by name) is the one that runs. The level stores
// belong to whoever keeps the us_datasource records; ids_buffer belongs to
// the control. Every event answers the message object's return value.
#pragma once

#include "core/message.h"
#include "core/structure.h"
#include "core/value.h"
#include "db/transaction.h"
#include "dw/datastore.h"
#include "ui/tree_view.h"
#include "ui/window.h"

// One level's description, the form in which a descendant keeps its levels.
struct us_datasource {
  RT_DECLARE_STRUCTURE(us_datasource)
  RT_VARIABLE(rt::String, s_datawindow);
  RT_VARIABLE(rt::Ref<rt::dw::DataStore>, ds_obj);
  RT_VARIABLE(rt::Ref<rt::db::Transaction>, tr_obj);
  RT_VARIABLE(rt::String, s_labelcolumn);
  RT_VARIABLE(rt::String, s_retrieveargs);
  RT_VARIABLE(rt::Boolean, b_recursive) = false;
  RT_VARIABLE(rt::Integer, i_pictureindex) = rt::Integer(0);
  RT_VARIABLE(rt::String, s_pictureindexcol);
  RT_VARIABLE(rt::Integer, i_selectedpictureindex) = rt::Integer(0);
  RT_VARIABLE(rt::String, s_selectedpictureindexcol);
  RT_VARIABLE(rt::Integer, i_statepictureindex) = rt::Integer(0);
  RT_VARIABLE(rt::String, s_statepictureindexcol);
  RT_VARIABLE(rt::Integer, i_overlaypictureindex) = rt::Integer(0);
  RT_VARIABLE(rt::String, s_overlaypictureindexcol);
};

class u_tv : public rt::ui::TreeView {
  RT_DECLARE_CLASS(u_tv)

 public:
  using Long = rt::Long;
  using Integer = rt::Integer;
  using Boolean = rt::Boolean;
  using String = rt::String;
  using Any = rt::Any;
  using Store = rt::Ref<rt::dw::DataStore>;
  using Transaction = rt::Ref<rt::db::Transaction>;
  using Item = rt::ui::TreeViewItem;
  using Anys = rt::Array<rt::Any>;
  using Strings = rt::Array<rt::String>;
  using Integers = rt::Array<rt::Integer>;

  u_tv();

  RT_VARIABLE(Long, il_dragsource) = Long(0);
  RT_VARIABLE(Long, il_dragtarget) = Long(0);

  // --- events ---
  // Whether item al_handle matches: its label (as_attribute "label", any
  // case) or its data; text compared upper-cased unless ab_respectcase,
  // whole or as a part; data of another type compared as a value.
  virtual Boolean ue_searchcompare(Long al_handle, String as_attribute, Any aa_target, Boolean ab_respectcase,
                                   Boolean ab_fullcompare);
  Long constructor() override;
  Long destructor() override;
  Long begindrag(Long handle) override;
  using rt::ui::DragObject::dragdrop;
  virtual Long dragdrop(rt::Ref<rt::ui::DragObject> source, Long handle);
  Long endlabeledit(Long handle, String newtext) override;
  // An item without children asks uf_populatelevel for the next level; when
  // that gives it none, the item stops offering to expand.
  Long itemexpanding(Long handle) override;

  // --- working operations ---
  // Subtree of al_handle deleted with its rows discarded, deepest first; the
  // item itself stays. 1, or -1 when a nested discard or uf_getdatarow fails.
  // An item whose store comes back null is deleted without a discard.
  virtual Integer uf_discardchildren(Long al_handle);
  // Refreshes the first item of the level and its following siblings.
  virtual Integer uf_refreshlevel(Integer ai_level);
  // The first window above the control; -1 and null when there is none.
  virtual Integer uf_getparentwindow(rt::Ref<rt::ui::Window>& aw_parent);

  // --- hooks: fixed answers, nothing changed ---
  virtual Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj,
                                   String as_labelcolumn, String as_retrieveargs, Boolean ab_recursive,
                                   Integer ai_pictureindex, Integer ai_selpictindex, Integer ai_statepictindex,
                                   Integer ai_overlaypictindex);
  Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                           String as_retrieveargs);
  Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                           String as_retrieveargs, Boolean ab_recursive);
  Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                           String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex);
  Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                           String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex,
                           Integer ai_selpictindex);
  Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                           String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex,
                           Integer ai_selpictindex, Integer ai_statepictindex);
  virtual Integer uf_setpicturecolumn(Integer ai_level, String as_column, String as_indextype);
  virtual Long uf_initialretrieve(Anys aa_args);
  Long uf_initialretrieve();
  virtual Long uf_insertitem(Long al_parent, Store& ads_obj, Long al_row, String as_position, Long al_after);
  Long uf_insertitem(Long al_parent, Store& ads_obj, Long al_row);
  Long uf_insertitem(Long al_parent, Store& ads_obj, Long al_row, String as_position);
  virtual Integer uf_getargs(Long al_parent, Integer ai_level, Anys& aa_arg);
  virtual Integer uf_getdatarow(Long al_handle, Store& ads_obj, Long& al_row);
  virtual Integer uf_getdatastore(Integer ai_level, Store& ads_obj);
  virtual Integer uf_refreshitem(Long al_handle);
  virtual Integer uf_refreshitem(Long al_handle, Long al_row);
  virtual Integer uf_resetupdate(Integer ai_level);
  virtual Integer uf_update(Integer ai_level, Boolean ab_accept, Boolean ab_resetflag);
  Integer uf_update();
  Integer uf_update(Integer ai_level);
  Integer uf_update(Integer ai_level, Boolean ab_accept);
  virtual Integer uf_deleteitem(Long al_handle);

  // --- search ---
  // From al_begin (0: the whole tree) to the end of the tree in pre-order,
  // the start item first; ai_level 0 is any level. The handle found, 0 for
  // none, -1 when an item cannot be fetched.
  virtual Long uf_finditem(String as_attribute, Any aa_target, Long al_begin, Integer ai_level,
                           Boolean ab_respectcase, Boolean ab_fullcompare);
  Long uf_finditem(String as_attribute, Any aa_target);
  Long uf_finditem(String as_attribute, Any aa_target, Long al_begin);
  Long uf_finditem(String as_attribute, Any aa_target, Long al_begin, Integer ai_level);
  Long uf_finditem(String as_attribute, Any aa_target, Long al_begin, Integer ai_level, Boolean ab_respectcase);
  // The first item of the level in pre-order over al_handle, its subtree and
  // its following siblings with theirs.
  virtual Long uf_findfirstitemlevel(Integer ai_level, Long al_handle);
  // The item whose data equals the row's key text (case ignored); -1 for an
  // empty key.
  virtual Long uf_getitemfordata(Store& ads_obj, Long al_row);

  // --- printing ---
  // The visible tree from al_handle (0: the first root item) imported into
  // d_printtree and printed; the print call's result, -1 when nothing was
  // printed.
  Integer uf_printtree();
  Integer uf_printtree(Long al_handle);
  Integer uf_printtree(Long al_handle, Boolean ab_canceldialog);
  Integer uf_printtree(Long al_handle, Boolean ab_canceldialog, Strings as_levelpicts, Strings as_levelselpicts);
  Integer uf_printtree(Long al_handle, Boolean ab_canceldialog, String as_pictname, String as_selpictname);

 protected:
  // Adds the hidden key column to a level's store; always 1.
  virtual Integer uf_createkey(Store& ads_obj);
  // Fills the level and column of each retrieval argument.
  virtual void uf_parseargs(String as_args, Integer ai_level, Integers& ai_arglevel, Strings& as_argcolumn);
  virtual Integer uf_populatelevel(Integer ai_level, Long al_parent);
  virtual Integer uf_setitemattributes(Integer ai_index, Store& ads_obj, Long al_row, Item& atvi_item);
  // The walk under al_begin: itself, its subtree, its following siblings.
  virtual Long uf_searchchild(String as_attribute, Any aa_target, Long al_begin, Integer ai_level,
                              Boolean ab_respectcase, Boolean ab_fullcompare);
  // One CR LF ended, tab-separated line per visible item from al_handle on.
  virtual String uf_buildtree(Long al_handle, String as_picts, String as_levelpicts);
  virtual Integer uf_printtree(Long al_handle, Boolean ab_canceldialog, String as_pictname, String as_selpictname,
                               Strings as_levelpicts, Strings as_levelselpicts);

  RT_VARIABLE(Store, ids_buffer);
  RT_VARIABLE(Transaction, itr_obj);

 private:
  // A call of one of the class's operations by name.
  Any Run(const char* function, std::vector<Any>& args);
  Any Run(const char* function, std::initializer_list<Any> args);
  String PrintLine(Long handle, const Item& item, const String& as_picts, const String& as_levelpicts);
};
