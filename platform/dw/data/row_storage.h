// The rows of a DataWindow, stored by column. Every row lives in a slot that
// stays the same while the row exists (until Cluster renumbers all slots
// after a sort); every column is one typed vector indexed by slot with a
// null bitmap (texts in an append-only arena, decimals as whole numbers
// scaled by the column's places, dates as day serials, date-times and times
// as microseconds). Per slot the storage keeps the row status, the selected
// flag, a detail height and a modified bit per item; original values are
// kept sparsely, only for items changed since the last reset point. The
// primary, filter and delete buffers are lists of slots. Grids that share
// data share one storage. Columns are 0-based here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/value.h"
#include "dw/syntax/column_type.h"

namespace rt::dw {

// The runtime's enumerated values: Primary! 0, Delete! 1, Filter! 2.
enum class Buffer : int { kPrimary = 0, kDelete = 1, kFilter = 2 };
// NotModified! 0, DataModified! 1, New! 2, NewModified! 3.
enum class RowStatus : uint8_t { kNotModified = 0, kDataModified = 1, kNew = 2, kNewModified = 3 };

// The texts of one char column. A slot's entry packs offset and length, so
// reading a text never copies it. Replaced texts leave garbage that is
// compacted away once it outweighs the live bytes.
class TextColumn {
 public:
  // Room for `slots` entries; the arena grows with them, by the bytes an
  // entry has taken so far, so that it never holds much more than its rows.
  void Resize(size_t slots);
  std::string_view Get(uint32_t slot) const;
  void Set(uint32_t slot, std::string_view text);
  void Clear(uint32_t slot);
  // Entry from[i] of `source` (which may be this column) into entry to[i],
  // which is empty.
  void CopyTexts(const TextColumn& source, const std::vector<uint32_t>& from, const std::vector<uint32_t>& to);
  // Entry i becomes the old entry order[i]; the arena loses its garbage.
  void Gather(const std::vector<uint32_t>& order, size_t slots);
  size_t MemoryUsage() const { return refs_.capacity() * sizeof(uint64_t) + arena_.capacity(); }

 private:
  static constexpr int kLengthBits = 24;
  static constexpr int kOffsetShift = kLengthBits;
  static constexpr uint64_t kLongText = (uint64_t{1} << kLengthBits) - 1;  // length kept in the arena
  size_t Length(uint64_t ref) const;
  // The arena bytes of an entry: its text, and the length of a long one.
  size_t Bytes(uint64_t ref) const { return Length(ref) + ((ref & kLongText) == kLongText ? sizeof(uint64_t) : 0); }
  void Compact();

  std::vector<uint64_t> refs_;
  std::vector<char> arena_;
  size_t garbage_ = 0;
};

// One typed column.
class ColumnData {
 public:
  explicit ColumnData(const ColumnType& type);

  const ColumnType& type() const { return type_; }
  void Resize(size_t slots);
  bool IsNull(uint32_t slot) const { return (nulls_[slot >> 6] >> (slot & 63)) & 1; }
  // The value as its runtime type (null of that type when null).
  Any Get(uint32_t slot) const;
  // `v` must be of the column's runtime type, null or unset; it is
  // converted when it is another numeric or date type. False when it does
  // not fit the column (a text into a number).
  bool Set(uint32_t slot, const Any& v);
  void SetNull(uint32_t slot);

  // Typed access for fast paths; only valid for the matching kinds.
  std::string_view Text(uint32_t slot) const { return std::get<TextColumn>(values_).Get(slot); }
  void SetText(uint32_t slot, std::string_view text);
  // The value of a numeric column as a double; false when null or no number.
  bool Number(uint32_t slot, double* out) const;
  // An exact whole number that orders like the value: integers, scaled
  // decimals, day serials, microseconds. False when null or when the
  // column has no such form (texts, floating point, oversized decimals).
  bool Ordinal(uint32_t slot, int64_t* out) const;
  bool has_ordinal() const;
  // The inverse of Ordinal for a column that has the form (a decimal's
  // scaled whole number, a date's day serial ...): sets a non-null item.
  void SetOrdinal(uint32_t slot, int64_t ordinal);
  // Sets a non-null item of a number or real column.
  void SetFloat(uint32_t slot, double v);
  // A non-null integer or decimal item as coefficient x 10^-scale; false
  // for other kinds and for decimals too big for the scaled form.
  bool Scaled(uint32_t slot, int64_t* coefficient, int* scale) const;
  // Texts, Scaled and Number (floating-point columns only) for many slots:
  // ok[i] says whether slots[i] has its item in that form. False when the
  // column has no such form at all.
  bool Texts(const uint32_t* slots, size_t n, std::string_view* out, uint8_t* ok) const;
  bool ScaledItems(const uint32_t* slots, size_t n, int64_t* coefficients, int* scale, uint8_t* ok) const;
  bool FloatItems(const uint32_t* slots, size_t n, double* out, uint8_t* ok) const;
  bool is_text() const { return type_.kind == ColumnKind::kChar; }
  // Slot i becomes the old slot order[i].
  void Gather(const std::vector<uint32_t>& order, size_t slots);
  // Item from[i] of `source` (this column or one of the same value type)
  // into slot to[i], whose item is null; converted as Set converts when
  // the two types differ.
  void CopyItems(const ColumnData& source, const std::vector<uint32_t>& from, const std::vector<uint32_t>& to);
  bool is_floating() const { return type_.kind == ColumnKind::kNumber || type_.kind == ColumnKind::kReal; }
  // The decimal places of a decimal column (0 for other kinds).
  int places() const { return type_.kind == ColumnKind::kDecimal ? places_ : 0; }
  // Bytes held for the values, nulls and texts.
  size_t MemoryUsage() const;

 private:
  using Values = std::variant<std::vector<int16_t>, std::vector<int32_t>, std::vector<uint32_t>, std::vector<float>,
                              std::vector<double>, std::vector<int64_t>, TextColumn>;
  // Decimals that do not fit the scaled form carry this mark and live in wide_.
  static constexpr int64_t kWide = INT64_MIN;

  void MarkNull(uint32_t slot, bool null) {
    const uint64_t bit = uint64_t{1} << (slot & 63);
    if (null) {
      nulls_[slot >> 6] |= bit;
    } else {
      nulls_[slot >> 6] &= ~bit;
    }
  }
  bool SetDecimal(uint32_t slot, const Decimal& d);

  ColumnType type_;
  int places_ = 0;
  std::vector<uint64_t> nulls_;
  Values values_;
  std::unordered_map<uint32_t, Decimal> wide_;
};

class RowStorage {
 public:
  explicit RowStorage(const std::vector<ColumnType>& types);

  int column_count() const { return static_cast<int>(columns_.size()); }
  const ColumnData& column(int col) const { return columns_[static_cast<size_t>(col)]; }
  ColumnData& column(int col) { return columns_[static_cast<size_t>(col)]; }
  bool SameShape(const RowStorage& other) const;

  // Room for `rows` slots, so that a retrieval of a known size grows once.
  void Reserve(size_t rows);
  // Room for `rows` slots more than there are, growing by half at least,
  // as Allocate grows, so that many small copies resize rarely.
  void ReserveMore(size_t rows);
  // After many rows arrived: gives back the room for slots beyond a
  // sixteenth more than there are.
  void Settle();
  // A fresh slot: every item null, status New, nothing kept.
  uint32_t Allocate();
  // The slot's row is gone; its slot may be reused.
  void Release(uint32_t slot);
  // No rows at all.
  void Clear();
  size_t live_rows() const { return slots_ - free_.size(); }

  Any Get(uint32_t slot, int col) const { return column(col).Get(slot); }
  bool Set(uint32_t slot, int col, const Any& v) { return column(col).Set(slot, v); }

  // Keeps the item's current value as its original unless one is kept.
  void KeepOriginal(uint32_t slot, int col);
  // The original value: the kept one, or the current value.
  Any Original(uint32_t slot, int col) const;
  // Originals become the current values (after ResetUpdate).
  void DropOriginals(uint32_t slot);

  RowStatus status(uint32_t slot) const { return static_cast<RowStatus>(status_[slot]); }
  void set_status(uint32_t slot, RowStatus s) { status_[slot] = static_cast<uint8_t>(s); }
  bool modified(uint32_t slot, int col) const;
  void set_modified(uint32_t slot, int col, bool on);
  bool any_modified(uint32_t slot) const;
  // For each of `slots`: whether it has an item that is not null (any[i]),
  // every such item marked modified where mark[i].
  void NonNullItems(const std::vector<uint32_t>& slots, const std::vector<uint8_t>& mark, std::vector<uint8_t>* any);
  void clear_modified(uint32_t slot);
  // The row's own detail height (SetDetailHeight); -1 when it has none.
  int height(uint32_t slot) const {
    const auto it = heights_.find(slot);
    return it == heights_.end() ? -1 : it->second;
  }
  void set_height(uint32_t slot, int h) { heights_[slot] = h; }
  // A number naming the slot's row for as long as it lives, across Cluster;
  // made on first request and never given to another row of any storage.
  uint64_t key(uint32_t slot);
  bool selected(uint32_t slot) const { return (selected_[slot >> 6] >> (slot & 63)) & 1; }
  void set_selected(uint32_t slot, bool on);

  std::vector<uint32_t>& buffer(Buffer b) { return buffers_[static_cast<size_t>(b)]; }
  const std::vector<uint32_t>& buffer(Buffer b) const { return buffers_[static_cast<size_t>(b)]; }

  // Changes with every change of values, rows or order, for caches; no two
  // storages ever have the same generation.
  uint64_t generation() const { return generation_; }
  void Touch();

  // Renumbers the slots so that rows lie in buffer order (primary, filter,
  // delete), as after a retrieval: scans after a sort then read memory in
  // order. Slots held elsewhere are invalid afterwards.
  void Cluster();

  // Drops column `col` (Modify destroyed it).
  void RemoveColumn(int col);

  // Bytes held: columns, statuses, flags, kept originals (estimated) and
  // buffers.
  size_t MemoryUsage() const;

 private:
  static uint64_t Key(uint32_t slot, int col) { return (uint64_t{slot} << 20) | static_cast<uint64_t>(col); }
  // Room for exactly `rows` slots (at least the slots there are).
  void Resize(size_t rows);
  size_t words() const { return (columns_.size() + 63) / 64; }

  std::vector<ColumnData> columns_;
  size_t slots_ = 0;
  std::vector<uint32_t> free_;
  std::vector<uint8_t> status_;
  std::vector<uint64_t> modified_;  // grown on the first modification
  std::vector<uint64_t> selected_;
  std::unordered_map<uint64_t, Any> originals_;
  std::unordered_map<uint32_t, int> heights_;
  std::unordered_map<uint32_t, uint64_t> keys_;
  std::array<std::vector<uint32_t>, 3> buffers_;
  uint64_t generation_ = 0;
};

}  // namespace rt::dw
