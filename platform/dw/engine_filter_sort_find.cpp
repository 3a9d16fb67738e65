// Filter, sort and find. Filter and find evaluate their expression per row
// through the engine's context; sorting a plain column compares its typed
// values directly, other keys are evaluated once per row before sorting.
#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>

#include "core/names.h"
#include "core/strings.h"
#include "dw/engine.h"
#include "dw/engine_context.h"

namespace pb::dw {

namespace {

// One key of a sort, read for every position of the rows being sorted.
class SortKeyValues {
 public:
  // Tells which vectors are filled: ordinal_, real_, text_ with cp936_, or values_. null_ is
  // filled for each form.
  enum class Form { kOrdinal, kReal, kText, kValue };
  // Views in cp936_ may point into this object's converted_, and a copy's views would still point
  // into the original.
  SortKeyValues(const SortKeyValues&) = delete;
  SortKeyValues& operator=(const SortKeyValues&) = delete;

  // A plain table column.
  SortKeyValues(const ColumnData& column, const std::vector<uint32_t>& slots, bool descending);
  // Any expression, evaluated per row of the primary buffer.
  SortKeyValues(const Expression& expr, const ExpressionContext& context, size_t rows, bool descending);

  bool descending() const { return descending_; }
  // Ascending order of two positions: null first.
  int Compare(uint32_t a, uint32_t b) const;
  // 64 bits that order like the key (ties say nothing), descending applied.
  uint64_t Prefix(uint32_t i) const;

 private:
  Form form_;
  bool descending_;
  // Indexed, like the vectors below, by position in the rows being sorted and not by storage slot.
  // A nonzero entry means the value at that position must not be compared.
  std::vector<uint8_t> null_;
  std::vector<int64_t> ordinal_;
  std::vector<double> real_;
  std::vector<std::string_view> text_;   // as stored
  std::vector<std::string_view> cp936_;  // the code-page 936 form (the stored text when ASCII)
  // The converted texts end to end. It must not change once cp936_ has been filled.
  std::string converted_;
  std::vector<Any> values_;
};

// Picks the form from the column's type once, so that Compare and Prefix work on plain arrays and
// not on storage.
SortKeyValues::SortKeyValues(const ColumnData& column, const std::vector<uint32_t>& slots, bool descending)
    : descending_(descending) {
  const size_t n = slots.size();
  null_.resize(n);
  if (column.is_text()) {
    form_ = Form::kText;
    text_.resize(n);
    cp936_.resize(n);
    // Appending to converted_ may move its buffer, so the first pass notes offsets and the second
    // makes the views. If 6 bytes are there and the next text converts to 4, its span is {6, 4}.
    // SIZE_MAX marks a text whose stored form is used as it is.
    std::vector<std::pair<size_t, size_t>> spans(n, {0, SIZE_MAX});
    for (size_t i = 0; i < n; ++i) {
      null_[i] = column.IsNull(slots[i]);
      text_[i] = column.Text(slots[i]);
      if (null_[i] || column.IsAscii(slots[i])) continue;
      const std::string cp = ToCp936(text_[i]);
      spans[i] = {converted_.size(), cp.size()};
      converted_ += cp;
    }
    for (size_t i = 0; i < n; ++i) {
      cp936_[i] = spans[i].second == SIZE_MAX ? text_[i]
                                              : std::string_view(converted_).substr(spans[i].first, spans[i].second);
    }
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
    values_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      values_[i] = column.Get(slots[i]);
      null_[i] = values_[i].IsNull();
    }
  }
}

// Evaluates the key once per row up front; the comparisons of the sort then read values_ and never
// run the expression.
SortKeyValues::SortKeyValues(const Expression& expr, const ExpressionContext& context, size_t rows, bool descending)
    : form_(Form::kValue), descending_(descending) {
  null_.resize(rows);
  values_.resize(rows);
  for (size_t i = 0; i < rows; ++i) {
    values_[i] = expr.Evaluate(context, static_cast<int64_t>(i) + 1);
    null_[i] = values_[i].IsNull();
  }
}

int SortKeyValues::Compare(uint32_t a, uint32_t b) const {
  // With only `a` null this is 0 - 1 = -1, so null comes first; two nulls give 0.
  if (null_[a] || null_[b]) return static_cast<int>(null_[b]) - static_cast<int>(null_[a]);
  switch (form_) {
    case Form::kOrdinal: return (ordinal_[a] > ordinal_[b]) - (ordinal_[a] < ordinal_[b]);
    case Form::kReal: return (real_[a] > real_[b]) - (real_[a] < real_[b]);
    // The code-page bytes set the order. Different texts can share one converted form, and the
    // stored texts then decide between them.
    case Form::kText: {
      const int c = cp936_[a].compare(cp936_[b]);
      if (c != 0) return (c > 0) - (c < 0);
      const int u = text_[a].compare(text_[b]);
      return (u > 0) - (u < 0);
    }
    case Form::kValue: return CompareValues(values_[a], values_[b]);
  }
  return 0;
}

// Wherever two prefixes differ, they must order the rows as Compare would, because Sort does not
// ask Compare then. Null gives 0, the lowest value, which may tie with the smallest ordinal or an
// empty text; a tie is harmless, since Compare settles it.
uint64_t SortKeyValues::Prefix(uint32_t i) const {
  constexpr uint64_t kSign = uint64_t{1} << 63;
  uint64_t p = 0;
  if (!null_[i]) {
    switch (form_) {
      // Flipping the sign bit turns signed order into unsigned order: -1 becomes
      // 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000.
      case Form::kOrdinal: p = static_cast<uint64_t>(ordinal_[i]) ^ kSign; break;
      case Form::kReal: {
        // -0.0 is replaced by 0.0, since Compare finds the two equal and their bits differ.
        const uint64_t bits = std::bit_cast<uint64_t>(real_[i] == 0 ? 0.0 : real_[i]);
        // Negative numbers have larger bits the further they lie from zero, so they are inverted;
        // the others get the top bit to stand above them. -1.0 becomes 0x400FFFFFFFFFFFFF and 1.0
        // becomes 0xBFF0000000000000.
        p = (bits & kSign) ? ~bits : bits | kSign;
        break;
      }
      case Form::kText: {
        const std::string_view s = cp936_[i];
        // The first eight bytes, first byte highest, filled up with zeros: "ab" gives
        // 0x6162000000000000. Without the unsigned cast, bytes from 0x80 up could spread their
        // sign over the whole prefix.
        for (size_t k = 0; k < 8; ++k) {
          p = (p << 8) | (k < s.size() ? static_cast<unsigned char>(s[k]) : 0u);
        }
        break;
      }
      // The prefix stays 0 for all such values, which leaves the whole order to Compare.
      case Form::kValue: break;
    }
  }
  // Inverting puts nulls last in a descending sort, as the reversed Compare in Sort does.
  return descending_ ? ~p : p;
}

bool IsDirection(std::string_view word) {
  return EqualsIgnoreCase(word, "a") || EqualsIgnoreCase(word, "d");
}

// A sort text made only of table columns with optional A/D ("vin A, #2 D"):
// its (column, descending) pairs. False for anything else, which is then
// left to the expression parser.
bool PlainSortKeys(std::string_view text, const Definition& def, std::vector<std::pair<int, bool>>* keys) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n') {
      ++i;
      continue;
    }
    const size_t from = i;
    while (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t' && text[i] != '\r' &&
           text[i] != '\n') {
      ++i;
    }
    words.push_back(text.substr(from, i - from));
  }
  // A word after a column counts as its direction if it is a or d, even if a column has that name:
  // "d d" is column d, descending. Empty text gives true with no keys. After false, `keys` may
  // hold the pairs found so far and must not be used.
  for (size_t w = 0; w < words.size(); ++w) {
    const int col = def.ColumnIndex(words[w]);
    if (col <= 0) return false;
    bool descending = false;
    if (w + 1 < words.size() && IsDirection(words[w + 1])) descending = EqualsIgnoreCase(words[++w], "d");
    keys->emplace_back(col, descending);
  }
  return true;
}

bool ValidSort(std::string_view text, const Definition& def, const ExpressionContext& context) {
  std::vector<std::pair<int, bool>> plain;
  if (PlainSortKeys(text, def, &plain)) return true;
  std::vector<SortKey> keys;
  std::string error;
  return ParseSort(text, context, &keys, &error);
}

}  // namespace

// Checks and stores the text; no row moves until Filter runs. A text that does not parse returns
// -1 and keeps the former filter.
int Engine::SetFilter(std::string_view text) {
  trace_.Add("SetFilter", text);
  if (!text.empty() && !ParseExpression(text, nullptr)) return -1;
  if (text.empty()) {
    def_->table.Remove("filter");
  } else {
    def_->table.Set("filter", std::string(text));
  }
  return 1;
}

// Joins both buffers, primary first, and divides them anew, so rows filtered out earlier can
// return. With primary {4, 7} and filter {2}, where 4 and 2 pass, primary becomes {4, 2} and
// filter {7}.
int Engine::Filter() {
  auto& primary = storage_->buffer(Buffer::kPrimary);
  auto& filtered = storage_->buffer(Buffer::kFilter);
  std::vector<uint32_t> all;
  all.reserve(primary.size() + filtered.size());
  all.insert(all.end(), primary.begin(), primary.end());
  all.insert(all.end(), filtered.begin(), filtered.end());
  const std::string text = def_->table.Get("filter");
  std::vector<uint32_t> pass, fail;
  if (text.empty()) {
    pass.swap(all);
  } else {
    // While this scope lives, row i + 1 of the context is all[i]. The buffers are swapped only
    // after it ends, so a failed parse leaves the rows where they were.
    EngineContext::ViewScope scope(*context_, all);
    std::unique_ptr<Expression> expr = ParseExpression(text, nullptr);
    if (!expr) return -1;
    pass.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
      (expr->Test(*context_, static_cast<int64_t>(i) + 1) ? pass : fail).push_back(all[i]);
    }
  }
  primary.swap(pass);
  filtered.swap(fail);
  // The edit belonged to a row that may have moved or left the buffer, and the buffer may now be
  // shorter than the current row's number.
  edit_ = Edit();
  ClampCurrentRow();
  Changed();
  return 1;
}

int Engine::SetSort(std::string_view text) {
  trace_.Add("SetSort", text);
  if (!text.empty() && !ValidSort(text, *def_, *context_)) return -1;
  if (text.empty()) {
    def_->table.Remove("sort");
  } else {
    def_->table.Set("sort", std::string(text));
  }
  return 1;
}

// Sorts positions, not slots: the keys are read from primary in its present order, and primary is
// rebuilt from the sorted positions at the end.
int Engine::Sort() {
  const std::string text = def_->table.Get("sort");
  auto& primary = storage_->buffer(Buffer::kPrimary);
  // A deque never moves its keys, whose views point into their own texts.
  std::deque<SortKeyValues> keys;
  std::vector<std::pair<int, bool>> plain;
  if (PlainSortKeys(text, *def_, &plain)) {
    for (const auto& [col, descending] : plain) keys.emplace_back(storage_->column(col - 1), primary, descending);
  } else {
    std::vector<SortKey> parsed;
    std::string error;
    if (!ParseSort(text, *context_, &parsed, &error)) return -1;
    for (const SortKey& key : parsed) keys.emplace_back(*key.expr, *context_, primary.size(), key.descending);
  }
  if (keys.empty()) return 1;

  struct Entry {
    uint64_t prefix;
    uint32_t pos;
  };
  std::vector<Entry> order(primary.size());
  // Only the first key has a prefix. Most comparisons can then end on one integer test without
  // reading the key vectors.
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = Entry{keys[0].Prefix(i), i};
  // The position breaks ties last, which keeps the sort stable.
  std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    // Starts again at the first key, because equal prefixes do not prove equal values: two texts
    // may differ only from the ninth byte on.
    for (const SortKeyValues& key : keys) {
      const int c = key.Compare(a.pos, b.pos);
      if (c != 0) return key.descending() ? c > 0 : c < 0;
    }
    return a.pos < b.pos;
  });
  // Built apart from primary, since writing in place would overwrite slots that are still to be
  // read. The row count stays the same, so the current row needs no clamping here.
  std::vector<uint32_t> sorted(primary.size());
  for (size_t i = 0; i < order.size(); ++i) sorted[i] = primary[order[i].pos];
  primary.swap(sorted);
  edit_ = Edit();
  Changed();
  return 1;
}

// Searches backwards when start is greater than end. With 3 rows, 1 to 5 tests rows 1, 2, 3, and
// 10 to 1 tests 3, 2, 1. Returns 0 when nothing matches or there are no rows, and -1 without a
// definition or when the expression does not parse.
int64_t Engine::Find(std::string_view expression, int64_t start, int64_t end) {
  trace_.Add("Find", expression);
  if (!has_definition_) return -1;
  std::unique_ptr<Expression> expr = ParseExpression(expression, nullptr);
  if (!expr) return -1;
  const int64_t n = RowCount();
  if (n == 0) return 0;
  if (start <= end) {
    for (int64_t r = std::max<int64_t>(start, 1); r <= std::min(end, n); ++r) {
      if (expr->Test(*context_, r)) return r;
    }
  } else {
    for (int64_t r = std::min(start, n); r >= std::max<int64_t>(end, 1); --r) {
      if (expr->Test(*context_, r)) return r;
    }
  }
  return 0;
}

}  // namespace pb::dw
