// The DataWindow engine: one object definition and the rows it holds, with
// the operations of the runtime's grids. The engine owns its definition,
// its drop-down child engines and its trace; its rows live in a RowStorage
// that grids sharing data share. An owner (DataStore, DataWindow,
// DataWindowChild) hands it an EngineEvents that must outlive it or be
// replaced before it dies.
//
// Rows and columns are 1-based; a column is named by number or by name
// (getters also take computed field names). Return codes are the
// runtime's: 1 success, -1 failure, otherwise counts or row numbers. Bad
// input never throws out of the engine: it gives -1, 0, null or "".
//
// Decisions where the runtime leaves room:
// - Typed getters convert among numeric kinds and among date kinds; any
//   other mismatch (GetItemString of a number column) answers null.
// - SetItem converts numbers and dates like an assignment; a text into a
//   number or date column, or a number into a char column, is -1.
// - The original value of an item is its value before its first change
//   since retrieval, ResetUpdate or insertion; GetItem(..., true) answers it.
// - Find answers -1 for a bad expression (and for no definition).
// - Filter appends rows coming back from the filter buffer after the rows
//   that stay, both in their previous order.
// - ImportString: tab-separated fields, CR LF or LF between rows, fields
//   in double quotes may hold tabs and line breaks ("" is a quote; a
//   quote never closed ends at its line). An empty field is null;
//   missing fields leave the columns at their initial values. Imported rows
//   are NewModified. Codes: -1 no rows (or start row past the end),
//   -2 a field that does not fit its column's type (nothing is imported),
//   -3 bad arguments.
// - The current row is kept on the same row when rows are inserted or
//   deleted before it; deleting the current row raises rowfocuschanged for
//   the row that takes its place. Selection and detail heights travel with
//   the rows (and are shared by grids that share data); the current row,
//   the edit and the trace belong to each grid.
// - AcceptText checks the text against the column type and its validation
//   rule first (itemerror when it fails, or when the rule is no valid
//   expression), then raises itemchanged.
// - Retrieve runs the table's `retrieve` SQL (see sql_arguments.h for the
//   arguments), a PBSELECT translated to SQL first (pbselect.h). Result
//   columns fill the table columns by position (extra ones are ignored,
//   missing ones stay null). After the rows arrive the table's filter and
//   sort apply, and drop-down children without rows and without arguments
//   are retrieved too (through their own transaction, else this one).
// - Update sends DELETEs for the delete buffer, then UPDATEs and INSERTs
//   for the primary and filter rows in buffer order; a changed key is
//   updated in place only with `updatekeyinplace=yes`, else it becomes a
//   DELETE and an INSERT. Names go into the SQL quoted, and a table or
//   column name that is no plain identifier (sql_identifier.h) fails the
//   Update. Its statements run inside a savepoint: a failing Update undoes
//   them, and only them, so the database and the rows are left exactly as
//   they were; a successful one commits only with AutoCommit on. When no
//   column says update=yes, the columns of the update table (by dbname)
//   are the updatable ones.
// - Failures of Retrieve and Update raise DbError: the database's code and
//   text, -3 for an UPDATE or DELETE that found no row ("Row changed
//   between retrieve and update."), -1 for what the engine itself refuses
//   (no transaction, a PBSELECT it cannot translate, a missing argument,
//   nothing updatable, a name that is no plain identifier).
//   A stop asked for by RetrieveStart or SqlPreview raises none.
// - A report object shows the rows of its DataObject (engine_reports.cpp):
//   a report in the detail band keeps its own nested rows per parent row,
//   one elsewhere serves every row. Retrieve retrieves them after its own
//   rows, each with the report's nest_arguments (one quoted expression per
//   declared argument of the nested object, missing ones null) evaluated
//   for its row, through the nested report's transaction, else this one;
//   each nested report runs its retrieval when first asked for.
//   A nested failure, or a bad argument expression (that report stays
//   without rows), does not fail the parent. Reports nest at most
//   kReportDepth deep, so an object that shows itself ends.
// - Retrieval argument names read in expressions as the values the last
//   Retrieve was given (null before one, and for a list argument); a
//   column or computed field of the same name wins.
// - The stored rows of a source's `data(...)` clause arrive as retrieved
//   rows (NotModified); a source whose values do not fill whole rows or
//   do not fit their columns is refused. Describe("DataWindow.Syntax")
//   writes the primary rows back as that clause; Describe("DataWindow.Data")
//   answers them as ImportString reads them: fields in column order
//   separated by tabs, rows by CR LF, null as an empty field, a field with
//   a tab, a quote or a line break in double quotes (dw/data/item_text.h).
// - An operation whose event destroys the engine (a script destroying the
//   owner) stops there and answers -1.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"
#include "dw/syntax/definition.h"
#include "dw/data/events.h"
#include "dw/expr/expression.h"
#include "dw/syntax/properties.h"
#include "dw/data/row_storage.h"
#include "dw/trace.h"

namespace rt::db {
class Transaction;
}

namespace rt::dw {

class EngineContext;
class DisplayLookup;
struct BoundSql;
namespace layout {
class Layout;
}

// A column by number or by name; a name is only looked at during the call.
class ColumnId {
 public:
  ColumnId(int number) : number_(number) {}                            // NOLINT
  ColumnId(const char* name) : name_(name ? name : ""), named_(true) {}  // NOLINT
  ColumnId(std::string_view name) : name_(name), named_(true) {}       // NOLINT
  ColumnId(const std::string& name) : name_(name), named_(true) {}     // NOLINT
  bool named() const { return named_; }
  int number() const { return number_; }
  std::string_view name() const { return name_; }

 private:
  int number_ = 0;
  std::string_view name_;
  bool named_ = false;
};

class Engine : public PropertyHost {
 public:
  Engine();
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void SetEvents(EngineEvents* events) { events_ = events; }

  // --- definition ---
  // Parses an object source and replaces the definition; the rows are
  // dropped. -1 and the parser's error text for a malformed source.
  int SetDefinition(std::string_view source, std::string* error = nullptr);
  int Create(std::string_view syntax, std::string* error = nullptr) { return SetDefinition(syntax, error); }
  // Back to no definition and no rows.
  void ClearDefinition();
  bool has_definition() const { return has_definition_; }
  const Definition& definition() const { return *def_; }
  Definition& definition() override { return *def_; }
  std::string Describe(std::string_view requests);
  std::string Modify(std::string_view statements);

  int ColumnCount() const { return static_cast<int>(def_->columns.size()); }
  // The table column's number; 0 for no such column.
  int ColumnNumber(ColumnId col) const;
  std::string ColumnName(int col) const;

  // --- rows ---
  // Inserts before `before` (0: at the end); the new row number, or -1.
  int64_t InsertRow(int64_t before);
  // Deletes a primary row (0: the current row): to the delete buffer,
  // or discarded when it never reached the database (New, NewModified).
  int DeleteRow(int64_t row);
  int Reset();
  int64_t RowCount() const { return static_cast<int64_t>(rows(Buffer::kPrimary).size()); }
  int64_t FilteredCount() const { return static_cast<int64_t>(rows(Buffer::kFilter).size()); }
  int64_t DeletedCount() const { return static_cast<int64_t>(rows(Buffer::kDelete).size()); }
  // Primary and filtered rows that are DataModified or NewModified.
  int64_t ModifiedCount() const;
  // Copies are New (when the source row was New) or NewModified in the
  // target; the target may be this engine.
  int RowsCopy(int64_t start, int64_t end, Buffer from, Engine& target, int64_t before, Buffer to);
  // Within one storage the rows keep their status; into another storage
  // they arrive as copies do.
  int RowsMove(int64_t start, int64_t end, Buffer from, Engine& target, int64_t before, Buffer to);
  int RowsDiscard(int64_t start, int64_t end, Buffer buffer);
  // Column 0 is the row. -1 for a bad row or column.
  int GetItemStatus(int64_t row, ColumnId col, Buffer buffer) const;
  int SetItemStatus(int64_t row, ColumnId col, Buffer buffer, RowStatus status);
  // Every row NotModified, originals become current, delete buffer emptied.
  int ResetUpdate();

  // --- items ---
  Any GetItem(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  String GetItemString(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Double GetItemNumber(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Decimal GetItemDecimal(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Long GetItemLong(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Date GetItemDate(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Time GetItemTime(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  DateTime GetItemDateTime(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  // Sets an item (of the primary buffer unless told): converted to the
  // column type, the item and its row marked modified. Raises no event.
  int SetItem(int64_t row, ColumnId col, const Any& value);
  int SetItem(int64_t row, ColumnId col, const Any& value, Buffer buffer);

  // --- filter, sort, find, groups ---
  // -1 for a bad expression; "" clears the filter.
  int SetFilter(std::string_view text);
  int Filter();
  int SetSort(std::string_view text);
  int Sort();
  // The first row from start to end (backward when start > end) that
  // meets the expression; 0 for none, -1 for a bad expression.
  int64_t Find(std::string_view expression, int64_t start, int64_t end);
  // Recomputes the group breaks (they are also kept up to date lazily).
  int GroupCalc();
  // The [first, last] rows of every group of that level, in order.
  std::vector<std::pair<int64_t, int64_t>> GroupRanges(int level) const;
  // The [first, last] rows of the group of that level holding `row`; all
  // rows when there is no such group.
  std::pair<int64_t, int64_t> GroupScope(int level, int64_t row) const;
  int SetDetailHeight(int64_t start, int64_t end, int height);
  int RowHeight(int64_t row) const;

  // --- presentation (layout/engine_layout.cpp) ---
  // Pages, heights and what is shown; made on first use.
  layout::Layout& layout() const;
  // The owner's visible size in layout units; false when it is never shown.
  bool ViewSize(int* width, int* height) const { return events().ViewSize(width, height); }
  // The row becomes current and is shown (1, or -1 for no definition).
  // Rows beyond the ends count as the first and the last.
  int ScrollToRow(int64_t row);
  // The display moves a page (a printed page in print preview) or a row;
  // the current row follows (the new top row, or the next or prior row).
  // The top row after the move, 0 when nothing is shown, -1 for no definition.
  int64_t ScrollNextPage();
  int64_t ScrollPriorPage();
  int64_t ScrollNextRow();
  int64_t ScrollPriorRow();
  // "name<TAB>row" of the object at a point of the visible grid (in the
  // grid's units from its top left), "" for none; "band<TAB>row" of the band.
  std::string ObjectAt(long x, long y) const;
  std::string BandAt(long x, long y) const;
  // Moves an object to a band ("" keeps its band) and to the top or the
  // bottom of the drawing order; 1 or -1.
  int SetPosition(std::string_view object, std::string_view band, bool to_top);

  // --- import and code tables ---
  int64_t ImportString(std::string_view text, int64_t start_row = 1, int64_t end_row = -1, int start_col = 1,
                       int end_col = -1, int dw_start_col = 1);
  // Entry `index` of the column's code table as "display<TAB>data"; "" when none.
  std::string GetValue(ColumnId col, int index) const;
  // The column's code table: the table column's values, else its object's.
  std::string CodeTable(int col) const;
  // (display, data) pairs of a code table "display<TAB>data/...".
  static std::vector<std::pair<std::string, std::string>> CodeEntries(std::string_view values);
  // What LookUpDisplay answers for table column `col` (1-based, in
  // range), made on first request and kept while the definition, the
  // drop-down children and the child's rows stay the same.
  const DisplayLookup& DisplayLookupFor(int col);

  // --- selection ---
  int SelectRow(int64_t row, bool select);  // row 0: every row
  bool IsSelected(int64_t row) const;
  int64_t GetSelectedRow(int64_t after_row) const;  // 0 when none

  // --- current row and column, the edit control ---
  int64_t GetRow() const;  // 0 when there are no rows
  int SetRow(int64_t row);
  int GetColumn() const;  // 0 when no column can take the focus
  std::string GetColumnName() const;
  int SetColumn(ColumnId col);
  std::string GetText() const;
  // Replaces the edit text; raises no editchanged.
  int SetText(std::string_view text);
  // Byte positions of the code-page 936 form, starting at 1.
  int64_t SelectText(int64_t start, int64_t length);
  std::string SelectedText() const;
  int64_t SelectedStart() const;
  int64_t SelectedLength() const;
  // The user types: each character replaces the selection and raises
  // editchanged. -1 (nothing typed) when the current cell takes no input: a
  // read-only grid, a column without tab order, or a protected column.
  int Type(std::string_view typed);
  bool CellTakesInput() const;
  // Puts the edit text into the item (see the events); 1 or -1.
  int AcceptText();

  // --- drop-down children and shared data ---
  // The child of a dddw column, made on first request; nullptr when the
  // column is no dddw or its object is unknown. For a report object: its
  // nested report of the current row (of no row when there is none).
  Engine* GetChild(std::string_view column);
  // `secondary` shows this engine's rows from now on. -1 when the columns differ.
  int ShareData(Engine& secondary);
  // On a primary: every secondary lets go; on a secondary: it lets go.
  // A grid that lets go is left without rows.
  int ShareDataOff();

  // --- trace ---
  void SetTrace(bool on) { trace_.SetOn(on); }
  const std::vector<TraceEntry>& trace() const { return trace_.entries(); }
  void ClearTrace() { trace_.Clear(); }

  // --- retrieval and update (engine_retrieve.cpp, engine_update.cpp) ---
  // The transaction Retrieve and Update use, kept as a weak reference: a
  // destroyed transaction makes them fail. -1 for null.
  int SetTransObject(db::Transaction* trans);
  db::Transaction* transaction() const;
  // The row count, or -1. Up to 20 arguments, as many as declared.
  int64_t Retrieve(const std::vector<Any>& args = {});
  // 1 or -1. With `accept` the edit is accepted first; with `reset_flags`
  // a successful update makes every row NotModified.
  int Update(bool accept = true, bool reset_flags = true);
  // Why the last Retrieve or Update failed; "" after a success.
  const std::string& last_db_error() const { return db_error_; }

  // --- nested reports (engine_reports.cpp) ---
  // Report objects nest at most this many levels below the top grid.
  static constexpr int kReportDepth = 4;
  // What report object `report` shows for a primary row: an engine with
  // its DataObject and the rows for the arguments Retrieve evaluated for
  // the row (retrieved on this first request; without rows for a row that
  // came after). A report outside the detail band answers the same
  // engine for every row, row 0 included. nullptr for no such report, an
  // unknown DataObject, a bad row, or a report nested past the bound.
  Engine* NestedReport(std::string_view report, int64_t row);

  // --- for the database layer and the owners ---
  RowStorage& storage() { return *storage_; }
  const RowStorage& storage() const { return *storage_; }
  const std::vector<uint32_t>& rows(Buffer b) const { return storage_->buffer(b); }
  // Adds a primary row with its items as retrieved (NotModified).
  uint32_t AppendRetrievedRow();
  // The DataWindow.Syntax text, the primary rows as its data(...) clause,
  // handed to `sink` in pieces of about a megabyte, so that a writer never
  // holds it whole; false as soon as the sink answers false.
  bool WriteSyntax(const std::function<bool(std::string_view)>& sink) const;
  // After rows arrived: the current row goes to 1 when there was none.
  void RowsArrived();

  // --- PropertyHost ---
  std::string EvaluateText(std::string_view expression, int64_t row) override;
  void ColumnRemoved(int index) override;
  void DefinitionChanged() override;
  // First and last row on page, print preview (see layout/layout.h).
  bool DescribeState(std::string_view request, std::string* answer) override;
  // Answered by the report's GetChild engine.
  std::string DescribeReport(std::string_view report, std::string_view request) override;

 private:
  friend class EngineContext;
  friend class UpdateWriter;
  // A computed field, parsed when first evaluated.
  struct Compute {
    std::string name;
    std::string expression;
    std::unique_ptr<Expression> parsed;
    bool bad = false;
    bool computing = false;  // being evaluated: a cycle meets it again
  };
  struct Child {
    std::string column;  // lower case
    std::string object;  // the dddw.name it was made from
    std::unique_ptr<Engine> engine;
  };
  // The engine of a report object for one parent row, made when first
  // asked for. Retrieve only notes the arguments of the rows it gave; the
  // nested rows are retrieved when the report is first asked for, so the
  // work follows the reports shown, not the rows below every level.
  struct Nested {
    std::string object;  // the dataobject it was made from
    bool retrieved = false;  // its rows came, or are due
    bool due = false;        // to be retrieved when asked for
    std::vector<Any> args;   // each nest argument as evaluated for the row
    std::vector<bool> bad;   // and whether that evaluation failed
    Ref<db::Transaction> trans;  // the parent's, unless the report has its own
    std::unique_ptr<Engine> engine;
  };
  // By report name (lower case) and the parent row's storage key (0 for a
  // report outside the detail band, or for no row).
  using NestedKey = std::pair<std::string, uint64_t>;
  // Group breaks as first rows per group level, valid for one generation.
  struct GroupCache {
    uint64_t generation = 0;
    std::vector<int> levels;
    std::vector<std::vector<int64_t>> starts;
  };
  // The edit control of the current cell. While not dirty its text is the
  // item's; selection is in code-page 936 bytes.
  struct Edit {
    bool dirty = false;
    std::string text;
    bool select_all = true;
    int64_t start = 1;
    int64_t length = 0;
  };

  EngineEvents& events() const;
  // Tells an operation whether the engine outlived the events it raised: a
  // script in an event may destroy the owner, and the engine with it. Taken
  // before raising events; once gone() the operation returns -1 at once,
  // touching nothing of the engine.
  class Lifeline {
   public:
    explicit Lifeline(const Engine& engine) : alive_(engine.alive_) {}
    bool gone() const { return !*alive_; }

   private:
    std::shared_ptr<const bool> alive_;
  };
  // Retrieval through `trans`; `depth` bounds drop-down children retrieving
  // their own children.
  int64_t RetrieveThrough(db::Transaction* trans, const std::vector<Any>& args, int depth);
  int64_t ReadRows(db::Transaction& trans, const BoundSql& select);
  // False when a child's events destroyed this engine.
  bool RetrieveChildren(db::Transaction& trans, int depth);
  // Notes the nest arguments of rows whose nested reports have none
  // retrieved yet, to retrieve each through `trans` when first asked for.
  void NoteReportArguments(db::Transaction& trans);
  // The report object's entry for a parent row key, its engine made without
  // rows when missing; nullptr when it cannot be made.
  Nested* ReportFor(const Clause& report, uint64_t row);
  // Retrieves a due entry with the arguments noted for it.
  void RetrieveDue(Nested& nested);
  Engine* ReportEngine(const Clause& report, uint64_t row);
  // The report object of that name; nullptr for none.
  const Clause* FindReport(std::string_view name) const;
  // Drops every nested report, or (not `all`) those whose object no longer
  // shows the DataObject they were made from.
  void DropReports(bool all);
  // A declared argument's value from the last Retrieve.
  Any ArgumentValue(size_t index) const;
  // Why transaction() is null: never set, or destroyed since.
  const char* NoTransaction() const;
  // Records the failure, raises DbError and answers -1.
  int DbFailure(int64_t code, std::string text, const std::string& sql, Buffer buffer, int64_t row);
  // The slot of a row of a buffer; false when out of range.
  bool SlotOf(int64_t row, Buffer buffer, uint32_t* slot) const;
  // A column number or a computed field (negative: -(index + 1)); 0 for none.
  int ResolveItem(ColumnId col) const;
  // Computed field `compute` (0-based) for a row of a buffer.
  Any ComputeValue(int compute, int64_t row, Buffer buffer) const;
  void Rebind();
  // The group cache for the current rows; the index of a level in it, or -1.
  int RefreshGroups(int level) const;
  void ResetData();
  std::shared_ptr<RowStorage> FreshStorage() const;
  // The values of a definition's stored rows, converted to its column
  // types; false and the reason when they do not fit (engine_stored_rows.cpp).
  static bool StoredRowValues(const Definition& definition, std::vector<Any>* values, std::string* error);
  void AppendStoredRows(const std::vector<Any>& values);
  // The primary rows as the DataWindow.Data text.
  std::string DataText() const;
  void Changed() { storage_->Touch(); }
  // Keeps the current row within the rows there are (1 once rows arrive).
  void ClampCurrentRow();
  int FirstTabColumn() const;
  // The current item as the edit shows it.
  std::string ItemText() const;
  bool HasCell() const { return GetRow() > 0 && current_col_ > 0; }
  void InitRow(uint32_t slot);
  void MarkModified(uint32_t slot, int col);
  static void CopyRowsInto(const std::vector<uint32_t>& from_slots, const RowStorage& from, Engine& target,
                           Buffer to, size_t at);
  int ValidateRange(int64_t* start, int64_t* end, Buffer buffer) const;
  void DropChildren(bool all);
  void DetachShare();
  std::unique_ptr<Expression> ParseExpression(std::string_view text, std::string* error) const;
  // A text as a value of the column type; false when it is none. An empty
  // text is null when `empty_is_null`, else "" for char columns.
  static bool TextToValue(const ColumnType& type, std::string_view text, bool empty_is_null, Any* out);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // see Lifeline
  std::unique_ptr<Definition> def_;
  bool has_definition_ = false;
  std::shared_ptr<RowStorage> storage_;
  std::unique_ptr<EngineContext> context_;
  EngineEvents* events_ = nullptr;
  Trace trace_;
  Ref<db::Transaction> trans_;
  std::string db_error_;

  mutable std::vector<Compute> computes_;
  std::vector<Any> initial_;
  mutable GroupCache groups_;
  mutable bool computing_groups_ = false;
  std::vector<Child> children_;
  uint64_t children_epoch_ = 0;  // counts children dropped
  std::vector<std::unique_ptr<DisplayLookup>> lookups_;  // by column; dropped by Rebind
  uint64_t lookups_children_epoch_ = 0;
  std::map<NestedKey, Nested> reports_;
  int nesting_ = 0;  // how many report objects this engine is nested in
  std::vector<Any> retrieve_args_;

  Engine* share_primary_ = nullptr;
  std::vector<Engine*> share_secondaries_;

  int64_t current_row_ = 0;
  int current_col_ = 0;
  Edit edit_;
  mutable std::unique_ptr<layout::Layout> layout_;
};

}  // namespace rt::dw
