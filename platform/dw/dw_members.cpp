/*
 * Carries script calls to a DataWindow engine and the engine's events back to scripts. On the way
 * in, null, enumerated and column arguments are turned into engine types, and out-of-range buffer
 * numbers are refused before the engine is reached; results are wrapped as script values. On the
 * way out, each event callback packs its arguments and goes through Raise, which triggers the
 * event on self() and reduces the script's answer to an int. Child grids and dwobjects are created
 * on first request, kept by this object and handed out again afterwards.
 */
#include "dw/dw_members.h"

#include <algorithm>

#include "core/convert.h"
#include "core/names.h"
#include "core/runtime.h"
#include "dw/datawindowchild.h"
#include "dw/dwobject.h"
#include "dw/paint/print_spooler.h"
#include "dw/save_as.h"

namespace rt::dw {

namespace {

// A column argument: a number or a name.
class ColumnArg {
 public:
  // A value that is neither a string nor a non-null number leaves column number 0.
  explicit ColumnArg(const Any& v) {
    if (v.type() == Type::kString) {
      name_ = v.as<String>().str();
      named_ = true;
    } else if (IsNumeric(v.type()) && !v.IsNull()) {
      number_ = static_cast<int>(ToWholeValue(v));
    }
  }
  // For a name, the ColumnId is built from a view of name_, so this object has to outlive it.
  // Passing a temporary ColumnArg straight into an engine call satisfies that, because the
  // temporary lives until the full expression ends.
  operator ColumnId() const { return named_ ? ColumnId(std::string_view(name_)) : ColumnId(number_); }  // NOLINT

 private:
  std::string name_;
  int number_ = 0;
  bool named_ = false;
};

// Accepts 0 to 2 and leaves *out untouched otherwise: 1 becomes the Delete! buffer, while 3, -1
// and null give false. Callers must check the result before using the buffer.
bool BufferOf(const Long& value, Buffer* out) {
  if (value.IsNull() || value.value() < 0 || value.value() > 2) return false;
  *out = static_cast<Buffer>(value.value());
  return true;
}

// Narrows the engine's 64-bit counts and row numbers to the script's 32-bit long.
Long L(int64_t v) { return Long(static_cast<int32_t>(v)); }

DataWindowMembers* MembersOf(const Ref<PowerObject>& object) {
  // The mixin is a sibling of PowerObject in the owner, not derived from it, so only a
  // dynamic_cast can cross over. An empty reference or an object that is no grid gives null.
  return dynamic_cast<DataWindowMembers*>(object.get());
}

}  // namespace

// own_ is declared before engine_ and so is initialized first; swapping the two members would make
// engine_ read an unset pointer.
DataWindowMembers::DataWindowMembers() : own_(std::make_unique<Engine>()), engine_(own_.get()) {
  engine_->SetEvents(this);
}

// own_ stays empty here, so destroying this object leaves the borrowed engine alive.
DataWindowMembers::DataWindowMembers(Engine& engine) : engine_(&engine) { engine_->SetEvents(this); }

DataWindowMembers::~DataWindowMembers() {
  // Each child's destructor calls into its own engine, which the grid's engine owns, so the
  // children go while that engine still exists.
  children_.clear();
  // The owner's derived part is already destroyed at this point and self() can no longer be
  // called, so the engine must not raise anything here any more. This matters most for a borrowed
  // engine, which lives on.
  engine_->SetEvents(nullptr);
}

void DataWindowMembers::SetDataObject(String name) {
  // The name is kept even when the lookup or the load below fails, so GetDataObject returns what
  // was set. Print and SaveAs use it too.
  data_object_ = name.str();
  const std::string_view* source = name.empty() ? nullptr : Runtime::Get().FindObjectSource(name.str());
  // A source that the engine rejects with a negative code ends like an unknown name: the
  // definition is cleared.
  if (!source || engine_->SetDefinition(*source) < 0) engine_->ClearDefinition();
}

String DataWindowMembers::Describe(String requests) { return engine_->Describe(requests.str()); }
String DataWindowMembers::Modify(String statements) { return engine_->Modify(statements.str()); }
Long DataWindowMembers::Create(String syntax) { return engine_->Create(syntax.str()); }

Long DataWindowMembers::CreateWithError(String syntax, String& error) {
  std::string why;
  const int rc = engine_->Create(syntax.str(), &why);
  // Written on success as well, so an old message in the caller's variable does not survive.
  error = String(why);
  return rc;
}

Long DataWindowMembers::RowCount() { return L(engine_->RowCount()); }
Long DataWindowMembers::FilteredCount() { return L(engine_->FilteredCount()); }
Long DataWindowMembers::DeletedCount() { return L(engine_->DeletedCount()); }
Long DataWindowMembers::ModifiedCount() { return L(engine_->ModifiedCount()); }
Long DataWindowMembers::InsertRow(Long row) { return L(engine_->InsertRow(row.value())); }
Long DataWindowMembers::DeleteRow(Long row) { return engine_->DeleteRow(row.value()); }
Long DataWindowMembers::Reset() { return engine_->Reset(); }
Long DataWindowMembers::ResetUpdate() { return engine_->ResetUpdate(); }

Long DataWindowMembers::RowsCopy(Long start, Long end, Long from_buffer, Ref<PowerObject> target, Long before,
                                 Long to_buffer) {
  Buffer from, to;
  DataWindowMembers* other = MembersOf(target);
  // The target arrives as a plain object, so its kind is checked here along with both buffer
  // numbers; one bad argument gives -1 before either engine is touched.
  if (!other || !BufferOf(from_buffer, &from) || !BufferOf(to_buffer, &to)) return -1;
  return engine_->RowsCopy(start.value(), end.value(), from, other->engine(), before.value(), to);
}

Long DataWindowMembers::RowsMove(Long start, Long end, Long from_buffer, Ref<PowerObject> target, Long before,
                                 Long to_buffer) {
  Buffer from, to;
  DataWindowMembers* other = MembersOf(target);
  if (!other || !BufferOf(from_buffer, &from) || !BufferOf(to_buffer, &to)) return -1;
  return engine_->RowsMove(start.value(), end.value(), from, other->engine(), before.value(), to);
}

Long DataWindowMembers::RowsDiscard(Long start, Long end, Long buffer) {
  Buffer b;
  if (!BufferOf(buffer, &b)) return -1;
  return engine_->RowsDiscard(start.value(), end.value(), b);
}

Long DataWindowMembers::GetItemStatus(Long row, Any column, Long buffer) {
  Buffer b;
  if (!BufferOf(buffer, &b)) return -1;
  return engine_->GetItemStatus(row.value(), ColumnArg(column), b);
}

Long DataWindowMembers::SetItemStatus(Long row, Any column, Long buffer, Long status) {
  Buffer b;
  // The status is range-checked before the cast, so the engine only receives the four values 0 to
  // 3.
  if (!BufferOf(buffer, &b) || status.IsNull() || status.value() < 0 || status.value() > 3) return -1;
  return engine_->SetItemStatus(row.value(), ColumnArg(column), b, static_cast<RowStatus>(status.value()));
}

Long DataWindowMembers::SetItem(Long row, Any column, Any value) {
  return engine_->SetItem(row.value(), ColumnArg(column), value);
}

// The typed getters: the current primary value, or any buffer and the original.
template <class T>
T DataWindowMembers::Typed(T (Engine::*getter)(int64_t, ColumnId, Buffer, bool) const, const Long& row,
                           const Any& column, const Long& buffer, const Boolean& original) const {
  // T follows from the getter passed in, so one body serves all the typed getters. A bad buffer
  // number yields a null of that type, since there is no error code to return. The two-argument
  // getters come here with buffer 0 (Primary!) and original false.
  Buffer b;
  if (!BufferOf(buffer, &b)) return T::Null();
  return (engine_->*getter)(row.value(), ColumnArg(column), b, original.value());
}

String DataWindowMembers::GetItemString(Long row, Any column) {
  return Typed(&Engine::GetItemString, row, column, Long(0), Boolean(false));
}
String DataWindowMembers::GetItemStringIn(Long row, Any column, Long buffer, Boolean original) {
  return Typed(&Engine::GetItemString, row, column, buffer, original);
}
Double DataWindowMembers::GetItemNumber(Long row, Any column) {
  return Typed(&Engine::GetItemNumber, row, column, Long(0), Boolean(false));
}
Double DataWindowMembers::GetItemNumberIn(Long row, Any column, Long buffer, Boolean original) {
  return Typed(&Engine::GetItemNumber, row, column, buffer, original);
}
Decimal DataWindowMembers::GetItemDecimal(Long row, Any column) {
  return Typed(&Engine::GetItemDecimal, row, column, Long(0), Boolean(false));
}
Decimal DataWindowMembers::GetItemDecimalIn(Long row, Any column, Long buffer, Boolean original) {
  return Typed(&Engine::GetItemDecimal, row, column, buffer, original);
}
Date DataWindowMembers::GetItemDate(Long row, Any column) {
  return Typed(&Engine::GetItemDate, row, column, Long(0), Boolean(false));
}
Date DataWindowMembers::GetItemDateIn(Long row, Any column, Long buffer, Boolean original) {
  return Typed(&Engine::GetItemDate, row, column, buffer, original);
}
DateTime DataWindowMembers::GetItemDateTime(Long row, Any column) {
  return Typed(&Engine::GetItemDateTime, row, column, Long(0), Boolean(false));
}
DateTime DataWindowMembers::GetItemDateTimeIn(Long row, Any column, Long buffer, Boolean original) {
  return Typed(&Engine::GetItemDateTime, row, column, buffer, original);
}
Time DataWindowMembers::GetItemTime(Long row, Any column) {
  return Typed(&Engine::GetItemTime, row, column, Long(0), Boolean(false));
}
Time DataWindowMembers::GetItemTimeIn(Long row, Any column, Long buffer, Boolean original) {
  return Typed(&Engine::GetItemTime, row, column, buffer, original);
}

Long DataWindowMembers::SetFilter(String text) { return engine_->SetFilter(text.str()); }
Long DataWindowMembers::Filter() { return engine_->Filter(); }
Long DataWindowMembers::SetSort(String text) { return engine_->SetSort(text.str()); }
Long DataWindowMembers::Sort() { return engine_->Sort(); }

Long DataWindowMembers::Find(String expression, Long start, Long end) {
  return L(engine_->Find(expression.str(), start.value(), end.value()));
}

Long DataWindowMembers::GroupCalc() { return engine_->GroupCalc(); }

// A null row is answered with -1 without asking the engine. Both branches are wrapped in Long so
// that the conditional has one type.
Long DataWindowMembers::ScrollToRow(Long row) { return row.IsNull() ? Long(-1) : Long(engine_->ScrollToRow(row.value())); }
Long DataWindowMembers::ScrollNextPage() { return Long(engine_->ScrollNextPage()); }
Long DataWindowMembers::ScrollPriorPage() { return Long(engine_->ScrollPriorPage()); }
Long DataWindowMembers::ScrollNextRow() { return Long(engine_->ScrollNextRow()); }
Long DataWindowMembers::ScrollPriorRow() { return Long(engine_->ScrollPriorRow()); }
Long DataWindowMembers::SetPosition(String object, String band, Boolean to_top) {
  return Long(engine_->SetPosition(object.str(), band.str(), to_top.value()));
}

Long DataWindowMembers::SetDetailHeight(Long start, Long end, Long height) {
  return engine_->SetDetailHeight(start.value(), end.value(), height.value());
}

// This and the three longer forms share one engine function; arguments a form lacks are left to
// that function's defaults.
Long DataWindowMembers::ImportString(String text) { return L(engine_->ImportString(text.str())); }

Long DataWindowMembers::ImportStringRows(String text, Long start_row, Long end_row) {
  return L(engine_->ImportString(text.str(), start_row.value(), end_row.value()));
}

Long DataWindowMembers::ImportStringColumns(String text, Long start_row, Long end_row, Long start_col, Long end_col) {
  return L(engine_->ImportString(text.str(), start_row.value(), end_row.value(), start_col.value(), end_col.value()));
}

Long DataWindowMembers::ImportStringAt(String text, Long start_row, Long end_row, Long start_col, Long end_col,
                                       Long dw_start_col) {
  return L(engine_->ImportString(text.str(), start_row.value(), end_row.value(), start_col.value(), end_col.value(),
                                 dw_start_col.value()));
}

String DataWindowMembers::GetValue(Any column, Long index) {
  return engine_->GetValue(ColumnArg(column), index.value());
}

Long DataWindowMembers::SelectRow(Long row, Boolean select) { return engine_->SelectRow(row.value(), select.value()); }
Boolean DataWindowMembers::IsSelected(Long row) { return engine_->IsSelected(row.value()); }
Long DataWindowMembers::GetSelectedRow(Long after_row) { return L(engine_->GetSelectedRow(after_row.value())); }

Long DataWindowMembers::GetRow() { return L(engine_->GetRow()); }
Long DataWindowMembers::SetRow(Long row) { return engine_->SetRow(row.value()); }
// The column number is narrowed to the script's 16-bit integer.
Integer DataWindowMembers::GetColumn() { return Integer(static_cast<int16_t>(engine_->GetColumn())); }
String DataWindowMembers::GetColumnName() { return engine_->GetColumnName(); }
Long DataWindowMembers::SetColumn(Any column) { return engine_->SetColumn(ColumnArg(column)); }
String DataWindowMembers::GetText() { return engine_->GetText(); }
Long DataWindowMembers::SetText(String text) { return engine_->SetText(text.str()); }

Long DataWindowMembers::SelectText(Long start, Long length) {
  return L(engine_->SelectText(start.value(), length.value()));
}

String DataWindowMembers::SelectedText() { return engine_->SelectedText(); }
Long DataWindowMembers::SelectedStart() { return L(engine_->SelectedStart()); }
Long DataWindowMembers::SelectedLength() { return L(engine_->SelectedLength()); }
Long DataWindowMembers::AcceptText() { return engine_->AcceptText(); }

Long DataWindowMembers::SetTransObject(Ref<db::Transaction> trans) { return engine_->SetTransObject(trans.get()); }

Long DataWindowMembers::Retrieve(const std::vector<Any>& args) { return L(engine_->Retrieve(args)); }
Long DataWindowMembers::Update(Boolean accept, Boolean reset_flags) {
  return engine_->Update(accept.value(), reset_flags.value());
}

Long DataWindowMembers::GetChild(String column, Ref<DataWindowChild>& child) {
  // Cleared first, so that a column without a child leaves the caller with an empty reference and
  // not an earlier child.
  child = Ref<DataWindowChild>();
  Engine* engine = engine_->GetChild(column.str());
  if (!engine) return -1;
  // Children are matched by engine address, so asking twice for the same column returns the same
  // object. A second wrapper would take over the child engine's events, and destroying either one
  // would detach the other.
  const auto it = std::find_if(children_.begin(), children_.end(),
                               [&](const auto& c) { return &c->engine() == engine; });
  DataWindowChild& object = it != children_.end() ? **it : *children_.emplace_back(
                                                                std::make_unique<DataWindowChild>(*engine));
  // The reference points at the object itself, which sits behind a unique_ptr and therefore stays
  // in place when children_ grows.
  child = RefOf(object);
  return 1;
}

Long DataWindowMembers::ShareData(Ref<PowerObject> secondary) {
  DataWindowMembers* other = MembersOf(secondary);
  if (!other) return -1;
  return engine_->ShareData(other->engine());
}

Long DataWindowMembers::ShareDataOff() { return engine_->ShareDataOff(); }

Long DataWindowMembers::SetRedraw(Boolean on) {
  // Only records the flag, which redraw() reports.
  redraw_ = on.value();
  return 1;
}

Integer DataWindowMembers::Print() { return PrintWithDialog(false); }

Integer DataWindowMembers::PrintWithDialog(Boolean cancel_dialog) {
  // A grid without a DataObject name prints under its class name. A null cancel_dialog below
  // counts as false.
  const std::string document = data_object_.empty() ? self().ClassName().str() : data_object_;
  return Integer(static_cast<int16_t>(
      paint::PrintSpooler::Get().Print(*engine_, document, !cancel_dialog.IsNull() && cancel_dialog.value())));
}

Long DataWindowMembers::SaveAs(String file, SaveAsType type, Boolean headings) {
  if (file.IsNull()) return -1;
  // The dw:: prefix is needed because a plain SaveAs would find this member function. Null
  // headings count as false.
  return dw::SaveAs(*engine_, file.str(), type, !headings.IsNull() && headings.value(), data_object_);
}

// Keeps one dwobject per name, ignoring case: after "Salary", a request for "salary" returns the
// same object. Repeated events for a column therefore add nothing to objects_.
Ref<DwObject> DataWindowMembers::ObjectOf(std::string_view name) {
  for (const auto& object : objects_) {
    if (EqualsIgnoreCase(object->name(), name)) return RefOf(*object);
  }
  return RefOf(*objects_.emplace_back(std::make_unique<DwObject>(*this, std::string(name))));
}

Any DataWindowMembers::ColumnObjectArg(int col) {
  const std::string name = engine_->ColumnName(col);
  // A column without a name still fills its argument position, with an empty reference, so the
  // arguments after it keep their places.
  if (name.empty()) return Any(Ref<DwObject>());
  return Any(ObjectOf(name));
}

// An itemchanged script returning 1 makes this 1; no result, a null or a non-numeric one such as
// the string "1" makes it 0. The engine thus gets 0 whenever a script expresses no decision.
int DataWindowMembers::Raise(std::string_view event, std::vector<Any> args) {
  const EventResult result = self().TriggerEvent(event, args);
  if (!result || result.value.IsNull() || !IsNumeric(result.value.type())) return 0;
  return static_cast<int>(ToWholeValue(result.value));
}

int DataWindowMembers::ItemChanged(int64_t row, int col, const std::string& text) {
  return Raise("itemchanged", {L(row), ColumnObjectArg(col), String(text)});
}

int DataWindowMembers::ItemError(int64_t row, int col, const std::string& text) {
  return Raise("itemerror", {L(row), ColumnObjectArg(col), String(text)});
}

int DataWindowMembers::RowFocusChanging(int64_t old_row, int64_t new_row) {
  return Raise("rowfocuschanging", {L(old_row), L(new_row)});
}

void DataWindowMembers::RowFocusChanged(int64_t row) { Raise("rowfocuschanged", {L(row)}); }

void DataWindowMembers::ItemFocusChanged(int64_t row, int col) {
  Raise("itemfocuschanged", {L(row), ColumnObjectArg(col)});
}

void DataWindowMembers::EditChanged(int64_t row, int col, const std::string& text) {
  Raise("editchanged", {L(row), ColumnObjectArg(col), String(text)});
}

int DataWindowMembers::DbError(int64_t code, const std::string& text, const std::string& sql, Buffer buffer,
                               int64_t row) {
  // The buffer goes out as its number, the reverse of what BufferOf reads, so a script can pass it
  // straight back to functions such as GetItemStatus.
  return Raise("dberror", {L(code), String(text), String(sql), Long(static_cast<int32_t>(buffer)), L(row)});
}

int DataWindowMembers::RetrieveStart() { return Raise("retrievestart", {}); }

void DataWindowMembers::RetrieveEnd(int64_t rows) { Raise("retrieveend", {L(rows)}); }

int DataWindowMembers::SqlPreview(SqlRequest request, SqlType type, const std::string& sql, Buffer buffer,
                                  int64_t row) {
  return Raise("sqlpreview", {Long(static_cast<int32_t>(request)), Long(static_cast<int32_t>(type)), String(sql),
                              Long(static_cast<int32_t>(buffer)), L(row)});
}

// Must run while the child engine is still alive, because erasing the wrapper runs its destructor,
// which calls SetEvents on that engine. When GetChild was never called for it, nothing matches and
// nothing is erased.
void DataWindowMembers::ChildDropped(Engine& child) {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [&](const auto& c) { return &c->engine() == &child; }),
                  children_.end());
}

}  // namespace rt::dw
