/*
 * Turns the rows of a grid into the sequence of bands that scrolling, hit tests and paging walk
 * through. Build first marks, for each group level, the rows where a group starts or ends, then
 * goes through the detail lines and puts headers, line and trailers into one list, with the
 * summary last. line_items_ leads from a line back to its place in that list, so a single height
 * can be replaced without building again.
 */
#include "dw/layout/band_flow.h"

#include <algorithm>
#include <string>

#include "dw/data/grid_data.h"
#include "dw/layout/measured_heights.h"

namespace rt::dw::layout {

int RowsPerDetail(const GridData& data) {
  return ParseLength(data.definition().datawindow.Get("rows_per_detail"), 1, 1, 1000);
}

int64_t BandFlow::DetailItem(int64_t line) const {
  if (line < 0 || line >= static_cast<int64_t>(line_items_.size())) return -1;
  return line_items_[static_cast<size_t>(line)];
}

void BandFlow::Build(GridData& data, MeasuredHeights& heights) {
  items_.clear();
  line_items_.clear();
  per_line_ = RowsPerDetail(data);
  rows_ = data.RowCount();
  const int64_t n = rows_;

  struct Level {
    int level;
    bool new_page, reset;
    std::vector<uint8_t> starts, ends;  // by row
  };
  std::vector<Level> levels;
  for (const Group& g : data.definition().groups) {
    if (g.level < 1) continue;
    Level l{g.level, IsYes(g.clause.Get("newpage")), IsYes(g.clause.Get("resetpagecount")), {}, {}};
    // Indexed by row number from 1, so slot 0 stays unused.
    l.starts.assign(static_cast<size_t>(n + 2), 0);
    l.ends.assign(static_cast<size_t>(n + 2), 0);
    for (const auto& [first, last] : data.GroupRanges(g.level)) {
      if (first >= 1 && first <= n) l.starts[static_cast<size_t>(first)] = 1;
      if (last >= 1 && last <= n) l.ends[static_cast<size_t>(last)] = 1;
    }
    levels.push_back(std::move(l));
  }
  // Definitions may list groups in another order; the loops below rely on outer levels coming
  // first.
  std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.level < b.level; });

  items_.reserve(static_cast<size_t>(n / per_line_ + 2));
  // The last line may be short: 5 rows at 2 per line give 1-2, 3-4 and 5-5.
  for (int64_t first = 1; first <= n; first += per_line_) {
    const int64_t last = std::min(n, first + per_line_ - 1);
    for (const Level& l : levels) {
      bool starts = false;
      // A group that starts anywhere in the line puts its header above the whole line, since a
      // line can't be split. With rows 4 to 6 side by side and a group starting at 5, the header
      // stands before row 4.
      for (int64_t r = first; r <= last && !starts; ++r) starts = l.starts[static_cast<size_t>(r)] != 0;
      if (!starts) continue;
      FlowItem h;
      h.kind = FlowItem::kGroupHeader;
      h.level = l.level;
      // Page numbers can restart only at a page's start, so a reset forces a new page too.
      h.new_page = l.new_page || l.reset;
      h.reset = l.reset;
      h.first = first;
      h.last = last;
      h.height = heights.BandHeight("header." + std::to_string(l.level), first);
      items_.push_back(h);
    }
    FlowItem d;
    d.first = first;
    d.last = last;
    for (int64_t r = first; r <= last; ++r) d.height = std::max(d.height, data.RowHeight(r));
    // Recorded before the push, when the list's size is the index the line will get.
    line_items_.push_back(static_cast<int64_t>(items_.size()));
    items_.push_back(d);
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
      bool ends = false;
      for (int64_t r = first; r <= last && !ends; ++r) ends = it->ends[static_cast<size_t>(r)] != 0;
      if (!ends) continue;
      FlowItem t;
      t.kind = FlowItem::kGroupTrailer;
      t.level = it->level;
      t.first = first;
      t.last = last;
      // Measured for the line's last row, where the header uses the first.
      t.height = heights.BandHeight("trailer." + std::to_string(it->level), last);
      items_.push_back(t);
    }
  }
  // Added even without rows; first and last are then 0.
  FlowItem s;
  s.kind = FlowItem::kSummary;
  s.first = s.last = n;
  s.height = heights.BandHeight("summary", n);
  items_.push_back(s);
}

}  // namespace rt::dw::layout
