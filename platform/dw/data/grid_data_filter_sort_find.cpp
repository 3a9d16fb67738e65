// Filter, sort and find. Filter selects its rows through the expression
// (conditions on plain columns read their items in batches), find tests
// row by row through the grid's context; a sort reads plain columns
// straight from their storage and evaluates other keys once per row (see
// SortKeys).
#include <algorithm>
#include <numeric>

#include "core/names.h"
#include "dw/data/grid_data.h"
#include "dw/data/grid_context.h"
#include "dw/data/sort_keys.h"

namespace rt::dw {

namespace {

// Below this a grid's rows fit in the caches anyway.
constexpr size_t kClusterRows = 65536;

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

int GridData::SetFilter(std::string_view text) {
  trace_.Add("SetFilter", text);
  if (!text.empty() && !ParseExpression(text, nullptr)) return -1;
  if (text.empty()) {
    def_->table.Remove("filter");
  } else {
    def_->table.Set("filter", std::string(text));
  }
  return 1;
}

int GridData::Filter() {
  auto& primary = storage_->buffer(Buffer::kPrimary);
  auto& filtered = storage_->buffer(Buffer::kFilter);
  const std::string text = def_->table.Get("filter");
  std::unique_ptr<Expression> expr = text.empty() ? nullptr : ParseExpression(text, nullptr);
  if (!text.empty() && !expr) return -1;
  // Every row is tested where it is (filtered rows as if after the primary
  // ones); then the passing rows close up in place.
  std::vector<uint32_t> all;
  if (!filtered.empty()) {
    all.reserve(primary.size() + filtered.size());
    all.insert(all.end(), primary.begin(), primary.end());
    all.insert(all.end(), filtered.begin(), filtered.end());
    primary.swap(all);
    filtered.clear();
  }
  if (expr) {
    std::vector<uint32_t> selected(primary.size());
    std::iota(selected.begin(), selected.end(), 1u);
    expr->Select(*context_, &selected);
    std::vector<uint8_t> pass(primary.size());
    for (const uint32_t row : selected) pass[row - 1] = 1;
    size_t kept = 0;
    for (size_t i = 0; i < primary.size(); ++i) {
      if (pass[i]) {
        primary[kept++] = primary[i];
      } else {
        filtered.push_back(primary[i]);
      }
    }
    primary.resize(kept);
  }
  edit_ = Edit();
  ClampCurrentRow();
  Changed();
  return 1;
}

int GridData::SetSort(std::string_view text) {
  trace_.Add("SetSort", text);
  if (!text.empty() && !ValidSort(text, *def_, *context_)) return -1;
  if (text.empty()) {
    def_->table.Remove("sort");
  } else {
    def_->table.Set("sort", std::string(text));
  }
  return 1;
}

int GridData::Sort() {
  const std::string text = def_->table.Get("sort");
  auto& primary = storage_->buffer(Buffer::kPrimary);
  SortKeys keys;
  std::vector<std::pair<int, bool>> plain;
  if (PlainSortKeys(text, *def_, &plain)) {
    for (const auto& [col, descending] : plain) keys.AddColumn(storage_->column(col - 1), primary, descending);
  } else {
    std::vector<SortKey> parsed;
    std::string error;
    if (!ParseSort(text, *context_, &parsed, &error)) return -1;
    for (const SortKey& key : parsed) keys.AddExpression(*key.expr, *context_, primary.size(), key.descending);
  }
  if (keys.empty()) return 1;
  const std::vector<uint32_t> order = keys.Order();
  std::vector<uint32_t> sorted(primary.size());
  for (size_t i = 0; i < order.size(); ++i) sorted[i] = primary[order[i]];
  // A large grid whose rows the sort scattered puts them back in memory
  // order, so that later scans read memory in order.
  size_t breaks = 0;
  for (size_t i = 1; i < sorted.size(); ++i) breaks += sorted[i] != sorted[i - 1] + 1;
  primary.swap(sorted);
  if (primary.size() >= kClusterRows && breaks > primary.size() / 16) storage_->Cluster();
  edit_ = Edit();
  Changed();
  return 1;
}

int64_t GridData::Find(std::string_view expression, int64_t start, int64_t end) {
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

}  // namespace rt::dw
