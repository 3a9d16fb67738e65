// The GDI raster: block transfers with any ternary raster operation
// (SRCCOPY, NOTSRCCOPY, SRCAND, SRCPAINT, DSTINVERT, PATCOPY, PATINVERT ...),
// rectangle fills, lines and rectangles. Between formats a transfer
// converts as Windows does: a colour source into a monochrome destination
// gives 1 where the source equals the source context's background colour
// and 0 elsewhere; a monochrome source into a colour destination gives the
// destination context's text colour for 0 and its background colour for 1.
// Pens and brushes drawn on a monochrome bitmap take the nearer of black
// and white. A pattern brush repeats its bitmap from the context's origin.
#pragma once

#include "win32/device_context.h"

namespace rt::win32 {

inline constexpr uint32_t kSrcCopy = 0x00CC0020;
inline constexpr uint32_t kNotSrcCopy = 0x00330008;
inline constexpr uint32_t kSrcAnd = 0x008800C6;
inline constexpr uint32_t kSrcPaint = 0x00EE0086;
inline constexpr uint32_t kSrcInvert = 0x00660046;
inline constexpr uint32_t kDstInvert = 0x00550009;
inline constexpr uint32_t kPatCopy = 0x00F00021;
inline constexpr uint32_t kPatInvert = 0x005A0049;
inline constexpr uint32_t kBlackness = 0x00000042;
inline constexpr uint32_t kWhiteness = 0x00FF0062;

// 1 (white) or 0 (black): the nearer by brightness.
uint32_t ColorToMono(ColorRef color);
// `color` as a pixel of `c`: ColorToMono on a monochrome bitmap.
uint32_t CanvasValue(const Canvas& c, ColorRef color);

// Nonzero when `dst` is a context (and `src` too where the operation reads
// a source); a size of 0 or less draws nothing.
int BitBlt(Handle dst, int x, int y, int width, int height, Handle src, int xsrc, int ysrc, uint32_t rop);
// Nearest-pixel scaling of the source rectangle onto the destination one.
int StretchBlt(Handle dst, int x, int y, int width, int height, Handle src, int xsrc, int ysrc, int src_width,
               int src_height, uint32_t rop);
// With the selected brush.
int PatBlt(Handle dc, int x, int y, int width, int height, uint32_t rop);
// `brush` a brush handle, or a system colour index + 1 as Win32 allows.
int FillRect(Handle dc, const Rect& r, Handle brush);

int MoveToEx(Handle dc, int x, int y, Point* previous);
// With the selected pen, from the current position up to, not including,
// the end point, which becomes the current position.
int LineTo(Handle dc, int x, int y);
// Outline with the pen, inside with the brush; right and bottom exclusive.
int Rectangle(Handle dc, int left, int top, int right, int bottom);

}  // namespace rt::win32
