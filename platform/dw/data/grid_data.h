// A grid's data: its definition, the rows it holds in a RowStorage (shared
// by grids sharing data), the computed fields, groups, selection, the
// current row and column with the edit control, and the row operations
// (insert, delete, copy, move, share, filter, sort, find, import, the
// stored rows of the source). What it must ask of the layers above (the
// layout, drop-down children, nested reports) goes through a GridHost.
//
// Rows and columns are 1-based; a column is named by number or by name
// (getters also take computed field names). Return codes are the
// runtime's: 1 success, -1 failure, otherwise counts or row numbers. Bad
// input never throws: it gives -1, 0, null or "".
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
// - An operation whose event destroys the grid (a script destroying the
//   owner) stops there and answers -1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"
#include "dw/data/events.h"
#include "dw/data/row_storage.h"
#include "dw/expr/expression.h"
#include "dw/syntax/definition.h"
#include "dw/trace.h"

namespace rt::dw {

class GridContext;
class DisplayLookup;
class GridData;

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

// What the data asks of the grid above it.
class GridHost {
 public:
  virtual ~GridHost() = default;
  // The data of the drop-down child of a dddw column, nullptr for none.
  virtual GridData* ChildData(std::string_view column) = 0;
  // Reset dropped the rows: what was made for them goes too.
  virtual void RowsReset() = 0;
  // The height of a row's detail band as laid out.
  virtual int DetailHeight(int64_t row) = 0;
  // The page of a row, the page count and the rows of a row's page.
  virtual int64_t Page(int64_t row) = 0;
  virtual int64_t PageCount(int64_t row) = 0;
  virtual std::pair<int64_t, int64_t> PageRows(int64_t row) = 0;
  // An item changed: the storage's generation before and after, and the
  // primary row (0 for another buffer). Only once WatchItems was called.
  virtual void ItemChanged(uint64_t before, uint64_t after, int64_t row) = 0;
  // What describe() in an expression answers: the grid's Describe, not traced.
  virtual std::string DescribeForExpression(std::string_view request) = 0;
};

class GridData {
 public:
  explicit GridData(GridHost& host);
  ~GridData();
  GridData(const GridData&) = delete;
  GridData& operator=(const GridData&) = delete;

  void SetEvents(EngineEvents* events) { events_ = events; }
  EngineEvents& events() const;
  GridHost& host() const { return *host_; }
  // Item changes reach the host from now on.
  void WatchItems() { watching_items_ = true; }
  // The grid goes away: no more events, and it lets go of shared rows.
  void Shutdown();

  // Tells an operation whether the grid outlived the events it raised: a
  // script in an event may destroy the owner, and the grid with it. Taken
  // before raising events; once gone() the operation returns -1 at once,
  // touching nothing of the grid.
  class Lifeline {
   public:
    explicit Lifeline(const GridData& data) : alive_(data.alive_) {}
    bool gone() const { return !*alive_; }

   private:
    std::shared_ptr<const bool> alive_;
  };

  // --- definition ---
  // The definition from now on, with the stored rows its source held
  // (StoredRowValues); the rows there were are dropped.
  void Install(std::unique_ptr<Definition> definition, const std::vector<Any>& stored);
  // Back to no definition and no rows.
  void Clear();
  bool has_definition() const { return has_definition_; }
  const Definition& definition() const { return *def_; }
  Definition& definition() { return *def_; }
  // After Modify changed the definition, or removed a column.
  void DefinitionChanged();
  void ColumnRemoved(int index);

  int ColumnCount() const { return static_cast<int>(def_->columns.size()); }
  // The table column's number; 0 for no such column.
  int ColumnNumber(const ColumnId& col) const {
    if (col.named()) return def_->ColumnIndex(col.name());
    return col.number() >= 1 && col.number() <= ColumnCount() ? col.number() : 0;
  }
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
  // target; the target may be this grid.
  int RowsCopy(int64_t start, int64_t end, Buffer from, GridData& target, int64_t before, Buffer to);
  // Within one storage the rows keep their status; into another storage
  // they arrive as copies do.
  int RowsMove(int64_t start, int64_t end, Buffer from, GridData& target, int64_t before, Buffer to);
  int RowsDiscard(int64_t start, int64_t end, Buffer buffer);
  // Column 0 is the row. -1 for a bad row or column.
  int GetItemStatus(int64_t row, const ColumnId& col, Buffer buffer) const;
  int SetItemStatus(int64_t row, const ColumnId& col, Buffer buffer, RowStatus status);
  // Every row NotModified, originals become current, delete buffer emptied.
  int ResetUpdate();

  // --- items ---
  Any GetItem(int64_t row, const ColumnId& col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  String GetItemString(int64_t row, const ColumnId& col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Double GetItemNumber(int64_t row, const ColumnId& col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Decimal GetItemDecimal(int64_t row, const ColumnId& col,
                         Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Long GetItemLong(int64_t row, const ColumnId& col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Date GetItemDate(int64_t row, const ColumnId& col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  Time GetItemTime(int64_t row, const ColumnId& col, Buffer buffer = Buffer::kPrimary, bool original = false) const;
  DateTime GetItemDateTime(int64_t row, const ColumnId& col,
                           Buffer buffer = Buffer::kPrimary, bool original = false) const;
  // Sets an item (of the primary buffer unless told): converted to the
  // column type, the item and its row marked modified. Raises no event.
  int SetItem(int64_t row, const ColumnId& col, const Any& value);
  int SetItem(int64_t row, const ColumnId& col, const Any& value, Buffer buffer);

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
  // A height set by SetDetailHeight, else the laid-out one.
  int RowHeight(int64_t row) const;

  // --- import and code tables ---
  int64_t ImportString(std::string_view text, int64_t start_row = 1, int64_t end_row = -1, int start_col = 1,
                       int end_col = -1, int dw_start_col = 1);
  // Entry `index` of the column's code table as "display<TAB>data"; "" when none.
  std::string GetValue(const ColumnId& col, int index) const;
  // The column's code table: the table column's values, else its object's.
  std::string CodeTable(int col) const;
  // (display, data) pairs of a code table "display<TAB>data/...".
  static std::vector<std::pair<std::string, std::string>> CodeEntries(std::string_view values);
  // What LookUpDisplay answers for table column `col` (1-based, in
  // range), made on first request and kept while the definition, the
  // drop-down children and the child's rows stay the same.
  const DisplayLookup& DisplayLookupFor(int col);
  // The grid dropped drop-down children: lookups made from them go.
  void ChildrenDropped();

  // --- selection ---
  int SelectRow(int64_t row, bool select);  // row 0: every row
  bool IsSelected(int64_t row) const;
  int64_t GetSelectedRow(int64_t after_row) const;  // 0 when none

  // --- current row and column, the edit control ---
  int64_t GetRow() const;  // 0 when there are no rows
  int SetRow(int64_t row);
  int GetColumn() const;  // 0 when no column can take the focus
  std::string GetColumnName() const;
  int SetColumn(const ColumnId& col);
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
  // The edit starts again from the current item.
  void ResetEdit() { edit_ = Edit(); }

  // --- shared data ---
  // `secondary` shows these rows from now on. -1 when the columns differ.
  int ShareData(GridData& secondary);
  // On a primary: every secondary lets go; on a secondary: it lets go.
  // A grid that lets go is left without rows.
  int ShareDataOff();

  // --- trace ---
  Trace& tracer() { return trace_; }
  const Trace& tracer() const { return trace_; }

  // --- expressions ---
  GridContext& context() const { return *context_; }
  std::unique_ptr<Expression> ParseExpression(std::string_view text, std::string* error) const;
  // The expression's value for a row as text; "!" when it fails.
  std::string EvaluateText(std::string_view expression, int64_t row);
  // The values Retrieve was given; a declared argument's value from them.
  void SetArguments(const std::vector<Any>& args) { retrieve_args_ = args; }
  Any ArgumentValue(size_t index) const;

  // --- for the database layer and the owners ---
  RowStorage& storage() { return *storage_; }
  const RowStorage& storage() const { return *storage_; }
  // The storage itself: held, it outlives a change of the grid's rows.
  const std::shared_ptr<RowStorage>& shared_storage() const { return storage_; }
  const std::vector<uint32_t>& rows(Buffer b) const { return storage_->buffer(b); }
  // The slot of a row of a buffer; false when out of range.
  bool SlotOf(int64_t row, Buffer buffer, uint32_t* slot) const {
    const std::vector<uint32_t>& list = rows(buffer);
    if (row < 1 || row > static_cast<int64_t>(list.size())) return false;
    *slot = list[static_cast<size_t>(row - 1)];
    return true;
  }
  // Adds a primary row with its items as retrieved (NotModified).
  uint32_t AppendRetrievedRow();
  // The DataWindow.Syntax text, the primary rows as its data(...) clause,
  // handed to `sink` in pieces of about a megabyte, so that a writer never
  // holds it whole; false as soon as the sink answers false.
  bool WriteSyntax(const std::function<bool(std::string_view)>& sink) const;
  // The primary rows as the DataWindow.Data text.
  std::string DataText() const;
  // After rows arrived: the current row goes to 1 when there was none.
  void RowsArrived();
  // Anything that changes what a row reads.
  void Changed() { storage_->Touch(); }
  // The values of a definition's stored rows, converted to its column
  // types; false and the reason when they do not fit.
  static bool StoredRowValues(const Definition& definition, std::vector<Any>* values, std::string* error);

 private:
  friend class GridContext;
  // A computed field, parsed when first evaluated.
  struct Compute {
    std::string name;
    std::string expression;
    std::unique_ptr<Expression> parsed;
    bool bad = false;
    bool computing = false;  // being evaluated: a cycle meets it again
  };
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

  // A column number or a computed field (negative: -(index + 1)); 0 for none.
  int ResolveItem(const ColumnId& col) const;
  // Computed field `compute` (0-based) for a row of a buffer.
  Any ComputeValue(int compute, int64_t row, Buffer buffer) const;
  void Rebind();
  // The group cache for the current rows; the index of a level in it, or -1.
  int RefreshGroups(int level) const;
  void ResetData();
  std::shared_ptr<RowStorage> FreshStorage() const;
  void AppendStoredRows(const std::vector<Any>& values);
  // Keeps the current row within the rows there are (1 once rows arrive).
  void ClampCurrentRow();
  int FirstTabColumn() const;
  // The current item as the edit shows it.
  std::string ItemText() const;
  bool HasCell() const { return GetRow() > 0 && current_col_ > 0; }
  void InitRow(uint32_t slot);
  void MarkModified(uint32_t slot, int col);
  static void CopyRowsInto(const std::vector<uint32_t>& from_slots, const RowStorage& from, GridData& target,
                           Buffer to, size_t at);
  int ValidateRange(int64_t* start, int64_t* end, Buffer buffer) const;
  void DetachShare();
  // A text as a value of the column type; false when it is none. An empty
  // text is null when `empty_is_null`, else "" for char columns.
  static bool TextToValue(const ColumnType& type, std::string_view text, bool empty_is_null, Any* out);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // see Lifeline
  GridHost* host_;  // outlives the data
  bool watching_items_ = false;
  std::unique_ptr<Definition> def_;
  bool has_definition_ = false;
  std::shared_ptr<RowStorage> storage_;
  std::unique_ptr<GridContext> context_;
  EngineEvents* events_ = nullptr;
  Trace trace_;

  mutable std::vector<Compute> computes_;
  std::vector<Any> initial_;
  mutable GroupCache groups_;
  mutable bool computing_groups_ = false;
  std::vector<std::unique_ptr<DisplayLookup>> lookups_;  // by column; dropped by Rebind
  std::vector<Any> retrieve_args_;

  GridData* share_primary_ = nullptr;
  std::vector<GridData*> share_secondaries_;

  int64_t current_row_ = 0;
  int current_col_ = 0;
  Edit edit_;
};

}  // namespace rt::dw
