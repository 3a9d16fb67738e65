#include "nvo_setscreendark.h"

#include <string>

#include "core/library.h"
#include "ui/display.h"
#include "win32/external_call.h"
#include "win32/window_record.h"

using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;
using rt::win32::Bind;
using T = nvo_setscreendark;

namespace {

struct NamedConstant {
  const char* name;
  int32_t value;
};

constexpr NamedConstant kConstants[] = {
    {"dstinvert", 0x00550009},   {"mergecopy", 0x00C000CA}, {"mergepaint", 0x00BB0226}, {"notsrccopy", 0x00330008},
    {"notsrcerase", 0x001100A6}, {"patcopy", 0x00F00021},   {"patinvert", 0x005A0049},  {"patpaint", 0x00FB0A09},
    {"srcand", 0x008800C6},      {"srccopy", 0x00CC0020},   {"srcerase", 0x00440328},   {"srcinvert", 0x00660046},
    {"srcpaint", 0x00EE0086},    {"blackness", 0x00000042}, {"whiteness", 0x00FF0062},  {"image_bitmap", 0},
    {"lr_loadfromfile", 16}};

// Rows of 01010101 and 10101010 by turns, each padded to 16 bits.
constexpr unsigned char kPattern[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};

ULong ToULong(int32_t v) { return ULong(static_cast<uint32_t>(v)); }

}  // namespace

void T::of_setwindark(rt::Ref<rt::ui::Window> aw_window) {
  rt::ui::Window& window = *aw_window;
  std::string bbmp(64, '\0');
  for (size_t i = 0; i < sizeof kPattern; ++i) bbmp[i] = static_cast<char>(kPattern[i]);
  const ULong hbitmap = createbitmap(8u, 8u, 1u, 1u, rt::Blob(bbmp));
  const ULong hpattern = createpatternbrush(hbitmap);
  const ULong hwnd = ULong(rt::win32::HandleOf(window));
  const ULong hdcscreen = getwindowdc(hwnd);
  const ULong holdpattern = selectobject(hdcscreen, hpattern);
  const Integer sx = rt::ui::UnitsToPixels(window.Width, rt::ui::ConvertType::kXUnitsToPixels);
  const Integer sy = rt::ui::UnitsToPixels(window.Height, rt::ui::ConvertType::kYUnitsToPixels);
  patblt(hdcscreen, 0u, 0u, ToULong(sx.value()), ToULong(sy.value()), ToULong(kDimRop));
  selectobject(hdcscreen, holdpattern);
  releasedc(hwnd, Long(static_cast<int32_t>(hdcscreen.value())));
  deleteobject(hbitmap);
  deleteobject(hpattern);
}

void T::of_restoresrc() { invalidaterect(0u, 0u, 1u); }

ULong T::bitblt(ULong hdcdest, ULong xdest, ULong ydest, ULong nwidth, ULong nheight, ULong hdcsrc, ULong xsrc,
                ULong ysrc, ULong dwrop) {
  return Bind<ULong>("gdi32", "BitBlt", hdcdest, xdest, ydest, nwidth, nheight, hdcsrc, xsrc, ysrc, dwrop);
}
ULong T::patblt(ULong hdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong dwrop) {
  return Bind<ULong>("gdi32", "PatBlt", hdc, x, y, nwidth, nheight, dwrop);
}
ULong T::createbitmap(ULong nwidth, ULong nheight, ULong nplanes, ULong nbitcount, rt::Blob lpbits) {
  return Bind<ULong>("gdi32", "CreateBitmap", nwidth, nheight, nplanes, nbitcount, lpbits);
}
ULong T::createcompatiblebitmap(Long hdc, Long nwidth, Long nheight) {
  return Bind<ULong>("gdi32", "CreateCompatibleBitmap", hdc, nwidth, nheight);
}
ULong T::createpatternbrush(ULong hbitmap) { return Bind<ULong>("gdi32.dll", "CreatePatternBrush", hbitmap); }
ULong T::loadimage(ULong hinst, String& lpsz, ULong un1, ULong n1, ULong n2, ULong un2) {
  return Bind<ULong>("user32.dll", "LoadImageA", hinst, lpsz, un1, n1, n2, un2);
}
ULong T::getobject(ULong hobject, ULong ncount, str_bitmap& str_lpobject) {
  return Bind<ULong>("gdi32.dll", "GetObjectA", hobject, ncount, str_lpobject);
}
ULong T::deleteobject(ULong hobject) { return Bind<ULong>("gdi32.dll", "DeleteObject", hobject); }
ULong T::selectobject(ULong hdc, ULong hobject) { return Bind<ULong>("gdi32.dll", "SelectObject", hdc, hobject); }
ULong T::createcompatibledc(ULong hdc) { return Bind<ULong>("gdi32.dll", "CreateCompatibleDC", hdc); }
ULong T::getdc(ULong hwnd) { return Bind<ULong>("user32", "GetDC", hwnd); }
ULong T::getwindowdc(ULong hwnd) { return Bind<ULong>("user32", "GetWindowDC", hwnd); }
ULong T::deletedc(ULong hdc) { return Bind<ULong>("gdi32", "DeleteDC", hdc); }
Integer T::releasedc(ULong hwnd, Long hdc) {
  return Integer(static_cast<int16_t>(Bind<ULong>("user32", "ReleaseDC", hwnd, hdc).value()));
}
ULong T::invalidaterect(ULong hwnd, ULong lprect, ULong berase) {
  return Bind<ULong>("user32.dll", "InvalidateRect", hwnd, lprect, berase);
}

RT_DEFINE_CLASS(str_bitmap, "nonvisualobject") {}
RT_DEFINE_CLASS(str_point, "nonvisualobject") {}

RT_DEFINE_CLASS(nvo_setscreendark, "nonvisualobject") {
  for (const NamedConstant& k : kConstants) c.Constant(k.name, Long(k.value));
  c.Function("of_setwindark", &T::of_setwindark)
      .Function("of_restoresrc", &T::of_restoresrc)
      .Function("bitblt", &T::bitblt)
      .Function("patblt", &T::patblt)
      .Function("createbitmap", &T::createbitmap)
      .Function("createcompatiblebitmap", &T::createcompatiblebitmap)
      .Function("createpatternbrush", &T::createpatternbrush)
      .Function("loadimage", &T::loadimage)
      .Function("getobject", &T::getobject)
      .Function("deleteobject", &T::deleteobject)
      .Function("selectobject", &T::selectobject)
      .Function("createcompatibledc", &T::createcompatibledc)
      .Function("getdc", &T::getdc)
      .Function("getwindowdc", &T::getwindowdc)
      .Function("deletedc", &T::deletedc)
      .Function("releasedc", &T::releasedc)
      .Function("invalidaterect", &T::invalidaterect);
}
