#include "dw/data/sort_keys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "core/strings.h"
#include "dw/expr/expr_values.h"

namespace rt::dw {

namespace {

constexpr uint64_t kSign = uint64_t{1} << 63;
// Exact text words hold up to this many bytes and then the length.
constexpr size_t kExactTextBytes = 15;

bool IsWhole(Type t) {
  return t == Type::kInteger || t == Type::kLong || t == Type::kULong || t == Type::kLongLong;
}

int64_t OrdinalOf(const Any& v) {
  switch (v.type()) {
    case Type::kInteger: return v.as<Integer>().value();
    case Type::kLong: return v.as<Long>().value();
    case Type::kULong: return v.as<ULong>().value();
    case Type::kLongLong: return v.as<LongLong>().value();
    case Type::kDate: return v.as<Date>().Serial();
    case Type::kTime: return v.as<Time>().MicrosecondsOfDay();
    case Type::kDateTime: return TotalMicroseconds(v.as<DateTime>());
    default: return 0;
  }
}

double RealOf(const Any& v) {
  return v.type() == Type::kReal ? static_cast<double>(v.as<Real>().value()) : v.as<Double>().value();
}

}  // namespace

SortKeys::Key::Key(const ColumnData& column, const std::vector<uint32_t>& slots, bool descending)
    : descending_(descending) {
  const size_t n = slots.size();
  null_.resize(n);
  if (column.is_text()) {
    form_ = Form::kText;
    text_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      null_[i] = column.IsNull(slots[i]);
      text_[i] = column.Text(slots[i]);
    }
    TextsDone(false);
  } else if (column.has_ordinal()) {
    form_ = Form::kOrdinal;
    ordinal_.resize(n);
    for (size_t i = 0; i < n; ++i) null_[i] = !column.Ordinal(slots[i], &ordinal_[i]);
  } else if (column.is_floating()) {
    form_ = Form::kReal;
    real_.resize(n);
    for (size_t i = 0; i < n; ++i) null_[i] = !column.Number(slots[i], &real_[i]);
  } else {
    form_ = Form::kValue;
    exact_ = false;
    values_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      values_[i] = column.Get(slots[i]);
      null_[i] = values_[i].IsNull();
    }
  }
}

// Values of one type take that type's fast form (whole numbers and
// decimals count as one); a mix is compared as values.
SortKeys::Key::Key(std::vector<Any> values, const std::vector<std::string_view>& views,
                   const std::vector<uint8_t>& viewed, bool descending)
    : descending_(descending), values_(std::move(values)) {
  const size_t n = values_.size();
  null_.resize(n);
  Type kind = Type::kUnset;
  bool mixed = false;
  for (size_t i = 0; i < n; ++i) {
    null_[i] = !viewed[i] && values_[i].IsNull();
    if (null_[i]) continue;
    Type t = viewed[i] ? Type::kString : values_[i].type();
    if (IsWhole(t)) t = Type::kLongLong;
    if (t == Type::kReal) t = Type::kDouble;
    if (kind == Type::kUnset) kind = t;
    if (t != kind && (t == Type::kLongLong || t == Type::kDecimal) &&
        (kind == Type::kLongLong || kind == Type::kDecimal)) {
      kind = Type::kDecimal;
      continue;
    }
    mixed = mixed || t != kind;
  }
  if (!mixed && kind == Type::kString) {
    form_ = Form::kText;
    text_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if (!null_[i]) text_[i] = viewed[i] ? views[i] : std::string_view(values_[i].as<String>().str());
    }
    TextsDone(true);
    if (!exact_) RankTexts();
  } else if (!mixed && kind == Type::kDecimal && ScaleDecimals()) {
    form_ = Form::kOrdinal;
  } else if (!mixed && (kind == Type::kUnset || kind == Type::kLongLong || kind == Type::kDate ||
                        kind == Type::kTime || kind == Type::kDateTime)) {
    form_ = Form::kOrdinal;
    ordinal_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if (!null_[i]) ordinal_[i] = OrdinalOf(values_[i]);
    }
  } else if (!mixed && kind == Type::kDouble) {
    form_ = Form::kReal;
    real_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      if (!null_[i]) real_[i] = RealOf(values_[i]);
    }
  } else {
    form_ = Form::kValue;
    exact_ = false;
    for (size_t i = 0; i < n; ++i) {
      if (viewed[i]) values_[i] = String(views[i]);
    }
  }
}

// Few distinct texts (a lookup's display values) sort by their ranks
// among themselves: one exact word per row, where long texts sharing their
// prefixes would tie and be compared whole again and again.
void SortKeys::Key::RankTexts() {
  const size_t n = text_.size();
  std::unordered_map<std::string_view, uint32_t> ids;
  std::vector<uint32_t> first;  // the first position of each distinct text
  std::vector<uint32_t> id(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (null_[i]) continue;
    const auto [it, added] = ids.try_emplace(text_[i], static_cast<uint32_t>(first.size()));
    if (added) {
      first.push_back(static_cast<uint32_t>(i));
      if (first.size() > n / 4 + 16) return;  // mostly distinct: the prefixes do better
    }
    id[i] = it->second;
  }
  std::vector<uint32_t> by_text(first.size());
  std::iota(by_text.begin(), by_text.end(), 0u);
  std::sort(by_text.begin(), by_text.end(), [&](uint32_t a, uint32_t b) { return Compare(first[a], first[b]) < 0; });
  std::vector<int64_t> rank(first.size());
  for (size_t r = 0; r < by_text.size(); ++r) rank[by_text[r]] = static_cast<int64_t>(r);
  ordinal_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    if (!null_[i]) ordinal_[i] = rank[id[i]];
  }
  form_ = Form::kOrdinal;
  exact_ = true;
}

bool SortKeys::Key::ScaleDecimals() {
  int scale = 0;
  for (size_t i = 0; i < values_.size(); ++i) {
    if (!null_[i] && values_[i].type() == Type::kDecimal) scale = std::max(scale, values_[i].as<Decimal>().scale());
  }
  if (scale > 18) return false;
  ordinal_.assign(values_.size(), 0);
  for (size_t i = 0; i < values_.size(); ++i) {
    if (null_[i]) continue;
    const Any& v = values_[i];
    const bool decimal = v.type() == Type::kDecimal;
    const Int128 coefficient = decimal ? v.as<Decimal>().coefficient() : Int128(OrdinalOf(v));
    const int places = scale - (decimal ? v.as<Decimal>().scale() : 0);
    Int128 scaled = 0;
    if (places < 0 || coefficient > INT64_MAX || coefficient < -INT64_MAX) return false;
    if (__builtin_mul_overflow(coefficient, static_cast<Int128>(expr::PowerOfTen(places)), &scaled) ||
        scaled > INT64_MAX || scaled < INT64_MIN) {
      return false;
    }
    ordinal_[i] = static_cast<int64_t>(scaled);
  }
  return true;
}

// The code-page 936 forms of the texts, converted once. The words decide
// exactly when every text is short enough and no character had to become
// the '?' that code page 936 writes for what it cannot hold.
void SortKeys::Key::TextsDone(bool shared) {
  const size_t n = text_.size();
  std::vector<std::pair<size_t, size_t>> spans;  // made at the first text that is not ASCII
  struct Done {
    size_t bytes;  // of the text as stored
    std::pair<size_t, size_t> span;
  };
  std::unordered_map<const char*, Done> done;  // shared texts converted already
  for (size_t i = 0; i < n; ++i) {
    if (null_[i] || IsAscii(text_[i])) {
      if (text_[i].size() > kExactTextBytes) exact_ = false;
      continue;
    }
    if (spans.empty()) spans.assign(n, {0, std::string::npos});
    if (shared) {
      const auto it = done.find(text_[i].data());
      if (it != done.end() && it->second.bytes == text_[i].size()) {
        spans[i] = it->second.span;
        continue;
      }
    }
    const std::string cp = ToCp936(text_[i]);
    if (cp.size() > kExactTextBytes || cp.find('?') != std::string::npos) exact_ = false;
    spans[i] = {converted_.size(), cp.size()};
    if (shared) done[text_[i].data()] = Done{text_[i].size(), spans[i]};
    converted_ += cp;
  }
  if (spans.empty()) return;  // all ASCII: each text is its own code-page 936 form
  cp936_.resize(n);
  const std::string_view converted = converted_;
  for (size_t i = 0; i < n; ++i) {
    const auto [from, size] = spans[i];
    cp936_[i] = size == std::string::npos ? text_[i] : converted.substr(from, size);
  }
}

int SortKeys::Key::Compare(uint32_t a, uint32_t b) const {
  if (null_[a] || null_[b]) return static_cast<int>(null_[b]) - static_cast<int>(null_[a]);
  switch (form_) {
    case Form::kOrdinal: return (ordinal_[a] > ordinal_[b]) - (ordinal_[a] < ordinal_[b]);
    case Form::kReal: {
      const double x = real_[a], y = real_[b];
      if (std::isnan(x) || std::isnan(y)) return static_cast<int>(std::isnan(x)) - static_cast<int>(std::isnan(y));
      return (x > y) - (x < y);
    }
    case Form::kText: {
      const int c = Cp936(a).compare(Cp936(b));
      if (c != 0) return (c > 0) - (c < 0);
      const int u = text_[a].compare(text_[b]);
      return (u > 0) - (u < 0);
    }
    case Form::kValue: return CompareValues(values_[a], values_[b]);
  }
  return 0;
}

int SortKeys::Key::words() const {
  switch (form_) {
    case Form::kOrdinal:
    case Form::kReal: return 1;
    case Form::kText: return 2;
    case Form::kValue: return 0;
  }
  return 0;
}

// Words compare as unsigned numbers in the key's order; null is all zeros.
void SortKeys::Key::Words(uint32_t i, uint64_t* out, int count) const {
  std::array<uint64_t, 2> w{0, 0};
  if (!null_[i]) {
    switch (form_) {
      case Form::kOrdinal: w[0] = static_cast<uint64_t>(ordinal_[i]) ^ kSign; break;
      case Form::kReal: {
        double d = real_[i];
        if (std::isnan(d)) d = std::numeric_limits<double>::quiet_NaN();
        if (d == 0) d = 0.0;  // -0 sorts as 0
        const uint64_t bits = std::bit_cast<uint64_t>(d);
        w[0] = (bits & kSign) ? ~bits : bits | kSign;
        break;
      }
      case Form::kText: {
        const std::string_view s = Cp936(i);
        std::array<unsigned char, 16> b{};
        const size_t take = std::min(s.size(), exact_ ? kExactTextBytes : b.size());
        for (size_t k = 0; k < take; ++k) b[k] = static_cast<unsigned char>(s[k]);
        if (exact_) b[15] = static_cast<unsigned char>(s.size() + 1);
        for (size_t k = 0; k < 16; ++k) w[k / 8] = (w[k / 8] << 8) | b[k];
        break;
      }
      case Form::kValue: break;
    }
  }
  for (int k = 0; k < count; ++k) out[k] = descending_ ? ~w[static_cast<size_t>(k)] : w[static_cast<size_t>(k)];
}

void SortKeys::AddColumn(const ColumnData& column, const std::vector<uint32_t>& slots, bool descending) {
  keys_.emplace_back(column, slots, descending);
}

void SortKeys::AddExpression(const Expression& expr, const ExpressionContext& context, size_t rows,
                             bool descending) {
  std::vector<Any> values(rows);
  std::vector<std::string_view> views(rows);
  std::vector<uint8_t> viewed(rows);
  for (size_t i = 0; i < rows; ++i) {
    const auto row = static_cast<int64_t>(i) + 1;
    viewed[i] = expr.View(context, row, &views[i]);
    if (!viewed[i]) values[i] = expr.Evaluate(context, row);
  }
  keys_.emplace_back(std::move(values), views, viewed, descending);
}

namespace {

template <int kWords>
struct Entry {
  uint64_t w[kWords];
  uint32_t pos;
};

// Many entries first go into buckets by the highest bits in which their
// first words differ, in one pass, and each bucket is then sorted on its
// own, in the cache: the order is the one sorting them all would give,
// since a bucket holds only words between those of its neighbours.
constexpr size_t kBucketRows = size_t{1} << 16;
constexpr int kBucketBits = 16;

template <int kWords, class Less>
void SortInBuckets(std::vector<Entry<kWords>>& entries, Less less) {
  const size_t n = entries.size();
  uint64_t differ = 0;
  if (n >= kBucketRows) {
    for (const Entry<kWords>& e : entries) differ |= e.w[0] ^ entries[0].w[0];
  }
  if (differ == 0) {
    std::sort(entries.begin(), entries.end(), less);
    return;
  }
  const int high = 63 - __builtin_clzll(differ);  // the bits above it are the same in every entry
  const int shift = std::max(0, high + 1 - kBucketBits);
  constexpr uint64_t kMask = (uint64_t{1} << kBucketBits) - 1;
  std::vector<uint32_t> start((size_t{1} << kBucketBits) + 1, 0);
  for (const Entry<kWords>& e : entries) ++start[((e.w[0] >> shift) & kMask) + 1];
  for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::vector<Entry<kWords>> bucketed(n);
  std::vector<uint32_t> next(start.begin(), start.end() - 1);
  for (const Entry<kWords>& e : entries) bucketed[next[(e.w[0] >> shift) & kMask]++] = e;
  for (size_t b = 0; b + 1 < start.size(); ++b) {
    if (start[b + 1] - start[b] > 1) std::sort(bucketed.begin() + start[b], bucketed.begin() + start[b + 1], less);
  }
  entries.swap(bucketed);
}

// Sorts by the entries' words, then by `tie` when the words do not decide.
template <int kWords, class Tie>
std::vector<uint32_t> SortEntries(size_t rows, const std::function<void(uint32_t, uint64_t*)>& fill, Tie tie) {
  std::vector<Entry<kWords>> entries(rows);
  for (uint32_t i = 0; i < rows; ++i) {
    entries[i].pos = i;
    fill(i, entries[i].w);
  }
  SortInBuckets(entries, [&](const Entry<kWords>& a, const Entry<kWords>& b) {
    for (int k = 0; k < kWords; ++k) {
      if (a.w[k] != b.w[k]) return a.w[k] < b.w[k];
    }
    const int c = tie(a.pos, b.pos);
    return c != 0 ? c < 0 : a.pos < b.pos;  // the position keeps the sort stable
  });
  std::vector<uint32_t> order(rows);
  for (size_t i = 0; i < rows; ++i) order[i] = entries[i].pos;
  return order;
}

}  // namespace

std::vector<uint32_t> SortKeys::Order() const {
  constexpr int kMaxWords = 3;
  struct Part {
    const Key* key;
    int offset;
    int count;
  };
  // Words of the keys in turn, as far as they fit and decide exactly.
  std::vector<Part> parts;
  int used = 0;
  bool decided = true;
  for (const Key& key : keys_) {
    const int take = std::min(key.words(), kMaxWords - used);
    if (take > 0) parts.push_back(Part{&key, used, take});
    used += take;
    if (take < key.words() || !key.exact()) {
      decided = false;
      break;
    }
  }
  const size_t rows = keys_.empty() ? 0 : keys_.front().rows();
  const auto fill = [&](uint32_t i, uint64_t* w) {
    for (int k = 0; k < std::max(used, 1); ++k) w[k] = 0;
    for (const Part& p : parts) p.key->Words(i, w + p.offset, p.count);
  };
  const auto tie = [&](uint32_t a, uint32_t b) {
    if (decided) return 0;
    for (const Key& key : keys_) {
      const int c = key.Compare(a, b);
      if (c != 0) return key.descending() ? -c : c;
    }
    return 0;
  };
  switch (used) {
    case 0:
    case 1: return SortEntries<1>(rows, fill, tie);
    case 2: return SortEntries<2>(rows, fill, tie);
    default: return SortEntries<3>(rows, fill, tie);
  }
}

}  // namespace rt::dw
