// Scrolling that moves the current row with the display, and the hit tests
// as the owners answer them.
#include <algorithm>

#include "dw/data/grid_data.h"
#include "dw/layout/layout.h"

namespace rt::dw::layout {

// The display scrolls first and the row becomes current last: SetRow may run events that end the
// grid, so after it only the lifeline is read. With 10 rows, row 0 counts as 1 and row 50 as 10;
// an empty grid returns before the clamp, which needs an upper bound of at least 1.
int Layout::ShowRow(int64_t row) {
  if (!data_.has_definition()) return -1;
  const int64_t n = data_.RowCount();
  if (n == 0) return 1;
  row = std::clamp<int64_t>(row, 1, n);
  ScrollToRow(row);
  const GridData::Lifeline life(data_);
  data_.SetRow(row);
  return life.gone() ? -1 : 1;
}

int64_t Layout::Move(Step step) {
  if (!data_.has_definition()) return -1;
  const GridData::Lifeline life(data_);
  int64_t current = data_.GetRow();
  switch (step) {
    case Step::kNextPage: ScrollNextPage(); current = TopRow(); break;
    case Step::kPriorPage: ScrollPriorPage(); current = TopRow(); break;
    case Step::kNextRow: ScrollBy(1); current = std::min(current + 1, data_.RowCount()); break;
    case Step::kPriorRow: ScrollBy(-1); current = std::max<int64_t>(current - 1, 1); break;
  }
  // On an empty grid kPriorRow yields 1 and kNextRow at most 0; both fail this range test, so
  // SetRow is not called.
  if (current > 0 && current <= data_.RowCount() && current != data_.GetRow()) data_.SetRow(current);
  return life.gone() ? -1 : TopRow();
}

std::string Layout::ObjectAt(long x, long y) {
  const Hit hit = HitTest(x, y);
  return hit.object.empty() ? "" : hit.object + "\t" + std::to_string(hit.row);
}

std::string Layout::BandAt(long x, long y) {
  const Hit hit = HitTest(x, y);
  return hit.band.empty() ? "" : hit.band + "\t" + std::to_string(hit.row);
}

}  // namespace rt::dw::layout
