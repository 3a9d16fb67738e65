/*
 * Draws bevelled rectangle edges and bitmap images in a chosen state, pixel by pixel on a
 * context's canvas. DrawEdge has ColorsFor choose up to four line colours, then draws either one
 * diagonal or the outer lines, the inner lines and the middle, in that order. DrawState picks the
 * image's pixels out of a bitmap and paints them in one or two colours, or copies the bitmap.
 * Clipping is left to Canvas::Write, which drops pixels outside.
 */
#include "win32/edge_drawing.h"

#include <array>

#include "win32/raster.h"

namespace rt::win32 {

namespace {

// Must stay outside the range of colour indexes, as 0 is a valid system colour.
constexpr int kNone = -1;
constexpr int kHi = kColorBtnHighlight, kSh = kColorBtnShadow, kDk = k3dDkShadow, kLt = k3dLight;

// Indexed by the edge's inner bits (rows) and outer bits (columns): the
// colour of each line of a side. A lone inner border takes the outer place.
constexpr std::array<int, 16> kLtOuter = {kNone, kLt, kSh, kNone, kHi, kLt, kSh, kNone,
                                          kDk,   kLt, kSh, kNone, kNone, kLt, kSh, kNone};
// Raised (5) reads light outside and highlight inside for top and left, dark shadow outside and
// shadow inside for bottom and right. An index with both outer bits set has no colours at all.
constexpr std::array<int, 16> kLtInner = {kNone, kNone, kNone, kNone, kNone, kHi, kHi, kNone,
                                          kNone, kDk,   kDk,   kNone, kNone, kNone, kNone, kNone};
constexpr std::array<int, 16> kRbOuter = {kNone, kDk, kHi, kNone, kSh, kDk, kHi, kNone,
                                          kLt,   kDk, kHi, kNone, kNone, kDk, kHi, kNone};
constexpr std::array<int, 16> kRbInner = {kNone, kNone, kNone, kNone, kNone, kSh, kSh, kNone,
                                          kNone, kLt,   kLt,   kNone, kNone, kNone, kNone, kNone};
// BF_SOFT changes the top and left lines only.
constexpr std::array<int, 16> kLtOuterSoft = {kNone, kHi, kDk, kNone, kLt, kHi, kDk, kNone,
                                              kSh,   kHi, kDk, kNone, kNone, kHi, kDk, kNone};
// For raised and sunken edges soft swaps the two lines: 5 gives highlight outside and light
// inside.
constexpr std::array<int, 16> kLtInnerSoft = {kNone, kNone, kNone, kNone, kNone, kLt, kLt, kNone,
                                              kNone, kSh,   kSh,   kNone, kNone, kNone, kNone, kNone};

// System colour indexes, or kNone for a line that is not drawn; lt serves left and top, rb right
// and bottom.
struct EdgeColors {
  int lt_outer, lt_inner, rb_outer, rb_inner;
};

// Mono and flat are tested before soft and so override it; mono wins over flat. Bits of edge above
// the low four are ignored, which keeps the table index in range.
EdgeColors ColorsFor(uint32_t edge, uint32_t flags) {
  const size_t i = edge & 15u;
  if (flags & (kBfMono | kBfFlat)) {
    // One colour for each line: the frame, and the face (or window) inside it.
    const bool outer = edge & 3u, inner = edge & 12u;
    const int line = (flags & kBfMono) ? kColorWindowFrame : kColorBtnShadow;
    const int fill = (flags & kBfMono) ? kColorWindow : kColorBtnFace;
    // A lone inner border moves to the outer place here too: flat with edge 4 gives one line in
    // the face colour, while edge 5 gives shadow outside and face inside.
    const int o = outer ? line : (inner ? fill : kNone);
    const int n = outer && inner ? fill : kNone;
    return {o, n, o, n};
  }
  if (flags & kBfSoft) return {kLtOuterSoft[i], kLtInnerSoft[i], kRbOuter[i], kRbInner[i]};
  return {kLtOuter[i], kLtInner[i], kRbOuter[i], kRbInner[i]};
}

// x1 is exclusive, so an empty or reversed span draws nothing.
void HLine(const Canvas& c, int x0, int x1, int y, int color) {
  if (color == kNone) return;
  const uint32_t v = CanvasValue(c, GetSysColor(color));
  for (int x = x0; x < x1; ++x) c.Write(x, y, v);
}

void VLine(const Canvas& c, int x, int y0, int y1, int color) {
  if (color == kNone) return;
  const uint32_t v = CanvasValue(c, GetSysColor(color));
  for (int y = y0; y < y1; ++y) c.Write(x, y, v);
}

// Steps one pixel both ways for the length of the shorter side, using the outer colour alone. In a
// 10 x 6 rectangle at 0,0 with top and right set it runs from (0,5) to (5,0).
void Diagonal(const Canvas& c, const Rect& r, uint32_t flags, const EdgeColors& e) {
  // The line runs towards the corner the flags name.
  const bool to_top = flags & kBfTop, to_left = flags & kBfLeft;
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int n = w < h ? w : h;
  const int color = to_top ? e.lt_outer : e.rb_outer;
  if (color == kNone) return;
  const uint32_t v = CanvasValue(c, GetSysColor(color));
  for (int k = 0; k < n; ++k) {
    const int x = to_left ? r.right - 1 - k : r.left + k;
    const int y = to_top ? r.bottom - 1 - k : r.top + k;
    c.Write(x, y, v);
  }
}

}  // namespace

bool DrawEdge(Handle dc, Rect* rc, uint32_t edge, uint32_t flags) {
  if (!FindDC(dc) || !rc) return false;
  const Canvas c = CanvasOf(dc);
  const EdgeColors e = ColorsFor(edge, flags);
  // A diagonal ends the work here: no middle is filled and rc is not adjusted.
  if (flags & kBfDiagonal) {
    Diagonal(c, *rc, flags, e);
    return true;
  }
  Rect r = *rc;
  const bool left = flags & kBfLeft, top = flags & kBfTop, right = flags & kBfRight, bottom = flags & kBfBottom;
  if (e.lt_outer != kNone) {
    if (top) HLine(c, r.left, r.right, r.top, e.lt_outer);
    if (left) VLine(c, r.left, r.top, r.bottom, e.lt_outer);
  }
  // Drawn after top and left, so the top right and bottom left corner pixels take this colour.
  if (e.rb_outer != kNone) {
    if (bottom) HLine(c, r.left, r.right, r.bottom - 1, e.rb_outer);
    if (right) VLine(c, r.right - 1, r.top, r.bottom, e.rb_outer);
  }
  // The inner lines start past the outer line of a neighbouring side.
  const int lt = left && top, rt = right && top, rb = right && bottom, lb = left && bottom;
  // With all sides of a 10 x 10 rectangle the inner top line covers x 1 to 8. With the top side
  // alone there is no neighbour to avoid and it covers 0 to 9.
  if (e.lt_inner != kNone) {
    if (top) HLine(c, r.left + lt, r.right - rt, r.top + 1, e.lt_inner);
    if (left) VLine(c, r.left + 1, r.top + lt, r.bottom - lb, e.lt_inner);
  }
  if (e.rb_inner != kNone) {
    if (bottom) HLine(c, r.left + lb, r.right - rb, r.bottom - 2, e.rb_inner);
    if (right) VLine(c, r.right - 2, r.top + rt, r.bottom - rb, e.rb_inner);
  }
  // The border's thickness, 0 to 2. Sides that were not asked for keep their position, so the
  // middle reaches the rectangle's edge there.
  const int add = (e.lt_outer != kNone || e.rb_outer != kNone) + (e.lt_inner != kNone || e.rb_inner != kNone);
  if (left) r.left += add;
  if (right) r.right -= add;
  if (top) r.top += add;
  if (bottom) r.bottom -= add;
  if (flags & kBfMiddle) FillRect(dc, r, GetSysColorBrush((flags & kBfMono) ? kColorWindow : kColorBtnFace));
  if (flags & kBfAdjust) *rc = r;
  return true;
}

bool DrawState(Handle dc, Handle brush, uint32_t lparam, uint32_t /*wparam*/, int x, int y, int cx, int cy,
               uint32_t flags) {
  DeviceContext* d = FindDC(dc);
  const Bitmap* bm = HandleTable::Get().Find<Bitmap>(lparam);
  if (!d || !bm || (flags & 0xFu) != kDstBitmap) return false;
  if (cx <= 0) cx = bm->width();
  if (cy <= 0) cy = bm->height();
  const Canvas c = CanvasOf(dc);
  auto image = [&](int i, int j) { return bm->mono() ? bm->Get(i, j) == 0 : bm->Get(i, j) != 0xFFFFFFu; };
  // Touches image pixels only and leaves the rest of the target as it was. With dither it keeps
  // those where i + j is even, a checkerboard tied to the image and not to the target.
  auto paint = [&](int dx, int dy, ColorRef color, bool dither) {
    const uint32_t v = CanvasValue(c, color);
    for (int j = 0; j < cy; ++j) {
      for (int i = 0; i < cx; ++i) {
        if (image(i, j) && (!dither || ((i + j) & 1) == 0)) c.Write(x + i + dx, y + j + dy, v);
      }
    }
  };
  // Disabled is tested before mono, and mono before union, when several are set. The highlight
  // must come first: the shadow then covers it except where the shifted image sticks out at the
  // lower right.
  if (flags & kDssDisabled) {
    paint(1, 1, GetSysColor(kColorBtnHighlight), false);
    paint(0, 0, GetSysColor(kColorBtnShadow), false);
  } else if (flags & kDssMono) {
    const Brush* b = HandleTable::Get().Find<Brush>(brush);
    // A handle that is no brush paints in colour 0, black.
    paint(0, 0, b ? b->color : 0, false);
  } else if (flags & kDssUnion) {
    paint(0, 0, GetSysColor(13), true);
  } else {
    // Unlike paint, this writes the background pixels as well. In a monochrome bitmap a 1 takes
    // the context's background colour and a 0 its text colour.
    for (int j = 0; j < cy; ++j) {
      for (int i = 0; i < cx; ++i) {
        const uint32_t raw = bm->Get(i, j);
        ColorRef color = bm->mono() ? (raw ? d->bk_color : d->text_color) : raw;
        c.Write(x + i, y + j, CanvasValue(c, color));
      }
    }
  }
  return true;
}

}  // namespace rt::win32
