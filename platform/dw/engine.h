// The DataWindow engine: one object definition and the rows it holds, with
// the operations of the runtime's grids. The engine owns one of each part
// and forwards to it: its data (dw/data/grid_data.h: the definition, the
// rows, the edit), its link to the database (dw/sql/grid_sql.h), its
// layout (dw/layout/layout.h, made on first use), its nested reports
// (nested_reports.h) and its drop-down child engines, one per dddw column.
// An owner (DataStore, DataWindow, DataWindowChild) hands it an
// EngineEvents that must outlive it or be replaced before it dies.
//
// Rows and columns are 1-based; a column is named by number or by name.
// Return codes are the runtime's: 1 success, -1 failure, otherwise counts
// or row numbers. Bad input never throws out of the engine: it gives -1,
// 0, null or "". The parts' headers hold the decisions each one makes.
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
#include "dw/data/grid_data.h"
#include "dw/nested_reports.h"
#include "dw/sql/grid_sql.h"
#include "dw/syntax/definition.h"
#include "dw/syntax/properties.h"
#include "dw/trace.h"

namespace rt::db {
class Transaction;
}

namespace rt::dw {

class DisplayLookup;
namespace layout {
class Layout;
}

class Engine : public PropertyHost, private GridHost, private SqlHost {
 public:
  Engine();
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void SetEvents(EngineEvents* events) { data_.SetEvents(events); }

  // The parts.
  GridData& data() { return data_; }
  const GridData& data() const { return data_; }
  // Pages, heights and what is shown; made on first use.
  layout::Layout& layout() const;

  // --- definition ---
  // Parses an object source and replaces the definition; the rows are
  // dropped. -1 and the parser's error text for a malformed source.
  int SetDefinition(std::string_view source, std::string* error = nullptr);
  int Create(std::string_view syntax, std::string* error = nullptr) { return SetDefinition(syntax, error); }
  // Back to no definition and no rows.
  void ClearDefinition();
  bool has_definition() const { return data_.has_definition(); }
  const Definition& definition() const { return data_.definition(); }
  Definition& definition() override { return data_.definition(); }
  std::string Describe(std::string_view requests);
  std::string Modify(std::string_view statements);

  int ColumnCount() const { return data_.ColumnCount(); }
  int ColumnNumber(ColumnId col) const { return data_.ColumnNumber(col); }
  std::string ColumnName(int col) const { return data_.ColumnName(col); }

  // --- rows ---
  int64_t InsertRow(int64_t before) { return data_.InsertRow(before); }
  int DeleteRow(int64_t row) { return data_.DeleteRow(row); }
  int Reset() { return data_.Reset(); }
  int64_t RowCount() const { return data_.RowCount(); }
  int64_t FilteredCount() const { return data_.FilteredCount(); }
  int64_t DeletedCount() const { return data_.DeletedCount(); }
  int64_t ModifiedCount() const { return data_.ModifiedCount(); }
  int RowsCopy(int64_t start, int64_t end, Buffer from, Engine& target, int64_t before, Buffer to) {
    return data_.RowsCopy(start, end, from, target.data_, before, to);
  }
  int RowsMove(int64_t start, int64_t end, Buffer from, Engine& target, int64_t before, Buffer to) {
    return data_.RowsMove(start, end, from, target.data_, before, to);
  }
  int RowsDiscard(int64_t start, int64_t end, Buffer buffer) { return data_.RowsDiscard(start, end, buffer); }
  int GetItemStatus(int64_t row, ColumnId col, Buffer buffer) const { return data_.GetItemStatus(row, col, buffer); }
  int SetItemStatus(int64_t row, ColumnId col, Buffer buffer, RowStatus status) {
    return data_.SetItemStatus(row, col, buffer, status);
  }
  int ResetUpdate() { return data_.ResetUpdate(); }

  // --- items ---
  Any GetItem(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItem(row, col, buffer, original);
  }
  String GetItemString(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemString(row, col, buffer, original);
  }
  Double GetItemNumber(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemNumber(row, col, buffer, original);
  }
  Decimal GetItemDecimal(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemDecimal(row, col, buffer, original);
  }
  Long GetItemLong(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemLong(row, col, buffer, original);
  }
  Date GetItemDate(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemDate(row, col, buffer, original);
  }
  Time GetItemTime(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemTime(row, col, buffer, original);
  }
  DateTime GetItemDateTime(int64_t row, ColumnId col, Buffer buffer = Buffer::kPrimary, bool original = false) const {
    return data_.GetItemDateTime(row, col, buffer, original);
  }
  int SetItem(int64_t row, ColumnId col, const Any& value) { return data_.SetItem(row, col, value); }
  int SetItem(int64_t row, ColumnId col, const Any& value, Buffer buffer) {
    return data_.SetItem(row, col, value, buffer);
  }

  // --- filter, sort, find, groups ---
  int SetFilter(std::string_view text) { return data_.SetFilter(text); }
  int Filter() { return data_.Filter(); }
  int SetSort(std::string_view text) { return data_.SetSort(text); }
  int Sort() { return data_.Sort(); }
  int64_t Find(std::string_view expression, int64_t start, int64_t end) { return data_.Find(expression, start, end); }
  int GroupCalc() { return data_.GroupCalc(); }
  std::vector<std::pair<int64_t, int64_t>> GroupRanges(int level) const { return data_.GroupRanges(level); }
  std::pair<int64_t, int64_t> GroupScope(int level, int64_t row) const { return data_.GroupScope(level, row); }
  int SetDetailHeight(int64_t start, int64_t end, int height) { return data_.SetDetailHeight(start, end, height); }
  int RowHeight(int64_t row) const { return data_.RowHeight(row); }

  // --- presentation (see layout/layout.h) ---
  // The owner's visible size in layout units; false when it is never shown.
  bool ViewSize(int* width, int* height) const { return data_.events().ViewSize(width, height); }
  int ScrollToRow(int64_t row);
  int64_t ScrollNextPage();
  int64_t ScrollPriorPage();
  int64_t ScrollNextRow();
  int64_t ScrollPriorRow();
  std::string ObjectAt(long x, long y) const;
  std::string BandAt(long x, long y) const;
  // Moves an object to a band ("" keeps its band) and to the top or the
  // bottom of the drawing order; 1 or -1.
  int SetPosition(std::string_view object, std::string_view band, bool to_top);

  // --- import and code tables ---
  int64_t ImportString(std::string_view text, int64_t start_row = 1, int64_t end_row = -1, int start_col = 1,
                       int end_col = -1, int dw_start_col = 1) {
    return data_.ImportString(text, start_row, end_row, start_col, end_col, dw_start_col);
  }
  std::string GetValue(ColumnId col, int index) const { return data_.GetValue(col, index); }
  std::string CodeTable(int col) const { return data_.CodeTable(col); }
  static std::vector<std::pair<std::string, std::string>> CodeEntries(std::string_view values) {
    return GridData::CodeEntries(values);
  }
  const DisplayLookup& DisplayLookupFor(int col) { return data_.DisplayLookupFor(col); }

  // --- selection ---
  int SelectRow(int64_t row, bool select) { return data_.SelectRow(row, select); }
  bool IsSelected(int64_t row) const { return data_.IsSelected(row); }
  int64_t GetSelectedRow(int64_t after_row) const { return data_.GetSelectedRow(after_row); }

  // --- current row and column, the edit control ---
  int64_t GetRow() const { return data_.GetRow(); }
  int SetRow(int64_t row) { return data_.SetRow(row); }
  int GetColumn() const { return data_.GetColumn(); }
  std::string GetColumnName() const { return data_.GetColumnName(); }
  int SetColumn(ColumnId col) { return data_.SetColumn(col); }
  std::string GetText() const { return data_.GetText(); }
  int SetText(std::string_view text) { return data_.SetText(text); }
  int64_t SelectText(int64_t start, int64_t length) { return data_.SelectText(start, length); }
  std::string SelectedText() const { return data_.SelectedText(); }
  int64_t SelectedStart() const { return data_.SelectedStart(); }
  int64_t SelectedLength() const { return data_.SelectedLength(); }
  int Type(std::string_view typed) { return data_.Type(typed); }
  bool CellTakesInput() const { return data_.CellTakesInput(); }
  int AcceptText() { return data_.AcceptText(); }

  // --- drop-down children and shared data ---
  // The child of a dddw column, made on first request; nullptr when the
  // column is no dddw or its object is unknown. For a report object: its
  // nested report of the current row (of no row when there is none).
  Engine* GetChild(std::string_view column);
  int ShareData(Engine& secondary) { return data_.ShareData(secondary.data_); }
  int ShareDataOff() { return data_.ShareDataOff(); }

  // --- trace ---
  void SetTrace(bool on) { data_.tracer().SetOn(on); }
  const std::vector<TraceEntry>& trace() const { return data_.tracer().entries(); }
  void ClearTrace() { data_.tracer().Clear(); }

  // --- retrieval and update (see sql/grid_sql.h) ---
  int SetTransObject(db::Transaction* trans) { return sql_.SetTransObject(trans); }
  db::Transaction* transaction() const { return sql_.transaction(); }
  int64_t Retrieve(const std::vector<Any>& args = {}) { return sql_.Retrieve(transaction(), args, 0); }
  int Update(bool accept = true, bool reset_flags = true) { return sql_.Update(accept, reset_flags); }
  const std::string& last_db_error() const { return sql_.last_db_error(); }

  // --- nested reports (see nested_reports.h) ---
  // Report objects nest at most this many levels below the top grid.
  static constexpr int kReportDepth = 4;
  // What report object `report` shows for a primary row: an engine with
  // its DataObject and the rows for the arguments Retrieve evaluated for
  // the row (retrieved on this first request; without rows for a row that
  // came after). A report outside the detail band answers the same
  // engine for every row, row 0 included. nullptr for no such report, an
  // unknown DataObject, a bad row, or a report nested past the bound.
  Engine* NestedReport(std::string_view report, int64_t row) { return reports_.ForRow(report, row); }

  // --- for the database layer and the owners ---
  RowStorage& storage() { return data_.storage(); }
  const RowStorage& storage() const { return data_.storage(); }
  const std::vector<uint32_t>& rows(Buffer b) const { return data_.rows(b); }
  uint32_t AppendRetrievedRow() { return data_.AppendRetrievedRow(); }
  bool WriteSyntax(const std::function<bool(std::string_view)>& sink) const { return data_.WriteSyntax(sink); }
  void RowsArrived() { data_.RowsArrived(); }

  // --- PropertyHost ---
  std::string EvaluateText(std::string_view expression, int64_t row) override {
    return data_.EvaluateText(expression, row);
  }
  void ColumnRemoved(int index) override { data_.ColumnRemoved(index); }
  void DefinitionChanged() override;
  // First and last row on page, print preview (see layout/layout.h).
  bool DescribeState(std::string_view request, std::string* answer) override;
  // Answered by the report's GetChild engine.
  std::string DescribeReport(std::string_view report, std::string_view request) override;

 private:
  friend class NestedReports;
  struct Child {
    std::string column;  // lower case
    std::string object;  // the dddw.name it was made from
    std::unique_ptr<Engine> engine;
  };

  // --- GridHost ---
  GridData* ChildData(std::string_view column) override;
  void RowsReset() override { reports_.Drop(true); }
  int DetailHeight(int64_t row) override;
  int64_t Page(int64_t row) override;
  int64_t PageCount(int64_t row) override;
  std::pair<int64_t, int64_t> PageRows(int64_t row) override;
  void ItemChanged(uint64_t before, uint64_t after, int64_t row) override;
  std::string DescribeForExpression(std::string_view request) override { return dw::Describe(*this, request); }
  // --- SqlHost ---
  bool RowsRetrieved(db::Transaction& trans, int depth) override;

  // Retrieval through `trans`; `depth` bounds drop-down children retrieving
  // their own children.
  int64_t RetrieveThrough(db::Transaction* trans, const std::vector<Any>& args, int depth) {
    return sql_.Retrieve(trans, args, depth);
  }
  // False when a child's events destroyed this engine.
  bool RetrieveChildren(db::Transaction& trans, int depth);
  void DropChildren(bool all);

  GridData data_;
  GridSql sql_;
  NestedReports reports_;
  std::vector<Child> children_;
  mutable std::unique_ptr<layout::Layout> layout_;
};

}  // namespace rt::dw
