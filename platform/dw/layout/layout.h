// What a grid shows: the print layout (pages of its paper), the visible
// grid of a shown owner (its height in rows, scrolled), and the heights
// both are made of. Everything is recomputed lazily when the rows or the
// definition change; the pages only when they are asked for. An item set in
// a primary row changes the flow only where heights follow the rows'
// values: nothing at all when no object sizes itself, that row's line when
// only the detail's columns size themselves, the whole flow otherwise (group
// breaks and computed fields may read any row), and that flow is built
// again only when next looked at: scrolls asked meanwhile wait for it and
// are made then, in order. In print preview ("print.preview=yes") the grid
// shows printed pages and scrolls by them; a grid whose owner is never
// shown (a data store) shows no rows: its first and last row on page are 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dw/layout/band_flow.h"
#include "dw/layout/measured_heights.h"
#include "dw/layout/print_pages.h"
#include "dw/layout/viewport.h"

namespace rt::dw {
class GridData;
}

namespace rt::dw::layout {

// What lies under a point of the visible grid.
struct Hit {
  std::string band;    // "" outside every band
  int64_t row = 0;     // the row the band stands for there, 0 for none
  std::string object;  // the named object, "" for none
};

class Layout {
 public:
  explicit Layout(GridData& data) : data_(data), heights_(data) {}

  MeasuredHeights& heights();
  const BandFlow& flow();
  const PrintPages& pages();
  // The detail band's height for a row.
  int DetailHeight(int64_t row);

  int64_t Page(int64_t row);
  int64_t PageCount(int64_t row);
  std::pair<int64_t, int64_t> PageRows(int64_t row);

  bool preview() const;
  // Whether the owner is shown; its body height in the grid's units.
  bool Shown(long* body);
  // First and last row of the page or the visible grid; 0 when not shown.
  Viewport::Rows RowsOnPage();

  // The display moves; rows are not made current here.
  int ScrollToRow(int64_t row);
  void ScrollNextPage();
  void ScrollPriorPage();
  void ScrollBy(int64_t rows);
  // The row at the top of what is shown (in preview: the page's first row).
  int64_t TopRow();
  // The flow item at the top of the visible grid; in preview the index of
  // the page shown.
  size_t TopItem();

  // A point of the visible grid, in the grid's units from its top left.
  Hit HitTest(long x, long y);
  // "name<TAB>row" of the object there, "" for none; "band<TAB>row" of the band.
  std::string ObjectAt(long x, long y);
  std::string BandAt(long x, long y);

  // The row becomes current and is shown (1, or -1 for no definition).
  // Rows beyond the ends count as the first and the last.
  int ShowRow(int64_t row);
  // The display moves a page (a printed page in print preview) or a row;
  // the current row follows (the new top row, or the next or prior row).
  // The top row after the move, 0 when nothing is shown, -1 for no
  // definition or when the grid went away in the row's events.
  enum class Step { kNextPage, kPriorPage, kNextRow, kPriorRow };
  int64_t Move(Step step);

  bool DescribeState(std::string_view request, std::string* answer);

  // The data set an item of `row` (0: a row of another buffer), taking
  // the storage from generation `before` to `after`.
  void ItemChanged(uint64_t before, uint64_t after, int64_t row);

  // How many times the whole flow was laid out.
  int64_t flows_built() const { return flows_built_; }

 private:
  // Changed rows or scrolls kept for the next look; past this many the
  // flow is built again.
  static constexpr size_t kMaxPending = 1 << 16;

  void Refresh();
  int ScrollNow(int64_t row);
  // Whether a changed item may move the heights or bands of other rows
  // (groups, a computed field or text that sizes itself, a band other than
  // the detail that sizes itself).
  bool FlowFollowsAnyRow();
  // The lines of the rows whose items changed, measured again.
  void MeasureChangedRows();
  long HeaderFooter(int64_t first_row);

  GridData& data_;
  MeasuredHeights heights_;
  BandFlow flow_;
  PrintPages pages_;
  Viewport view_;
  size_t preview_page_ = 0;
  uint64_t seen_ = 0;
  bool stale_ = true;
  bool pages_stale_ = true;
  bool building_ = false;
  std::vector<int64_t> changed_rows_;
  std::vector<int64_t> scrolls_;
  int64_t flows_built_ = 0;
};

}  // namespace rt::dw::layout
