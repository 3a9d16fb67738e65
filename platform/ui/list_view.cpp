/*
 * Keeps rows and columns in two vectors and addresses both from 1. Calls that get, set or delete a
 * row turn its index into a pointer with At, and Index turns a vector position back into the
 * runtime's Integer. A row's first column is its item's Label; texts of later columns lie in the
 * row's own vector, which grows when one is set. User input comes in through OnUserChoose and
 * OnUserLabelEdit, which change rows and raise events through the Runtime.
 */
#include "ui/list_view.h"

#include <algorithm>

#include "core/library.h"
#include "core/names.h"
#include "core/runtime.h"

namespace rt::ui {

RT_DEFINE_STRUCTURE(ListViewItem, "listviewitem")

RT_DEFINE_NAMED_CLASS(ListView, "listview", "dragobject") {
  // setitem and getitem have two overloads apiece, so their registrations spell out the signature:
  // the member's address alone would be ambiguous.
  c.Function("additem", &ListView::AddItem)
      .Function("insertitem", &ListView::InsertItem)
      .Function("deleteitem", &ListView::DeleteItem)
      .Function("deleteitems", &ListView::DeleteItems)
      .Function<Integer(Integer, Integer, String)>("setitem", &ListView::SetItem)
      .Function<Integer(Integer, Integer, String&)>("getitem", &ListView::GetItem)
      .Function<Integer(Integer, const ListViewItem&)>("setitem", &ListView::SetItem)
      .Function<Integer(Integer, ListViewItem&)>("getitem", &ListView::GetItem)
      .Function("totalitems", &ListView::TotalItems)
      .Function("selectedindex", &ListView::SelectedIndex)
      .Function("totalselected", &ListView::TotalSelected)
      .Function("finditem", &ListView::FindItem)
      .Function("totalcolumns", &ListView::TotalColumns)
      .Event("beginlabeledit", &ListView::beginlabeledit)
      .Event("endlabeledit", &ListView::endlabeledit)
      .Event("columnclick", &ListView::columnclick)
      .Event("rightclicked", &ListView::rightclicked);
}

ListView::ListView() {
  BackColor = Long(16777215);
  Border = true;
}

namespace {

// The runtime's Integer has 16 bits, so positions and counts up to 32767 come through unchanged.
Integer Index(size_t i) { return Integer(static_cast<int16_t>(i)); }

}  // namespace

// Null for an index outside 1 to the row count. The pointer leads into rows_, so it must not be
// kept across an insert or delete.
ListView::Row* ListView::At(Integer index) {
  return index.value() >= 1 && index.value() <= static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(index.value() - 1)]
                                                                                : nullptr;
}

const ListView::Row* ListView::At(Integer index) const { return const_cast<ListView*>(this)->At(index); }

Integer ListView::AddItem(String label, Integer picture) {
  return InsertItem(Index(rows_.size() + 1), label, picture);
}

Integer ListView::InsertItem(Integer index, String label, Integer picture) {
  if (label.IsNull() || index.IsNull()) return Integer(-1);
  // An index below 1 means the front and one past the end appends: with 3 rows, 0 gives offset 0
  // and 9 gives 8, cut to 3. The max comes before the cast because a 0 or negative index would
  // otherwise wrap to a huge offset and land at the end.
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max<int>(index.value(), 1)) - 1, 0, rows_.size());
  Row row;
  row.item.Label = label;
  row.item.PictureIndex = picture;
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  // The place the row really got, which differs from the index asked for when that was clamped.
  return Index(at + 1);
}

// Rows after the deleted one move down by one, so indexes a caller holds for them are stale
// afterwards.
Integer ListView::DeleteItem(Integer index) {
  if (!At(index)) return Integer(-1);
  rows_.erase(rows_.begin() + index.value() - 1);
  return Integer(1);
}

Integer ListView::DeleteItems() {
  rows_.clear();
  return Integer(1);
}

Integer ListView::GetItem(Integer index, ListViewItem& item) const {
  const Row* row = At(index);
  if (!row) return Integer(-1);
  item = row->item;
  return Integer(1);
}

// Replaces the whole item, Selected included, without raising an event. The texts of columns 2 and
// up are not part of the item and stay.
Integer ListView::SetItem(Integer index, const ListViewItem& item) {
  Row* row = At(index);
  if (!row) return Integer(-1);
  row->item = item;
  return Integer(1);
}

Integer ListView::GetItem(Integer index, Integer column, String& label) const {
  const Row* row = At(index);
  if (!row || column.value() < 1) return Integer(-1);
  if (column.value() == 1) {
    label = row->item.Label;
  } else {
    // Column 2 is offset 0. A text never set reads as "", and the column is not checked against
    // columns_.
    const auto c = static_cast<size_t>(column.value() - 2);
    label = c < row->columns.size() ? row->columns[c] : String("");
  }
  return Integer(1);
}

Integer ListView::SetItem(Integer index, Integer column, String label) {
  Row* row = At(index);
  // The limit of 256 bounds how far one call can grow a row's texts.
  if (!row || column.value() < 1 || column.value() > 256 || label.IsNull()) return Integer(-1);
  if (column.value() == 1) {
    row->item.Label = label;
    return Integer(1);
  }
  const auto c = static_cast<size_t>(column.value() - 2);
  // Setting column 4 on a row without texts gives c = 2 and grows the vector to 3, with "" for
  // columns 2 and 3.
  if (row->columns.size() <= c) row->columns.resize(c + 1, String(""));
  row->columns[c] = label;
  return Integer(1);
}

Integer ListView::TotalItems() const { return Index(rows_.size()); }

Integer ListView::SelectedIndex() const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].item.Selected.value()) return Index(i + 1);
  }
  return Integer(0);
}

Integer ListView::TotalSelected() const {
  return Index(static_cast<size_t>(
      std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.item.Selected.value(); })));
}

Integer ListView::FindItem(Integer start, String label, Boolean partial, Boolean wrap) const {
  if (start.IsNull() || label.IsNull() || rows_.empty()) return Integer(-1);
  const size_t n = rows_.size();
  // The index `start`, counted from 1, is also the offset of the row after it, so 0 begins at the
  // first row.
  const size_t first = static_cast<size_t>(std::clamp<int>(start.value(), 0, static_cast<int>(n)));
  // With 5 rows and start 3, the search covers rows 4 and 5, or with wrap 4, 5, 1, 2, 3, the start
  // row last. The early return for an empty list keeps n above 0 for the remainder below.
  const size_t count = wrap.value() ? n : n - first;
  for (size_t k = 0; k < count; ++k) {
    const size_t i = (first + k) % n;
    const std::string& text = rows_[i].item.Label.str();
    const bool hit = partial.value() ? text.size() >= label.str().size() &&
                                           EqualsIgnoreCase(std::string_view(text).substr(0, label.str().size()), label.str())
                                     : EqualsIgnoreCase(text, label.str());
    if (hit) return Index(i + 1);
  }
  return Integer(-1);
}

Integer ListView::AddColumn(String label, Alignment alignment, Integer width) {
  if (label.IsNull()) return Integer(-1);
  columns_.push_back(Column{label, alignment, width});
  return Index(columns_.size());
}

Integer ListView::TotalColumns() const { return Index(columns_.size()); }

String ListView::ColumnLabel(Integer index) const {
  if (index.value() < 1 || index.value() > static_cast<int>(columns_.size())) return String("");
  return columns_[static_cast<size_t>(index.value() - 1)].label;
}

bool ListView::OnUserChoose(int64_t index) {
  if (index < 1 || index > static_cast<int64_t>(rows_.size())) return false;
  // Selection moves before the event, so a clicked script already sees the new row in
  // SelectedIndex.
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].item.Selected = (static_cast<int64_t>(i + 1) == index);
  Runtime::Get().Deliver(*this, "clicked", {Index(static_cast<size_t>(index))});
  return true;
}

bool ListView::OnUserLabelEdit(int64_t index, const String& label) {
  // Clamped before narrowing: 65537 cut to 16 bits would become 1 and edit the wrong row.
  const Integer i = Index(static_cast<size_t>(std::max<int64_t>(0, std::min<int64_t>(index, 32767))));
  if (!EditLabels.value() || !At(i) || label.IsNull()) return false;
  Runtime& rt = Runtime::Get();
  // A refused edit still answers true, since the input did reach the control.
  if (AnsweredOne(rt.Deliver(*this, "beginlabeledit", {i}))) return true;
  if (AnsweredOne(rt.Deliver(*this, "endlabeledit", {i, label}))) return true;
  // Looked up again because the event scripts may have inserted or deleted rows.
  if (Row* row = At(i)) row->item.Label = label;
  return true;
}

}  // namespace rt::ui
