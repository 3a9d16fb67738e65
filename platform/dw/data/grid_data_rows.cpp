// Rows and their buffers: insert, delete, reset, copy, move, discard, row
// and item statuses, selection.
#include <algorithm>

#include "dw/data/grid_data.h"

namespace rt::dw {

namespace {

// Where rows go in a buffer of `size` rows: before row `before`, or at the
// end for 0 and for anything past the last row.
size_t PositionFor(int64_t before, size_t size) {
  if (before < 1 || before > static_cast<int64_t>(size)) return size;
  return static_cast<size_t>(before - 1);
}

bool IsNew(RowStatus s) { return s == RowStatus::kNew || s == RowStatus::kNewModified; }

}  // namespace

// Only the end is cut to fit: 3 to 9 in a buffer of 5 rows becomes 3 to 5. An empty buffer refuses
// every range, and callers go on with the adjusted end.
int GridData::ValidateRange(int64_t* start, int64_t* end, Buffer buffer) const {
  const int64_t n = static_cast<int64_t>(rows(buffer).size());
  if (*start < 1 || *start > n || *end < *start) return -1;
  *end = std::min(*end, n);
  return 1;
}

int64_t GridData::GetRow() const {
  const int64_t n = RowCount();
  if (n == 0) return 0;
  // current_row_ may be out of date after rows went away, so it is cut to the valid range on each
  // read; 0 is answered only for an empty grid.
  return std::clamp<int64_t>(current_row_, 1, n);
}

void GridData::ClampCurrentRow() { current_row_ = GetRow(); }

void GridData::RowsArrived() { ClampCurrentRow(); }

// Initial values are stored without item flags and the row ends as New, so they do not count as
// modifications until MarkModified runs.
void GridData::InitRow(uint32_t slot) {
  for (int c = 0; c < ColumnCount(); ++c) {
    const Any& v = initial_[static_cast<size_t>(c)];
    if (!v.IsNull()) storage_->Set(slot, c, v);
  }
  storage_->set_status(slot, RowStatus::kNew);
}

void GridData::MarkModified(uint32_t slot, int col) {
  storage_->set_modified(slot, col, true);
  // The status is read once, so a row takes a single step: NotModified to DataModified, or New to
  // NewModified. The other two statuses stay.
  const RowStatus s = storage_->status(slot);
  if (s == RowStatus::kNotModified) storage_->set_status(slot, RowStatus::kDataModified);
  if (s == RowStatus::kNew) storage_->set_status(slot, RowStatus::kNewModified);
}

int64_t GridData::InsertRow(int64_t before) {
  if (ColumnCount() == 0) return -1;
  auto& primary = storage_->buffer(Buffer::kPrimary);
  const int64_t n = static_cast<int64_t>(primary.size());
  // Both 0 and n + 1 are accepted and mean the end.
  if (before < 0 || before > n + 1) return -1;
  const int64_t current = GetRow();
  const size_t at = PositionFor(before, primary.size());
  const uint32_t slot = storage_->Allocate();
  InitRow(slot);
  primary.insert(primary.begin() + static_cast<std::ptrdiff_t>(at), slot);
  // The focus stays on its row; into an empty grid it lands on row 1.
  current_row_ = current > 0 && static_cast<int64_t>(at) < current ? current + 1 : current;
  ClampCurrentRow();
  Changed();
  return static_cast<int64_t>(at) + 1;
}

// The row gets no initial values and counts as unmodified. Neither the current row nor the
// generation is touched here; RowsArrived brings the current row into range.
uint32_t GridData::AppendRetrievedRow() {
  const uint32_t slot = storage_->Allocate();
  storage_->set_status(slot, RowStatus::kNotModified);
  storage_->buffer(Buffer::kPrimary).push_back(slot);
  return slot;
}

int GridData::DeleteRow(int64_t row) {
  const int64_t current = GetRow();
  if (row == 0) row = current;
  auto& primary = storage_->buffer(Buffer::kPrimary);
  const int64_t n = static_cast<int64_t>(primary.size());
  if (row < 1 || row > n) return -1;
  const uint32_t slot = primary[static_cast<size_t>(row - 1)];
  primary.erase(primary.begin() + static_cast<std::ptrdiff_t>(row - 1));
  // A new row simply disappears, while any other row is kept in the delete buffer until
  // ResetUpdate or a discard releases it.
  if (IsNew(storage_->status(slot))) {
    storage_->Release(slot);
  } else {
    storage_->buffer(Buffer::kDelete).push_back(slot);
  }
  Changed();
  // Deleting above the current row only shifts its number, so text being edited there survives.
  if (row < current) {
    current_row_ = current - 1;
  } else if (row == current) {
    // n was counted before the erase: deleting row 5 of 5 makes row 4 current, and deleting the
    // only row gives 0, for which no event is raised.
    current_row_ = std::min(current, n - 1);
    edit_ = Edit();
    const Lifeline life(*this);
    if (current_row_ > 0) events().RowFocusChanged(current_row_);
    if (life.gone()) return -1;
  }
  return 1;
}

int GridData::Reset() {
  storage_->Clear();
  host().RowsReset();
  current_row_ = 0;
  edit_ = Edit();
  return 1;
}

// Rows in the delete buffer are not counted, nor are New rows whose items were never changed.
int64_t GridData::ModifiedCount() const {
  int64_t count = 0;
  for (Buffer b : {Buffer::kPrimary, Buffer::kFilter}) {
    for (uint32_t slot : rows(b)) {
      const RowStatus s = storage_->status(slot);
      if (s == RowStatus::kDataModified || s == RowStatus::kNewModified) ++count;
    }
  }
  return count;
}

// Copies rows of `from` (which may be this grid's own storage) into
// buffer `to` before position `at` as new rows: New when the source row
// was New, else NewModified with every non-null item modified. The items
// go column by column, the rows into the buffer in one insert.
void GridData::CopyRowsInto(const std::vector<uint32_t>& from_slots, const RowStorage& from, GridData& target,
                            Buffer to, size_t at) {
  RowStorage& dest = *target.storage_;
  dest.ReserveMore(from_slots.size());
  std::vector<uint32_t> slots(from_slots.size());
  for (uint32_t& slot : slots) slot = dest.Allocate();
  // Columns are paired by position, so both storages must have the same shape, which the callers
  // check first.
  for (int c = 0; c < dest.column_count(); ++c) dest.column(c).CopyItems(from.column(c), from_slots, slots);
  std::vector<uint8_t> modified(slots.size()), any;
  // At this point the flag only says that the source was not New; the row becomes NewModified if
  // it also holds a non-null item, so an all-null row arrives as New.
  for (size_t i = 0; i < slots.size(); ++i) modified[i] = from.status(from_slots[i]) != RowStatus::kNew;
  dest.NonNullItems(slots, modified, &any);
  for (size_t i = 0; i < slots.size(); ++i) {
    dest.set_status(slots[i], modified[i] && any[i] ? RowStatus::kNewModified : RowStatus::kNew);
  }
  auto& list = dest.buffer(to);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), slots.begin(), slots.end());
}

int GridData::RowsCopy(int64_t start, int64_t end, Buffer from, GridData& target, int64_t before, Buffer to) {
  if (ColumnCount() == 0 || !target.storage_->SameShape(*storage_)) return -1;
  if (ValidateRange(&start, &end, from) < 0) return -1;
  const auto& source = rows(from);
  // The slot numbers are copied out because the target buffer may be this very one, and the insert
  // would shift the list being read.
  const std::vector<uint32_t> slots(source.begin() + (start - 1), source.begin() + end);
  const int64_t current = target.GetRow();
  const size_t first = PositionFor(before, target.rows(to).size());
  CopyRowsInto(slots, *storage_, target, to, first);
  if (to == Buffer::kPrimary && current > 0 && static_cast<int64_t>(first) < current) {
    // The target's focus stays on its row: copying 2 rows in front of row 1 while row 3 is current
    // makes it 5.
    target.current_row_ = current + static_cast<int64_t>(slots.size());
  }
  target.ClampCurrentRow();
  target.Changed();
  return 1;
}

int GridData::RowsMove(int64_t start, int64_t end, Buffer from, GridData& target, int64_t before, Buffer to) {
  if (ColumnCount() == 0 || !target.storage_->SameShape(*storage_)) return -1;
  if (ValidateRange(&start, &end, from) < 0) return -1;
  auto& source = storage_->buffer(from);
  const auto first = source.begin() + (start - 1);
  const auto last = source.begin() + end;
  const std::vector<uint32_t> slots(first, last);
  // Within one storage the slots themselves change place, so statuses, item flags and originals go
  // with them. Between storages the rows are copied and arrive as new ones.
  if (target.storage_ == storage_) {
    source.erase(first, last);
    auto& dest = storage_->buffer(to);
    if (&dest == &source) {
      // `before` counts the rows as they were before the move.
      const int64_t count = end - start + 1;
      // Moving rows 2-3 of A B C D E before 5 turns `before` into 3 in the remaining A D E, giving
      // A D B C E. A target inside the moved range, such as 3, becomes 2 and puts the rows back
      // where they were.
      if (before > end) {
        before -= count;
      } else if (before > start) {
        before = start;
      }
    }
    const size_t at = PositionFor(before, dest.size());
    dest.insert(dest.begin() + static_cast<std::ptrdiff_t>(at), slots.begin(), slots.end());
  } else {
    // The copy has to come first, since it reads the slots that are released below.
    CopyRowsInto(slots, *storage_, target, to, PositionFor(before, target.rows(to).size()));
    source.erase(first, last);
    for (uint32_t slot : slots) storage_->Release(slot);
    target.ClampCurrentRow();
    target.Changed();
  }
  if (from == Buffer::kPrimary) edit_ = Edit();
  ClampCurrentRow();
  Changed();
  return 1;
}

int GridData::RowsDiscard(int64_t start, int64_t end, Buffer buffer) {
  if (ValidateRange(&start, &end, buffer) < 0) return -1;
  auto& list = storage_->buffer(buffer);
  const auto first = list.begin() + (start - 1);
  const auto last = list.begin() + end;
  // Discarded rows are released whatever their status and never pass through the delete buffer.
  for (auto it = first; it != last; ++it) storage_->Release(*it);
  list.erase(first, last);
  if (buffer == Buffer::kPrimary) edit_ = Edit();
  // The current row keeps its number, cut to the new row count, so another row may now be under
  // the focus.
  ClampCurrentRow();
  Changed();
  return 1;
}

int GridData::GetItemStatus(int64_t row, const ColumnId& col, Buffer buffer) const {
  uint32_t slot = 0;
  if (!SlotOf(row, buffer, &slot)) return -1;
  // Column number 0 asks for the status of the row itself; a name that resolves to no column is an
  // error instead.
  if (!col.named() && col.number() == 0) return static_cast<int>(storage_->status(slot));
  const int c = ColumnNumber(col);
  if (c == 0) return -1;
  return static_cast<int>(storage_->modified(slot, c - 1) ? RowStatus::kDataModified : RowStatus::kNotModified);
}

// The runtime's rules for changing a row's status: some changes are
// refused, some land on a neighbouring status.
int GridData::SetItemStatus(int64_t row, const ColumnId& col, Buffer buffer, RowStatus status) {
  uint32_t slot = 0;
  if (!SlotOf(row, buffer, &slot)) return -1;
  const RowStatus now = storage_->status(slot);
  if (!col.named() && col.number() == 0) {
    using S = RowStatus;
    RowStatus result = status;
    if (now == status) return 1;
    // New cannot go straight to NotModified, but it can through DataModified, which is accepted as
    // given and may then become NotModified.
    if ((now == S::kNew && status == S::kNotModified) || (now == S::kNewModified && status == S::kNew)) return -1;
    if (now == S::kNewModified && status == S::kNotModified) result = S::kNew;
    if (now == S::kDataModified && status == S::kNew) result = S::kNewModified;
    // Both results mean that nothing is modified, so the item flags and kept originals go and the
    // present values become the baseline.
    if (result == S::kNotModified || result == S::kNew) {
      storage_->clear_modified(slot);
      storage_->DropOriginals(slot);
    }
    storage_->set_status(slot, result);
    Changed();
    return 1;
  }
  const int c = ColumnNumber(col);
  if (c == 0) return -1;
  if (status == RowStatus::kDataModified) {
    MarkModified(slot, c - 1);
  } else if (status == RowStatus::kNotModified) {
    storage_->set_modified(slot, c - 1, false);
    // Clearing the last modified item takes the row back as well: DataModified to NotModified,
    // NewModified to New.
    if (!storage_->any_modified(slot)) {
      if (now == RowStatus::kDataModified) storage_->set_status(slot, RowStatus::kNotModified);
      if (now == RowStatus::kNewModified) storage_->set_status(slot, RowStatus::kNew);
    }
  } else {
    // An item is only modified or not; the two New statuses belong to rows.
    return -1;
  }
  Changed();
  return 1;
}

int GridData::ResetUpdate() {
  for (Buffer b : {Buffer::kPrimary, Buffer::kFilter}) {
    for (uint32_t slot : rows(b)) {
      // Rows that were New also become NotModified, so deleting one later sends it to the delete
      // buffer.
      storage_->set_status(slot, RowStatus::kNotModified);
      storage_->clear_modified(slot);
      storage_->DropOriginals(slot);
    }
  }
  auto& deleted = storage_->buffer(Buffer::kDelete);
  // The slots are released before the list is cleared, since the list is what names them.
  for (uint32_t slot : deleted) storage_->Release(slot);
  deleted.clear();
  Changed();
  return 1;
}

int GridData::SelectRow(int64_t row, bool select) {
  const auto& primary = rows(Buffer::kPrimary);
  if (row == 0) {
    // Row 0 addresses all primary rows and succeeds on an empty grid too. Selecting does not call
    // Changed, so the group cache stays valid.
    for (uint32_t slot : primary) storage_->set_selected(slot, select);
    return 1;
  }
  uint32_t slot = 0;
  if (!SlotOf(row, Buffer::kPrimary, &slot)) return -1;
  storage_->set_selected(slot, select);
  return 1;
}

bool GridData::IsSelected(int64_t row) const {
  uint32_t slot = 0;
  return SlotOf(row, Buffer::kPrimary, &slot) && storage_->selected(slot);
}

int64_t GridData::GetSelectedRow(int64_t after_row) const {
  const auto& primary = rows(Buffer::kPrimary);
  // Compared before adding one, so a row near the 64-bit limit cannot overflow.
  if (after_row >= static_cast<int64_t>(primary.size())) return 0;
  // Index after_row is the row following it, so feeding each answer back in walks the selection:
  // with rows 2 and 5 selected, 0 gives 2, 2 gives 5 and 5 gives 0. Negative values start at the
  // first row.
  for (size_t i = static_cast<size_t>(std::max<int64_t>(after_row, 0)); i < primary.size(); ++i) {
    if (storage_->selected(primary[i])) return static_cast<int64_t>(i) + 1;
  }
  return 0;
}

}  // namespace rt::dw
