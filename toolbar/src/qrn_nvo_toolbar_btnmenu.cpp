#include "qrn_nvo_toolbar_btnmenu.h"

#include "core/library.h"
#include "qrn_nvo_api.h"
#include "qrn_nvo_toolbar_menu.h"
#include "qrn_vo_toolbar.h"

using rt::Boolean;
using rt::Long;
using rt::String;
using rt::ULong;

namespace {
constexpr int32_t kStrip = qrn_vo_toolbar::tb_menubarwidth;
}

Long qrn_nvo_toolbar_btnmenu::of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r, String bmpname, String atext,
                                      String aevent, String atips, rt::Ref<rt::ui::Menu> amenu) {
  qrn_nvo_toolbar_button::of_init(aparent, r, bmpname, atext, aevent, atips);
  hm_dropdown = amenu;
  return Long(0);
}

Long qrn_nvo_toolbar_btnmenu::of_getrect(us_rect& r) {
  r = hus_r;
  r.right = r.right + Long(kStrip);
  return Long(0);
}

Boolean qrn_nvo_toolbar_btnmenu::of_mousein(Long xpos, Long ypos) {
  if (xpos.IsNull() || ypos.IsNull()) return false;
  return hus_r.left <= xpos && xpos < hus_r.right + Long(kStrip) && hus_r.top <= ypos && ypos < hus_r.bottom;
}

Long qrn_nvo_toolbar_btnmenu::of_paint(ULong dc) {
  qrn_nvo_toolbar_button::of_paint(dc);
  of_drawmenubar(dc);
  return Long(0);
}

Long qrn_nvo_toolbar_btnmenu::of_drawmenubar(ULong dc) {
  us_rect r = hus_r;
  r.left = r.right;
  r.right = r.right + Long(kStrip);
  // Halves truncate toward zero.
  Long lx = Long(static_cast<int32_t>((r.left.value() + r.right.value() - qrn_vo_toolbar::tb_arrowwidth) / 2.0) + 1);
  Long ly = Long(static_cast<int32_t>((r.top.value() + r.bottom.value() - 3) / 2.0));
  Long status = hl_menubarstatus;
  if (status.IsNull() || status == Long(0)) status = hl_status;
  qrn_nvo_api& api = g_api();
  if (status == Long(1)) {
    api.drawedge(dc, r, ToULong(qrn_nvo_api::bdr_raisedinner), ToULong(qrn_nvo_api::bf_rect));
  } else if (status == Long(-1)) {
    api.drawedge(dc, r, ToULong(qrn_nvo_api::bdr_sunkenouter), ToULong(qrn_nvo_api::bf_rect));
    lx += Long(1);
    ly += Long(1);
  }
  api.of_drawarrow(dc, lx, ly, Long(0), hb_enabled);
  return Long(0);
}

Long qrn_nvo_toolbar_btnmenu::of_lbuttondown(Long xpos, Long ypos) {
  if (xpos < hus_r.right) return qrn_nvo_toolbar_button::of_lbuttondown(xpos, ypos);
  hl_menubarstatus = -1;
  PopDropDown(*this, hus_r, hm_dropdown, xpos, ypos);
  return Long(0);
}

Long qrn_nvo_toolbar_btnmenu::of_lbuttonup(Long xpos, Long ypos) {
  if (hl_menubarstatus.IsNull() || hl_menubarstatus == Long(0)) return qrn_nvo_toolbar_button::of_lbuttonup(xpos, ypos);
  hl_status = 0;
  hl_menubarstatus = 0;
  h_parent->of_drawbutton(rt::RefOf(*this));
  return Long(0);
}

RT_DEFINE_CLASS(qrn_nvo_toolbar_btnmenu, "qrn_nvo_toolbar_button") {
  using T = qrn_nvo_toolbar_btnmenu;
  c.Function<Long(rt::Ref<qrn_vo_toolbar>, us_rect, String, String, String, String, rt::Ref<rt::ui::Menu>)>("of_init",
                                                                                                            &T::of_init)
      .Function("of_drawmenubar", &T::of_drawmenubar);
}
