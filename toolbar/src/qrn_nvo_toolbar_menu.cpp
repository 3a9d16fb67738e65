#include "qrn_nvo_toolbar_menu.h"

#include "core/library.h"
#include "item_text.h"
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"

using rt::Long;
using rt::String;
using rt::ULong;
using toolbar_internal::ByteLength;
using toolbar_internal::kCharWidth;
using toolbar_internal::kLineHeight;

namespace {

Long L(double v) { return Long(static_cast<int32_t>(v)); }  // truncates toward zero
constexpr int32_t kArrow = qrn_vo_toolbar::tb_arrowwidth;

}  // namespace

void PopDropDown(qrn_nvo_toolbar_button& item, const us_rect& face, rt::Ref<rt::ui::Menu> menu, Long xpos,
                 Long ypos) {
  item.h_parent->of_drawbutton(rt::RefOf(item));
  item.h_parent->of_resetflag();
  // Posted, so it runs once the modal menu below has returned.
  item.PostCall("of_lbuttonup", {rt::Any(xpos), rt::Any(ypos)});
  if (!menu.IsValid()) return;
  Long lx = face.left, ly = face.bottom + Long(1);
  item.h_parent->of_getpopuppos(lx, ly);
  menu->PopMenu(rt::Integer(static_cast<int16_t>(lx.value())), rt::Integer(static_cast<int16_t>(ly.value())));
}

Long qrn_nvo_toolbar_menu::of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r, String bmpname, String atext,
                                   String atips, rt::Ref<rt::ui::Menu> apopmenu) {
  qrn_nvo_toolbar_button::of_init(aparent, r, bmpname, atext, String(""), atips);
  hm_dropdown = apopmenu;
  return Long(0);
}

Long qrn_nvo_toolbar_menu::of_calcsize() {
  const int64_t w = hl_w.value(), h = hl_h.value(), ld = w + kArrow;
  const int64_t lw = kCharWidth * ByteLength(hs_text);
  int64_t width = ld + 7, height = h + 7;
  switch (toolbar_internal::TextMode(*h_parent)) {
    case 0:
      break;
    case 1:
      if (lw > ld) width += lw - ld;
      height += kLineHeight;
      break;
    case 2:
      width += lw;
      if (h < kLineHeight) height += kLineHeight - h;
      break;
    default:
      return Long(-1);
  }
  us_rect r = hus_r;
  r.right = Long(static_cast<int32_t>(hus_r.left.value() + width));
  r.bottom = Long(static_cast<int32_t>(hus_r.top.value() + height));
  of_setrect(r);
  return Long(0);
}

Long qrn_nvo_toolbar_menu::of_paint(ULong dc) {
  qrn_nvo_api& api = g_api();
  double lx = 0, ly = 0, tx = 0;
  if (hl_status == Long(1)) {
    api.drawedge(dc, hus_r, ToULong(qrn_nvo_api::bdr_raisedinner), ToULong(qrn_nvo_api::bf_rect));
  } else if (hl_status == Long(-1)) {
    api.drawedge(dc, hus_r, ToULong(qrn_nvo_api::bdr_sunkenouter), ToULong(qrn_nvo_api::bf_rect));
    lx = ly = tx = 1;
  }
  const double left = hus_r.left.value(), right = hus_r.right.value();
  const double w = static_cast<double>(hl_w.value()), h = static_cast<double>(hl_h.value());
  ly += hus_r.top.value() + 3;
  const int64_t mode = toolbar_internal::TextMode(*h_parent);
  if (mode == 0 || mode == 1) {
    lx = static_cast<int32_t>(lx + (left + right - w - kArrow) / 2);
    of_drawbmp(dc, L(lx), L(ly));
    api.of_drawarrow(dc, L(lx + w), L(ly + static_cast<int32_t>(h / 2)), Long(0), hb_enabled);
    if (mode == 1) {
      tx = static_cast<int32_t>(tx + (left + right - double{kCharWidth} * static_cast<double>(ByteLength(hs_text))) / 2);
      of_drawtext(dc, L(tx), L(ly + h));
    }
    return Long(0);
  }
  lx += left + 3;
  of_drawbmp(dc, L(lx), L(ly));
  double arrow_top;
  if (hl_bmp.IsNull() || hl_bmp.value() == 0) {
    of_drawtext(dc, L(lx + w), L(ly));
    arrow_top = ly + 4.5;
  } else {
    of_drawtext(dc, L(lx + w), L(ly + static_cast<int32_t>((h - kLineHeight) / 2)));
    arrow_top = ly + static_cast<int32_t>((h - 3) / 2);
  }
  api.of_drawarrow(dc, L(tx + right - 9), L(arrow_top), Long(0), hb_enabled);
  return Long(0);
}

Long qrn_nvo_toolbar_menu::of_lbuttondown(Long xpos, Long ypos) {
  hl_status = -1;
  PopDropDown(*this, hus_r, hm_dropdown, xpos, ypos);
  return Long(0);
}

Long qrn_nvo_toolbar_menu::of_postevent() { return Long(0); }

RT_DEFINE_CLASS(qrn_nvo_toolbar_menu, "qrn_nvo_toolbar_button") {
  using T = qrn_nvo_toolbar_menu;
  c.Function<Long(rt::Ref<qrn_vo_toolbar>, us_rect, String, String, String, rt::Ref<rt::ui::Menu>)>("of_init",
                                                                                                    &T::of_init);
}
