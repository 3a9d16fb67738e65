/*
 * Runs a toolbar as a row of items held in h_button under the indices 1 to hl_max, with separators
 * among the buttons. Callers mostly address buttons by a number that skips separators, and
 * of_getindex turns it into an item index. A new item is placed at the right edge of the last one
 * by of_getnewrect, and of_drawbutton paints an item over the background from of_drawbkgnd. Item
 * rectangles are in pixels, whereas Width and Height are in units. The constructor event must run
 * before items are added, as it supplies the tooltip object, the font and the border mode that
 * they rely on.
 */
#include "qrn_vo_toolbar.h"

#include <algorithm>

#include "core/library.h"
#include "core/runtime.h"
#include "qrn_nvo_api.h"
#include "qrn_nvo_toolbar_button.h"
#include "qrn_nvo_toolbar_line.h"
#include "ui/display.h"
#include "win32/window_manager.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;
using T = qrn_vo_toolbar;

qrn_vo_toolbar::qrn_vo_toolbar() {
  Width = Integer(2592);
  Height = Integer(180);
  TabOrder = Integer(10);
  BorderStyle = rt::ui::BorderStyle::kLowered;
}

int32_t T::PixelsX(Integer units) { return rt::ui::UnitsToPixels(units, rt::ui::ConvertType::kXUnitsToPixels).value(); }
int32_t T::PixelsY(Integer units) { return rt::ui::UnitsToPixels(units, rt::ui::ConvertType::kYUnitsToPixels).value(); }

ULong T::Hwnd() { return ULong(rt::win32::HandleOf(*this)); }

Long T::constructor() {
  hnvo_tooltip = rt::runtime().Create<qrn_nvo_tooltip>();
  Hwnd();  // a child window has its handle from the start
  qrn_nvo_api& api = g_api();
  const ULong screen = api.getdc(ULong(0u));
  const int64_t ppi = api.getdevicecaps(screen, ToULong(qrn_nvo_api::logpixelsy)).value();
  api.releasedc(ULong(0u), screen);
  us_font lf;
  // Nine points at 72 points to the inch: 96 pixels per inch give -(9 * 96) / 72 = -12, and 144
  // give -18. The minus sign asks for a character height instead of a cell height. Fractions are
  // cut off, not rounded.
  lf.lfheight = Long(static_cast<int32_t>(-(9.0 * static_cast<double>(ppi)) / 72.0));
  lf.lfweight = 400;
  lf.lfcharset = Integer(134);
  lf.lffacename = "宋体";
  hl_font = api.createfontindirect(lf);
  // hl_border has to be settled before of_getnewrect runs below, because that subtracts the border
  // from the height.
  if (!Border.value()) {
    hl_border = 0;
  } else {
    switch (BorderStyle) {
      case rt::ui::BorderStyle::kBox:
        hl_border = 3;
        break;
      case rt::ui::BorderStyle::kShadowBox:
        hl_border = 4;
        break;
      case rt::ui::BorderStyle::kLowered:
        hl_border = 1;
        break;
      case rt::ui::BorderStyle::kRaised:
        hl_border = 2;
        break;
    }
  }
  // Borrows the top and bottom of a new item's rectangle and insets them by 3 pixels. In a control
  // 40 pixels high with a 2 pixel border, the bottom is 40 - 4 = 36 and then 33. Left and right
  // are fixed, making a strip 2 pixels wide.
  of_getnewrect(hus_left);
  hus_left.left = 3;
  hus_left.right = 5;
  hus_left.top += Long(3);
  hus_left.bottom -= Long(3);
  return Long(0);
}

// Handles are set to 0 once deleted, so a second pass would skip them.
Long T::destructor() {
  qrn_nvo_api& api = g_api();
  if (hl_bmp.value() != 0) {
    api.deleteobject(hl_bmp);
    hl_bmp = ULong(0u);
  }
  if (hl_font.value() != 0) {
    api.deleteobject(hl_font);
    hl_font = ULong(0u);
  }
  for (Item& item : h_button) {
    if (item.IsValid()) rt::runtime().Destroy(item);
  }
  of_freeimagelist();
  // The tooltip object goes after the items, so an item that calls of_deltooltip while being
  // destroyed still finds it.
  if (hnvo_tooltip.IsValid()) rt::runtime().Destroy(hnvo_tooltip);
  return Long(0);
}

// Returns the item index, which counts separators, and not the button number that of_setenabled
// and its like expect; of_getbuttonindex converts it. The rectangle is taken before Append, while
// hl_max still names the previous item.
Long T::of_add(String bmpname, String atext, String aevent, String atips) {
  us_rect r;
  of_getnewrect(r);
  Append<qrn_nvo_toolbar_button>()->of_init(rt::RefOf(*this), r, bmpname, atext, aevent, atips);
  return hl_max;
}

// Adds a separator, whose rectangle is cut to tb_linewidth in place of the usual starting width.
void T::of_add() {
  us_rect r;
  of_getnewrect(r);
  r.right = r.left + Long(tb_linewidth);
  Append<qrn_nvo_toolbar_line>()->of_init(rt::RefOf(*this), r);
}

// Works out where the next item goes: if the last one ends at 120, the new one spans 120 to 130.
// An empty toolbar starts at hl_left. The bottom leaves out the border twice, for the upper and
// the lower edge.
void T::of_getnewrect(us_rect& r) {
  if (hl_max > Long(0)) {
    h_button[hl_max.value()]->of_getrect(r);
    r.left = r.right;
  } else {
    r.left = hl_left;
  }
  r.right = r.left + Long(10);
  r.top = 0;
  r.bottom = Long(PixelsY(Height)) - Long(2) * of_getborderwidth();
}

// Turns a button number into an item index, or 0 if there is no such button. For button,
// separator, button, number 2 drops to 1 at item 1, passes over item 2 and reaches 0 at item 3, so
// 3 is returned. Zero and negative numbers count away from 0 and find nothing.
Long T::of_getindex(Long btnnum) {
  int64_t n = btnnum.value();
  for (int64_t i = 1; i <= hl_max.value(); ++i) {
    // The order of the test matters: the count goes down for buttons and is left alone for
    // separators.
    if (h_button[i]->of_isbutton().value() && --n == 0) return Long(static_cast<int32_t>(i));
  }
  return Long(0);
}

// The reverse of of_getindex: in button, separator, button, item 3 becomes 3 - 1 = 2. A
// separator's own index gives the button before it, here 1 for item 2, and 0 if no button comes
// before it.
Long T::of_getbuttonindex(Long aindex) {
  // Past the last item there is nothing to count.
  const int64_t last = aindex.value() < hl_max.value() ? aindex.value() : hl_max.value();
  int64_t separators = 0;
  for (int64_t i = 1; i <= last; ++i) separators += !h_button[i]->of_isbutton().value();
  const int64_t n = aindex.value() - separators;
  return Long(n >= 1 ? static_cast<int32_t>(n) : 0);
}

// Takes a button number, as of_setchecked and of_setgroup do, and returns -1 when no button has
// it.
Long T::of_setenabled(Long btnnum, Boolean isenabled) {
  const Long i = of_getindex(btnnum);
  if (i == Long(0)) return Long(-1);
  h_button[i.value()]->of_setenabled(isenabled);
  return Long(0);
}

Long T::of_setchecked(Long btnnum, Boolean ischecked) {
  const Long i = of_getindex(btnnum);
  if (i == Long(0)) return Long(-1);
  h_button[i.value()]->of_setchecked(ischecked);
  return Long(0);
}

Long T::of_setgroup(Long aindex, Long agroupindex) {
  const Long i = of_getindex(aindex);
  if (i == Long(0)) return Long(-1);
  h_button[i.value()]->of_setgroup(agroupindex);
  return Long(0);
}

// An unknown button number yields true, here and in of_ischecked, so true does not prove that the
// button exists.
Boolean T::of_isenabled(Long index) {
  const Long i = of_getindex(index);
  return i == Long(0) ? Boolean(true) : h_button[i.value()]->hb_enabled;
}

Boolean T::of_ischecked(Long index) {
  const Long i = of_getindex(index);
  return i == Long(0) ? Boolean(true) : h_button[i.value()]->hb_checked;
}

// On false, r keeps what the caller had in it.
Boolean T::of_getrect(Long index, us_rect& r) {
  const Long i = of_getindex(index);
  if (i == Long(0)) return false;
  h_button[i.value()]->of_getrect(r);
  return true;
}

// The event is queued, so it runs after the current handler. The result tells who receives it: 1
// for igo_event, 2 for the toolbar itself.
Long T::of_postevent(String aevent) {
  if (igo_event.IsValid()) {
    igo_event->PostEvent(aevent.str());
    return Long(1);
  }
  PostEvent(aevent.str());
  return Long(2);
}

Long T::of_message(Item sender, Long msgid, Long /*lparm*/) {
  if (!sender.IsValid()) return Long(-2);
  return msgid == Long(tbm_groupchecked) ? Long(0) : Long(-1);
}

// The indices and the capture are reset together, because lbuttondown reads a held capture as the
// sign that mouse tracking is under way.
void T::of_resetflag() {
  hl_clicked = 0;
  hl_current = 0;
  g_api().releasecapture();
}

Long T::of_setborder(Long mode) {
  // An unknown mode touches nothing, not even the runtime's border.
  if (mode.IsNull() || mode < Long(0) || mode > Long(6)) return Long(-1);
  // Redrawing is off while Border and BorderStyle change, so the steps in between do not show.
  SetRedraw(false);
  Border = true;
  switch (mode.value()) {
    case 0:
      Border = false;
      break;
    case 3:
    case 4:
      BorderStyle = rt::ui::BorderStyle::kBox;
      break;
    default:
      BorderStyle = rt::ui::BorderStyle::kLowered;
      break;
  }
  // The exact mode is kept besides the style, since several modes share one style. Items already
  // placed keep their rectangles; of_getnewrect uses the new width from the next item on.
  hl_border = mode;
  SetRedraw(true);
  // The reserved border changed: the frame is painted again too.
  rt::win32::InvalidateWindow(rt::win32::HandleOf(*this));
  return Long(0);
}

// Gives the pixels taken by the border on one side, which is why callers double it. A null mode is
// mapped to -1 and so counts as no border.
Long T::of_getborderwidth() {
  switch (hl_border.IsNull() ? -1 : hl_border.value()) {
    case 1:
    case 2:
    case 5:
    case 6:
      return Long(2);
    case 3:
    case 4:
      return Long(1);
    default:
      return Long(0);
  }
}

// Clearing the handle makes repeated calls harmless. Both the destructor event and
// of_loadimagelist come through here.
Long T::of_freeimagelist() {
  if (hl_imagelist.value() != 0) g_api().deleteobject(hl_imagelist);
  hl_imagelist = ULong(0u);
  return Long(0);
}

// Paints one item at once, without waiting for a paint message. The background must come first, as
// the item draws its text transparently over it. The old font and mode go back before the context
// is released, so hl_font is not left selected.
Long T::of_drawbutton(Item abutton) {
  qrn_nvo_api& api = g_api();
  us_rect r;
  abutton->of_getrect(r);
  const ULong hwnd = Hwnd();
  const ULong dc = api.getdc(hwnd);
  const ULong old_font = api.selectobject(dc, hl_font);
  const ULong old_mode = api.getbkmode(dc);
  api.setbkmode(dc, ToULong(qrn_nvo_api::transparent));
  of_drawbkgnd(dc, r);
  abutton->of_paint(dc);
  api.selectobject(dc, old_font);
  api.setbkmode(dc, old_mode);
  api.releasedc(hwnd, dc);
  return Long(0);
}

Long T::of_drawbkgnd(ULong dc, us_rect& r) {
  qrn_nvo_api& api = g_api();
  // Without a picture the button face colour is used. Testing the sizes as well keeps the
  // remainders below from dividing by zero.
  if (hl_bmp.value() == 0 || hl_w.value() == 0 || hl_h.value() == 0) {
    api.fillrect(dc, r, api.getsyscolorbrush(ToULong(qrn_nvo_api::color_btnface)));
    return Long(0);
  }
  const ULong mem = api.createcompatibledc(dc);
  const ULong old = api.selectobject(mem, hl_bmp);
  const int64_t tw = hl_w.value(), th = hl_h.value();
  const int64_t left = r.left.value(), top = r.top.value(), right = r.right.value(), bottom = r.bottom.value();
  // Remainders of unsigned division, as the original computed them.
  const int64_t sx = static_cast<uint32_t>(left) % static_cast<uint32_t>(tw);
  const int64_t sy = static_cast<uint32_t>(top) % static_cast<uint32_t>(th);
  // Tile by tile, aligned to the picture's grid: each blit ends at the
  // next tile edge or at the rectangle's.
  for (int64_t y = top, ys = sy; y < bottom; ys = 0) {
    const int64_t bh = std::min(th - ys, bottom - y);
    // With tiles 100 wide and a rectangle from 250 to 420, the first blit takes 50 pixels from
    // offset 50, the next a full 100 and the last 20. After the first tile xs is 0, so later ones
    // start at the picture's left edge.
    for (int64_t x = left, xs = sx; x < right; xs = 0) {
      const int64_t bw = std::min(tw - xs, right - x);
      api.bitblt(dc, ToULong(x), ToULong(y), ToULong(bw), ToULong(bh), mem, ToULong(xs), ToULong(ys),
                 ToULong(qrn_nvo_api::srccopy));
      x += bw;
    }
    y += bh;
  }
  // The picture must be selected out before the memory context is deleted; a bitmap can be in one
  // context at a time, and the next call selects it again.
  api.selectobject(mem, old);
  api.deletedc(mem);
  return Long(0);
}

// Returns the uid that of_deltooltip and of_resettooltiprect need later, together with the same
// window. It is 0 if the text was blank or the control refused the tool.
Long T::of_addtooltip(ULong hwnd, us_rect r, String tips) {
  return hnvo_tooltip->of_add(Long(static_cast<int32_t>(hwnd.value())), r, tips);
}

Long T::of_deltooltip(ULong hwnd, Long uid) { return hnvo_tooltip->of_del(Long(static_cast<int32_t>(hwnd.value())), uid); }

Long T::of_resettooltiprect(ULong hwnd, Long uid, us_rect nr) {
  hnvo_tooltip->of_setrect(Long(static_cast<int32_t>(hwnd.value())), uid, nr);
  return Long(0);
}

// Passes on the return value held by the current message; the mouse handlers end with it.
Long T::ReturnValue() { return rt::message().ReturnValue; }

// Overloaded names such as of_add appear once for each signature, and the explicit type picks the
// overload. A new overload needs its own entry here.
RT_DEFINE_CLASS(qrn_vo_toolbar, "datawindow") {
  c.Constant("tbm_groupchecked", Long(tbm_groupchecked))
      .Constant("tb_border", Long(tb_border))
      .Constant("tb_textwidth", Long(tb_textwidth))
      .Constant("tb_textheight", Long(tb_textheight))
      .Constant("tb_linewidth", Long(tb_linewidth))
      .Constant("tb_menubarwidth", Long(tb_menubarwidth))
      .Constant("tb_arrowwidth", Long(tb_arrowwidth))
      .Property("hl_textmode", &T::GetTextMode)
      .Property("hb_samesize", &T::GetSameSize)
      .Event("ncpaint", &T::ncpaint)
      .Event("erasebkgnd", &T::erasebkgnd)
      .Event("lbuttondown", &T::lbuttondown)
      .Event("lbuttonup", &T::lbuttonup)
      .Event("mousemove", &T::mousemove)
      .Function("of_setbkbmp", &T::of_setbkbmp)
      .Function("of_resize", &T::of_resize)
      .Function<Long(String, String, String, String)>("of_add", &T::of_add)
      .Function<void()>("of_add", &T::of_add)
      .Function<Long(String, String, String, rt::Ref<rt::ui::Menu>)>("of_add", &T::of_add)
      .Function<Long(String, String, String, String, rt::Ref<rt::ui::Menu>)>("of_add", &T::of_add)
      .Function("of_getpopuppos", &T::of_getpopuppos)
      .Function("of_loadimagelist", &T::of_loadimagelist)
      .Function("of_moveitem", &T::of_moveitem)
      .Function("of_setproperty", &T::of_setproperty)
      .Function<Integer(Integer, Boolean)>("of_setvisible", &T::of_setvisible)
      .Function<Integer(String, Boolean)>("of_setvisible", &T::of_setvisible)
      .Function<Integer(String, Boolean)>("of_setenabled", &T::of_setenabled)
      .Function("of_sort", &T::of_sort)
      .Function("of_readmenu", &T::of_readmenu)
      .Function("of_getmenuitemlist", &T::of_getmenuitemlist)
      .Function("of_setmenuitem", &T::of_setmenuitem)
      .Function("of_setimagelist", &T::of_setimagelist)
      .Function<Long(Long, String, String, rt::Ref<rt::ui::Menu>)>("of_add", &T::of_add)
      .Function<Long(Long, String, String, String)>("of_add", &T::of_add)
      .Function<Long(Long, String, String, String, rt::Ref<rt::ui::Menu>)>("of_add", &T::of_add)
      .Function("of_drawbutton", &T::of_drawbutton)
      .Function("of_setsamesize", &T::of_setsamesize)
      .Function("of_resetflag", &T::of_resetflag)
      .Function("of_getnewrect", &T::of_getnewrect)
      .Function("of_setborder", &T::of_setborder)
      .Function("of_message", &T::of_message)
      .Function<Long(Long, Boolean)>("of_setenabled", &T::of_setenabled)
      .Function("of_getindex", &T::of_getindex)
      .Function("of_setchecked", &T::of_setchecked)
      .Function("of_freeimagelist", &T::of_freeimagelist)
      .Function("of_getbuttonindex", &T::of_getbuttonindex)
      .Function("of_drawbkgnd", &T::of_drawbkgnd)
      .Function("of_settextmode", &T::of_settextmode)
      .Function("of_resetall", &T::of_resetall)
      .Function("of_refresh", &T::of_refresh)
      .Function("of_setgroup", &T::of_setgroup)
      .Function("of_isenabled", &T::of_isenabled)
      .Function("of_ischecked", &T::of_ischecked)
      .Function("of_addtooltip", &T::of_addtooltip)
      .Function("of_deltooltip", &T::of_deltooltip)
      .Function("of_resettooltiprect", &T::of_resettooltiprect)
      .Function("of_getrect", &T::of_getrect)
      .Function("of_getborderwidth", &T::of_getborderwidth)
      .Function("of_postevent", &T::of_postevent)
      .Function("of_resizeexit", &T::of_resizeexit);
}
