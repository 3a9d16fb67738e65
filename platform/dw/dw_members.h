// What every owner of a DataWindow engine shares (DataStore, DataWindow,
// DataWindowChild): the engine, the functions scripts call on it by name,
// the DataObject property, and the engine's events raised as by-name events
// of the owning object ("itemchanged" with (row, dwo, data) and so on).
//
// DataWindowMembers is a mixin beside the owner's PowerObject base, so an
// owner can change that base without touching the members. Owners list it
// first, so that its members registered by pointer need no adjustment of
// `this` when called on the owner. Enumerated arguments travel as their
// numbers (Primary! 0, Delete! 1, Filter! 2; NotModified! 0 .. NewModified!
// 3; the save-as types of save_as_type.h); a column argument is a number or
// a name.
// Child and dwobject objects handed to scripts belong to the owner and die
// with it (or with the child engine they stand for).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "db/transaction.h"
#include "dw/engine.h"
#include "dw/save/save_as_type.h"

namespace rt::dw {

class DataWindowChild;
class DwObject;

class DataWindowMembers : public EngineEvents {
 public:
  // With an engine of its own.
  DataWindowMembers();
  // Over an engine someone else owns (a drop-down child).
  explicit DataWindowMembers(Engine& engine);
  ~DataWindowMembers() override;
  DataWindowMembers(const DataWindowMembers&) = delete;
  DataWindowMembers& operator=(const DataWindowMembers&) = delete;

  Engine& engine() { return *engine_; }
  const Engine& engine() const { return *engine_; }
  // The owner as the object events are raised on.
  virtual PowerObject& self() = 0;

  // DataObject: setting it loads the object source of that name ("" clears;
  // an unknown name leaves the grid without a definition).
  String GetDataObject() const { return data_object_; }
  void SetDataObject(String name);

  String Describe(String requests);
  String Modify(String statements);
  Long Create(String syntax);
  Long CreateWithError(String syntax, String& error);

  Long RowCount();
  Long FilteredCount();
  Long DeletedCount();
  Long ModifiedCount();
  Long InsertRow(Long row);
  Long DeleteRow(Long row);
  Long Reset();
  Long ResetUpdate();
  Long RowsCopy(Long start, Long end, Long from_buffer, Ref<PowerObject> target, Long before, Long to_buffer);
  Long RowsMove(Long start, Long end, Long from_buffer, Ref<PowerObject> target, Long before, Long to_buffer);
  Long RowsDiscard(Long start, Long end, Long buffer);
  Long GetItemStatus(Long row, Any column, Long buffer);
  Long SetItemStatus(Long row, Any column, Long buffer, Long status);

  Long SetItem(Long row, Any column, Any value);
  String GetItemString(Long row, Any column);
  String GetItemStringIn(Long row, Any column, Long buffer, Boolean original);
  Double GetItemNumber(Long row, Any column);
  Double GetItemNumberIn(Long row, Any column, Long buffer, Boolean original);
  Decimal GetItemDecimal(Long row, Any column);
  Decimal GetItemDecimalIn(Long row, Any column, Long buffer, Boolean original);
  Date GetItemDate(Long row, Any column);
  Date GetItemDateIn(Long row, Any column, Long buffer, Boolean original);
  DateTime GetItemDateTime(Long row, Any column);
  DateTime GetItemDateTimeIn(Long row, Any column, Long buffer, Boolean original);
  Time GetItemTime(Long row, Any column);
  Time GetItemTimeIn(Long row, Any column, Long buffer, Boolean original);

  Long SetFilter(String text);
  Long Filter();
  Long SetSort(String text);
  Long Sort();
  Long Find(String expression, Long start, Long end);
  Long GroupCalc();
  Long SetDetailHeight(Long start, Long end, Long height);

  Long ScrollToRow(Long row);
  Long ScrollNextPage();
  Long ScrollPriorPage();
  Long ScrollNextRow();
  Long ScrollPriorRow();
  Long SetPosition(String object, String band, Boolean to_top);

  Long ImportString(String text);
  Long ImportStringRows(String text, Long start_row, Long end_row);
  Long ImportStringColumns(String text, Long start_row, Long end_row, Long start_col, Long end_col);
  Long ImportStringAt(String text, Long start_row, Long end_row, Long start_col, Long end_col, Long dw_start_col);
  String GetValue(Any column, Long index);

  Long SelectRow(Long row, Boolean select);
  Boolean IsSelected(Long row);
  Long GetSelectedRow(Long after_row);

  Long GetRow();
  Long SetRow(Long row);
  Integer GetColumn();
  String GetColumnName();
  Long SetColumn(Any column);
  String GetText();
  Long SetText(String text);
  Long SelectText(Long start, Long length);
  String SelectedText();
  Long SelectedStart();
  Long SelectedLength();
  Long AcceptText();

  Long SetTransObject(Ref<db::Transaction> trans);
  Long SetTransObject(db::Transaction& trans) { return SetTransObject(RefOf(trans)); }
  // Retrieve with its arguments; by name it takes 0 to kMaxRetrieveArgs.
  Long Retrieve(const std::vector<Any>& args = {});
  template <class... A>
  Long RetrieveWith(A... args) {
    return Retrieve(std::vector<Any>{Any(args)...});
  }
  static constexpr size_t kMaxRetrieveArgs = 20;
  Long Update(Boolean accept = true, Boolean reset_flags = true);
  // Update by name with fewer arguments.
  Long UpdateDefaults() { return Update(); }
  Long UpdateAccepting(Boolean accept) { return Update(accept); }

  Long GetChild(String column, Ref<DataWindowChild>& child);
  Long ShareData(Ref<PowerObject> secondary);
  Long ShareDataOff();
  Long SetRedraw(Boolean on);
  bool redraw() const { return redraw_; }
  // The primary rows to a file (dw/save_as.h); 1 or -1.
  Long SaveAs(String file, SaveAsType type, Boolean headings);

  // The grid's pages as a print job named after its DataObject (see
  // paint/print_spooler.h), with or without the cancel dialog; 1 or -1.
  Integer Print();
  Integer PrintWithDialog(Boolean cancel_dialog);

  // The dwobject for a named object of this grid.
  Ref<DwObject> ObjectOf(std::string_view name);

  // --- EngineEvents: raised as by-name events of self() ---
  int ItemChanged(int64_t row, int col, const std::string& text) override;
  int ItemError(int64_t row, int col, const std::string& text) override;
  int RowFocusChanging(int64_t old_row, int64_t new_row) override;
  void RowFocusChanged(int64_t row) override;
  void ItemFocusChanged(int64_t row, int col) override;
  void EditChanged(int64_t row, int col, const std::string& text) override;
  int DbError(int64_t code, const std::string& text, const std::string& sql, Buffer buffer, int64_t row) override;
  int RetrieveStart() override;
  void RetrieveEnd(int64_t rows) override;
  // "sqlpreview"(request, sqltype, sqlsyntax, buffer, row), as the runtime
  // declares it; the enumerated arguments travel as their numbers.
  int SqlPreview(SqlRequest request, SqlType type, const std::string& sql, Buffer buffer, int64_t row) override;
  void ChildDropped(Engine& child) override;

 private:
  // The event's result as a return code; 0 when no script ran.
  int Raise(std::string_view event, std::vector<Any> args);
  Any ColumnObjectArg(int col);
  template <class T>
  T Typed(T (Engine::*getter)(int64_t, ColumnId, Buffer, bool) const, const Long& row, const Any& column,
          const Long& buffer, const Boolean& original) const;

  std::unique_ptr<Engine> own_;
  Engine* engine_;
  std::string data_object_;
  bool redraw_ = true;
  // Declared after the engine so they die first: they point into it.
  std::vector<std::unique_ptr<DataWindowChild>> children_;
  std::vector<std::unique_ptr<DwObject>> objects_;
};

// A member function of the mixin as a member function of owner T.
template <class T, class F>
struct MemberOfOwner;
template <class T, class B, class R, class... A>
struct MemberOfOwner<T, R (B::*)(A...)> {
  using type = R (T::*)(A...);
};
template <class T, class F>
using MemberOf = typename MemberOfOwner<T, F>::type;

// RetrieveWith taking `sizeof...(I)` arguments of type any.
template <size_t>
struct AnyArgument {
  using type = Any;
};
template <size_t... I>
constexpr auto RetrieveTaking(std::index_sequence<I...>) {
  return &DataWindowMembers::RetrieveWith<typename AnyArgument<I>::type...>;
}

// Registers the shared members on an owner class T (which derives from
// DataWindowMembers) under the runtime's names. The calling file includes
// dw/datawindowchild.h, since GetChild's parameter needs the whole class.
template <class T>
void DeclareDataWindowMembers(ClassBuilder<T>& c) {
  using M = DataWindowMembers;
  const auto fn = [&c](std::string_view name, auto member) {
    c.Function(name, static_cast<MemberOf<T, decltype(member)>>(member));
  };
  c.Property("dataobject", static_cast<String (T::*)() const>(&M::GetDataObject),
             static_cast<void (T::*)(String)>(&M::SetDataObject));
  fn("describe", &M::Describe);
  fn("modify", &M::Modify);
  fn("create", &M::Create);
  fn("create", &M::CreateWithError);
  fn("rowcount", &M::RowCount);
  fn("filteredcount", &M::FilteredCount);
  fn("deletedcount", &M::DeletedCount);
  fn("modifiedcount", &M::ModifiedCount);
  fn("insertrow", &M::InsertRow);
  fn("deleterow", &M::DeleteRow);
  fn("reset", &M::Reset);
  fn("resetupdate", &M::ResetUpdate);
  fn("rowscopy", &M::RowsCopy);
  fn("rowsmove", &M::RowsMove);
  fn("rowsdiscard", &M::RowsDiscard);
  fn("getitemstatus", &M::GetItemStatus);
  fn("setitemstatus", &M::SetItemStatus);
  fn("setitem", &M::SetItem);
  fn("getitemstring", &M::GetItemString);
  fn("getitemstring", &M::GetItemStringIn);
  fn("getitemnumber", &M::GetItemNumber);
  fn("getitemnumber", &M::GetItemNumberIn);
  fn("getitemdecimal", &M::GetItemDecimal);
  fn("getitemdecimal", &M::GetItemDecimalIn);
  fn("getitemdate", &M::GetItemDate);
  fn("getitemdate", &M::GetItemDateIn);
  fn("getitemdatetime", &M::GetItemDateTime);
  fn("getitemdatetime", &M::GetItemDateTimeIn);
  fn("getitemtime", &M::GetItemTime);
  fn("getitemtime", &M::GetItemTimeIn);
  fn("setfilter", &M::SetFilter);
  fn("filter", &M::Filter);
  fn("setsort", &M::SetSort);
  fn("sort", &M::Sort);
  fn("find", &M::Find);
  fn("groupcalc", &M::GroupCalc);
  fn("setdetailheight", &M::SetDetailHeight);
  fn("scrolltorow", &M::ScrollToRow);
  fn("scrollnextpage", &M::ScrollNextPage);
  fn("scrollpriorpage", &M::ScrollPriorPage);
  fn("scrollnextrow", &M::ScrollNextRow);
  fn("scrollpriorrow", &M::ScrollPriorRow);
  fn("setposition", &M::SetPosition);
  fn("importstring", &M::ImportString);
  fn("importstring", &M::ImportStringRows);
  fn("importstring", &M::ImportStringColumns);
  fn("importstring", &M::ImportStringAt);
  fn("getvalue", &M::GetValue);
  fn("selectrow", &M::SelectRow);
  fn("isselected", &M::IsSelected);
  fn("getselectedrow", &M::GetSelectedRow);
  fn("getrow", &M::GetRow);
  fn("setrow", &M::SetRow);
  fn("getcolumn", &M::GetColumn);
  fn("getcolumnname", &M::GetColumnName);
  fn("setcolumn", &M::SetColumn);
  fn("gettext", &M::GetText);
  fn("settext", &M::SetText);
  fn("selecttext", &M::SelectText);
  fn("selectedtext", &M::SelectedText);
  fn("selectedstart", &M::SelectedStart);
  fn("selectedlength", &M::SelectedLength);
  fn("accepttext", &M::AcceptText);
  fn("settransobject", static_cast<Long (M::*)(Ref<db::Transaction>)>(&M::SetTransObject));
  [&]<size_t... N>(std::index_sequence<N...>) {
    (fn("retrieve", RetrieveTaking(std::make_index_sequence<N>())), ...);
  }(std::make_index_sequence<M::kMaxRetrieveArgs + 1>());
  fn("update", &M::UpdateDefaults);
  fn("update", &M::UpdateAccepting);
  fn("update", &M::Update);
  fn("getchild", &M::GetChild);
  fn("sharedata", &M::ShareData);
  fn("sharedataoff", &M::ShareDataOff);
  fn("setredraw", &M::SetRedraw);
  fn("saveas", &M::SaveAs);
}

// Print and its forms, for the owners that print (not a drop-down child).
template <class T>
void DeclarePrintMembers(ClassBuilder<T>& c) {
  using M = DataWindowMembers;
  c.Function("print", static_cast<MemberOf<T, decltype(&M::Print)>>(&M::Print));
  c.Function("print", static_cast<MemberOf<T, decltype(&M::PrintWithDialog)>>(&M::PrintWithDialog));
}

}  // namespace rt::dw
