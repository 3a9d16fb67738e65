// The control's painting: frame, background, gripper and items (a part of
// qrn_vo_toolbar).
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"

using rt::Boolean;
using rt::Long;
using rt::String;
using rt::ULong;
using T = qrn_vo_toolbar;

// Draws nothing itself; the border is drawn in erasebkgnd.
Long T::ncpaint() { return Long(1); }

// Paints in the order border, background, gripper, items, so later layers cover earlier ones. The
// border goes to a window DC, the rest to the DC passed in.
Long T::erasebkgnd(Long hdc_arg) {
  qrn_nvo_api& api = g_api();
  const ULong hdc = ToULong(hdc_arg.value());
  us_rect r(0, 0, PixelsX(Width), PixelsY(Height));
  const ULong hwnd = Hwnd();
  const ULong wdc = api.getwindowdc(hwnd);
  auto edge = [&](int32_t e) { api.drawedge(wdc, r, ToULong(e), ToULong(qrn_nvo_api::bf_rect)); };
  switch (hl_border.IsNull() ? -1 : hl_border.value()) {
    case 1:
      edge(qrn_nvo_api::edge_etched);
      break;
    case 2:
      edge(qrn_nvo_api::bdr_raisedinner);
      // The second edge lies one pixel inside the first, and the background below is filled with
      // this smaller rectangle.
      r = us_rect(r.left.value() + 1, r.top.value() + 1, r.right.value() - 1, r.bottom.value() - 1);
      edge(qrn_nvo_api::bdr_sunkenouter);
      break;
    case 3:
      edge(qrn_nvo_api::bdr_sunkenouter);
      break;
    case 4:
      edge(qrn_nvo_api::bdr_raisedinner);
      break;
    case 5:
      edge(qrn_nvo_api::edge_sunken);
      break;
    case 6:
      edge(qrn_nvo_api::edge_raised);
      break;
    default:
      break;
  }
  api.releasedc(hwnd, wdc);
  // With hb_resizedraw set, painting ends after the border.
  if (hb_resizedraw.value()) return Long(1);
  if (hl_bmp.value() == 0) {
    api.fillrect(hdc, r, api.getsyscolorbrush(ToULong(qrn_nvo_api::color_btnface)));
  } else if (hl_w.value() > 0 && hl_h.value() > 0) {
    const ULong mem = api.createcompatibledc(hdc);
    const ULong old = api.selectobject(mem, hl_bmp);
    // Tiles start at 0,0 and may run past the far edges: a width of 100 with 40-pixel tiles draws
    // at 0, 40 and 80.
    for (int64_t y = 0; y <= r.bottom.value(); y += hl_h.value()) {
      for (int64_t x = 0; x <= r.right.value(); x += hl_w.value()) {
        api.bitblt(hdc, ToULong(x), ToULong(y), hl_w, hl_h, mem, ULong(0u), ULong(0u), ToULong(qrn_nvo_api::srccopy));
      }
    }
    api.selectobject(mem, old);
    api.deletedc(mem);
  }
  if (hl_left > Long(0)) {
    api.drawedge(hdc, hus_left, ToULong(qrn_nvo_api::bdr_raisedinner), ToULong(qrn_nvo_api::bf_rect));
  }
  const ULong old_font = api.selectobject(hdc, hl_font);
  const ULong old_mode = api.getbkmode(hdc);
  api.setbkmode(hdc, ToULong(qrn_nvo_api::transparent));
  // hl_max is read again on every pass.
  for (int64_t i = 1; i <= hl_max.value(); ++i) h_button[i]->of_paint(hdc);
  api.selectobject(hdc, old_font);
  api.setbkmode(hdc, old_mode);
  return Long(1);
}

// Sizes are zeroed along with the old bitmap because of_loadbitmap leaves them alone when a file
// is missing. The result is true whether or not the load succeeded.
Boolean T::of_setbkbmp(String fn) {
  qrn_nvo_api& api = g_api();
  if (hl_bmp.value() > 0) {
    api.deleteobject(hl_bmp);
    hl_bmp = ULong(0u);
    hl_w = ULong(0u);
    hl_h = ULong(0u);
  }
  hl_bmp = api.of_loadbitmap(fn, hl_w, hl_h);
  return true;
}
