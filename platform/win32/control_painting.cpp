/*
 * Draws the content of controls into device contexts and builds a picture of a window with the
 * controls on it. PaintControlFace works on one control: first its own text, then the draw objects
 * on top of it. ScreenImage walks the window tree through Compose, which copies each window's
 * surface and then recurses into its visible children, narrowing the clip at every level.
 */
#include "win32/control_painting.h"

#include <string>
#include <vector>

#include "ui/buttons.h"
#include "ui/control_list.h"
#include "ui/display.h"
#include "ui/draw_objects.h"
#include "ui/edits.h"
#include "ui/static_controls.h"
#include "ui/text_renderer.h"
#include "win32/device_context.h"
#include "win32/edge_drawing.h"
#include "win32/raster.h"
#include "win32/text_output.h"
#include "win32/window_geometry.h"
#include "win32/window_painting.h"
#include "win32/window_record.h"

namespace rt::win32 {

namespace {

// A null or zero thickness still gives a pen of 1 pixel, so the line stays visible.
int PenPixels(const ui::DrawObject& shape) {
  const Integer px = ui::UnitsToPixels(shape.LineThickness, ui::ConvertType::kXUnitsToPixels);
  return px.IsNull() || px.value() < 1 ? 1 : px.value();
}

// A line from begin to end, both end points included.
void PaintLine(Handle dc, const ui::Line& line) {
  const Point b = PixelsOf(line.BeginX.value(), line.BeginY.value());
  const Point e = PixelsOf(line.EndX.value(), line.EndY.value());
  // LineTo leaves out the point it ends at, so the line is drawn there and back. From (0,0) to
  // (3,0) the first stroke covers x 0 to 2 and the second 3 to 1.
  MoveToEx(dc, b.x, b.y, nullptr);
  LineTo(dc, e.x, e.y);
  LineTo(dc, b.x, b.y);
}

// The border comes from the pen that PaintDrawObjects has selected; only the fill brush is made
// here. The old brush goes back into the context before the new one is deleted, so that no deleted
// object stays selected.
void PaintRectangle(Handle dc, const ui::Rectangle& r) {
  const Point tl = PixelsOf(r.X.value(), r.Y.value());
  const Point size = PixelsOf(r.Width.value(), r.Height.value());
  const Handle brush = CreateSolidBrush(ColorOfCode(r.FillColor.value()));
  const Handle old = SelectObject(dc, brush);
  Rectangle(dc, tl.x, tl.y, tl.x + size.x, tl.y + size.y);
  SelectObject(dc, old);
  DeleteObject(brush);
}

// Bottom of the z order first.
void PaintDrawObjects(Handle dc, ui::ControlList& list) {
  const std::vector<ui::WindowObject*> z = list.z_order();
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    auto* shape = dynamic_cast<ui::DrawObject*>(*it);
    // A transparent line style skips the whole shape, a rectangle's fill included.
    if (!shape || !shape->Visible.value() || shape->LineStyle == ui::LineStyle::kTransparent) continue;
    const Handle pen = CreatePen(kPsSolid, PenPixels(*shape), ColorOfCode(shape->LineColor.value()));
    const Handle old = SelectObject(dc, pen);
    if (auto* line = dynamic_cast<ui::Line*>(shape)) PaintLine(dc, *line);
    if (auto* rect = dynamic_cast<ui::Rectangle*>(shape)) PaintRectangle(dc, *rect);
    SelectObject(dc, old);
    DeleteObject(pen);
  }
}

// The caption without its access-key markers ("&&" stays one "&").
std::string Caption(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skipping the marker copies the character after it unexamined, which is how "&&" yields one
    // "&". An "&" at the very end marks nothing and is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

enum class Place { kLeft, kCenter, kRight };

void PaintText(Handle dc, const ui::DragObject& c, const std::string& text, const Rect& box, Place across,
               bool middle) {
  if (text.empty() || box.empty()) return;
  ui::TextLook look;
  look.font = ui::FontSpec{c.FaceName.str(), c.TextSize.value(), c.Weight.value(), c.Italic.value()};
  look.underline = c.Underline.value();
  look.color = ColorOfCode(c.TextColor.value());
  const int width = ui::DrawnWidth(text, look.font);
  int x = box.left;
  // In a box from 10 to 110 a text 40 wide starts at 10 + (100 - 40) / 2 = 40. A text wider than
  // the box starts left of it, and the box passed to DrawTextInk as the clip cuts both ends.
  if (across == Place::kCenter) x = box.left + (box.right - box.left - width) / 2;
  if (across == Place::kRight) x = box.right - width;
  const int y = middle ? box.top + (box.bottom - box.top - ui::LineHeight(look.font)) / 2 : box.top;
  DrawTextInk(dc, x, y, text, look, box);
}

void PaintOwnText(Handle dc, ui::GraphicObject& owner, const Rect& client) {
  if (auto* st = dynamic_cast<ui::StaticText*>(&owner)) {
    const Place across = st->Alignment == ui::Alignment::kCenter  ? Place::kCenter
                         : st->Alignment == ui::Alignment::kRight ? Place::kRight
                                                                  : Place::kLeft;
    PaintText(dc, *st, Caption(st->Text.str()), client, across, false);
  } else if (auto* b = dynamic_cast<ui::CommandButton*>(&owner)) {
    // DrawEdge gets a copy because it takes the rectangle by pointer; the text is still centred in
    // the full client area.
    Rect face = client;
    DrawEdge(dc, &face, kEdgeRaised, kBfRect);
    PaintText(dc, *b, Caption(b->Text.str()), client, Place::kCenter, true);
  } else if (auto* e = dynamic_cast<ui::TextEdit*>(&owner)) {
    auto* sle = dynamic_cast<ui::SingleLineEdit*>(e);
    std::string text = e->Text.str();
    if (sle && sle->Password.value()) text.assign(text.size(), '*');
    PaintText(dc, *e, text, Rect{client.left + 2, client.top + 1, client.right - 2, client.bottom}, Place::kLeft,
              false);
  }
}

// Here ox and oy are the place of the window's top-left corner in the picture, and clip is in
// picture coordinates too.
void Compose(Bitmap& out, Handle window, int ox, int oy, const Rect& clip) {
  InvalidateWindow(window);
  UpdateWindow(window);
  // The surface is fetched after the repaint, so the copy shows what UpdateWindow has just drawn.
  // A window without one ends this branch, children included.
  const Bitmap* s = SurfaceOf(window);
  if (!s) return;
  for (int y = 0; y < s->height(); ++y) {
    for (int x = 0; x < s->width(); ++x) {
      if (clip.Contains(ox + x, oy + y)) out.Set(ox + x, oy + y, s->Get(x, y));
    }
  }
  ui::GraphicObject* owner = OwnerOf(window);
  ui::ControlList* list = owner ? owner->Controls() : nullptr;
  if (!list) return;
  Rect outer;
  GetWindowRect(window, &outer);
  const Rect area = ClientArea(window);
  // Children show only inside the client area. Since this rectangle is passed down as their clip,
  // a grandchild is cut by every window above it.
  const Rect inner = Intersect(clip, Rect{ox + area.left, oy + area.top, ox + area.right, oy + area.bottom});
  const std::vector<ui::WindowObject*> z = list->z_order();
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    auto* c = dynamic_cast<ui::DragObject*>(*it);
    if (!c || !c->Visible.value()) continue;
    const Handle child = HandleOf(*c);
    Rect r;
    if (!child || !GetWindowRect(child, &r)) continue;
    // Both rectangles come from GetWindowRect, so their difference is the child's offset in its
    // parent: with the parent at 100 and the child at 130, the child lands 30 to the right of ox.
    Compose(out, child, ox + r.left - outer.left, oy + r.top - outer.top, inner);
  }
}

}  // namespace

void PaintControlFace(Handle dc, ui::GraphicObject& owner, const Rect& client) {
  PaintOwnText(dc, owner, client);
  if (ui::ControlList* list = owner.Controls()) PaintDrawObjects(dc, *list);
}

std::unique_ptr<Bitmap> ScreenImage(Handle window) {
  const Bitmap* s = SurfaceOf(window);
  if (!s) return nullptr;
  auto out = std::make_unique<Bitmap>(s->width(), s->height(), 32);
  Compose(*out, window, 0, 0, Rect{0, 0, s->width(), s->height()});
  return out;
}

}  // namespace rt::win32
