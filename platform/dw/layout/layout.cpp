/*
 * Keeps the band flow, the print pages and the scroll position of a grid in step with its data,
 * doing the work only when someone looks. The storage's generation number tells whether anything
 * changed: heights() compares it, Refresh rebuilds or remeasures, and pages() cuts the pages again
 * if the flow moved. Measuring can ask for page numbers in turn, so building_ marks the work in
 * progress and such calls get provisional answers. Scrolls asked for while the flow is stale wait
 * in scrolls_ and are made after the rebuild.
 */
#include "dw/layout/layout.h"

#include <algorithm>

#include "dw/data/grid_data.h"
#include "dw/layout/paper.h"
#include "dw/layout/units.h"

namespace rt::dw::layout {

MeasuredHeights& Layout::heights() {
  const uint64_t generation = data_.storage().generation();
  if (generation != seen_) {
    seen_ = generation;
    heights_.DefinitionChanged();
    stale_ = true;
  }
  return heights_;
}

void Layout::Refresh() {
  // Called for its side effect: it sets stale_ when the data has changed since the last look.
  heights();
  // A call from within a build gets the flow as it stands; going on would start a second build
  // inside the first.
  if (building_) return;
  // Changed rows are measured singly only while the rest of the flow still holds; a full build
  // measures them anyway.
  if (!stale_ && !changed_rows_.empty()) MeasureChangedRows();
  if (stale_) {
    building_ = true;
    flow_.Build(data_, heights_);
    ++flows_built_;
    building_ = false;
    stale_ = false;
    pages_stale_ = true;
    changed_rows_.clear();
  }
  if (scrolls_.empty()) return;
  // Taken out of the member first, because ScrollNow calls Refresh again and would otherwise find
  // the same scrolls waiting and never finish.
  const std::vector<int64_t> scrolls = std::move(scrolls_);
  scrolls_.clear();
  for (const int64_t row : scrolls) ScrollNow(row);
}

void Layout::ItemChanged(uint64_t before, uint64_t after, int64_t row) {
  // Anything else since the last look: the next look starts over anyway.
  if (seen_ != before || stale_) return;
  // Taking over the new number keeps this one change from causing a full rebuild. With seen_ 7 and
  // a change from 7 to 8, seen_ becomes 8 and heights() finds nothing new; had seen_ been 6, it
  // would stay and heights() would start over.
  seen_ = after;
  if (row <= 0) return;
  // Rows whose change may move others, or many rows: the whole flow again.
  if (FlowFollowsAnyRow() || changed_rows_.size() >= kMaxPending) {
    stale_ = true;
    changed_rows_.clear();
    return;
  }
  // When the detail height depends on nothing in the row, no measuring is due and the row is
  // dropped.
  if (heights_.HeightFollows("detail") == MeasuredHeights::Follows::kOwnRow) changed_rows_.push_back(row);
}

bool Layout::FlowFollowsAnyRow() {
  using Follows = MeasuredHeights::Follows;
  // A changed value can move where groups start and end, so with groups no row can be measured
  // alone.
  if (!data_.definition().groups.empty()) return true;
  for (const char* band : {"header", "footer", "summary"}) {
    if (heights_.HeightFollows(band) != Follows::kNothing) return true;
  }
  return heights_.HeightFollows("detail") == Follows::kAnything;
}

void Layout::MeasureChangedRows() {
  building_ = true;
  for (const int64_t row : changed_rows_) {
    const int64_t item = flow_.DetailItem(flow_.LineOf(row));
    if (item < 0) continue;
    const FlowItem& line = flow_.items()[static_cast<size_t>(item)];
    int height = 0;
    // A line is as high as its highest row, so its other rows count too: heights 80 and 120 side
    // by side give 120.
    for (int64_t r = line.first; r <= line.last; ++r) height = std::max(height, data_.RowHeight(r));
    // An equal height leaves the page cuts valid, which saves building them again.
    if (height == line.height) continue;
    flow_.SetHeight(static_cast<size_t>(item), height);
    pages_stale_ = true;
  }
  building_ = false;
  changed_rows_.clear();
}

const PrintPages& Layout::pages() {
  Refresh();
  if (pages_stale_ && !building_) {
    building_ = true;
    pages_.Build(flow_, PaperOf(data_.definition()).printable_height(),
                 [this](int64_t first_row) { return HeaderFooter(first_row); });
    building_ = false;
    pages_stale_ = false;
  }
  return pages_;
}

const BandFlow& Layout::flow() {
  Refresh();
  return flow_;
}

long Layout::HeaderFooter(int64_t first_row) {
  return long{heights_.BandHeight("header", first_row)} + heights_.BandHeight("footer", first_row);
}

int Layout::DetailHeight(int64_t row) { return heights().BandHeight("detail", row); }

int64_t Layout::Page(int64_t row) {
  // Heights may depend on the page number and pages depend on heights; answering 1 during a build
  // breaks that circle.
  if (building_) return 1;
  return pages().Number(flow_, row);
}

int64_t Layout::PageCount(int64_t row) {
  if (building_) return 1;
  return pages().CountFor(flow_, row);
}

std::pair<int64_t, int64_t> Layout::PageRows(int64_t row) {
  const int64_t all = data_.RowCount();
  if (building_) return {1, all};
  const PrintPages& cut = pages();
  if (cut.count() == 0) return {1, all};
  const PrintPage& page = cut.pages()[cut.IndexOf(flow_, row)];
  // A page that holds no detail row has no range of its own, so all rows are given.
  if (page.first_row == 0) return {1, all};
  return {page.first_row, page.last_row};
}

bool Layout::preview() const { return IsYes(data_.definition().datawindow.Get("print.preview")); }

bool Layout::Shown(long* body) {
  int width = 0, height = 0;
  // Without a visible area there is no scroll position to work with, and callers leave the view as
  // it is.
  if (!data_.events().ViewSize(&width, &height) || height <= 0) return false;
  Refresh();
  const int units = UnitsCode(data_.definition().datawindow.Get("units"));
  const long view = Convert(height, 0, units, Axis::kY);
  const auto& items = flow_.items();
  const size_t top = view_.top(flow_);
  *body = std::max(1L, view - HeaderFooter(top < items.size() ? items[top].first : 0));
  return true;
}

Viewport::Rows Layout::RowsOnPage() {
  if (preview()) {
    const PrintPages& cut = pages();
    if (cut.count() == 0) return {};
    // A rebuild may leave fewer pages than before, so the remembered page is held to the last one.
    preview_page_ = std::min(preview_page_, cut.count() - 1);
    const PrintPage& page = cut.pages()[preview_page_];
    return {page.first_row, page.last_row};
  }
  long body = 0;
  if (!Shown(&body)) return {};
  return view_.Visible(flow_, body);
}

int Layout::ScrollToRow(int64_t row) {
  if (row < 1 || row > data_.RowCount()) return -1;
  heights();
  // A flow that is to be built again is built when it is next looked at,
  // and the scrolls asked meanwhile are made then, in order.
  if (stale_ && !building_) {
    // A row asked for twice in a row is kept once, since the second scroll would find it already
    // shown.
    if (scrolls_.empty() || scrolls_.back() != row) scrolls_.push_back(row);
    // Keeps the list bounded: at the limit the flow is built now and the waiting scrolls are made.
    if (scrolls_.size() >= kMaxPending) Refresh();
    return 1;
  }
  return ScrollNow(row);
}

int Layout::ScrollNow(int64_t row) {
  Refresh();
  if (row < 1 || row > flow_.rows()) return -1;
  if (preview()) {
    preview_page_ = pages().IndexOf(flow_, row);
    return 1;
  }
  long body = 0;
  if (!Shown(&body)) return 1;
  const Viewport::Rows shown = view_.Visible(flow_, body);
  // A row already in view doesn't move the grid. The test on shown.first rules out a view that
  // shows no row.
  if (row >= shown.first && row <= shown.last && shown.first > 0) return 1;
  view_.SetTop(flow_, body, view_.BlockStart(flow_, row));
  return 1;
}

void Layout::ScrollNextPage() {
  Refresh();
  if (preview()) {
    if (preview_page_ + 1 < pages().count()) ++preview_page_;
    return;
  }
  long body = 0;
  if (Shown(&body)) view_.SetTop(flow_, body, view_.NextPageTop(flow_, body));
}

void Layout::ScrollPriorPage() {
  Refresh();
  if (preview()) {
    if (preview_page_ > 0) --preview_page_;
    return;
  }
  long body = 0;
  if (Shown(&body)) view_.SetTop(flow_, body, view_.PriorPageTop(flow_, body));
}

void Layout::ScrollBy(int64_t rows) {
  Refresh();
  const int64_t n = flow_.rows();
  if (n == 0) return;
  const int64_t top = std::max<int64_t>(TopRow(), 1);
  // Steps count detail lines, not rows: with 3 rows per line and row 7 on top, one step down goes
  // to 10 and one up to 4, held within 1 to n.
  const int64_t to = std::clamp<int64_t>(top + rows * flow_.rows_per_line(), 1, n);
  if (preview()) {
    preview_page_ = pages().IndexOf(flow_, to);
    return;
  }
  long body = 0;
  if (Shown(&body)) view_.SetTop(flow_, body, view_.BlockStart(flow_, to));
}

int64_t Layout::TopRow() { return RowsOnPage().first; }

size_t Layout::TopItem() {
  Refresh();
  // In print preview the answer is a page index, otherwise an index into the flow's items, so the
  // two can't be compared.
  if (preview()) return pages().count() == 0 ? 0 : std::min(preview_page_, pages().count() - 1);
  return view_.top(flow_);
}

bool Layout::DescribeState(std::string_view request, std::string* answer) {
  if (request == "datawindow.firstrowonpage") {
    *answer = std::to_string(RowsOnPage().first);
    return true;
  }
  if (request == "datawindow.lastrowonpage") {
    *answer = std::to_string(RowsOnPage().last);
    return true;
  }
  if (request == "datawindow.print.preview") {
    *answer = preview() ? "yes" : "no";
    return true;
  }
  // Other requests are left to the caller, with the answer untouched.
  return false;
}

}  // namespace rt::dw::layout
