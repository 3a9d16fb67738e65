#include "qrn_nvo_toolbar_button.h"

#include "core/library.h"
#include "core/strings.h"
#include "item_text.h"
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"
#include "win32/window_manager.h"

using rt::Boolean;
using rt::Long;
using rt::String;
using rt::ULong;
using toolbar_internal::ByteLength;
using toolbar_internal::kCharWidth;
using toolbar_internal::kLineHeight;

namespace {

// A blank text means none.
void NullIfBlank(String& s) {
  if (!s.IsNull() && rt::Trim(s) == String("")) s = String::Null();
}

int64_t V(const rt::ULong& u) { return u.value(); }
int64_t V(const rt::Long& l) { return l.value(); }

}  // namespace

Long qrn_nvo_toolbar_button::constructor() {
  hs_tips = String::Null();
  hs_text = String::Null();
  hs_event = String::Null();
  hl_bmp = ULong(0u);
  hl_mask = ULong(0u);
  return Long(0);
}

Long qrn_nvo_toolbar_button::destructor() {
  of_free();
  if (hl_tipsid >= Long(1)) {
    h_parent->of_deltooltip(ToULong(rt::win32::HandleOf(*h_parent)), hl_tipsid);
    hl_tipsid = 0;
  }
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r, String bmpname, String atext,
                                     String aevent, String atips) {
  h_parent = aparent;
  of_setrect(r);
  of_setbmp(bmpname);
  hs_text = atext;
  hs_event = aevent;
  hs_tips = atips;
  NullIfBlank(hs_text);
  NullIfBlank(hs_event);
  NullIfBlank(hs_tips);
  of_calcsize();
  if (!hs_tips.IsNull()) hl_tipsid = h_parent->of_addtooltip(ToULong(rt::win32::HandleOf(*h_parent)), hus_r, hs_tips);
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_calcsize() {
  us_rect r = hus_r;
  const int64_t left = V(hus_r.left), top = V(hus_r.top), w = V(hl_w), h = V(hl_h);
  const int64_t lw = kCharWidth * ByteLength(hs_text);
  int64_t width = w + 7, height = h + 7;
  switch (toolbar_internal::TextMode(*h_parent)) {
    case 0:
      break;
    case 1:
      width = (lw > w ? lw : w) + 7;
      height = h + 7 + kLineHeight;
      break;
    case 2:
      width = w + lw + 7;
      height = h < kLineHeight ? kLineHeight + 7 : h + 7;
      break;
    default:
      return Long(-1);
  }
  r.right = Long(static_cast<int32_t>(left + width));
  r.bottom = Long(static_cast<int32_t>(top + height));
  of_setrect(r);
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_paint(ULong dc) {
  qrn_nvo_api& api = g_api();
  int64_t lx = 0, ly = 0;
  if (hb_checked.value() || hl_status == Long(-1)) {
    api.drawedge(dc, hus_r, ToULong(qrn_nvo_api::bdr_sunkenouter), ToULong(qrn_nvo_api::bf_rect));
    lx = 1;
    ly = 1;
  } else if (hl_status == Long(1)) {
    api.drawedge(dc, hus_r, ToULong(qrn_nvo_api::bdr_raisedinner), ToULong(qrn_nvo_api::bf_rect));
  }
  ly += V(hus_r.top) + 3;
  const int64_t w = V(hl_w), h = V(hl_h);
  switch (toolbar_internal::TextMode(*h_parent)) {
    case 0:
    case 1:
      // Halves truncate toward zero, as the floating-point original stored them.
      lx += (V(hus_r.left) + V(hus_r.right) - w) / 2;
      of_drawbmp(dc, Long(static_cast<int32_t>(lx)), Long(static_cast<int32_t>(ly)));
      if (h_parent->hl_textmode == Long(1)) {
        lx += (w - kCharWidth * ByteLength(hs_text)) / 2;
        of_drawtext(dc, Long(static_cast<int32_t>(lx)), Long(static_cast<int32_t>(ly + h)));
      }
      break;
    default:
      lx += V(hus_r.left) + 3;
      of_drawbmp(dc, Long(static_cast<int32_t>(lx)), Long(static_cast<int32_t>(ly)));
      if (hl_bmp.value() != 0) ly += (h - kLineHeight) / 2;
      of_drawtext(dc, Long(static_cast<int32_t>(lx + w)), Long(static_cast<int32_t>(ly)));
      break;
  }
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_drawbmp(ULong dc, Long lx, Long ly) {
  if (hl_bmp.value() == 0) return Long(-1);
  qrn_nvo_api& api = g_api();
  if (!(hb_enabled == Boolean(true))) {
    api.drawstate(dc, ULong(0u), ULong(0u), hl_mask, ULong(0u), ToULong(V(lx)), ToULong(V(ly)), hl_w, hl_h,
                  ToULong(qrn_nvo_api::dst_bitmap | qrn_nvo_api::dss_disabled));
    return Long(0);
  }
  const ULong mem = api.createcompatibledc(dc);
  const ULong old = api.selectobject(mem, hl_mask);
  api.bitblt(dc, ToULong(V(lx)), ToULong(V(ly)), hl_w, hl_h, mem, ULong(0u), ULong(0u), ToULong(qrn_nvo_api::srcand));
  api.selectobject(mem, hl_bmp);
  api.bitblt(dc, ToULong(V(lx)), ToULong(V(ly)), hl_w, hl_h, mem, ULong(0u), ULong(0u),
             ToULong(qrn_nvo_api::srcpaint));
  api.selectobject(mem, old);
  api.deletedc(mem);
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_drawtext(ULong dc, Long lx, Long ly) {
  qrn_nvo_api& api = g_api();
  const ULong len = ToULong(ByteLength(hs_text));
  String text = hs_text;
  const ULong old_color = api.gettextcolor(dc);
  if (!(hb_enabled == Boolean(true))) {
    api.settextcolor(dc, api.getsyscolor(ToULong(qrn_nvo_api::color_btnhighlight)));
    api.textout(dc, ToULong(V(lx) + 1), ToULong(V(ly) + 1), text, len);
    api.settextcolor(dc, api.getsyscolor(ToULong(qrn_nvo_api::color_btnshadow)));
    api.textout(dc, ToULong(V(lx)), ToULong(V(ly)), text, len);
  } else {
    api.settextcolor(dc, ULong(0u));
    api.textout(dc, ToULong(V(lx)), ToULong(V(ly)), text, len);
  }
  api.settextcolor(dc, old_color);
  return Long(0);
}

void qrn_nvo_toolbar_button::Repaint() { h_parent->of_drawbutton(rt::RefOf(*this)); }

Long qrn_nvo_toolbar_button::of_mouseenter(Long, Long) {
  hl_status += Long(1);
  Repaint();
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_mouseleave(Long, Long) {
  hl_status -= Long(1);
  Repaint();
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_lbuttondown(Long, Long) {
  hl_status = -1;
  Repaint();
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_lbuttonup(Long xpos, Long ypos) {
  hl_status = 0;
  if (of_mousein(xpos, ypos).value()) {
    Repaint();
    of_postevent();
  }
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_postevent() {
  if (hm_item.IsValid()) {
    hm_item->PostEvent("clicked");
    return Long(0);
  }
  if (!hs_event.IsNull()) h_parent->of_postevent(hs_event);
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_setmenuitem(rt::Ref<rt::ui::Menu> amenuitem) {
  hm_item = amenuitem;
  return Long(0);
}

void qrn_nvo_toolbar_button::of_setenabled(Boolean isenabled) {
  qrn_nvo_toolbar_object::of_setenabled(isenabled);
  if (hm_item.IsValid()) hm_item->Enabled = isenabled;
}

void qrn_nvo_toolbar_button::of_setchecked(Boolean ischecked) {
  qrn_nvo_toolbar_object::of_setchecked(ischecked);
  if (hm_item.IsValid()) hm_item->Checked = ischecked;
}

Long qrn_nvo_toolbar_button::of_getorder() {
  if (hm_item.IsValid()) return Long(hm_item->ToolbarItemOrder);
  return Long(0);
}

void qrn_nvo_toolbar_button::ResetTipRect() {
  if (!(hl_tipsid >= Long(1))) return;
  us_rect r;
  of_getrect(r);
  h_parent->of_resettooltiprect(ToULong(rt::win32::HandleOf(*h_parent)), hl_tipsid, r);
}

Long qrn_nvo_toolbar_button::of_setrect(us_rect r) {
  hus_r = r;
  ResetTipRect();
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_move(Long xpos, Long ypos) {
  qrn_nvo_toolbar_object::of_move(xpos, ypos);
  ResetTipRect();
  return Long(0);
}

RT_DEFINE_CLASS(qrn_nvo_toolbar_button, "qrn_nvo_toolbar_object") {
  using T = qrn_nvo_toolbar_button;
  c.Event("constructor", &T::constructor)
      .Event("destructor", &T::destructor)
      .Function("of_free", &T::of_free)
      .Function("of_setbmp", &T::of_setbmp)
      .Function("of_drawbmp", &T::of_drawbmp)
      .Function("of_drawtext", &T::of_drawtext)
      .Function<Long(rt::Ref<qrn_vo_toolbar>, us_rect, String, String, String, String)>("of_init", &T::of_init)
      .Function("of_makemask", &T::of_makemask);
}
