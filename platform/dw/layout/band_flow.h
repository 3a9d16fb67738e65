// The bands of a report's body in print order: for each detail line (one
// row, or `rows_per_detail` rows side by side) the headers of the groups
// it starts (outer level first), the line, and the trailers of the groups
// it ends (inner level first); the summary after the last line. Page
// header and footer are not in the flow: every page has them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt::dw {
class GridData;
}

namespace rt::dw::layout {

class MeasuredHeights;

struct FlowItem {
  enum Kind : uint8_t { kGroupHeader, kDetail, kGroupTrailer, kSummary };
  Kind kind = kDetail;
  bool new_page = false;  // a group that starts on a new page
  bool reset = false;     // ... and numbers its pages from 1
  int level = 0;
  int height = 0;
  int64_t first = 0;  // rows the band stands for
  int64_t last = 0;
};

class BandFlow {
 public:
  void Build(GridData& data, MeasuredHeights& heights);
  const std::vector<FlowItem>& items() const { return items_; }
  int rows_per_line() const { return per_line_; }
  int64_t rows() const { return rows_; }
  // The detail line of a row (0-based) and its item; -1 when out of range.
  int64_t LineOf(int64_t row) const { return row < 1 || row > rows_ ? -1 : (row - 1) / per_line_; }
  int64_t DetailItem(int64_t line) const;
  // A detail line measured again: the item's height.
  void SetHeight(size_t item, int height) { items_[item].height = height; }

 private:
  std::vector<FlowItem> items_;
  std::vector<int64_t> line_items_;
  int per_line_ = 1;
  int64_t rows_ = 0;
};

// `rows_per_detail` of the definition: 1 to 1000, else 1.
int RowsPerDetail(const GridData& data);

}  // namespace rt::dw::layout
