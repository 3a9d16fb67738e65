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

}  // namespace

GridPainter::GridPainter(Engine& engine, Painter& painter, int origin_x, int origin_y)
    : engine_(engine),
      painter_(painter),
      heights_(engine.layout().heights()),
      origin_x_(origin_x),
      origin_y_(origin_y),
      units_(layout::UnitsCode(engine.definition().datawindow.Get("units"))) {}

int GridPainter::X(long length) const {
  return origin_x_ + static_cast<int>(std::lround(layout::ToPixels(length, units_, Axis::kX)));
}

int GridPainter::Y(long length) const {
  return origin_y_ + static_cast<int>(std::lround(layout::ToPixels(length, units_, Axis::kY)));
}

Box GridPainter::BoxOf(long x, long y, long width, long height) const {
  const int left = X(x), top = Y(y);
  return Box{left, top, X(x + std::max(0L, width)) - left, Y(y + std::max(0L, height)) - top};
}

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

std::string GridPainter::Prop(const Clause& o, std::string_view name, int64_t row) {
  const Property* p = o.Find(name);
  if (!p) return "";
  if (p->value.find('\t') == std::string::npos) return p->value;
  std::string plain, expression;
  if (!SplitPropertyExpression(p->value, &plain, &expression)) return p->value;
  std::string v = engine_.EvaluateText(expression, row);
  return v == "!" ? plain : v;
}

void GridPainter::Band(const std::string& band, int64_t row, int64_t first, int64_t last, long left, long top,
                       long width, long band_height) {
  std::string color;
  const size_t dot = band.find('.');
  if (dot == std::string::npos) {
    const Clause* clause = engine_.definition().FindBand(band);
    if (clause) color = Prop(*clause, "color", row);
  } else if (const Group* g = engine_.definition().FindGroup(ParseLength(band.substr(dot + 1), 0, 1, 1000))) {
    color = Prop(g->clause, band.substr(0, dot) + ".color", row);
  }
  if (band_height <= 0) return;
  const Box area = BoxOf(left, top, width, band_height);
  const std::optional<GridColor> fill = ParseColor(color);
  if (fill && !fill->transparent) painter_.Rectangle(area, Pen{PenStyle::kNull, 1, 0}, Brush{Hatch::kSolid, fill->color});
  painter_.PushClip(area);
  const bool nup = band == "detail" && engine_.layout().flow().rows_per_line() > 1;
  for (const Clause* o : ObjectsOf(band)) {
    const int64_t shows = nup ? layout::ObjectRow(engine_.definition(), *o, first, last) : row;
    if (shows == 0) continue;
    Object(*o, shows, left, top);
  }
  painter_.PopClip();
}

long GridPainter::Flow(size_t from, size_t to, long left, long top, long bottom, long width) {
  const auto& items = engine_.layout().flow().items();
  to = std::min(to, items.size());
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
  painter_.Rectangle(Box{origin_x_, origin_y_, width, height}, Pen{PenStyle::kNull, 1, 0},
                     Brush{Hatch::kSolid, page.color});
}

int GridPainter::Pages(int first, int last) {
  layout::Layout& lay = engine_.layout();
  const auto& pages = lay.pages().pages();
  const auto& items = lay.flow().items();
  const int count = static_cast<int>(pages.size());
  if (last <= 0 || last > count) last = count;
  first = std::max(first, 1);
  const layout::Paper paper = layout::PaperOf(engine_.definition());
  const long printable = paper.printable_height();
  const long width = std::max(0L, paper.width - paper.left - paper.right);
  int drawn = 0;
  for (int n = first; n <= last; ++n) {
    const layout::PrintPage& page = pages[static_cast<size_t>(n - 1)];
    const int64_t top_row = page.first_item < items.size() ? items[page.first_item].first : 0;
    const int64_t first_row = page.first_row ? page.first_row : top_row;
    const int64_t last_row = page.last_row ? page.last_row : first_row;
    painter_.BeginPage(X(paper.width) - origin_x_, Y(paper.height) - origin_y_);
    Background(X(paper.width) - origin_x_, Y(paper.height) - origin_y_);
    Layer("1", first_row, paper.left, paper.top);
    const long header = heights_.BandHeight("header", top_row);
    const long footer = heights_.BandHeight("footer", top_row);
    Band("header", first_row, first_row, first_row, paper.left, paper.top, width, header);
    const long body_top = paper.top + header;
    const long body_bottom = paper.top + std::max(header, printable - footer);
    painter_.PushClip(BoxOf(paper.left, body_top, width, body_bottom - body_top));
    Flow(page.first_item, page.end_item, paper.left, body_top, body_bottom, width);
    painter_.PopClip();
    Band("footer", last_row, last_row, last_row, paper.left, body_bottom, width, footer);
    Layer("2", first_row, paper.left, paper.top);
    ++drawn;
  }
  return drawn;
}

void GridPainter::Visible() {
  layout::Layout& lay = engine_.layout();
  if (lay.preview()) {
    const size_t page = lay.TopItem();
    Pages(static_cast<int>(page) + 1, static_cast<int>(page) + 1);
    return;
  }
  int view_width = 0, view_height = 0;
  if (!engine_.ViewSize(&view_width, &view_height)) return;
  const int width_px = static_cast<int>(std::lround(layout::ToPixels(view_width, 0, Axis::kX)));
  const int height_px = static_cast<int>(std::lround(layout::ToPixels(view_height, 0, Axis::kY)));
  const long width = layout::Convert(view_width, 0, units_, Axis::kX);
  const long height = layout::Convert(view_height, 0, units_, Axis::kY);
  const auto& items = lay.flow().items();
  const size_t top_item = lay.TopItem();
  const layout::Viewport::Rows rows = lay.RowsOnPage();
  const int64_t top_row = top_item < items.size() ? items[top_item].first : 0;
  painter_.BeginPage(width_px, height_px);
  Background(width_px, height_px);
  Layer("1", rows.first, 0, 0);
  const long header = heights_.BandHeight("header", top_row);
  const long footer = heights_.BandHeight("footer", top_row);
  const long body = std::max(1L, height - header - footer);
  Band("header", rows.first, rows.first, rows.first, 0, 0, width, header);
  painter_.PushClip(BoxOf(0, header, width, body));
  Flow(top_item, items.size(), 0, header, header + body, width);
  painter_.PopClip();
  Band("footer", rows.last, rows.last, rows.last, 0, header + body, width, footer);
  Layer("2", rows.first, 0, 0);
}

void GridPainter::WholeSize(int* width, int* height) {
  long right = 1;
  for (const Clause& o : engine_.definition().objects) {
    if (o.Get("visible") == "0") continue;
    if (o.kind == "line") {
      right = std::max({right, static_cast<long>(ParseLength(o.Get("x1"), 0)), static_cast<long>(ParseLength(o.Get("x2"), 0)) + 1});
    } else {
      right = std::max(right, static_cast<long>(ParseLength(o.Get("x"), 0)) + ParseLength(o.Get("width"), 0));
    }
  }
  long long bottom = heights_.BandHeight("header", 1) + heights_.BandHeight("footer", engine_.RowCount());
  for (const FlowItem& item : engine_.layout().flow().items()) bottom += item.height;
  *width = X(right) - origin_x_;
  *height = std::max(1, Y(Clamped(bottom)) - origin_y_);
}

void GridPainter::Whole() {
  int width_px = 0, height_px = 0;
  WholeSize(&width_px, &height_px);
  painter_.BeginPage(width_px, height_px);
  Background(width_px, height_px);
  const int64_t rows = engine_.RowCount();
  Layer("1", rows > 0 ? 1 : 0, 0, 0);
  Nested(height_px);
  Layer("2", rows > 0 ? 1 : 0, 0, 0);
}

void GridPainter::Nested(int height) {
  const int64_t rows = engine_.RowCount();
  // Bands as wide as any page; the caller's clip cuts them.
  const long width = layout::Convert(1 << 15, 1, units_, Axis::kX);
  const long bottom = layout::Convert(height, 1, units_, Axis::kY);
  const int64_t first = rows > 0 ? 1 : 0;
  const long header = heights_.BandHeight("header", first);
  Band("header", first, first, first, 0, 0, width, header);
  const long end = Flow(0, engine_.layout().flow().items().size(), 0, header, bottom, width);
  if (end < bottom) Band("footer", rows, rows, rows, 0, end, width, heights_.BandHeight("footer", rows));
}

// --- entry points ---

int PaintPages(Engine& engine, Painter& painter, int first, int last) {
  if (!engine.has_definition()) return 0;
  return GridPainter(engine, painter).Pages(first, last);
}

void PaintVisible(Engine& engine, Painter& painter) {
  if (engine.has_definition()) GridPainter(engine, painter).Visible();
}

void PaintWhole(Engine& engine, Painter& painter) {
  if (engine.has_definition()) GridPainter(engine, painter).Whole();
}

}  // namespace rt::dw::paint
