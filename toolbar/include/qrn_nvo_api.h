// The toolbar's Win32 wrapper: every drawing call of the toolbar classes
// goes through the one process-wide instance `g_api`, which the
// application creates at start-up and which must outlive every toolbar.
// Each of its 48 functions is a thin binding of the Win32 export it is
// named after (lower case, without the A suffix): it hands its arguments to
// the runtime's external function of that library and entry unchanged and
// answers its result unchanged; records go by reference. Signed
// coordinates travel in the unsigned slots as their 32-bit pattern. Its
// constants (raster operations, DrawEdge flags, system colour indexes ...)
// are readable by name. It keeps no state.
#pragma once

#include <cstdint>

#include "core/message.h"
#include "win32_structures.h"

class qrn_nvo_api : public rt::NonVisualObject {
  RT_DECLARE_CLASS(qrn_nvo_api)

 public:
  // The constants the toolbar classes use themselves; all 83 are readable
  // by name.
  static constexpr int32_t us_bitmap_size = 28;
  static constexpr int32_t bdr_sunkenouter = 2, bdr_raisedinner = 4;
  static constexpr int32_t edge_raised = 5, edge_sunken = 10, edge_etched = 6;
  static constexpr int32_t bf_rect = 15;
  static constexpr int32_t color_btnface = 15, color_btnshadow = 16, color_btnhighlight = 20;
  static constexpr int32_t dst_bitmap = 4, dss_disabled = 32;
  static constexpr int32_t logpixelsy = 90;
  static constexpr int32_t transparent = 1;
  static constexpr int32_t srccopy = 0x00CC0020, notsrccopy = 0x00330008, srcand = 0x008800C6;
  static constexpr int32_t srcpaint = 0x00EE0086, dstinvert = 0x00550009;
  static constexpr int32_t image_bitmap = 0, lr_loadfromfile = 16;

  using ULong = rt::ULong;
  using Long = rt::Long;

  // gdi32
  ULong bitblt(ULong hdestdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong hsrcdc, ULong xsrc, ULong ysrc,
               ULong dwrop);
  ULong createcompatiblebitmap(ULong hdc, ULong nwidth, ULong nheight);
  ULong createcompatibledc(ULong hdc);
  ULong createpen(ULong npenstyle, ULong nwidth, ULong crcolor);
  ULong deletedc(ULong hdc);
  ULong deleteobject(ULong hobject);
  ULong getbkcolor(ULong hdc);
  ULong getbkmode(ULong hdc);
  ULong intersectcliprect(ULong hdc, ULong x1, ULong y1, ULong x2, ULong y2);
  ULong movetoex(ULong hdc, ULong x, ULong y, us_point& lppoint);
  ULong lineto(ULong hdc, ULong x, ULong y);
  ULong patblt(ULong hdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong dwrop);
  ULong selectobject(ULong hdc, ULong hobject);
  ULong setbkmode(ULong hdc, ULong nbkmode);
  ULong setbkcolor(ULong hdc, ULong crcolor);
  ULong createbitmap(Long nwidth, Long nheight, Long nplanes, Long nbitcount, Long lpbits);
  ULong getpixel(ULong hdc, ULong x, ULong y);
  ULong getobjectbitmap(ULong hgdiobj, rt::Integer cbbuffer, us_bitmap& bm);
  ULong rectangle(ULong hdc, ULong x1, ULong y1, ULong x2, ULong y2);
  ULong rectvisible(ULong hdc, us_rect& lprect);
  ULong stretchblt(ULong hdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong hsrcdc, ULong xsrc, ULong ysrc,
                   ULong nsrcwidth, ULong nsrcheight, ULong dwrop);
  ULong getstockobject(ULong nindex);
  ULong textout(ULong hdc, ULong x, ULong y, rt::String& lpstring, ULong ncount);
  ULong createfontindirect(us_font& lplogfont);
  ULong getdevicecaps(ULong hdc, ULong nindex);
  ULong gettextcolor(ULong hdc);
  ULong settextcolor(ULong hdc, ULong crcolor);
  // user32
  ULong trackpopupmenu(ULong hmenu, ULong wflags, ULong x, ULong y, ULong nreserved, ULong hwnd, us_rect& lprc);
  ULong clienttoscreen(ULong hwnd, us_point& lppoint);
  rt::Boolean drawedge(ULong hdc, us_rect& qrc, ULong edge, ULong grfflags);
  rt::Boolean drawstate(ULong hdc, ULong hbrush, ULong lpdrawstateproc, ULong lparam, ULong wparam, ULong n1, ULong n2,
                        ULong n3, ULong n4, ULong un);
  ULong fillrect(ULong hdc, us_rect& qrc, ULong hbrush);
  ULong getdc(ULong hwnd);
  ULong getsyscolor(ULong nindex);
  ULong getsyscolorbrush(ULong nindex);
  ULong getwindowdc(ULong hwnd);
  ULong invalidaterect(ULong hwnd, us_rect& lprect, ULong berase);
  ULong loadimage(ULong hinst, rt::String& lpsz, ULong un1, ULong n1, ULong n2, ULong un2);
  ULong releasedc(ULong hwnd, ULong hdc);
  ULong windowfrompoint(ULong xpoint, ULong ypoint);
  ULong setcapture(ULong hwnd);
  ULong releasecapture();
  ULong getcapture();
  // kernel32
  ULong loadlibrary(rt::String& lplibfilename);
  ULong freelibrary(ULong hlibmodule);
  ULong getcomputername(rt::String& lpbuffer, ULong& nsize);
  ULong getcurrentdirectory(ULong nbufferlength, rt::String& lpbuffer);
  ULong setcurrentdirectory(rt::String& lppathname);

  // Loads a BMP file; the bitmap handle (the caller deletes it) with its
  // size in cx and cy, or 0 with cx and cy untouched.
  ULong of_loadbitmap(rt::String bmpname, ULong& cx, ULong& cy);
  // The drop-down arrow: a triangle 5 pixels wide and 3 high whose top-left
  // pixel is (lx, ly), in `acolor`; not enabled (false or null), embossed in
  // the button shadow and highlight colours. The selected pen is restored.
  // Always 0.
  Long of_drawarrow(ULong dc, Long lx, Long ly, Long acolor, rt::Boolean isenabled);
};

// The application's wrapper instance, the global `g_api`; a null-object
// error when the application has not made one.
qrn_nvo_api& g_api();

// A long carried in a ulong slot as its 32-bit pattern.
inline rt::ULong ToULong(int64_t v) { return rt::ULong(static_cast<uint32_t>(v)); }
