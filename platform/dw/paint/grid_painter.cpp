/*
 * Turns a grid's layout into calls on a Painter. The free functions at the end check that there is
 * a definition, build a GridPainter for that one call and start Pages, Visible or Whole. These
 * begin a page, paint its background and describe in a SheetPlan where the bands go; Whole does
 * the last step through Nested, which a report object also uses on a page already begun. Sheet
 * then sends header, flow and footer through Band twice, with fills_ choosing between colours and
 * objects. Bands are placed in the grid's units, and X, Y and BoxOf turn these into pixels.
 */
#include "dw/paint/grid_painter.h"

#include <algorithm>
#include <cmath>

#include "core/names.h"
#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/layout/nup.h"
#include "dw/layout/paper.h"
#include "dw/layout/units.h"
#include "dw/paint/grid_colors.h"
#include "dw/paint/grid_paint.h"

namespace rt::dw::paint {

namespace {

using layout::Axis;
using layout::FlowItem;
using layout::ParseLength;

// "0" (or none) for a band's own objects, "1" background, "2" foreground.
std::string LayerOf(const Clause& o) {
  const std::string layer = o.Get("layer");
  return layer == "1" || layer == "2" ? layer : "0";
}

// These names are compared with the band property of the objects, such as header.1 for group level
// 1, and Band splits them at the dot to find the group.
std::string BandOf(const FlowItem& item) {
  switch (item.kind) {
    case FlowItem::kGroupHeader: return "header." + std::to_string(item.level);
    case FlowItem::kGroupTrailer: return "trailer." + std::to_string(item.level);
    case FlowItem::kSummary: return "summary";
    case FlowItem::kDetail: break;
  }
  return "detail";
}

// The row a band stands for: a group's first for its header, else the last.
int64_t RowOf(const FlowItem& item) {
  return item.kind == FlowItem::kGroupHeader || item.kind == FlowItem::kDetail ? item.first : item.last;
}

long Clamped(long long v) { return static_cast<long>(std::clamp<long long>(v, 0, 1 << 30)); }

constexpr Pen kNoPen{PenStyle::kNull, 1, 0};

// Pixels from an origin, kept where int arithmetic on them cannot overflow.
int Pixels(int origin, long length, int units, Axis axis) {
  const double px = origin + layout::ToPixels(length, units, axis);
  // The limit is 2 to the 29th either way, so the difference of two results, as BoxOf takes it,
  // fits an int as well.
  return static_cast<int>(std::clamp(std::round(px), -536870912.0, 536870912.0));
}

}  // namespace

GridPainter::GridPainter(Engine& engine, Painter& painter, int origin_x, int origin_y)
    : engine_(engine),
      painter_(painter),
      heights_(engine.layout().heights()),
      origin_x_(origin_x),
      origin_y_(origin_y),
      units_(layout::UnitsCode(engine.definition().datawindow.Get("units"))),
      display_(engine.data()) {}

int GridPainter::X(long length) const { return Pixels(origin_x_, length, units_, Axis::kX); }

int GridPainter::Y(long length) const { return Pixels(origin_y_, length, units_, Axis::kY); }

Box GridPainter::BoxOf(long x, long y, long width, long height) const {
  const int left = X(x), top = Y(y);
  return Box{left, top, X(x + std::max(0L, width)) - left, Y(y + std::max(0L, height)) - top};
}

// Each list is built once and points into the definition. An object on a page layer is listed only
// under 1 or 2, never under its band. Only a plain 0 hides an object here; an expression needs a
// row and is left to Object.
const std::vector<const Clause*>& GridPainter::ObjectsOf(const std::string& band) {
  auto it = objects_.find(band);
  if (it != objects_.end()) return it->second;
  std::vector<const Clause*> found;
  for (const Clause& o : engine_.definition().objects) {
    if (o.Get("visible") == "0") continue;
    const std::string layer = LayerOf(o);
    if (layer == "0" ? EqualsIgnoreCase(o.Get("band"), band) : layer == band) found.push_back(&o);
  }
  return objects_.emplace(band, std::move(found)).first->second;
}

// A missing property reads as empty text. If the value has a tab, its expression is evaluated for
// the row, and the answer "!" selects the plain part; a value that cannot be split is returned
// whole.
std::string GridPainter::Prop(const Clause& o, std::string_view name, int64_t row) {
  const Property* p = o.Find(name);
  if (!p) return "";
  if (p->value.find('\t') == std::string::npos) return p->value;
  std::string plain, expression;
  if (!SplitPropertyExpression(p->value, &plain, &expression)) return p->value;
  std::string v = engine_.EvaluateText(expression, row);
  return v == "!" ? plain : v;
}

namespace {

bool ShowsWithoutRow(const Clause& o) {
  return o.kind == "text" || o.kind == "line" || o.kind == "rectangle" || o.kind == "roundrectangle" ||
         o.kind == "ellipse" || o.kind == "bitmap" || o.kind == "groupbox";
}

}  // namespace

void GridPainter::Band(const std::string& band, int64_t row, int64_t first, int64_t last, long left, long top,
                       long width, long band_height) {
  if (band_height <= 0) return;
  const Box area = BoxOf(left, top, width, band_height);
  if (fills_) {
    std::string color;
    // A group band's colour is a property of the group's clause: for header.1 it is header.color
    // of group 1.
    const size_t dot = band.find('.');
    if (dot == std::string::npos) {
      if (const Clause* clause = engine_.definition().FindBand(band)) color = Prop(*clause, "color", row);
    } else if (const Group* g = engine_.definition().FindGroup(ParseLength(band.substr(dot + 1), 0, 1, 1000))) {
      color = Prop(g->clause, band.substr(0, dot) + ".color", row);
    }
    const std::optional<GridColor> fill = ParseColor(color);
    if (fill && !fill->transparent) painter_.Rectangle(area, kNoPen, Brush{Hatch::kSolid, fill->color});
    return;
  }
  painter_.PushClip(area);
  // In an n-up line each object can stand for a different row between first and last, so its row
  // is asked for one by one. An object that gets row 0 there is skipped, whatever its kind.
  const bool nup = band == "detail" && engine_.layout().flow().rows_per_line() > 1;
  for (const Clause* o : ObjectsOf(band)) {
    const int64_t shows = nup ? layout::ObjectRow(engine_.definition(), *o, first, last) : row;
    // Without a row (an empty grid's header) only what shows no data is drawn.
    if (shows == 0 && (nup || !ShowsWithoutRow(*o))) continue;
    Object(*o, shows, left, top);
  }
  painter_.PopClip();
}

long GridPainter::Flow(size_t from, size_t to, long left, long top, long bottom, long width) {
  const auto& items = engine_.layout().flow().items();
  to = std::min(to, items.size());
  // An item that starts above the bottom is drawn whole and left to the caller's clip. From top
  // 100 to bottom 300, heights of 150, 100 and 50 draw two items, at 100 and 250, and the answer
  // is 350.
  for (size_t i = from; i < to && top < bottom; ++i) {
    const FlowItem& item = items[i];
    Band(BandOf(item), RowOf(item), item.first, item.last, left, top, width, item.height);
    top = Clamped(static_cast<long long>(top) + item.height);
  }
  return top;
}

void GridPainter::Layer(const std::string& layer, int64_t row, long left, long top) {
  for (const Clause* o : ObjectsOf(layer)) Object(*o, row, left, top);
}

void GridPainter::Background(int width, int height) {
  const GridColor page = MapColor(engine_.definition().datawindow.Get("color"), 0xFFFFFF);
  if (page.transparent || page.color == 0xFFFFFF) return;
  painter_.Rectangle(Box{origin_x_, origin_y_, width, height}, kNoPen, Brush{Hatch::kSolid, page.color});
}

void GridPainter::Sheet(const SheetPlan& plan) {
  const long header = heights_.BandHeight("header", plan.top_row);
  const long footer = plan.footer_at < 0 ? 0 : heights_.BandHeight("footer", plan.top_row);
  const long body_top = plan.top + header;
  // A header taller than the page pushes the end of the body down with it, and a footer with a
  // fixed place is drawn from there, so the two never overlap.
  const long body_bottom = plan.footer_at < 0 ? plan.bottom : std::max(body_top, plan.footer_at);
  long end = body_top;
  // Band colours under the background layer, the bands' objects over it.
  for (bool fills : {true, false}) {
    // The first pass paints only band colours and the second only objects. In a single pass the
    // colours would cover the background layer, which has to lie between them.
    fills_ = fills;
    if (!fills) Layer("1", plan.first_row, plan.left, plan.top);
    Band("header", plan.first_row, plan.first_row, plan.first_row, plan.left, plan.top, plan.width, header);
    // Without this clip the last row, which may start above the bottom and end below it, would run
    // into the footer.
    painter_.PushClip(BoxOf(plan.left, body_top, plan.width, body_bottom - body_top));
    end = Flow(plan.from, plan.to, plan.left, body_top, body_bottom, plan.width);
    painter_.PopClip();
    if (plan.footer_at >= 0) {
      Band("footer", plan.last_row, plan.last_row, plan.last_row, plan.left, body_bottom, plan.width, footer);
    } else if (end < plan.bottom) {  // right below the flow
      Band("footer", plan.last_row, plan.last_row, plan.last_row, plan.left, end, plan.width,
           heights_.BandHeight("footer", plan.last_row));
    }
  }
  Layer("2", plan.first_row, plan.left, plan.top);
}

int GridPainter::Pages(int first, int last) {
  layout::Layout& lay = engine_.layout();
  const auto& pages = lay.pages().pages();
  const auto& items = lay.flow().items();
  const int count = static_cast<int>(pages.size());
  // A last page of 0 or beyond the end means the final page: with 5 pages, 2 and 0 draw pages 2 to
  // 5 and answer 4. If first is then above last, nothing is drawn.
  if (last <= 0 || last > count) last = count;
  first = std::max(first, 1);
  const layout::Paper paper = layout::PaperOf(engine_.definition());
  int drawn = 0;
  for (int n = first; n <= last; ++n) {
    const layout::PrintPage& page = pages[static_cast<size_t>(n - 1)];
    SheetPlan plan;
    plan.top_row = page.first_item < items.size() ? items[page.first_item].first : 0;
    plan.first_row = page.first_row ? page.first_row : plan.top_row;
    plan.last_row = page.last_row ? page.last_row : plan.first_row;
    plan.from = page.first_item;
    plan.to = page.end_item;
    plan.left = paper.left;
    plan.top = paper.top;
    plan.width = std::max(0L, paper.width - paper.left - paper.right);
    plan.footer_at = paper.top + paper.printable_height() - heights_.BandHeight("footer", plan.top_row);
    const int width_px = X(paper.width) - origin_x_, height_px = Y(paper.height) - origin_y_;
    painter_.BeginPage(width_px, height_px);
    Background(width_px, height_px);
    Sheet(plan);
    ++drawn;
  }
  return drawn;
}

void GridPainter::Visible() {
  layout::Layout& lay = engine_.layout();
  // In preview TopItem counts pages from 0, while Pages counts them from 1.
  if (lay.preview()) {
    const int page = static_cast<int>(lay.TopItem()) + 1;
    Pages(page, page);
    return;
  }
  int view_width = 0, view_height = 0;
  if (!engine_.ViewSize(&view_width, &view_height)) return;
  const int width_px = static_cast<int>(std::lround(layout::ToPixels(view_width, 0, Axis::kX)));
  const int height_px = static_cast<int>(std::lround(layout::ToPixels(view_height, 0, Axis::kY)));
  const long height = layout::Convert(view_height, 0, units_, Axis::kY);
  const auto& items = lay.flow().items();
  const layout::Viewport::Rows rows = lay.RowsOnPage();
  SheetPlan plan;
  plan.from = lay.TopItem();
  plan.to = items.size();
  plan.top_row = plan.from < items.size() ? items[plan.from].first : 0;
  plan.first_row = rows.first;
  plan.last_row = rows.last;
  plan.width = layout::Convert(view_width, 0, units_, Axis::kX);
  const long header = heights_.BandHeight("header", plan.top_row);
  const long footer = heights_.BandHeight("footer", plan.top_row);
  // The body keeps at least one unit. With a height of 2000, a header of 400 and a footer of 300
  // the footer starts at 1700; in a view only 600 high it starts at 401.
  plan.footer_at = header + std::max(1L, height - header - footer);
  painter_.BeginPage(width_px, height_px);
  Background(width_px, height_px);
  Sheet(plan);
}

void GridPainter::WholeSize(int* width, int* height) {
  long right = 1;
  for (const Clause& o : engine_.definition().objects) {
    if (o.Get("visible") == "0") continue;
    if (o.kind == "line") {
      right = std::max({right, static_cast<long>(ParseLength(o.Get("x1"), 0)),
                        static_cast<long>(ParseLength(o.Get("x2"), 0)) + 1});
    } else {
      right = std::max(right, static_cast<long>(ParseLength(o.Get("x"), 0)) + ParseLength(o.Get("width"), 0));
    }
  }
  const int64_t rows = engine_.RowCount();
  // These are the rows that Nested passes on for header and footer, so the size matches what is
  // drawn. The sum is kept in 64 bits and limited before it becomes pixels.
  long long bottom = heights_.BandHeight("header", rows > 0 ? 1 : 0) + heights_.BandHeight("footer", rows);
  for (const FlowItem& item : engine_.layout().flow().items()) bottom += item.height;
  *width = X(right) - origin_x_;
  *height = std::max(1, Y(Clamped(bottom)) - origin_y_);
}

void GridPainter::Whole() {
  int width_px = 0, height_px = 0;
  WholeSize(&width_px, &height_px);
  painter_.BeginPage(width_px, height_px);
  Background(width_px, height_px);
  Nested(height_px);
}

void GridPainter::Nested(int height) {
  const int64_t rows = engine_.RowCount();
  SheetPlan plan;
  // The plan's from and footer_at keep their defaults, so the flow begins at the first item and
  // the footer follows the last one if there is room.
  plan.to = engine_.layout().flow().items().size();
  plan.top_row = plan.first_row = rows > 0 ? 1 : 0;
  plan.last_row = rows;
  // Bands as wide as any page; the caller's clip cuts them.
  plan.width = layout::Convert(1 << 15, 1, units_, Axis::kX);
  plan.bottom = layout::Convert(height, 1, units_, Axis::kY);
  Sheet(plan);
}

// --- entry points ---

int PaintPages(Engine& engine, Painter& painter, int first, int last) {
  if (!engine.has_definition()) return 0;
  // The painter lasts for this call only, so its object lists and pictures are built anew each
  // time and a definition changed between calls is picked up.
  return GridPainter(engine, painter).Pages(first, last);
}

void PaintVisible(Engine& engine, Painter& painter) {
  if (engine.has_definition()) GridPainter(engine, painter).Visible();
}

void PaintWhole(Engine& engine, Painter& painter) {
  if (engine.has_definition()) GridPainter(engine, painter).Whole();
}

}  // namespace rt::dw::paint
