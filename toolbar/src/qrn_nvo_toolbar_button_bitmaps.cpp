// The button's image and mask (a part of qrn_nvo_toolbar_button).
#include "qrn_nvo_api.h"
#include "qrn_nvo_toolbar_button.h"

using rt::Long;
using rt::String;
using rt::ULong;

Long qrn_nvo_toolbar_button::of_free() {
  qrn_nvo_api& api = g_api();
  if (hl_bmp.value() != 0) {
    api.deleteobject(hl_bmp);
    hl_bmp = ULong(0u);
    hl_w = ULong(0u);
    hl_h = ULong(0u);
  }
  if (hl_mask.value() != 0) {
    api.deleteobject(hl_mask);
    hl_mask = ULong(0u);
  }
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_setbmp(String bmpname) {
  of_free();
  hl_bmp = g_api().of_loadbitmap(bmpname, hl_w, hl_h);
  if (hl_bmp.value() == 0) return Long(-1);
  of_makemask();
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_makemask() {
  qrn_nvo_api& api = g_api();
  if (hl_mask.value() != 0) api.deleteobject(hl_mask);
  hl_mask = api.createbitmap(Long(static_cast<int32_t>(hl_w.value())), Long(static_cast<int32_t>(hl_h.value())),
                             Long(1), Long(1), Long(0));
  const ULong maskdc = api.createcompatibledc(ULong(0u));
  const ULong memdc = api.createcompatibledc(maskdc);
  const ULong oldmem = api.selectobject(memdc, hl_bmp);
  const ULong oldmask = api.selectobject(maskdc, hl_mask);
  // The top-left colour becomes the background, which the blit to
  // monochrome turns into the mask's transparent bits.
  const ULong oldbk = api.setbkcolor(memdc, api.getpixel(memdc, ULong(0u), ULong(0u)));
  api.bitblt(maskdc, ULong(0u), ULong(0u), hl_w, hl_h, memdc, ULong(0u), ULong(0u), ToULong(qrn_nvo_api::notsrccopy));
  api.setbkcolor(memdc, oldbk);
  api.bitblt(memdc, ULong(0u), ULong(0u), hl_w, hl_h, maskdc, ULong(0u), ULong(0u), ToULong(qrn_nvo_api::srcand));
  api.bitblt(maskdc, ULong(0u), ULong(0u), hl_w, hl_h, maskdc, ULong(0u), ULong(0u), ToULong(qrn_nvo_api::dstinvert));
  api.selectobject(memdc, oldmem);
  api.selectobject(maskdc, oldmask);
  api.deletedc(memdc);
  api.deletedc(maskdc);
  return Long(0);
}

Long qrn_nvo_toolbar_button::of_copybmp(ULong bmp, Long ax, Long ay, Long aw, Long ah) {
  if (bmp.value() == 0) return Long(-1);
  of_free();
  qrn_nvo_api& api = g_api();
  const ULong screen = api.getdc(ULong(0u));
  hl_bmp = api.createcompatiblebitmap(screen, ToULong(aw.value()), ToULong(ah.value()));
  api.releasedc(ULong(0u), screen);
  if (hl_bmp.value() == 0) return Long(-2);
  const ULong dc1 = api.createcompatibledc(ULong(0u));
  const ULong dc2 = api.createcompatibledc(ULong(0u));
  const ULong old1 = api.selectobject(dc1, bmp);
  const ULong old2 = api.selectobject(dc2, hl_bmp);
  api.bitblt(dc2, ULong(0u), ULong(0u), ToULong(aw.value()), ToULong(ah.value()), dc1, ToULong(ax.value()),
             ToULong(ay.value()), ToULong(qrn_nvo_api::srccopy));
  api.selectobject(dc1, old1);
  api.selectobject(dc2, old2);
  api.deletedc(dc1);
  api.deletedc(dc2);
  hl_w = ToULong(aw.value());
  hl_h = ToULong(ah.value());
  of_makemask();
  of_calcsize();
  return Long(0);
}
