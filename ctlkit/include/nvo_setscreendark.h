// Dims a window in place and later restores the screen. of_setwindark ANDs
// a one-pixel black checkerboard over the whole window, frame included,
// from its top-left corner (the pixels whose column plus row is even turn
// black), through a pattern brush on the window's device context; every
// GDI object it makes is released before it returns. of_restoresrc asks
// every window to repaint itself, which wipes the dimming out. No state;
// the results of the Win32 calls are not examined.
//
// The Win32 functions are declared as the class's own external functions,
// each handing its arguments to the runtime's external of that library and
// entry unchanged. str_bitmap and str_point are the records they take.
#pragma once

#include <cstdint>

#include "core/message.h"
#include "ui/window.h"

class str_bitmap : public rt::NonVisualObject {
  RT_DECLARE_CLASS(str_bitmap)

 public:
  RT_VARIABLE(rt::Long, bmtype) = 0;
  RT_VARIABLE(rt::Long, bmwidth) = 0;
  RT_VARIABLE(rt::Long, bmheight) = 0;
  RT_VARIABLE(rt::Long, bmwidthbytes) = 0;
  RT_VARIABLE(rt::Integer, bmplanes) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, bmbitspixel) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, bmbits) = rt::Integer(0);
};

class str_point : public rt::NonVisualObject {
  RT_DECLARE_CLASS(str_point)

 public:
  RT_VARIABLE(rt::Long, x) = 0;
  RT_VARIABLE(rt::Long, y) = 0;
};

class nvo_setscreendark : public rt::NonVisualObject {
  RT_DECLARE_CLASS(nvo_setscreendark)

 public:
  using ULong = rt::ULong;
  using Long = rt::Long;

  // Destination AND pattern.
  static constexpr int32_t kDimRop = 0x00A000C9;

  void of_setwindark(rt::Ref<rt::ui::Window> aw_window);
  void of_restoresrc();

  ULong bitblt(ULong hdcdest, ULong xdest, ULong ydest, ULong nwidth, ULong nheight, ULong hdcsrc, ULong xsrc,
               ULong ysrc, ULong dwrop);
  ULong patblt(ULong hdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong dwrop);
  ULong createbitmap(ULong nwidth, ULong nheight, ULong nplanes, ULong nbitcount, rt::Blob lpbits);
  ULong createcompatiblebitmap(Long hdc, Long nwidth, Long nheight);
  ULong createpatternbrush(ULong hbitmap);
  ULong loadimage(ULong hinst, rt::String& lpsz, ULong un1, ULong n1, ULong n2, ULong un2);
  ULong getobject(ULong hobject, ULong ncount, str_bitmap& str_lpobject);
  ULong deleteobject(ULong hobject);
  ULong selectobject(ULong hdc, ULong hobject);
  ULong createcompatibledc(ULong hdc);
  ULong getdc(ULong hwnd);
  ULong getwindowdc(ULong hwnd);
  ULong deletedc(ULong hdc);
  rt::Integer releasedc(ULong hwnd, Long hdc);
  ULong invalidaterect(ULong hwnd, ULong lprect, ULong berase);
};
