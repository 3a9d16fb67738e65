// Group breaks and row heights.
#include <algorithm>
#include <charconv>

#include "dw/data/grid_data.h"
#include "dw/data/grid_context.h"

namespace rt::dw {

// A new group of a level starts wherever a `by` value of that level or of
// an outer level differs from the row before. Kept until the rows change.
int GridData::RefreshGroups(int level) const {
  // Evaluating a `by` expression can come back here through GroupScope, so computing_groups_ stops
  // a second computation from starting inside the first.
  if (groups_.generation != storage_->generation() && !computing_groups_) {
    computing_groups_ = true;
    // The caller may be evaluating rows of another buffer; the scope makes the expressions below
    // read the primary rows.
    GridContext::ViewScope primary(*context_, rows(Buffer::kPrimary));
    groups_ = GroupCache();
    groups_.generation = storage_->generation();
    const int64_t n = RowCount();
    // Outer levels first, whatever order the source lists them in.
    std::vector<const Group*> ordered;
    for (const Group& group : def_->groups) ordered.push_back(&group);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Group* a, const Group* b) { return a->level < b->level; });
    std::vector<std::vector<std::unique_ptr<Expression>>> by;
    for (const Group* group_ptr : ordered) {
      const Group& group = *group_ptr;
      groups_.levels.push_back(group.level);
      groups_.starts.push_back(n > 0 ? std::vector<int64_t>{1} : std::vector<int64_t>{});
      by.emplace_back();
      for (const std::string& item : group.by) {
        if (auto expr = ParseExpression(item, nullptr)) by.back().push_back(std::move(expr));
      }
    }
    std::vector<std::vector<Any>> previous(by.size());
    for (int64_t r = 1; r <= n; ++r) {
      size_t first_change = by.size();
      for (size_t g = 0; g < by.size(); ++g) {
        std::vector<Any> values;
        for (const auto& expr : by[g]) values.push_back(expr->Evaluate(*context_, r));
        // Once an outer level has changed, inner levels need no comparison, but their values are
        // still evaluated so that `previous` is complete for the next row.
        if (r > 1 && first_change == by.size()) {
          for (size_t k = 0; k < values.size(); ++k) {
            if (CompareValues(values[k], previous[g][k]) != 0) {
              first_change = g;
              break;
            }
          }
        }
        previous[g] = std::move(values);
      }
      // For rows (N,A), (N,B), (S,B) grouped by the first value and then the second, the starts
      // are {1,3} and {1,2,3}: row 3 opens an inner group although B repeats.
      for (size_t g = first_change; g < by.size(); ++g) groups_.starts[g].push_back(r);
    }
    computing_groups_ = false;
  }
  for (size_t g = 0; g < groups_.levels.size(); ++g) {
    // The answer is an index into groups_.levels and groups_.starts, not the level number itself.
    if (groups_.levels[g] == level) return static_cast<int>(g);
  }
  return -1;
}

int GridData::GroupCalc() {
  groups_.generation = 0;
  RefreshGroups(0);
  return 1;
}

std::vector<std::pair<int64_t, int64_t>> GridData::GroupRanges(int level) const {
  std::vector<std::pair<int64_t, int64_t>> ranges;
  const int g = RefreshGroups(level);
  if (g < 0) return ranges;
  const auto& starts = groups_.starts[static_cast<size_t>(g)];
  for (size_t i = 0; i < starts.size(); ++i) {
    // A group ends just before the next start, the last one at the last row: starts {1,4} over 6
    // rows give 1-3 and 4-6.
    ranges.emplace_back(starts[i], i + 1 < starts.size() ? starts[i + 1] - 1 : RowCount());
  }
  return ranges;
}

std::pair<int64_t, int64_t> GridData::GroupScope(int level, int64_t row) const {
  const int64_t n = RowCount();
  const int g = RefreshGroups(level);
  // An unknown level, a row out of range or a computation still under way, whose starts are
  // incomplete, all answer the whole grid.
  if (g < 0 || computing_groups_ || row < 1 || row > n) return {1, n};
  const auto& starts = groups_.starts[static_cast<size_t>(g)];
  // This finds the first start beyond the row: with starts {1,4,6} and row 5 it is 6, so the group
  // is 4-5.
  const auto next = std::upper_bound(starts.begin(), starts.end(), row);
  if (next == starts.begin()) return {1, n};
  return {*(next - 1), next == starts.end() ? n : *next - 1};
}

int GridData::SetDetailHeight(int64_t start, int64_t end, int height) {
  trace_.Add("SetDetailHeight", std::to_string(start) + " " + std::to_string(end) + " " + std::to_string(height));
  if (height < 0 || ValidateRange(&start, &end, Buffer::kPrimary) < 0) return -1;
  const auto& primary = rows(Buffer::kPrimary);
  // Heights are kept by slot, so a row keeps its height when its number changes.
  for (int64_t r = start; r <= end; ++r) storage_->set_height(primary[static_cast<size_t>(r - 1)], height);
  Changed();
  return 1;
}

int GridData::RowHeight(int64_t row) const {
  uint32_t slot = 0;
  if (!SlotOf(row, Buffer::kPrimary, &slot)) return 0;
  // A negative stored height means the row has none of its own and the host decides, which is why
  // SetDetailHeight refuses negative values.
  if (const int height = storage_->height(slot); height >= 0) return height;
  return host_->DetailHeight(row);
}

}  // namespace rt::dw
