// Draws a grid through a Painter, as grid_paint.h describes. The grid's
// lengths (in its units) become pixels from the painter's origin; bands
// are clipped to themselves, and the objects of a band are drawn in
// definition order, each for the row it shows (in an n-up line the row of
// its copy). Property values written as "default<TAB>expression" are
// evaluated for that row; an expression that fails gives the default.
// In print preview the visible area is the page shown, at the paper's size.
// Selected rows are drawn as any others.
//
// The engine and the painter must outlive the GridPainter; the engine's
// definition must not change while it draws.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dw/data/display_text.h"
#include "dw/paint/painter.h"
#include "dw/syntax/definition.h"

namespace rt::dw {
class Engine;
namespace layout {
class MeasuredHeights;
}
}  // namespace rt::dw

namespace rt::dw::paint {

class GridPainter {
 public:
  GridPainter(Engine& engine, Painter& painter, int origin_x = 0, int origin_y = 0);

  // See PaintPages, PaintVisible and PaintWhole.
  int Pages(int first, int last);
  void Visible();
  void Whole();
  // Header, flow and footer from the origin on the current page, down to
  // `height` pixels below it: what a report object shows.
  void Nested(int height);

  // The whole report's size in pixels.
  void WholeSize(int* width, int* height);

 private:
  // The band's objects, or the page layer's ("1" background, "2" foreground).
  const std::vector<const Clause*>& ObjectsOf(const std::string& band);
  // Lengths of the grid as pixels from the origin.
  int X(long length) const;
  int Y(long length) const;
  Box BoxOf(long x, long y, long width, long height) const;

  // A band with its top left at (left, top) for `row` (the line
  // [first, last] for the detail band), `width` by `height`.
  void Band(const std::string& band, int64_t row, int64_t first, int64_t last, long left, long top, long width,
            long height);
  // Flow items [from, to) from `top` while they start above `bottom`;
  // answers the top below the last one drawn.
  long Flow(size_t from, size_t to, long left, long top, long bottom, long width);
  void Layer(const std::string& layer, int64_t row, long left, long top);
  void Background(int width, int height);
  // Where a page's bands go, in the grid's units.
  struct SheetPlan {
    size_t from = 0, to = 0;  // flow items
    int64_t top_row = 0;      // the first item's row: header and footer heights
    int64_t first_row = 0;    // the rows header, layers and footer stand for
    int64_t last_row = 0;
    long left = 0, top = 0, width = 0;
    long footer_at = -1;  // the footer's top; -1: right below the flow
    long bottom = 0;      // with footer_at -1: where drawing stops
  };
  // Band colours, the background layer, the bands' objects, the
  // foreground layer.
  void Sheet(const SheetPlan& plan);

  // One object of a band whose top left is (left, top).
  void Object(const Clause& o, int64_t row, long left, long top);
  void TextObject(const Clause& o, int64_t row, const Box& box, const std::string& text);
  void ColumnObject(const Clause& o, int64_t row, const Box& box);
  void CheckBox(const Clause& o, int64_t row, const Box& box, const std::string& data);
  void RadioButtons(const Clause& o, int64_t row, const Box& box, int column, const std::string& data);
  void Shape(const Clause& o, int64_t row, const Box& box);
  void LineObject(const Clause& o, int64_t row, long left, long top);
  void Bitmap(const Clause& o, int64_t row, const Box& box);
  void Report(const Clause& o, int64_t row, const Box& box);
  void GroupBox(const Clause& o, int64_t row, const Box& box);
  void Button(const Clause& o, int64_t row, const Box& box);
  void Border(const Clause& o, int64_t row, const Box& box);

  // A property's value for a row: its expression's when it has one.
  std::string Prop(const Clause& o, std::string_view name, int64_t row);
  TextStyle StyleOf(const Clause& o, int64_t row);
  Pen PenOf(const Clause& o, int64_t row);
  Brush BrushOf(const Clause& o, int64_t row);
  // The text a column shows for its value: code table, edit mask or display format.
  std::string ColumnText(const Clause& o, int64_t row, int column);

  Engine& engine_;
  Painter& painter_;
  layout::MeasuredHeights& heights_;
  int origin_x_, origin_y_;
  int units_;
  bool fills_ = false;  // Band draws band colours, not objects
  std::map<std::string, std::vector<const Clause*>> objects_;
  DisplayText display_;
  std::map<std::string, Picture> pictures_;
};

}  // namespace rt::dw::paint
