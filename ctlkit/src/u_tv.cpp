// u_tv's member table, its events, the key column, the retrieval-argument
// grammar, subtree discards, level refreshes and the hooks.
#include "u_tv.h"

#include <algorithm>
#include <memory>

#include "app/u_xsv_string.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ui::TreeNavigation;

RT_DEFINE_STRUCTURE(us_datasource, "us_datasource")

RT_DEFINE_CLASS(u_tv, "treeview") {
  using T = u_tv;
  using Store = T::Store;
  using Transaction = T::Transaction;
  // Overloaded methods carry their signature as a template argument, because the address of an
  // overloaded method is ambiguous without it. An overload added to the class needs its own entry
  // here before it can be called by name.
  c.Event("ue_searchcompare", &T::ue_searchcompare)
      .Function("uf_buildtree", &T::uf_buildtree)
      .Function("uf_createkey", &T::uf_createkey)
      .Function("uf_deleteitem", &T::uf_deleteitem)
      .Function("uf_discardchildren", &T::uf_discardchildren)
      .Function("uf_findfirstitemlevel", &T::uf_findfirstitemlevel)
      .Function<Long(String, Any)>("uf_finditem", &T::uf_finditem)
      .Function<Long(String, Any, Long)>("uf_finditem", &T::uf_finditem)
      .Function<Long(String, Any, Long, Integer)>("uf_finditem", &T::uf_finditem)
      .Function<Long(String, Any, Long, Integer, Boolean)>("uf_finditem", &T::uf_finditem)
      .Function<Long(String, Any, Long, Integer, Boolean, Boolean)>("uf_finditem", &T::uf_finditem)
      .Function("uf_getargs", &T::uf_getargs)
      .Function("uf_getdatarow", &T::uf_getdatarow)
      .Function("uf_getdatastore", &T::uf_getdatastore)
      .Function("uf_getitemfordata", &T::uf_getitemfordata)
      .Function("uf_getparentwindow", &T::uf_getparentwindow)
      .Function<Long()>("uf_initialretrieve", &T::uf_initialretrieve)
      .Function<Long(T::Anys)>("uf_initialretrieve", &T::uf_initialretrieve)
      .Function<Long(Long, Store&, Long)>("uf_insertitem", &T::uf_insertitem)
      .Function<Long(Long, Store&, Long, String)>("uf_insertitem", &T::uf_insertitem)
      .Function<Long(Long, Store&, Long, String, Long)>("uf_insertitem", &T::uf_insertitem)
      .Function("uf_parseargs", &T::uf_parseargs)
      .Function("uf_populatelevel", &T::uf_populatelevel)
      .Function<Integer()>("uf_printtree", &T::uf_printtree)
      .Function<Integer(Long)>("uf_printtree", &T::uf_printtree)
      .Function<Integer(Long, Boolean)>("uf_printtree", &T::uf_printtree)
      .Function<Integer(Long, Boolean, T::Strings, T::Strings)>("uf_printtree", &T::uf_printtree)
      .Function<Integer(Long, Boolean, String, String)>("uf_printtree", &T::uf_printtree)
      .Function<Integer(Long, Boolean, String, String, T::Strings, T::Strings)>("uf_printtree", &T::uf_printtree)
      .Function<Integer(Long)>("uf_refreshitem", &T::uf_refreshitem)
      .Function<Integer(Long, Long)>("uf_refreshitem", &T::uf_refreshitem)
      .Function("uf_refreshlevel", &T::uf_refreshlevel)
      .Function("uf_resetupdate", &T::uf_resetupdate)
      .Function("uf_searchchild", &T::uf_searchchild)
      .Function<Integer(Integer, String, Transaction, String, String)>("uf_setdatasource", &T::uf_setdatasource)
      .Function<Integer(Integer, String, Transaction, String, String, Boolean)>("uf_setdatasource",
                                                                                &T::uf_setdatasource)
      .Function<Integer(Integer, String, Transaction, String, String, Boolean, Integer)>("uf_setdatasource",
                                                                                         &T::uf_setdatasource)
      .Function<Integer(Integer, String, Transaction, String, String, Boolean, Integer, Integer)>(
          "uf_setdatasource", &T::uf_setdatasource)
      .Function<Integer(Integer, String, Transaction, String, String, Boolean, Integer, Integer, Integer)>(
          "uf_setdatasource", &T::uf_setdatasource)
      .Function<Integer(Integer, String, Transaction, String, String, Boolean, Integer, Integer, Integer, Integer)>(
          "uf_setdatasource", &T::uf_setdatasource)
      .Function("uf_setitemattributes", &T::uf_setitemattributes)
      .Function("uf_setpicturecolumn", &T::uf_setpicturecolumn)
      .Function<Integer()>("uf_update", &T::uf_update)
      .Function<Integer(Integer)>("uf_update", &T::uf_update)
      .Function<Integer(Integer, Boolean)>("uf_update", &T::uf_update)
      .Function<Integer(Integer, Boolean, Boolean)>("uf_update", &T::uf_update)
      .Event("begindrag", &T::begindrag)
      .Event("constructor", &T::constructor)
      .Event("destructor", &T::destructor)
      .Event<Long(rt::Ref<rt::ui::DragObject>, Long)>("dragdrop", &T::dragdrop)
      .Event("endlabeledit", &T::endlabeledit)
      .Event("itemexpanding", &T::itemexpanding);
}

namespace {

template <class V>
V As(const Any& a) {
  return rt::ArgTraits<V>::From(a);
}

// What every event answers.
Long Reply() { return rt::message().ReturnValue; }

// A service of another library as a local value, made by class name; a
// runtime error when no loaded library has the class.
std::unique_ptr<rt::PowerObject> DeclareLocal(std::string_view class_name) {
  // A class that is not found and a class that yields no object end in the same error. The caller
  // owns the result, which goes away with the unique_ptr.
  const rt::ClassInfo* info = rt::Runtime::Get().FindClass(class_name);
  std::unique_ptr<rt::PowerObject> object = info ? info->Make() : nullptr;
  if (!object) throw rt::RuntimeError(rt::ErrorCode::kClassNotFound, std::string(class_name));
  object->SetRuntimeClass(info);
  return object;
}

}  // namespace

u_tv::u_tv() {
  Width = Integer(1664);
  Height = Integer(820);
  TabOrder = Integer(1);
  Border = true;
  BorderStyle = rt::ui::BorderStyle::kLowered;
  PictureMaskColor = Long(553648127);
  StatePictureMaskColor = Long(536870912);
  TextColor = Long(33554432);
  TextSize = Integer(-9);
  Weight = Integer(400);
  FaceName = String("宋体");
  FontPitch = rt::ui::FontPitch::kVariable;
}

// Leaves the argument vector with the caller, so values the called method writes to its reference
// parameters can be read back from it. Use this form for uf_getdatarow and the like.
Any u_tv::Run(const char* function, std::vector<Any>& args) { return Call(function, args); }

// Works on its own copy of the arguments, so anything written to a reference parameter is lost. It
// suits calls where the return value is all that is needed.
Any u_tv::Run(const char* function, std::initializer_list<Any> args) {
  std::vector<Any> v(args);
  return Call(function, v);
}

// --- events ---

Long u_tv::constructor() {
  // A second constructor event keeps the buffer it has.
  if (!ids_buffer.IsValid()) ids_buffer = rt::Runtime::Get().Create<rt::dw::DataStore>();
  return Reply();
}

Long u_tv::destructor() {
  // The check lets the event run without an earlier constructor event. Clearing the reference
  // afterwards means a second destructor event finds nothing to destroy.
  if (ids_buffer.IsValid()) rt::Runtime::Get().Destroy(ids_buffer);
  ids_buffer = Store();
  return Reply();
}

// Keeps the handle where the drag began; dragdrop keeps the one it ended on. The two fields
// together describe the last drag.
Long u_tv::begindrag(Long handle) {
  il_dragsource = handle;
  return Reply();
}

Long u_tv::dragdrop(rt::Ref<rt::ui::DragObject> source, Long handle) {
  il_dragtarget = handle;
  return Reply();
}

Long u_tv::endlabeledit(Long handle, String newtext) {
  Item item;
  // A handle that cannot be fetched ends the event here, before any data row is asked for.
  if (GetItem(handle, item) == Integer(-1)) return Reply();
  std::vector<Any> args{Any(handle), Any(Store()), Any(Long(0))};
  Run("uf_getdatarow", args);
  return Reply();
}

// Fills a branch when it is first opened: an item that has no child yet gets the next level loaded
// under it, and one that already has children is left alone. Opening an item of level 2 asks
// uf_populatelevel for level 3.
Long u_tv::itemexpanding(Long handle) {
  if (FindItem(TreeNavigation::kChild, handle) == Long(-1)) {
    Item item;
    if (GetItem(handle, item) > Integer(0)) {
      const Integer populated = As<Integer>(Run("uf_populatelevel", {Any(item.Level + Integer(1)), Any(handle)}));
      if (populated < Integer(1)) {
        item.Children = false;
        // item is a local copy, so the cleared Children flag takes effect in the tree through
        // SetItem. It records that nothing was loaded below this item.
        SetItem(handle, item);
      }
    }
  }
  return Reply();
}

// --- working operations ---

Integer u_tv::uf_createkey(Store& ads_obj) {
  std::unique_ptr<rt::PowerObject> server = DeclareLocal("u_xsv_dwserver");
  // The second argument is filled by the call with the object names, which is why the vector is
  // kept and read again below.
  std::vector<Any> args{Any(ads_obj), rt::ArgTraits<Strings>::To(Strings()), Any(String("*")), Any(String("*"))};
  const Integer count = As<Integer>(server->Call("uf_get_objects", args));
  const Strings names = As<Strings>(args[1]);
  // The smaller of the reported count and the list's real length, so the loop cannot run past the
  // names received.
  const int n = std::min<int>(count.value(), static_cast<int>(names.size()));

  // Grows into one text expression over the key columns. For keys id and line it ends as
  // expression='String(id) + String(line)'.
  String expression = "expression='";
  bool added = false;
  // Appends the objects whose answer passes the given test. added is shared by both passes: it
  // places the plus signs and tells whether the second pass is needed.
  auto add_where = [&](auto keyed) {
    for (int i = 1; i <= n; ++i) {
      const String answer = ads_obj->Describe(names[i] + ".key");
      if (!keyed(answer)) continue;
      if (added) expression += " + ";
      expression += "String(" + names[i] + ")";
      added = true;
    }
  };
  // Columns marked as keys are preferred. If there are none, the second pass takes all objects
  // that answer yes or no, which leaves out those that answer .key with anything else.
  add_where([](const String& answer) { return answer == String("yes"); });
  if (!added) add_where([](const String& answer) { return answer == String("yes") || answer == String("no"); });
  expression += "'";
  // The key becomes a computed field of zero size in the detail band, so each row carries one
  // without showing it. uf_getitemfordata reads it under the name ue_tvi_key, so the two must
  // agree.
  ads_obj->Modify("create compute(band=detail x='0' y='0' height='0' width='0' name=ue_tvi_key " + expression + ")");
  return Integer(1);
}

// Splits a comma-separated list of entries in the form kind.number.column into two parallel
// arrays. At level 3, ":level.1.dept" gives level 1 and column dept, while ":parent.1.region"
// counts back from the current level and gives 2 and region.
void u_tv::uf_parseargs(String as_args, Integer ai_level, Integers& ai_arglevel, Strings& as_argcolumn) {
  rt::u_xsv_string strings;
  int64_t i = 0;
  do {
    // Counted before the blank check, so an empty entry still uses up its position: with "a,,b"
    // the arrays are written at 1 and 3 and not at 2.
    ++i;
    // uf_gettoken takes the token off as_args, and the loop ends when nothing is left. as_args is
    // the method's own copy, so the caller's text stays whole.
    const String entry = rt::Trim(strings.uf_gettoken(as_args, ","));
    if (entry.empty()) continue;
    const Long p1 = rt::Pos(entry, ".");
    // The search for the second dot starts just after the first. In ":level.1.dept" the dots are
    // at 7 and 9, which leaves "1" between them and the column name from 10 on.
    const Long p2 = rt::Pos(entry, ".", p1 + Long(1));
    const String kind = rt::Left(entry, p1 - Long(1));
    const Integer number = rt::ToInteger(rt::Mid(entry, p1 + Long(1), p2 - p1 - Long(1)));
    // Only the word :level, in upper or lower case, makes the number absolute. Any other word
    // makes it a distance upwards from ai_level.
    ai_arglevel[i] = rt::Lower(kind) == String(":level") ? number : ai_level - number;
    as_argcolumn[i] = rt::Mid(entry, p2 + Long(1));
  } while (!as_args.empty());
}

// Removes everything below al_handle but not that item itself. It works from the bottom up: a
// child's own subtree goes first, then its data row, then the child. A failure returns -1 at once,
// and what was removed before it stays removed.
Integer u_tv::uf_discardchildren(Long al_handle) {
  Long child = FindItem(TreeNavigation::kChild, al_handle);
  while (child >= Long(1)) {
    if (As<Integer>(Run("uf_discardchildren", {Any(child)})) == Integer(-1)) return Integer(-1);
    // Store and row are looked up anew for each child just before use, since discarding a row
    // shifts the numbers of the rows after it.
    std::vector<Any> args{Any(child), Any(Store()), Any(Long(0))};
    if (As<Integer>(Run("uf_getdatarow", args)) == Integer(-1)) return Integer(-1);
    const Store store = As<Store>(args[1]);
    // A null store has no row to discard; a destroyed one is an error.
    if (store.life()) store->RowsDiscard(As<Long>(args[2]), As<Long>(args[2]), Long(0));
    // The next sibling has to be fetched before DeleteItem, because a deleted handle no longer
    // leads anywhere.
    const Long next = FindItem(TreeNavigation::kNext, child);
    DeleteItem(child);
    child = next;
  }
  return Integer(1);
}

// Finds the first item of the level from the top of the tree, then refreshes it and the siblings
// after it. The answer is -1 when no such item exists, and also as soon as one refresh fails, in
// which case the remaining siblings are not touched.
Integer u_tv::uf_refreshlevel(Integer ai_level) {
  Long handle = As<Long>(Run("uf_findfirstitemlevel", {Any(ai_level), Any(Long(0))}));
  if (!(handle >= Long(1))) return Integer(-1);
  for (; handle >= Long(1); handle = FindItem(TreeNavigation::kNext, handle)) {
    if (As<Integer>(Run("uf_refreshitem", {Any(handle)})) == Integer(-1)) return Integer(-1);
  }
  return Integer(1);
}

Integer u_tv::uf_getparentwindow(rt::Ref<rt::ui::Window>& aw_parent) {
  rt::ui::GraphicObject* parent = Parent();
  while (parent && !dynamic_cast<rt::ui::Window*>(parent)) parent = parent->Parent();
  // The climb stops at a window or past the topmost parent. A cast of null gives null, so this one
  // test tells the two apart.
  if (auto* window = dynamic_cast<rt::ui::Window*>(parent)) {
    aw_parent = rt::RefOf(*window);
    return Integer(1);
  }
  // The reference is cleared on failure so that the caller is not left with a window from an
  // earlier call.
  aw_parent = rt::Ref<rt::ui::Window>();
  return Integer(-1);
}

// --- hooks ---

Integer u_tv::uf_setdatasource(Integer, String, Transaction, String, String, Boolean, Integer, Integer, Integer,
                               Integer) {
  return Integer(1);
}

// The shorter forms each add one default and pass the call on. Called with five arguments, the
// chain ends with ab_recursive false and 0 for the three picture indexes and the last argument.
Integer u_tv::uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                               String as_retrieveargs) {
  return uf_setdatasource(ai_level, as_datawindow, atr_obj, as_labelcolumn, as_retrieveargs, Boolean(false));
}

Integer u_tv::uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                               String as_retrieveargs, Boolean ab_recursive) {
  return uf_setdatasource(ai_level, as_datawindow, atr_obj, as_labelcolumn, as_retrieveargs, ab_recursive,
                          Integer(0));
}

Integer u_tv::uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                               String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex) {
  return uf_setdatasource(ai_level, as_datawindow, atr_obj, as_labelcolumn, as_retrieveargs, ab_recursive,
                          ai_pictureindex, Integer(0));
}

Integer u_tv::uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                               String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex,
                               Integer ai_selpictindex) {
  return uf_setdatasource(ai_level, as_datawindow, atr_obj, as_labelcolumn, as_retrieveargs, ab_recursive,
                          ai_pictureindex, ai_selpictindex, Integer(0));
}

Integer u_tv::uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                               String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex,
                               Integer ai_selpictindex, Integer ai_statepictindex) {
  // The end of the chain goes by name, not by a direct call, so the runtime's lookup picks the
  // method that answers the ten arguments.
  return As<Integer>(Run("uf_setdatasource",
                         {Any(ai_level), Any(as_datawindow), Any(atr_obj), Any(as_labelcolumn), Any(as_retrieveargs),
                          Any(ab_recursive), Any(ai_pictureindex), Any(ai_selpictindex), Any(ai_statepictindex),
                          Any(Integer(0))}));
}

Integer u_tv::uf_setpicturecolumn(Integer, String, String) { return Integer(1); }

Long u_tv::uf_initialretrieve(Anys) { return Long(1); }

Long u_tv::uf_initialretrieve() {
  Anys empty;
  // The list is always handed on with twenty elements, numbered from 1, so a reader can index up
  // to 20 without checking how many values were meant.
  for (int i = 1; i <= 20; ++i) empty[i] = Any();
  return As<Long>(Run("uf_initialretrieve", {rt::ArgTraits<Anys>::To(empty)}));
}

Long u_tv::uf_insertitem(Long, Store&, Long, String, Long) { return Long(1); }

// Without a position the new item is asked for as "first"; the form below then adds 0 as the last
// argument.
Long u_tv::uf_insertitem(Long al_parent, Store& ads_obj, Long al_row) {
  return uf_insertitem(al_parent, ads_obj, al_row, String("first"));
}

Long u_tv::uf_insertitem(Long al_parent, Store& ads_obj, Long al_row, String as_position) {
  std::vector<Any> args{Any(al_parent), Any(ads_obj), Any(al_row), Any(as_position), Any(Long(0))};
  const Long result = As<Long>(Run("uf_insertitem", args));
  // The reference travels inside an Any, so a store replaced by the called method shows up in
  // args[1] and has to be copied back to the caller.
  ads_obj = As<Store>(args[1]);
  return result;
}

// From here on the methods answer a fixed value and leave their reference arguments as they came.
// For uf_discardchildren this means the store it passed in stays null and no row is discarded.
Integer u_tv::uf_populatelevel(Integer, Long) { return Integer(1); }
Integer u_tv::uf_getargs(Long, Integer, Anys&) { return Integer(1); }
Integer u_tv::uf_getdatarow(Long, Store&, Long&) { return Integer(1); }
Integer u_tv::uf_getdatastore(Integer, Store&) { return Integer(1); }
Integer u_tv::uf_setitemattributes(Integer, Store&, Long, Item&) { return Integer(1); }
Integer u_tv::uf_refreshitem(Long) { return Integer(1); }
// The two-argument form answers 0, unlike the one-argument form above, which is the one
// uf_refreshlevel calls and compares with -1.
Integer u_tv::uf_refreshitem(Long, Long) { return Integer(0); }
Integer u_tv::uf_resetupdate(Integer) { return Integer(1); }
Integer u_tv::uf_update(Integer, Boolean, Boolean) { return Integer(1); }
// Stands for level 0 with ab_accept true. The last of the short forms sets the third argument to
// true and goes by name.
Integer u_tv::uf_update() { return uf_update(Integer(0)); }
Integer u_tv::uf_update(Integer ai_level) { return uf_update(ai_level, Boolean(true)); }

Integer u_tv::uf_update(Integer ai_level, Boolean ab_accept) {
  return As<Integer>(Run("uf_update", {Any(ai_level), Any(ab_accept), Any(Boolean(true))}));
}

Integer u_tv::uf_deleteitem(Long) { return Integer(1); }
