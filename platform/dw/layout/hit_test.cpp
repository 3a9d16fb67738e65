// What lies under a point of the visible grid (or of the page shown in
// print preview): header on top, the body's flow from the top item, the
// footer below the body. An object covers [x, x + width) and
// [y, y + height) of its band (its measured height when it sizes itself);
// of overlapping objects the one drawn last wins. The row of a band is the
// first row shown for the header, the last for the footer, the group's
// first row for a group header, its last for a trailer, the last row for
// the summary, and the row an object shows in an n-up detail line.
// Objects of the background (layer=1) and foreground (layer=2) layers stand
// on the shown area itself, their x and y from its top left: a foreground
// object lies over every band's objects, a background one under them.
#include <algorithm>

#include "core/names.h"
#include "dw/data/grid_data.h"
#include "dw/layout/layout.h"
#include "dw/layout/nup.h"
#include "dw/layout/paper.h"

namespace rt::dw::layout {

namespace {

// "0" (or none) for a band's own objects, "1" background, "2" foreground.
std::string LayerOf(const Clause& o) {
  const std::string layer = o.Get("layer");
  return layer == "1" || layer == "2" ? layer : "0";
}

// Of the objects of `layer`, the named one drawn last that covers x, y
// (relative to its band, or to the shown area for the two page layers);
// for a band's layer only the objects of `band`.
const Clause* ObjectUnder(GridData& data, MeasuredHeights& heights, std::string_view layer, std::string_view band,
                       int64_t row, long x, long y) {
  const Clause* found = nullptr;
  for (const Clause& o : data.definition().objects) {
    if (o.name().empty() || o.Get("visible") == "0" || LayerOf(o) != layer) continue;
    if (layer == "0" && !EqualsIgnoreCase(o.Get("band"), band)) continue;
    long left = 0, top = 0, right = 0, bottom = 0;
    if (o.kind == "line") {
      const long x1 = ParseLength(o.Get("x1"), 0), x2 = ParseLength(o.Get("x2"), 0);
      const long y1 = ParseLength(o.Get("y1"), 0), y2 = ParseLength(o.Get("y2"), 0);
      left = std::min(x1, x2);
      right = std::max(x1, x2) + 1;
      top = std::min(y1, y2);
      bottom = std::max(y1, y2) + 1;
    } else {
      left = ParseLength(o.Get("x"), 0);
      top = ParseLength(o.Get("y"), 0);
      right = left + ParseLength(o.Get("width"), 0);
      bottom = top + heights.ObjectHeight(o, row);
    }
    if (x >= left && x < right && y >= top && y < bottom) found = &o;
  }
  return found;
}

}  // namespace

Hit Layout::HitTest(long x, long y) {
  Refresh();
  Hit hit;
  if (x < 0 || y < 0) return hit;
  const auto& items = flow_.items();
  size_t from = 0, to = items.size();
  long body = 0;
  if (preview()) {
    const PrintPages& cut = pages();
    if (cut.count() == 0) return hit;
    preview_page_ = std::min(preview_page_, cut.count() - 1);
    from = cut.pages()[preview_page_].first_item;
    to = cut.pages()[preview_page_].end_item;
    const long printable = PaperOf(data_.definition()).printable_height();
    body = std::max(1L, printable - HeaderFooter(from < items.size() ? items[from].first : 0));
  } else if (Shown(&body)) {
    from = view_.top(flow_);
  } else {
    return hit;
  }
  const Viewport::Rows rows = RowsOnPage();
  const int64_t first = from < items.size() ? items[from].first : 0;
  const long header = heights_.BandHeight("header", first);
  const long footer = heights_.BandHeight("footer", first);
  const auto answer = [&](std::string band, int64_t row, long band_y) {
    hit.band = std::move(band);
    hit.row = row;
    const Clause* o = ObjectUnder(data_, heights_, "2", "", row, x, y);
    if (!o) o = ObjectUnder(data_, heights_, "0", hit.band, row, x, y - band_y);
    if (!o) o = ObjectUnder(data_, heights_, "1", "", row, x, y);
    if (o) hit.object = o->name();
    return hit;
  };
  if (y < header) return answer("header", rows.first, 0);
  if (y >= header + body) {
    if (y < header + body + footer) return answer("footer", rows.last, header + body);
    return hit;
  }
  long top = header;
  for (size_t i = from; i < to && top < header + body; ++i) {
    const FlowItem& item = items[i];
    if (y < top + item.height) {
      switch (item.kind) {
        case FlowItem::kGroupHeader: return answer("header." + std::to_string(item.level), item.first, top);
        case FlowItem::kGroupTrailer: return answer("trailer." + std::to_string(item.level), item.last, top);
        case FlowItem::kSummary: return answer("summary", item.last, top);
        case FlowItem::kDetail: break;
      }
      // An n-up line: each object stands for its own row.
      answer("detail", item.first, top);
      if (!hit.object.empty() && flow_.rows_per_line() > 1) {
        const Clause* o = data_.definition().FindObject(hit.object);
        hit.row = o ? ObjectRow(data_.definition(), *o, item.first, item.last) : 0;
        if (hit.row == 0) {  // a copy past the line's last row shows nothing
          hit.object.clear();
          hit.row = item.first;
        }
      }
      return hit;
    }
    top += item.height;
  }
  return hit;
}

}  // namespace rt::dw::layout
