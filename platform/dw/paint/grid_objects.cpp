// The objects of a band, each drawn as the grid shows it.
#include <algorithm>
#include <cmath>

#include "core/convert.h"
#include "core/names.h"
#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/layout/measured_heights.h"
#include "dw/layout/units.h"
#include "dw/paint/grid_colors.h"
#include "dw/paint/grid_painter.h"
#include "dw/syntax/properties.h"
#include "ui/text_metrics.h"
#include "ui/text_renderer.h"
#include "win32/bitmap_file.h"
#include "win32/gdi_objects.h"
#include "win32/path_map.h"
#include "win32/regular_file.h"

namespace rt::dw::paint {

namespace {

using layout::Axis;
using layout::IsYes;
using layout::ParseLength;

constexpr int kFar = 1 << 20;  // coordinates beyond this are taken as 0
constexpr Pen kNoPen{PenStyle::kNull, 1, 0};
constexpr Pen kBlackPen{PenStyle::kSolid, 1, 0};

Brush Solid(Color c) { return Brush{Hatch::kSolid, c}; }

long Coordinate(const std::string& text) { return ParseLength(text, 0, -kFar, kFar); }

}  // namespace

// Works out the object's pixel box, passes it to the method for its kind and then adds the border.
// ObjectsOf has already dropped objects whose visible is a plain 0, so the test here settles those
// with an expression, row by row.
void GridPainter::Object(const Clause& o, int64_t row, long left, long top) {
  if (Prop(o, "visible", row) == "0") return;
  // Lines go first because they have end points instead of a box; a horizontal or vertical one
  // would fail the empty-box test below.
  if (o.kind == "line") {
    LineObject(o, row, left, top);
    return;
  }
  const long x = left + Coordinate(Prop(o, "x", row));
  const long y = top + Coordinate(Prop(o, "y", row));
  const Box box = BoxOf(x, y, ParseLength(Prop(o, "width", row), 0), heights_.ObjectHeight(o, row));
  // This also drops objects that round to no pixels. The methods below rely on at least one pixel
  // each way, as where GroupBox takes 1 from the height.
  if (box.width <= 0 || box.height <= 0) return;
  if (o.kind == "text") {
    TextObject(o, row, box, heights_.ObjectText(o, row));
  } else if (o.kind == "column") {
    ColumnObject(o, row, box);
  } else if (o.kind == "compute") {
    const std::string name = o.name();
    // A named field is read from the engine by its name; one without a name has its expression
    // evaluated here. A null becomes empty text, and the border is still drawn.
    const Any v = name.empty() ? Any(String(engine_.EvaluateText(Prop(o, "expression", row), row)))
                               : engine_.GetItem(row, name);
    TextObject(o, row, box, v.IsNull() ? std::string() : ToString(v, String(Prop(o, "format", row))).str());
  } else if (o.kind == "rectangle" || o.kind == "roundrectangle" || o.kind == "ellipse") {
    // Shapes, group boxes and buttons return here without a border; the kinds that fall through
    // get one even if their bitmap or nested report had nothing to show.
    Shape(o, row, box);
    return;
  } else if (o.kind == "bitmap") {
    Bitmap(o, row, box);
  } else if (o.kind == "report") {
    Report(o, row, box);
  } else if (o.kind == "groupbox") {
    GroupBox(o, row, box);
    return;
  } else if (o.kind == "button") {
    Button(o, row, box);
    return;
  } else {
    return;  // graphs and OLE objects are not drawn
  }
  Border(o, row, box);
}

TextStyle GridPainter::StyleOf(const Clause& o, int64_t row) {
  TextStyle s;
  s.look.font = heights_.FontOf(o);
  s.look.underline = Prop(o, "font.underline", row) == "1";
  s.look.strikeout = Prop(o, "font.strikethrough", row) == "1";
  s.look.color = MapColor(Prop(o, "color", row), 0).color;
  const std::string align = Prop(o, "alignment", row);
  s.align = align == "1" ? ui::TextAlign::kRight : align == "2" ? ui::TextAlign::kCenter : ui::TextAlign::kLeft;
  s.wrap = IsYes(o.Get("height.autosize"));
  // The background is filled only when the mode is exactly 0; a missing mode reads as empty text
  // and leaves what lies beneath visible.
  if (Prop(o, "background.mode", row) == "0") {
    const GridColor back = MapColor(Prop(o, "background.color", row), 0xFFFFFF);
    s.opaque = !back.transparent;
    s.background = back.color;
  }
  return s;
}

Pen GridPainter::PenOf(const Clause& o, int64_t row) {
  Pen pen;
  pen.style = static_cast<PenStyle>(ParseLength(Prop(o, "pen.style", row), 0, 0, 5));
  const long width = ParseLength(Prop(o, "pen.width", row), 1, 0, 10000);
  // A width that rounds to no pixels still gives a one-pixel pen; only the null style or a
  // transparent colour hides the outline.
  pen.width = std::max(1, static_cast<int>(std::lround(layout::ToPixels(width, units_, Axis::kX))));
  const GridColor color = MapColor(Prop(o, "pen.color", row), 0);
  pen.color = color.color;
  if (color.transparent) pen.style = PenStyle::kNull;
  return pen;
}

Brush GridPainter::BrushOf(const Clause& o, int64_t row) {
  Brush brush;
  brush.hatch = static_cast<Hatch>(ParseLength(Prop(o, "brush.hatch", row), 6, 0, 7));
  const GridColor color = MapColor(Prop(o, "brush.color", row), 0xFFFFFF);
  brush.color = color.color;
  if (color.transparent) brush.hatch = Hatch::kTransparent;
  const GridColor back = MapColor(Prop(o, "background.color", row), 0xFFFFFF);
  brush.background = back.color;
  // The gaps of a hatch are filled only when the mode is 0 and the colour behind is not
  // transparent.
  brush.transparent_background = back.transparent || Prop(o, "background.mode", row) != "0";
  return brush;
}

void GridPainter::TextObject(const Clause& o, int64_t row, const Box& box, const std::string& text) {
  painter_.Text(box, text, StyleOf(o, row));
}

std::string GridPainter::ColumnText(const Clause& o, int64_t row, int column) {
  const bool mask = EditStyleOf(o) == "editmask";
  return display_.Text(row, column, Prop(o, mask ? "editmask.mask" : "format", row));
}

void GridPainter::ColumnObject(const Clause& o, int64_t row, const Box& box) {
  // The id is used when it lies between 1 and ColumnCount; otherwise the column is looked up by
  // the object's name. If that gives 0 as well, no content is drawn, though Object still adds the
  // border.
  int column = ParseLength(o.Get("id"), 0, 1, 1 << 20);
  if (column == 0 || column > engine_.ColumnCount()) column = engine_.ColumnNumber(o.name());
  if (column == 0) return;
  const std::string style = EditStyleOf(o);
  if (style == "checkbox" || style == "radiobuttons") {
    // Both styles compare the column's data, not its display text, so the value is converted
    // without a format. A null becomes an empty string and matches an on value or code table entry
    // that is empty too.
    const Any v = engine_.GetItem(row, column);
    const std::string data = v.IsNull() ? std::string() : ToString(v).str();
    if (style == "checkbox") {
      CheckBox(o, row, box, data);
    } else {
      RadioButtons(o, row, box, column, data);
    }
    return;
  }
  TextObject(o, row, box, ColumnText(o, row, column));
}

void GridPainter::CheckBox(const Clause& o, int64_t row, const Box& box, const std::string& data) {
  TextStyle style = StyleOf(o, row);
  // The whole box is filled once here and opaque is then switched off, so the label does not fill
  // its own part again.
  if (style.opaque) painter_.Rectangle(box, kNoPen, Solid(style.background));
  style.opaque = false;
  style.vcenter = true;
  style.wrap = false;
  // The square is at most 13 pixels and shrinks with the box. In a box at (10, 5) of 100 by 20 it
  // lands at (10, 8) and the label starts at 27, 83 wide; with the text on the left the square
  // moves to x 97 and the label to 10.
  const int side = std::min({13, box.height, box.width});
  const bool text_left = IsYes(Prop(o, "checkbox.lefttext", row));
  const Box square{text_left ? box.x + box.width - side : box.x, box.y + (box.height - side) / 2, side, side};
  painter_.Rectangle(square, kBlackPen, Solid(0xFFFFFF));
  // The tick is two strokes: for a side of 13 they run from (3, 6) to (5, 9) and on to (10, 3),
  // counted from the square's corner. Below 5 pixels no tick is drawn, even when the value is on.
  if (data == Prop(o, "checkbox.on", row) && side >= 5) {
    const Pen mark{PenStyle::kSolid, side >= 9 ? 2 : 1, style.look.color};
    const int x = square.x, y = square.y, s = side;
    painter_.Line(x + 3, y + s / 2, x + s / 2 - 1, y + s - 4, mark);
    painter_.Line(x + s / 2 - 1, y + s - 4, x + s - 3, y + 3, mark);
  }
  const std::string text = Prop(o, "checkbox.text", row);
  const int gap = side + 4;
  const Box label{text_left ? box.x : box.x + gap, box.y, std::max(0, box.width - gap), box.height};
  painter_.Text(label, text, style);
}

void GridPainter::RadioButtons(const Clause& o, int64_t row, const Box& box, int column, const std::string& data) {
  TextStyle style = StyleOf(o, row);
  if (style.opaque) painter_.Rectangle(box, kNoPen, Solid(style.background));
  style.opaque = false;
  style.vcenter = true;
  style.wrap = false;
  const int columns = ParseLength(Prop(o, "radiobuttons.columns", row), 1, 1, 100);
  const int line = std::max(1, ui::LineHeight(style.look.font));
  const int item_width = box.width / columns;
  // The circle must fit both the text line and its column. A tiny font, or a box with fewer pixels
  // than columns, leaves no room, and no entry is drawn.
  const int side = std::min({12, line - 2, item_width});
  if (side <= 0) return;
  const auto& entries = display_.Values(column);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int x = box.x + static_cast<int>(i % static_cast<size_t>(columns)) * item_width;
    // Entries fill line after line: with two columns, entry 3, counted from 0, goes to the second
    // column of the second line. An entry that starts inside the box is drawn even if its line
    // runs past the bottom.
    const int64_t y64 = box.y + static_cast<int64_t>(i / static_cast<size_t>(columns)) * line;
    if (y64 >= box.y + box.height) break;
    const int y = static_cast<int>(y64);
    const Box circle{x, y + (line - side) / 2, side, side};
    painter_.Ellipse(circle, kBlackPen, Solid(0xFFFFFF));
    // Each entry with equal data is marked, so duplicate codes show several dots. A 12-pixel
    // circle has an inset of 4 and a dot 4 pixels across.
    if (entries[i].second == data && side >= 6) {
      const int inset = side / 3;
      painter_.Ellipse(Box{circle.x + inset, circle.y + inset, side - 2 * inset, side - 2 * inset}, kNoPen,
                       Solid(style.look.color));
    }
    painter_.Text(Box{x + side + 4, y, std::max(0, item_width - side - 4), line}, entries[i].first, style);
  }
}

void GridPainter::Shape(const Clause& o, int64_t row, const Box& box) {
  const Pen pen = PenOf(o, row);
  const Brush brush = BrushOf(o, row);
  if (o.kind == "rectangle") {
    painter_.Rectangle(box, pen, brush);
  } else if (o.kind == "ellipse") {
    painter_.Ellipse(box, pen, brush);
  } else {
    const long w = ParseLength(Prop(o, "ellipsewidth", row), 0, 0, kFar);
    const long h = ParseLength(Prop(o, "ellipseheight", row), 0, 0, kFar);
    painter_.RoundRectangle(box, static_cast<int>(std::lround(layout::ToPixels(w, units_, Axis::kX))),
                            static_cast<int>(std::lround(layout::ToPixels(h, units_, Axis::kY))), pen, brush);
  }
}

void GridPainter::LineObject(const Clause& o, int64_t row, long left, long top) {
  const Pen pen = PenOf(o, row);
  painter_.Line(X(left + Coordinate(Prop(o, "x1", row))), Y(top + Coordinate(Prop(o, "y1", row))),
                X(left + Coordinate(Prop(o, "x2", row))), Y(top + Coordinate(Prop(o, "y2", row))), pen);
}

void GridPainter::Bitmap(const Clause& o, int64_t row, const Box& box) {
  const std::string name = Prop(o, "filename", row);
  if (name.empty()) return;
  // Pictures are kept by file name for the life of this painter, so a bitmap repeated in many rows
  // is decoded once. A file that cannot be found, read or decoded is kept as well, with width 0,
  // so it is not tried again and the last test skips it.
  auto it = pictures_.find(name);
  if (it == pictures_.end()) {
    Picture picture;
    const std::optional<std::filesystem::path> host = PathMap::Get().ToHost(name);
    const std::optional<std::string> bytes = host ? ReadWholeFile(*host) : std::nullopt;
    if (std::optional<win32::DecodedImage> image = bytes ? win32::DecodeBmp(*bytes) : std::nullopt) {
      picture.width = image->width;
      picture.height = image->height;
      picture.pixels = std::move(image->pixels);
    }
    it = pictures_.emplace(name, std::move(picture)).first;
  }
  if (it->second.width > 0) painter_.Image(box, it->second);
}

void GridPainter::Report(const Clause& o, int64_t row, const Box& box) {
  const std::string name = o.name();
  Engine* nested = name.empty() ? nullptr : engine_.NestedReport(name, row);
  if (!nested || !nested->has_definition()) return;
  painter_.PushClip(box);
  // The inner painter uses the same page with the box's corner as its origin, and takes units and
  // objects from the nested definition. Whole would not do here, since it begins a new page. The
  // clip is needed because Nested makes its bands far wider than the box.
  GridPainter(*nested, painter_, box.x, box.y).Nested(box.height);
  painter_.PopClip();
}

void GridPainter::GroupBox(const Clause& o, int64_t row, const Box& box) {
  TextStyle style = StyleOf(o, row);
  style.wrap = false;
  style.opaque = false;
  const std::string text = Prop(o, "text", row);
  const int line = ui::LineHeight(style.look.font);
  // The top edge runs through the middle of the title: with a line height of 16 and a box at y 10
  // it lies at 18. The limit keeps it inside a very low box.
  const int top = box.y + std::min(line / 2, box.height - 1), right = box.x + box.width - 1,
            bottom = box.y + box.height - 1;
  const Pen frame{PenStyle::kSolid, 1, win32::GetSysColor(16)};
  const int label = text.empty() ? 0 : std::min(ui::DrawnWidth(text, style.look.font), std::max(0, box.width - 16));
  // The top edge stays open behind the title. In a wide box at x 0, a title 50 wide gives a gap
  // from 6 to 60 with the text from 8 to 58; without a title both ends are 6 and the edge is
  // closed.
  const int gap_from = box.x + 6, gap_to = label > 0 ? gap_from + label + 4 : gap_from;
  painter_.Line(box.x, top, box.x, bottom, frame);
  painter_.Line(box.x, bottom, right, bottom, frame);
  painter_.Line(right, bottom, right, top, frame);
  painter_.Line(right, top, gap_to, top, frame);
  painter_.Line(gap_from, top, box.x, top, frame);
  if (label > 0) painter_.Text(Box{gap_from + 2, box.y, label, line}, text, style);
}

void GridPainter::Button(const Clause& o, int64_t row, const Box& box) {
  TextStyle style = StyleOf(o, row);
  style.opaque = false;
  style.wrap = false;
  style.vcenter = true;
  style.align = ui::TextAlign::kCenter;
  painter_.Rectangle(box, kNoPen, Solid(win32::GetSysColor(win32::kColorBtnFace)));
  const int r = box.x + box.width - 1, b = box.y + box.height - 1;
  const Pen light{PenStyle::kSolid, 1, win32::GetSysColor(win32::kColorBtnHighlight)};
  const Pen dark{PenStyle::kSolid, 1, win32::GetSysColor(win32::k3dDkShadow)};
  painter_.Line(box.x, b, box.x, box.y, light);
  painter_.Line(box.x, box.y, r, box.y, light);
  painter_.Line(r, box.y, r, b, dark);
  painter_.Line(r, b, box.x - 1, b, dark);
  painter_.Text(Box{box.x + 2, box.y + 1, std::max(0, box.width - 4), std::max(0, box.height - 2)},
                Prop(o, "text", row), style);
}

void GridPainter::Border(const Clause& o, int64_t row, const Box& box) {
  const std::string border = Prop(o, "border", row);
  if (border.empty() || border == "0") return;
  // The frame lies one pixel outside the box: a box at (10, 10) of 50 by 20 gets its left and top
  // edges at 9, its right at 60 and its bottom at 30. An object flush with its band's edge loses
  // that side to the band's clip.
  const int l = box.x - 1, t = box.y - 1, r = box.x + box.width, b = box.y + box.height;
  const Pen black = kBlackPen;
  const Pen shadow{PenStyle::kSolid, 1, win32::GetSysColor(win32::kColorBtnShadow)};
  const Pen light{PenStyle::kSolid, 1, win32::GetSysColor(win32::kColorBtnHighlight)};
  // Separate pens let one routine draw flat, lowered and raised frames. A positive inset moves the
  // edges outward; the calls below pass 0.
  const auto frame = [&](const Pen& top_left, const Pen& bottom_right, int inset) {
    painter_.Line(l - inset, b + inset, l - inset, t - inset, top_left);
    painter_.Line(l - inset, t - inset, r + inset, t - inset, top_left);
    painter_.Line(r + inset, t - inset, r + inset, b + inset, bottom_right);
    painter_.Line(r + inset, b + inset, l - inset - 1, b + inset, bottom_right);
  };
  if (border == "1") {  // shadow box
    frame(black, black, 0);
    painter_.Line(r + 1, t + 2, r + 1, b + 2, black);
    painter_.Line(l + 2, b + 1, r + 2, b + 1, black);
  } else if (border == "2" || border == "3") {
    frame(black, black, 0);
  } else if (border == "4") {  // underline
    painter_.Line(box.x, b, r, b, black);
  } else if (border == "5") {  // 3D lowered
    frame(shadow, light, 0);
  } else if (border == "6") {  // 3D raised
    frame(light, shadow, 0);
  }
}

}  // namespace rt::dw::paint
