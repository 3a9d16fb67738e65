/*
 * Gives the toolbar its one way into gdi32, user32 and kernel32. Nearly every method is a thin
 * wrapper that passes its arguments in order to one system entry and returns the raw result, so
 * callers test for failure and pair each acquired handle with its release. Two helpers build on
 * the wrappers: one loads a bitmap file and reports its size, the other draws the drop-down arrow.
 * The methods keep no state of their own; what lasts between calls lives in the device contexts
 * and handles passed in. The registration at the end publishes the constants and methods by name,
 * and C++ callers reach the shared object through g_api().
 */
#include "qrn_nvo_api.h"

#include "core/library.h"
#include "core/runtime.h"
#include "win32/external_call.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

using rt::win32::Bind;

namespace {

// One row of the table below: the name under which the class publishes a constant, and its value.
struct NamedConstant {
  const char* name;
  int32_t value;
};

using A = qrn_nvo_api;
// Rows written with A:: take their value from the class, so C++ callers and users of the name
// cannot drift apart; the other rows hold the number here. Flags combine by bits: bf_topleft is 1
// + 2 = 3, and bf_diagonal_endtopright is bf_diagonal 16 + bf_right 4 + bf_top 2 = 22.
constexpr NamedConstant kConstants[] = {
    {"us_bitmap_size", A::us_bitmap_size},
    {"tpm_leftbutton", 0}, {"tpm_rightbutton", 2}, {"tpm_leftalign", 0}, {"tpm_centeralign", 4}, {"tpm_rightalign", 8},
    {"bdr_raisedouter", 1}, {"bdr_sunkenouter", A::bdr_sunkenouter}, {"bdr_raisedinner", A::bdr_raisedinner},
    {"bdr_sunkeninner", 8}, {"bdr_outer", 3}, {"bdr_inner", 12}, {"edge_raised", A::edge_raised},
    {"edge_sunken", A::edge_sunken}, {"edge_etched", A::edge_etched}, {"edge_bump", 9},
    {"bf_left", 1}, {"bf_top", 2}, {"bf_right", 4}, {"bf_bottom", 8}, {"bf_topleft", 3}, {"bf_topright", 6},
    {"bf_bottomleft", 9}, {"bf_bottomright", 12}, {"bf_rect", A::bf_rect}, {"bf_diagonal", 16},
    {"bf_diagonal_endtopright", 22}, {"bf_diagonal_endtopleft", 19}, {"bf_diagonal_endbottomleft", 25},
    {"bf_diagonal_endbottomright", 28}, {"bf_middle", 0x800}, {"bf_soft", 0x1000}, {"bf_adjust", 0x2000},
    {"bf_flat", 0x4000}, {"bf_mono", 0x8000},
    {"color_scrollbar", 0}, {"color_background", 1}, {"color_activecaption", 2}, {"color_inactivecaption", 3},
    {"color_menu", 4}, {"color_window", 5}, {"color_windowframe", 6}, {"color_menutext", 7}, {"color_windowtext", 8},
    {"color_captiontext", 9}, {"color_activeborder", 10}, {"color_inactiveborder", 11}, {"color_appworkspace", 12},
    {"color_highlight", 13}, {"color_highlighttext", 14}, {"color_btnface", A::color_btnface},
    {"color_btnshadow", A::color_btnshadow}, {"color_graytext", 17}, {"color_btntext", 18},
    {"color_inactivecaptiontext", 19}, {"color_btnhighlight", A::color_btnhighlight},
    {"dst_bitmap", A::dst_bitmap}, {"dss_disabled", A::dss_disabled},
    {"logpixelsx", 88}, {"logpixelsy", A::logpixelsy}, {"transparent", A::transparent},
    {"srccopy", A::srccopy}, {"notsrccopy", A::notsrccopy}, {"srcand", A::srcand}, {"srcpaint", A::srcpaint},
    {"dstinvert", A::dstinvert}, {"system_font", 13},
    {"image_bitmap", A::image_bitmap}, {"image_icon", 1}, {"image_cursor", 2},
    {"lr_defaultcolor", 0}, {"lr_monochrome", 1}, {"lr_color", 2}, {"lr_copyreturnorg", 4}, {"lr_copydeleteorg", 8},
    {"lr_loadfromfile", A::lr_loadfromfile}, {"lr_loadtransparent", 32}, {"lr_defaultsize", 64},
    {"lr_vgacolor", 128}, {"lr_loadmap3dcolors", 0x1000}, {"lr_createdibsection", 0x2000},
    {"lr_copyfromresource", 0x4000}, {"lr_shared", 0x8000}};

}  // namespace

// Looks the global up by name at each call and caches nothing, so a replaced global takes effect
// at the next call. The reference confers no ownership.
qrn_nvo_api& g_api() { return rt::Deref<qrn_nvo_api>(rt::runtime().GetGlobal("g_api").object()); }

// Coordinates are signed in Win32 but unsigned here, so a position left of or above the origin has
// to arrive as its two's complement pattern, -1 as 4294967295. The same holds for the other
// drawing wrappers.
ULong A::bitblt(ULong hdestdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong hsrcdc, ULong xsrc, ULong ysrc,
                ULong dwrop) {
  // The template argument is the type the result is read as. Module and entry are plain strings
  // and most arguments share one type, so the compiler catches neither a misspelled entry nor two
  // swapped arguments.
  return Bind<ULong>("gdi32", "BitBlt", hdestdc, x, y, nwidth, nheight, hsrcdc, xsrc, ysrc, dwrop);
}
// The bitmap takes the colour format of hdc. A new memory context holds a monochrome bitmap, so
// pass the window's or screen's context to get a colour one. The caller frees it with
// deleteobject.
ULong A::createcompatiblebitmap(ULong hdc, ULong nwidth, ULong nheight) {
  return Bind<ULong>("gdi32", "CreateCompatibleBitmap", hdc, nwidth, nheight);
}
// The caller ends this context with deletedc; releasedc is for those from getdc and getwindowdc.
ULong A::createcompatibledc(ULong hdc) { return Bind<ULong>("gdi32", "CreateCompatibleDC", hdc); }
ULong A::createpen(ULong npenstyle, ULong nwidth, ULong crcolor) {
  return Bind<ULong>("gdi32", "CreatePen", npenstyle, nwidth, crcolor);
}
ULong A::deletedc(ULong hdc) { return Bind<ULong>("gdi32", "DeleteDC", hdc); }
ULong A::deleteobject(ULong hobject) { return Bind<ULong>("gdi32", "DeleteObject", hobject); }
ULong A::getbkcolor(ULong hdc) { return Bind<ULong>("gdi32", "GetBkColor", hdc); }
ULong A::getbkmode(ULong hdc) { return Bind<ULong>("gdi32", "GetBkMode", hdc); }
ULong A::intersectcliprect(ULong hdc, ULong x1, ULong y1, ULong x2, ULong y2) {
  return Bind<ULong>("gdi32", "IntersectClipRect", hdc, x1, y1, x2, y2);
}
ULong A::movetoex(ULong hdc, ULong x, ULong y, us_point& lppoint) {
  return Bind<ULong>("gdi32", "MoveToEx", hdc, x, y, lppoint);
}
ULong A::lineto(ULong hdc, ULong x, ULong y) { return Bind<ULong>("gdi32", "LineTo", hdc, x, y); }
ULong A::patblt(ULong hdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong dwrop) {
  return Bind<ULong>("gdi32", "PatBlt", hdc, x, y, nwidth, nheight, dwrop);
}
// Returns the object that was selected before. Keep it and select it back before deleting the new
// one, since GDI does not properly delete an object still selected in a context.
ULong A::selectobject(ULong hdc, ULong hobject) { return Bind<ULong>("gdi32", "SelectObject", hdc, hobject); }
ULong A::setbkmode(ULong hdc, ULong nbkmode) { return Bind<ULong>("gdi32", "SetBkMode", hdc, nbkmode); }
ULong A::setbkcolor(ULong hdc, ULong crcolor) { return Bind<ULong>("gdi32", "SetBkColor", hdc, crcolor); }
// lpbits is an address passed as a number; 0 leaves the pixels uninitialised. One plane with one
// bit per pixel gives a monochrome bitmap, the form a mask needs.
ULong A::createbitmap(Long nwidth, Long nheight, Long nplanes, Long nbitcount, Long lpbits) {
  return Bind<ULong>("gdi32", "CreateBitmap", nwidth, nheight, nplanes, nbitcount, lpbits);
}
ULong A::getpixel(ULong hdc, ULong x, ULong y) { return Bind<ULong>("gdi32", "GetPixel", hdc, x, y); }
// cbbuffer is the size in bytes of the native record, not of the us_bitmap object, which is why
// callers pass us_bitmap_size.
ULong A::getobjectbitmap(ULong hgdiobj, Integer cbbuffer, us_bitmap& bm) {
  return Bind<ULong>("gdi32", "GetObjectA", hgdiobj, cbbuffer, bm);
}
ULong A::rectangle(ULong hdc, ULong x1, ULong y1, ULong x2, ULong y2) {
  return Bind<ULong>("gdi32", "Rectangle", hdc, x1, y1, x2, y2);
}
ULong A::rectvisible(ULong hdc, us_rect& lprect) { return Bind<ULong>("gdi32", "RectVisible", hdc, lprect); }
ULong A::stretchblt(ULong hdc, ULong x, ULong y, ULong nwidth, ULong nheight, ULong hsrcdc, ULong xsrc, ULong ysrc,
                    ULong nsrcwidth, ULong nsrcheight, ULong dwrop) {
  return Bind<ULong>("gdi32", "StretchBlt", hdc, x, y, nwidth, nheight, hsrcdc, xsrc, ysrc, nsrcwidth, nsrcheight,
                     dwrop);
}
ULong A::getstockobject(ULong nindex) { return Bind<ULong>("gdi32", "GetStockObject", nindex); }
// ncount counts bytes, not characters, because this is the ANSI entry: a Chinese character in code
// page 936 counts as two.
ULong A::textout(ULong hdc, ULong x, ULong y, String& lpstring, ULong ncount) {
  return Bind<ULong>("gdi32", "TextOutA", hdc, x, y, lpstring, ncount);
}
ULong A::createfontindirect(us_font& lplogfont) { return Bind<ULong>("gdi32", "CreateFontIndirectA", lplogfont); }
ULong A::getdevicecaps(ULong hdc, ULong nindex) { return Bind<ULong>("gdi32", "GetDeviceCaps", hdc, nindex); }
ULong A::gettextcolor(ULong hdc) { return Bind<ULong>("gdi32", "GetTextColor", hdc); }
ULong A::settextcolor(ULong hdc, ULong crcolor) { return Bind<ULong>("gdi32", "SetTextColor", hdc, crcolor); }

// x and y are screen pixels, so a client position goes through clienttoscreen first. The call runs
// its own message loop and returns only once the menu has closed.
ULong A::trackpopupmenu(ULong hmenu, ULong wflags, ULong x, ULong y, ULong nreserved, ULong hwnd, us_rect& lprc) {
  return Bind<ULong>("user32", "TrackPopupMenu", hmenu, wflags, x, y, nreserved, hwnd, lprc);
}
ULong A::clienttoscreen(ULong hwnd, us_point& lppoint) { return Bind<ULong>("user32", "ClientToScreen", hwnd, lppoint); }
// qrc is in and out: with bf_adjust among the flags it comes back shrunk to the area inside the
// edge.
Boolean A::drawedge(ULong hdc, us_rect& qrc, ULong edge, ULong grfflags) {
  return Bind<Boolean>("user32", "DrawEdge", hdc, qrc, edge, grfflags);
}
// For dst_bitmap, lparam carries the bitmap handle; n1 and n2 are the position, n3 and n4 the
// size. un joins one dst_ type with the dss_ state flags.
Boolean A::drawstate(ULong hdc, ULong hbrush, ULong lpdrawstateproc, ULong lparam, ULong wparam, ULong n1, ULong n2,
                     ULong n3, ULong n4, ULong un) {
  return Bind<Boolean>("user32", "DrawStateA", hdc, hbrush, lpdrawstateproc, lparam, wparam, n1, n2, n3, n4, un);
}
ULong A::fillrect(ULong hdc, us_rect& qrc, ULong hbrush) { return Bind<ULong>("user32", "FillRect", hdc, qrc, hbrush); }
// Give the context back with releasedc, passing the same window.
ULong A::getdc(ULong hwnd) { return Bind<ULong>("user32", "GetDC", hwnd); }
ULong A::getsyscolor(ULong nindex) { return Bind<ULong>("user32", "GetSysColor", nindex); }
// The system owns this brush, so it must not go to deleteobject, unlike a pen from createpen.
ULong A::getsyscolorbrush(ULong nindex) { return Bind<ULong>("user32", "GetSysColorBrush", nindex); }
// Covers the whole window with its frame, with the origin at the window's corner and not the
// client area's. It also goes back through releasedc.
ULong A::getwindowdc(ULong hwnd) { return Bind<ULong>("user32", "GetWindowDC", hwnd); }
// Only marks the area as needing paint; the drawing follows with a later paint message. A non-zero
// berase has the background erased first.
ULong A::invalidaterect(ULong hwnd, us_rect& lprect, ULong berase) {
  return Bind<ULong>("user32", "InvalidateRect", hwnd, lprect, berase);
}
ULong A::loadimage(ULong hinst, String& lpsz, ULong un1, ULong n1, ULong n2, ULong un2) {
  return Bind<ULong>("user32", "LoadImageA", hinst, lpsz, un1, n1, n2, un2);
}
ULong A::releasedc(ULong hwnd, ULong hdc) { return Bind<ULong>("user32", "ReleaseDC", hwnd, hdc); }
ULong A::windowfrompoint(ULong xpoint, ULong ypoint) {
  return Bind<ULong>("user32", "WindowFromPoint", xpoint, ypoint);
}
// Returns the window that held the capture before. Mouse messages keep coming to hwnd outside its
// bounds until releasecapture, or until another window takes the capture.
ULong A::setcapture(ULong hwnd) { return Bind<ULong>("user32", "SetCapture", hwnd); }
ULong A::releasecapture() { return Bind<ULong>("user32", "ReleaseCapture"); }
ULong A::getcapture() { return Bind<ULong>("user32", "GetCapture"); }

// Loads are counted per module, so each successful one needs its own freelibrary.
ULong A::loadlibrary(String& lplibfilename) { return Bind<ULong>("kernel32", "LoadLibraryA", lplibfilename); }
ULong A::freelibrary(ULong hlibmodule) { return Bind<ULong>("kernel32", "FreeLibrary", hlibmodule); }
// nsize goes in as the buffer's capacity and comes back as the length written, hence the
// reference.
ULong A::getcomputername(String& lpbuffer, ULong& nsize) {
  return Bind<ULong>("kernel32", "GetComputerNameA", lpbuffer, nsize);
}
ULong A::getcurrentdirectory(ULong nbufferlength, String& lpbuffer) {
  return Bind<ULong>("kernel32", "GetCurrentDirectoryA", nbufferlength, lpbuffer);
}
// The directory belongs to the whole process, so changing it also changes where of_loadbitmap
// finds a relative file name.
ULong A::setcurrentdirectory(String& lppathname) {
  return Bind<ULong>("kernel32", "SetCurrentDirectoryA", lppathname);
}

// Returns a bitmap handle the caller must free with deleteobject, or 0 when the file cannot be
// loaded.
ULong A::of_loadbitmap(String bmpname, ULong& cx, ULong& cy) {
  const ULong no_module = ULong::Null();
  // Zero width and height without lr_defaultsize keep the image's own size.
  const ULong bitmap =
      loadimage(no_module, bmpname, ToULong(image_bitmap), ULong(0u), ULong(0u), ToULong(lr_loadfromfile));
  // Leaves before cx and cy are written, so after a failure they still hold the caller's values.
  if (bitmap.value() == 0) return ULong(0u);
  us_bitmap bm;
  getobjectbitmap(bitmap, Integer(us_bitmap_size), bm);
  cx = ToULong(bm.bmwidth.value());
  cy = ToULong(bm.bmheight.value());
  return bitmap;
}

// Draws a down arrow whose top-left pixel is (lx, ly), 5 by 3 pixels, or 6 by 4 with the highlight
// of a disabled one. Always answers 0.
Long A::of_drawarrow(ULong dc, Long lx, Long ly, Long acolor, Boolean isenabled) {
  const int32_t x = lx.value(), y = ly.value();
  // MoveToEx reports the old pen position here; it is not put back, so the context's current
  // position changes.
  us_point previous;
  // LineTo leaves out its end point, so x1 is exclusive: row(10, 15, 20) paints pixels 10 to 14.
  auto row = [&](int32_t x0, int32_t x1, int32_t yy) {
    movetoex(dc, ToULong(x0), ToULong(yy), previous);
    lineto(dc, ToULong(x1), ToULong(yy));
  };
  // Runs draw with a solid one-pixel pen. The old pen is selected back before the new one is
  // deleted; in the other order the pen would still be in use and could leak.
  auto with_pen = [&](ULong color, auto&& draw) {
    const ULong pen = createpen(ULong(0u), ULong(1u), color);
    const ULong old = selectobject(dc, pen);
    draw();
    selectobject(dc, old);
    deleteobject(pen);
  };
  // At (10, 20) this paints 10 to 14 in row 20, 11 to 13 in row 21 and 12 in row 22.
  auto triangle = [&] {
    row(x, x + 5, y);
    row(x + 1, x + 4, y + 1);
    row(x + 2, x + 3, y + 2);
  };
  // A null state counts as disabled. That branch ignores acolor and takes system colours.
  if (isenabled.IsNull() || !isenabled.value()) {
    with_pen(getsyscolor(ToULong(color_btnshadow)), triangle);
    with_pen(getsyscolor(ToULong(color_btnhighlight)), [&] {
      // These are the pixels of the same triangle moved one right and one down, minus those the
      // shadow already covers. At (10, 20) the moved row 21 spans 11 to 15 and the shadow holds 11
      // to 13, leaving 14 and 15; row 22 leaves 13 and 14, row 23 just 13. Nothing of the shadow
      // is overpainted.
      row(x + 4, x + 6, y + 1);
      row(x + 3, x + 5, y + 2);
      row(x + 3, x + 4, y + 3);
    });
  } else {
    with_pen(ToULong(acolor.value()), triangle);
  }
  return Long(0);
}

// Publishes the class by name. A method added to the class also needs a line here, or it can be
// called from C++ but not by name.
RT_DEFINE_CLASS(qrn_nvo_api, "nonvisualobject") {
  for (const NamedConstant& k : kConstants) c.Constant(k.name, Long(k.value));
  c.Function("bitblt", &A::bitblt)
      .Function("createcompatiblebitmap", &A::createcompatiblebitmap)
      .Function("createcompatibledc", &A::createcompatibledc)
      .Function("createpen", &A::createpen)
      .Function("deletedc", &A::deletedc)
      .Function("deleteobject", &A::deleteobject)
      .Function("getbkcolor", &A::getbkcolor)
      .Function("getbkmode", &A::getbkmode)
      .Function("intersectcliprect", &A::intersectcliprect)
      .Function("movetoex", &A::movetoex)
      .Function("lineto", &A::lineto)
      .Function("patblt", &A::patblt)
      .Function("selectobject", &A::selectobject)
      .Function("setbkmode", &A::setbkmode)
      .Function("setbkcolor", &A::setbkcolor)
      .Function("createbitmap", &A::createbitmap)
      .Function("getpixel", &A::getpixel)
      .Function("getobjectbitmap", &A::getobjectbitmap)
      .Function("rectangle", &A::rectangle)
      .Function("rectvisible", &A::rectvisible)
      .Function("stretchblt", &A::stretchblt)
      .Function("getstockobject", &A::getstockobject)
      .Function("textout", &A::textout)
      .Function("createfontindirect", &A::createfontindirect)
      .Function("getdevicecaps", &A::getdevicecaps)
      .Function("gettextcolor", &A::gettextcolor)
      .Function("settextcolor", &A::settextcolor)
      .Function("trackpopupmenu", &A::trackpopupmenu)
      .Function("clienttoscreen", &A::clienttoscreen)
      .Function("drawedge", &A::drawedge)
      .Function("drawstate", &A::drawstate)
      .Function("fillrect", &A::fillrect)
      .Function("getdc", &A::getdc)
      .Function("getsyscolor", &A::getsyscolor)
      .Function("getsyscolorbrush", &A::getsyscolorbrush)
      .Function("getwindowdc", &A::getwindowdc)
      .Function("invalidaterect", &A::invalidaterect)
      .Function("loadimage", &A::loadimage)
      .Function("releasedc", &A::releasedc)
      .Function("windowfrompoint", &A::windowfrompoint)
      .Function("setcapture", &A::setcapture)
      .Function("releasecapture", &A::releasecapture)
      .Function("getcapture", &A::getcapture)
      .Function("loadlibrary", &A::loadlibrary)
      .Function("freelibrary", &A::freelibrary)
      .Function("getcomputername", &A::getcomputername)
      .Function("getcurrentdirectory", &A::getcurrentdirectory)
      .Function("setcurrentdirectory", &A::setcurrentdirectory)
      .Function("of_loadbitmap", &A::of_loadbitmap)
      .Function("of_drawarrow", &A::of_drawarrow);
}
