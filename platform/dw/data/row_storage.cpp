/*
 * Holds a grid's rows column by column, with rows addressed by slot number. RowStorage hands out
 * slots and keeps the per-slot marks and the buffer lists that give rows their order; ColumnData
 * keeps one typed vector plus null bits; TextColumn packs texts into one byte arena behind 64-bit
 * entries. Allocate reuses the slots that Release frees, so a released slot must be emptied in the
 * columns and side maps. Cluster renumbers slots into buffer order, which makes slot numbers held
 * elsewhere stale.
 */
#include "dw/data/row_storage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>

#include "core/convert.h"
#include "dw/expr/expr_values.h"

namespace rt::dw {

namespace {

// Gathers in no order fetch this many rows ahead of the one they copy.
constexpr size_t kAhead = 16;

// Exactly `n` elements, with room for no more: a vector left to grow by
// itself doubles, and the storage grows its slots by half.
template <class T>
void Fit(std::vector<T>& v, size_t n, const T& fill = T()) {
  if (n > v.capacity()) v.reserve(n);
  v.resize(n, fill);
  if (v.capacity() > n) v.shrink_to_fit();
}

}  // namespace

// --- TextColumn ---

size_t TextColumn::Length(uint64_t ref) const {
  // An entry packs the arena offset above kOffsetShift and the length in the low bits. A length of
  // kLongText means the real one is stored in the arena ahead of the text; memcpy reads it because
  // that place need not be aligned.
  const uint64_t len = ref & kLongText;
  if (len != kLongText) return len;
  uint64_t stored = 0;
  std::memcpy(&stored, arena_.data() + (ref >> kOffsetShift), sizeof stored);
  return stored;
}

void TextColumn::Resize(size_t slots) {
  // Reserves arena room for the new slots at the average live size so far: 100 entries with 900
  // live bytes count as 10 each, so 50 more slots reserve 500 bytes.
  if (slots > refs_.size() && !refs_.empty()) {
    const size_t per_entry = (arena_.size() - garbage_) / refs_.size() + 1;
    arena_.reserve(std::max(arena_.capacity(), arena_.size() + per_entry * (slots - refs_.size())));
  }
  if (slots < refs_.size()) arena_.shrink_to_fit();
  Fit(refs_, slots, uint64_t{0});
}

std::string_view TextColumn::Get(uint32_t slot) const {
  const uint64_t ref = refs_[slot];
  // A stored text cannot have entry 0, even at offset 0, because its length bits are nonzero.
  if (ref == 0) return {};
  size_t offset = ref >> kOffsetShift;
  const size_t len = Length(ref);
  if ((ref & kLongText) == kLongText) offset += sizeof(uint64_t);
  return std::string_view(arena_.data() + offset, len);
}

void TextColumn::Set(uint32_t slot, std::string_view text) {
  // Clear may compact the arena, so the offset is taken after it. For the same reason text must
  // not point into this arena.
  Clear(slot);
  if (text.empty()) return;  // ref 0 is the empty text
  const uint64_t offset = arena_.size();
  uint64_t len = text.size();
  if (len >= kLongText) {
    const uint64_t stored = len;
    const auto* bytes = reinterpret_cast<const char*>(&stored);
    arena_.insert(arena_.end(), bytes, bytes + sizeof stored);
    len = kLongText;
  }
  arena_.insert(arena_.end(), text.begin(), text.end());
  refs_[slot] = (offset << kOffsetShift) | len;
}

// Appends the texts of the from slots and points the to slots at the copies; the two lists run in
// parallel. The to entries are overwritten without Clear, so they should be empty beforehand:
// bytes they still held would not be counted as garbage.
void TextColumn::CopyTexts(const TextColumn& source, const std::vector<uint32_t>& from, const std::vector<uint32_t>& to) {
  size_t total = 0;
  for (const uint32_t slot : from) total += source.Bytes(source.refs_[slot]);
  const size_t start = arena_.size();
  arena_.resize(start + total);  // one growth, and the source (perhaps this arena) stays where it is
  size_t at = start;
  for (size_t i = 0; i < from.size(); ++i) {
    const uint64_t ref = source.refs_[from[i]];
    if (ref == 0) continue;  // empty, or null: the caller keeps the null mark
    const size_t bytes = source.Bytes(ref);
    std::memcpy(arena_.data() + at, source.arena_.data() + (ref >> kOffsetShift), bytes);
    // The low bits move over unchanged, marker included, so a long text's stored length has to be
    // part of the copied bytes.
    refs_[to[i]] = (uint64_t{at} << kOffsetShift) | (ref & ((uint64_t{1} << kOffsetShift) - 1));
    at += bytes;
  }
}

void TextColumn::Clear(uint32_t slot) {
  const uint64_t ref = refs_[slot];
  if (ref == 0) return;
  garbage_ += Bytes(ref);
  refs_[slot] = 0;
  // Compacts once garbage passes both 4096 bytes and half the arena: 5000 bytes out of 9000
  // trigger it, 5000 out of 12000 do not. The entry is zeroed first, so the dropped text is not
  // carried along.
  if (garbage_ > 4096 && garbage_ * 2 > arena_.size()) Compact();
}

void TextColumn::Compact() {
  std::vector<uint32_t> order(refs_.size());
  std::iota(order.begin(), order.end(), 0u);
  Gather(order, refs_.size());
}

// In two passes: the entries in their new order and the new arena's size,
// then the texts, each fetched from memory a few rows ahead of its copy,
// since the old arena is read in no order at all.
void TextColumn::Gather(const std::vector<uint32_t>& order, size_t slots) {
  std::vector<uint64_t> refs(slots, 0);
  size_t total = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i + kAhead < order.size()) __builtin_prefetch(&refs_[order[i + kAhead]]);
    const uint64_t ref = refs_[order[i]];
    refs[i] = ref;
    if (ref != 0) total += Bytes(ref);
  }
  std::vector<char> arena(total);
  size_t to = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i + kAhead < order.size() && refs[i + kAhead] != 0) {
      __builtin_prefetch(arena_.data() + (refs[i + kAhead] >> kOffsetShift));
    }
    const uint64_t ref = refs[i];
    if (ref == 0) continue;
    const size_t bytes = Bytes(ref);
    std::memcpy(arena.data() + to, arena_.data() + (ref >> kOffsetShift), bytes);
    refs[i] = (uint64_t{to} << kOffsetShift) | (ref & ((uint64_t{1} << kOffsetShift) - 1));
    to += bytes;
  }
  refs_.swap(refs);
  arena_.swap(arena);
  garbage_ = 0;
}

// --- ColumnData ---

ColumnData::ColumnData(const ColumnType& type) : type_(type), places_(std::clamp(type.size, 0, Decimal::kMaxScale)) {
  switch (type.kind) {
    case ColumnKind::kChar: values_ = TextColumn(); break;
    case ColumnKind::kInt: values_ = std::vector<int16_t>(); break;
    case ColumnKind::kLong:
    case ColumnKind::kDate: values_ = std::vector<int32_t>(); break;
    case ColumnKind::kULong: values_ = std::vector<uint32_t>(); break;
    case ColumnKind::kReal: values_ = std::vector<float>(); break;
    case ColumnKind::kNumber: values_ = std::vector<double>(); break;
    case ColumnKind::kDecimal:
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp:
    case ColumnKind::kTime: values_ = std::vector<int64_t>(); break;
  }
}

void ColumnData::Resize(size_t slots) {
  // A set bit means null and new words are all ones, so added slots read as null. 65 slots take
  // (65 + 63) / 64 = 2 words.
  Fit(nulls_, (slots + 63) / 64, ~uint64_t{0});
  std::visit([&](auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TextColumn>) {
      v.Resize(slots);
    } else {
      Fit(v, slots);
    }
  }, values_);
}

Any ColumnData::Get(uint32_t slot) const {
  if (IsNull(slot)) return Any::NullOf(type_.value_type());
  switch (type_.kind) {
    case ColumnKind::kChar: return String(Text(slot));
    case ColumnKind::kInt: return Integer(std::get<std::vector<int16_t>>(values_)[slot]);
    case ColumnKind::kLong: return Long(std::get<std::vector<int32_t>>(values_)[slot]);
    case ColumnKind::kULong: return ULong(std::get<std::vector<uint32_t>>(values_)[slot]);
    case ColumnKind::kReal: return Real(std::get<std::vector<float>>(values_)[slot]);
    case ColumnKind::kNumber: return Double(std::get<std::vector<double>>(values_)[slot]);
    case ColumnKind::kDate: return Date::FromSerial(std::get<std::vector<int32_t>>(values_)[slot]);
    case ColumnKind::kDecimal: {
      const int64_t v = std::get<std::vector<int64_t>>(values_)[slot];
      // kWide marks a decimal that SetDecimal could not scale into 64 bits; wide_ has it as it was
      // given.
      if (v == kWide) return wide_.at(slot);
      return Decimal::FromParts(v, places_);
    }
    case ColumnKind::kTime: return Time::FromMicroseconds(std::get<std::vector<int64_t>>(values_)[slot]);
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: return FromTotalMicroseconds(std::get<std::vector<int64_t>>(values_)[slot]);
  }
  return Any();
}

void ColumnData::Gather(const std::vector<uint32_t>& order, size_t slots) {
  std::vector<uint64_t> nulls((slots + 63) / 64, ~uint64_t{0});
  for (size_t i = 0; i < order.size(); ++i) {
    if (!IsNull(order[i])) nulls[i >> 6] &= ~(uint64_t{1} << (i & 63));
  }
  nulls_.swap(nulls);
  std::visit([&](auto& v) {
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<V, TextColumn>) {
      v.Gather(order, slots);
    } else {
      V out(slots);
      for (size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) __builtin_prefetch(&v[order[i + kAhead]]);
        out[i] = v[order[i]];
      }
      v.swap(out);
    }
  }, values_);
  if (!wide_.empty()) {
    std::unordered_map<uint32_t, Decimal> wide;
    const auto& v = std::get<std::vector<int64_t>>(values_);
    for (size_t i = 0; i < order.size(); ++i) {
      if (v[i] == kWide) wide.emplace(static_cast<uint32_t>(i), wide_.at(order[i]));
    }
    wide_.swap(wide);
  }
}

// Copies item from[i] to slot to[i], raw when the types are equal and through Set otherwise, where
// an item that does not convert leaves its target as it was. The targets should be null
// beforehand, because a null source item leaves its target's null mark alone.
void ColumnData::CopyItems(const ColumnData& source, const std::vector<uint32_t>& from,
                           const std::vector<uint32_t>& to) {
  if (!(source.type_ == type_)) {
    for (size_t i = 0; i < from.size(); ++i) {
      if (!source.IsNull(from[i])) Set(to[i], source.Get(from[i]));
    }
    return;
  }
  std::visit([&](auto& v) {
    using V = std::decay_t<decltype(v)>;
    const V& src = std::get<V>(source.values_);
    if constexpr (std::is_same_v<V, TextColumn>) {
      v.CopyTexts(src, from, to);
    } else {
      for (size_t i = 0; i < from.size(); ++i) v[to[i]] = src[from[i]];
    }
    for (size_t i = 0; i < from.size(); ++i) {
      if (!source.IsNull(from[i])) MarkNull(to[i], false);
    }
  }, values_);
  if (source.wide_.empty()) return;
  for (size_t i = 0; i < from.size(); ++i) {
    const auto it = source.wide_.find(from[i]);
    if (it == source.wide_.end()) continue;
    // Copied out first: source may be this very column, and an insert that rehashes would
    // invalidate the iterator.
    const Decimal d = it->second;
    wide_[to[i]] = d;
  }
}

void ColumnData::SetNull(uint32_t slot) {
  if (auto* text = std::get_if<TextColumn>(&values_)) text->Clear(slot);
  if (type_.kind == ColumnKind::kDecimal) wide_.erase(slot);
  MarkNull(slot, true);
}

void ColumnData::SetText(uint32_t slot, std::string_view text) {
  std::get<TextColumn>(values_).Set(slot, text);
  // An empty text and a null both have entry 0; the null bit alone tells them apart.
  MarkNull(slot, false);
}

// Stores the value as a whole number of 10^-places_ units when that is exact. With 2 places, 15 at
// scale 1 (1.5) is stored as 15 * 10 = 150, while 1234 at scale 3 has a digit too many and goes to
// wide_ unrounded.
bool ColumnData::SetDecimal(uint32_t slot, const Decimal& d) {
  auto& v = std::get<std::vector<int64_t>>(values_);
  wide_.erase(slot);
  const Int128 coef = d.coefficient();
  // A coefficient within int64 times at most 10^18 stays within Int128.
  bool fits = d.scale() <= places_ && coef > INT64_MIN && coef <= INT64_MAX;
  Int128 scaled = 0;
  if (fits) {
    scaled = coef * expr::PowerOfTen(places_ - d.scale());
    // The lower bound is strict, so INT64_MIN goes to wide_ rather than being stored scaled.
    fits = scaled > INT64_MIN && scaled <= INT64_MAX;
  }
  if (fits) {
    v[slot] = static_cast<int64_t>(scaled);
  } else {
    v[slot] = kWide;
    wide_[slot] = d;
  }
  MarkNull(slot, false);
  return true;
}

// Converts when the type differs and returns false if that fails, before anything is written, so
// the old item survives. A null value clears the item and counts as success.
bool ColumnData::Set(uint32_t slot, const Any& value) {
  if (value.IsNull()) {
    SetNull(slot);
    return true;
  }
  const Type t = type_.value_type();
  Any converted;
  if (value.type() != t) {
    try {
      converted = ConvertTo(value, t);
    } catch (const RuntimeError&) {
      return false;
    }
  }
  const Any& v = value.type() == t ? value : converted;
  switch (type_.kind) {
    case ColumnKind::kChar: SetText(slot, v.as<String>().str()); return true;
    case ColumnKind::kDecimal: return SetDecimal(slot, v.as<Decimal>());
    case ColumnKind::kInt: std::get<std::vector<int16_t>>(values_)[slot] = v.as<Integer>().value(); break;
    case ColumnKind::kLong: std::get<std::vector<int32_t>>(values_)[slot] = v.as<Long>().value(); break;
    case ColumnKind::kULong: std::get<std::vector<uint32_t>>(values_)[slot] = v.as<ULong>().value(); break;
    case ColumnKind::kReal: std::get<std::vector<float>>(values_)[slot] = v.as<Real>().value(); break;
    case ColumnKind::kNumber: std::get<std::vector<double>>(values_)[slot] = v.as<Double>().value(); break;
    case ColumnKind::kDate: std::get<std::vector<int32_t>>(values_)[slot] = v.as<Date>().Serial(); break;
    case ColumnKind::kTime: std::get<std::vector<int64_t>>(values_)[slot] = v.as<Time>().MicrosecondsOfDay(); break;
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp:
      std::get<std::vector<int64_t>>(values_)[slot] = TotalMicroseconds(v.as<DateTime>());
      break;
  }
  MarkNull(slot, false);
  return true;
}

bool ColumnData::Number(uint32_t slot, double* out) const {
  if (IsNull(slot)) return false;
  switch (type_.kind) {
    case ColumnKind::kInt: *out = std::get<std::vector<int16_t>>(values_)[slot]; return true;
    case ColumnKind::kLong: *out = std::get<std::vector<int32_t>>(values_)[slot]; return true;
    case ColumnKind::kULong: *out = std::get<std::vector<uint32_t>>(values_)[slot]; return true;
    case ColumnKind::kReal: *out = std::get<std::vector<float>>(values_)[slot]; return true;
    case ColumnKind::kNumber: *out = std::get<std::vector<double>>(values_)[slot]; return true;
    case ColumnKind::kDecimal: {
      const int64_t v = std::get<std::vector<int64_t>>(values_)[slot];
      *out = v == kWide ? wide_.at(slot).ToDouble()
                        : static_cast<double>(v) / static_cast<double>(expr::PowerOfTen(places_));
      return true;
    }
    default: return false;
  }
}

// Gives the item as coefficient x 10^-scale without rounding. False covers nulls, kinds without
// such a form and wide decimals; AppendItemText has ruled out null by then and falls back to
// ToString.
bool ColumnData::Scaled(uint32_t slot, int64_t* coefficient, int* scale) const {
  if (IsNull(slot)) return false;
  *scale = 0;
  switch (type_.kind) {
    case ColumnKind::kInt: *coefficient = std::get<std::vector<int16_t>>(values_)[slot]; return true;
    case ColumnKind::kLong: *coefficient = std::get<std::vector<int32_t>>(values_)[slot]; return true;
    case ColumnKind::kULong: *coefficient = std::get<std::vector<uint32_t>>(values_)[slot]; return true;
    case ColumnKind::kDecimal: {
      const int64_t v = std::get<std::vector<int64_t>>(values_)[slot];
      if (v == kWide) return false;
      *coefficient = v;
      *scale = places_;
      return true;
    }
    default: return false;
  }
}

// The views point into the column's arena and hold only until its texts next change. out[i] is
// left alone for a null, so look at ok[i] first.
bool ColumnData::Texts(const uint32_t* slots, size_t n, std::string_view* out, uint8_t* ok) const {
  const auto* texts = std::get_if<TextColumn>(&values_);
  if (!texts) return false;
  for (size_t i = 0; i < n; ++i) {
    ok[i] = !IsNull(slots[i]);
    if (ok[i]) out[i] = texts->Get(slots[i]);
  }
  return true;
}

namespace {

// Items of `slots` from the typed values `v` as Out, with their null marks.
template <class Out, class V>
void ReadItems(const ColumnData& column, const V& v, const uint32_t* slots, size_t n, Out* out, uint8_t* ok) {
  // A null slot's leftover value is copied as well, so callers must go by ok.
  for (size_t i = 0; i < n; ++i) {
    ok[i] = !column.IsNull(slots[i]);
    out[i] = static_cast<Out>(v[slots[i]]);
  }
}

}  // namespace

bool ColumnData::ScaledItems(const uint32_t* slots, size_t n, int64_t* coefficients, int* scale, uint8_t* ok) const {
  const auto copy = [&](const auto& v) { ReadItems(*this, v, slots, n, coefficients, ok); };
  *scale = 0;
  switch (type_.kind) {
    case ColumnKind::kInt: copy(std::get<std::vector<int16_t>>(values_)); return true;
    case ColumnKind::kLong: copy(std::get<std::vector<int32_t>>(values_)); return true;
    case ColumnKind::kULong: copy(std::get<std::vector<uint32_t>>(values_)); return true;
    case ColumnKind::kDecimal:
      copy(std::get<std::vector<int64_t>>(values_));
      // A wide decimal's coefficient is the marker, not a number, so its ok is taken back.
      for (size_t i = 0; i < n; ++i) ok[i] = ok[i] && coefficients[i] != kWide;
      *scale = places_;
      return true;
    default: return false;
  }
}

bool ColumnData::FloatItems(const uint32_t* slots, size_t n, double* out, uint8_t* ok) const {
  const auto copy = [&](const auto& v) { ReadItems(*this, v, slots, n, out, ok); };
  switch (type_.kind) {
    case ColumnKind::kReal: copy(std::get<std::vector<float>>(values_)); return true;
    case ColumnKind::kNumber: copy(std::get<std::vector<double>>(values_)); return true;
    default: return false;
  }
}

// Tells whether the column's non-null items can be had as whole numbers through Ordinal. A single
// entry in wide_ rules out a decimal column.
bool ColumnData::has_ordinal() const {
  switch (type_.kind) {
    case ColumnKind::kChar:
    case ColumnKind::kNumber:
    case ColumnKind::kReal: return false;
    case ColumnKind::kDecimal: return wide_.empty();
    default: return true;
  }
}

// Gives the raw stored number: a date's serial, microseconds for times, and for a decimal the
// coefficient at places_, so 1.50 with 2 places gives 150. Decimal ordinals from two columns
// therefore compare only when their places_ are equal.
bool ColumnData::Ordinal(uint32_t slot, int64_t* out) const {
  if (IsNull(slot)) return false;
  switch (type_.kind) {
    case ColumnKind::kInt: *out = std::get<std::vector<int16_t>>(values_)[slot]; return true;
    case ColumnKind::kLong:
    case ColumnKind::kDate: *out = std::get<std::vector<int32_t>>(values_)[slot]; return true;
    case ColumnKind::kULong: *out = std::get<std::vector<uint32_t>>(values_)[slot]; return true;
    case ColumnKind::kDecimal: {
      const int64_t v = std::get<std::vector<int64_t>>(values_)[slot];
      if (v == kWide) return false;
      *out = v;
      return true;
    }
    case ColumnKind::kTime:
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: *out = std::get<std::vector<int64_t>>(values_)[slot]; return true;
    default: return false;
  }
}

// Takes back what Ordinal gives for a column of the same kind and places. The narrowing casts do
// not check the range, so that is up to the caller.
void ColumnData::SetOrdinal(uint32_t slot, int64_t ordinal) {
  switch (type_.kind) {
    case ColumnKind::kInt: std::get<std::vector<int16_t>>(values_)[slot] = static_cast<int16_t>(ordinal); break;
    case ColumnKind::kLong:
    case ColumnKind::kDate: std::get<std::vector<int32_t>>(values_)[slot] = static_cast<int32_t>(ordinal); break;
    case ColumnKind::kULong: std::get<std::vector<uint32_t>>(values_)[slot] = static_cast<uint32_t>(ordinal); break;
    case ColumnKind::kDecimal:
      if (ordinal == kWide) {  // the mark itself cannot be stored scaled
        SetDecimal(slot, Decimal::FromParts(ordinal, places_));
        return;
      }
      wide_.erase(slot);
      [[fallthrough]];
    case ColumnKind::kTime:
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: std::get<std::vector<int64_t>>(values_)[slot] = ordinal; break;
    default: return;
  }
  MarkNull(slot, false);
}

// Kinds other than number and real are left unchanged, null mark included.
void ColumnData::SetFloat(uint32_t slot, double v) {
  if (type_.kind == ColumnKind::kNumber) {
    std::get<std::vector<double>>(values_)[slot] = v;
  } else if (type_.kind == ColumnKind::kReal) {
    std::get<std::vector<float>>(values_)[slot] = static_cast<float>(v);
  } else {
    return;
  }
  MarkNull(slot, false);
}

size_t ColumnData::MemoryUsage() const {
  size_t bytes = nulls_.capacity() * sizeof(uint64_t) + wide_.size() * (sizeof(Decimal) + 2 * sizeof(void*));
  std::visit([&](const auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TextColumn>) {
      bytes += v.MemoryUsage();
    } else {
      bytes += v.capacity() * sizeof(v[0]);
    }
  }, values_);
  return bytes;
}

// --- RowStorage ---

size_t RowStorage::MemoryUsage() const {
  size_t bytes = sizeof(*this);
  for (const ColumnData& c : columns_) bytes += sizeof(c) + c.MemoryUsage();
  bytes += status_.capacity() + (modified_.capacity() + selected_.capacity()) * sizeof(uint64_t);
  bytes += free_.capacity() * sizeof(uint32_t);
  for (const auto& list : buffers_) bytes += list.capacity() * sizeof(uint32_t);
  // A hash node per kept original or height: the entry and two pointers.
  bytes += originals_.size() * (sizeof(uint64_t) + sizeof(Any) + 2 * sizeof(void*));
  bytes += heights_.size() * (sizeof(uint32_t) + sizeof(int) + 2 * sizeof(void*));
  bytes += keys_.size() * (sizeof(uint32_t) + sizeof(uint64_t) + 2 * sizeof(void*));
  return bytes;
}

// One counter serves all storages, so a storage that replaces another, as in Clear, has a new
// generation as well.
void RowStorage::Touch() {
  static uint64_t counter = 0;
  generation_ = ++counter;
}

RowStorage::RowStorage(const std::vector<ColumnType>& types) {
  Touch();
  columns_.reserve(types.size());
  for (const ColumnType& t : types) columns_.emplace_back(t);
}

// Compares value types in column order, not sizes or decimal places. ShareData uses it to decide
// whether two grids can run on one storage.
bool RowStorage::SameShape(const RowStorage& other) const {
  if (columns_.size() != other.columns_.size()) return false;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].type().value_type() != other.columns_[i].type().value_type()) return false;
  }
  return true;
}

void RowStorage::Reserve(size_t rows) {
  if (rows <= status_.size()) return;
  Resize(rows);
}

// Counts from slots_ and leaves freed slots out of account. With 100 of 100 slots in use, asking
// for 10 more gives max(110, 150) = 150, so repeated small requests do not resize each time.
void RowStorage::ReserveMore(size_t rows) {
  if (slots_ + rows <= status_.size()) return;
  Reserve(std::max(slots_ + rows, status_.size() + status_.size() / 2));
}

// status_.size() stands for the slot capacity, so columns and marks must be sized together here.
// An empty modified_ means nothing has been marked, and it stays empty until set_modified or
// NonNullItems needs it.
void RowStorage::Resize(size_t rows) {
  for (ColumnData& c : columns_) c.Resize(rows);
  Fit(status_, rows);
  Fit(selected_, (rows + 63) / 64);
  if (!modified_.empty()) Fit(modified_, rows * words());
}

// Gives spare room back when it exceeds a sixteenth of the slots used: at 1600 slots, a capacity
// of 1700 stays and 1701 shrinks to 1600. Capacities up to 64 are left alone.
void RowStorage::Settle() {
  if (status_.size() <= 64 || status_.size() - slots_ <= slots_ / 16) return;
  Resize(std::max<size_t>(slots_, 64));
  for (auto& list : buffers_) list.shrink_to_fit();
}

uint32_t RowStorage::Allocate() {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_++);
    // Grow in steps so that a retrieval of many rows resizes rarely.
    if (slots_ > status_.size()) Reserve(std::max<size_t>(64, status_.size() + status_.size() / 2));
  }
  status_[slot] = static_cast<uint8_t>(RowStatus::kNew);
  Touch();
  return slot;
}

// Wipes what the slot held so that Allocate can hand it out as an empty row. The buffer lists are
// not touched, so the caller takes the slot out of them. Releasing a slot twice would put it on
// the free list twice and give two rows the same slot.
void RowStorage::Release(uint32_t slot) {
  for (int c = 0; c < column_count(); ++c) columns_[static_cast<size_t>(c)].SetNull(slot);
  DropOriginals(slot);
  clear_modified(slot);
  set_selected(slot, false);
  heights_.erase(slot);
  keys_.erase(slot);
  free_.push_back(slot);
  Touch();
}

// The number is drawn on first request and then kept; Cluster carries it along when the slot
// changes, so it identifies the row where the slot number does not. Release drops it, so a reused
// slot gets a new one.
uint64_t RowStorage::key(uint32_t slot) {
  static std::atomic<uint64_t> next{0};
  auto [it, added] = keys_.try_emplace(slot, 0);
  if (added) it->second = ++next;
  return it->second;
}

void RowStorage::Clear() {
  std::vector<ColumnType> types;
  for (const ColumnData& c : columns_) types.push_back(c.type());
  *this = RowStorage(types);
}

// Rewrites the storage so that slots follow the buffer lists: lists {7, 2} and {5} give the order
// 7, 2, 5, which become slots 0, 1, 2. Reading rows in order then walks memory forwards, and freed
// slots vanish.
void RowStorage::Cluster() {
  std::vector<uint32_t> order;
  order.reserve(live_rows());
  for (const auto& list : buffers_) order.insert(order.end(), list.begin(), list.end());
  const size_t slots = std::max<size_t>(order.size(), 64);
  for (ColumnData& c : columns_) c.Gather(order, slots);
  std::vector<uint8_t> status(slots);
  std::vector<uint64_t> selected((slots + 63) / 64, 0);
  std::vector<uint64_t> modified(modified_.empty() ? 0 : slots * words(), 0);
  for (size_t i = 0; i < order.size(); ++i) {
    const uint32_t from = order[i];
    status[i] = status_[from];
    if (this->selected(from)) selected[i >> 6] |= uint64_t{1} << (i & 63);
    for (size_t w = 0; w < words() && !modified.empty(); ++w) modified[i * words() + w] = modified_[from * words() + w];
  }
  status_.swap(status);
  selected_.swap(selected);
  modified_.swap(modified);
  if (!originals_.empty() || !heights_.empty() || !keys_.empty()) {
    // Slots in no list would map to 0, so their side entries must be gone by now; Release sees to
    // that for freed slots.
    std::vector<uint32_t> renumbered(slots_, 0);
    for (size_t i = 0; i < order.size(); ++i) renumbered[order[i]] = static_cast<uint32_t>(i);
    std::unordered_map<uint64_t, Any> originals;
    for (auto& [key, value] : originals_) {
      // A key holds the slot from bit 20 up and the column in the low 20 bits.
      const auto slot = static_cast<uint32_t>(key >> 20);
      originals.emplace(Key(renumbered[slot], static_cast<int>(key & ((uint64_t{1} << 20) - 1))), std::move(value));
    }
    originals_.swap(originals);
    std::unordered_map<uint32_t, int> heights;
    for (const auto& [slot, h] : heights_) heights.emplace(renumbered[slot], h);
    heights_.swap(heights);
    std::unordered_map<uint32_t, uint64_t> keys;
    for (const auto& [slot, k] : keys_) keys.emplace(renumbered[slot], k);
    keys_.swap(keys);
  }
  uint32_t next = 0;
  for (auto& list : buffers_) {
    for (uint32_t& slot : list) slot = next++;
  }
  slots_ = order.size();
  free_.clear();
  Touch();
}

// The first value kept wins, so this must run before the item changes. Later calls do not replace
// it until DropOriginals has removed it.
void RowStorage::KeepOriginal(uint32_t slot, int col) {
  const uint64_t key = Key(slot, col);
  if (!originals_.count(key)) originals_.emplace(key, Get(slot, col));
}

Any RowStorage::Original(uint32_t slot, int col) const {
  const auto it = originals_.find(Key(slot, col));
  return it == originals_.end() ? Get(slot, col) : it->second;
}

void RowStorage::DropOriginals(uint32_t slot) {
  if (originals_.empty()) return;
  for (int c = 0; c < column_count(); ++c) originals_.erase(Key(slot, c));
}

bool RowStorage::modified(uint32_t slot, int col) const {
  if (modified_.empty()) return false;
  // A row has words() words of 64 column bits. With two words a row, slot 3 and column 65 land in
  // word 3 * 2 + 1 = 7, bit 1.
  const size_t word = slot * words() + static_cast<size_t>(col) / 64;
  return (modified_[word] >> (col & 63)) & 1;
}

void RowStorage::set_modified(uint32_t slot, int col, bool on) {
  if (modified_.empty()) {
    if (!on) return;
    modified_.resize(status_.size() * words());
  }
  const size_t word = slot * words() + static_cast<size_t>(col) / 64;
  const uint64_t bit = uint64_t{1} << (col & 63);
  if (on) {
    modified_[word] |= bit;
  } else {
    modified_[word] &= ~bit;
  }
}

bool RowStorage::any_modified(uint32_t slot) const {
  if (modified_.empty()) return false;
  for (size_t w = 0; w < words(); ++w) {
    if (modified_[slot * words() + w]) return true;
  }
  return false;
}

// Sets any[i] for rows with at least one non-null item and, where mark[i] is set, marks those
// items modified. mark must run parallel to slots and hold 0 or 1, since the search for a set mark
// looks for exactly 1 before it makes the table.
void RowStorage::NonNullItems(const std::vector<uint32_t>& slots, const std::vector<uint8_t>& mark,
                              std::vector<uint8_t>* any) {
  any->assign(slots.size(), 0);
  if (modified_.empty() && std::find(mark.begin(), mark.end(), 1) != mark.end()) {
    modified_.resize(status_.size() * words());
  }
  const size_t w = words();
  for (size_t c = 0; c < columns_.size(); ++c) {
    const ColumnData& column = columns_[c];
    const uint64_t bit = uint64_t{1} << (c & 63);
    for (size_t i = 0; i < slots.size(); ++i) {
      if (column.IsNull(slots[i])) continue;
      (*any)[i] = 1;
      if (mark[i]) modified_[slots[i] * w + c / 64] |= bit;
    }
  }
}

void RowStorage::clear_modified(uint32_t slot) {
  if (modified_.empty()) return;
  for (size_t w = 0; w < words(); ++w) modified_[slot * words() + w] = 0;
}

void RowStorage::set_selected(uint32_t slot, bool on) {
  const uint64_t bit = uint64_t{1} << (slot & 63);
  if (on) {
    selected_[slot >> 6] |= bit;
  } else {
    selected_[slot >> 6] &= ~bit;
  }
}

void RowStorage::RemoveColumn(int col) {
  if (col < 0 || col >= column_count()) return;
  // Taken before the erase, because dropping a column can reduce the words per row and the old
  // table must be read at its old width.
  const size_t old_words = words();
  std::vector<uint64_t> old_modified;
  old_modified.swap(modified_);
  std::unordered_map<uint64_t, Any> old_originals;
  old_originals.swap(originals_);
  columns_.erase(columns_.begin() + col);
  // Items after the removed column move one place left.
  const auto shifted = [&](int c) { return c < col ? c : c - 1; };
  for (auto& [key, value] : old_originals) {
    const int c = static_cast<int>(key & ((uint64_t{1} << 20) - 1));
    // The removed column's originals are dropped and later ones move down: removing column 1 files
    // column 2's originals under column 1.
    if (c != col) originals_.emplace(Key(static_cast<uint32_t>(key >> 20), shifted(c)), std::move(value));
  }
  if (!old_modified.empty()) {
    for (uint32_t slot = 0; slot < slots_; ++slot) {
      // column_count() is already one less, so the + 1 covers the old columns. set_modified makes
      // the new table at its new width on the first mark.
      for (int c = 0; c < column_count() + 1; ++c) {
        const bool on = (old_modified[slot * old_words + static_cast<size_t>(c) / 64] >> (c & 63)) & 1;
        if (on && c != col) set_modified(slot, shifted(c), true);
      }
    }
  }
  Touch();
}

}  // namespace rt::dw
