// The 3-D look of USER: DrawEdge with its raised and sunken inner and outer
// borders and every BF_ flag (sides, diagonals, middle, soft, adjust, flat,
// mono), in the system colours, lines placed as Windows places them; and
// DrawState for bitmaps, whose disabled state embosses the image's dark
// pixels in the highlight colour one pixel down and right and the shadow
// colour on top. Neither creates a GDI object.
#pragma once

#include "win32/device_context.h"

namespace rt::win32 {

inline constexpr uint32_t kBdrRaisedOuter = 1, kBdrSunkenOuter = 2, kBdrRaisedInner = 4, kBdrSunkenInner = 8;
inline constexpr uint32_t kEdgeRaised = 5, kEdgeSunken = 10, kEdgeEtched = 6, kEdgeBump = 9;
inline constexpr uint32_t kBfLeft = 1, kBfTop = 2, kBfRight = 4, kBfBottom = 8, kBfRect = 15;
inline constexpr uint32_t kBfDiagonal = 16, kBfMiddle = 0x800, kBfSoft = 0x1000, kBfAdjust = 0x2000;
inline constexpr uint32_t kBfFlat = 0x4000, kBfMono = 0x8000;

// `rc` is shrunk to the inside of the edge when BF_ADJUST is given. False
// for no context or no rectangle.
bool DrawEdge(Handle dc, Rect* rc, uint32_t edge, uint32_t flags);

inline constexpr uint32_t kDstBitmap = 4;
inline constexpr uint32_t kDssNormal = 0, kDssUnion = 0x10, kDssDisabled = 0x20, kDssMono = 0x80;

// Only bitmaps (DST_BITMAP, the bitmap handle in `lparam`); a size of 0
// takes the bitmap's. A pixel belongs to the image when it is black in a
// monochrome bitmap or not white in a colour one. DSS_MONO paints the image
// with `brush`. False for other kinds or a bad handle.
bool DrawState(Handle dc, Handle brush, uint32_t lparam, uint32_t wparam, int x, int y, int cx, int cy,
               uint32_t flags);

}  // namespace rt::win32
