// Mouse tracking: the hot and pressed items, the capture and posted
// releases (a part of qrn_vo_toolbar).
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::ULong;
using T = qrn_vo_toolbar;

// Moves the hot state between items. hl_current is the item under the pointer and hl_clicked the
// pressed one, with 0 for none.
Long T::mousemove(ULong /*flags*/, Integer xpos, Integer ypos) {
  const Long lx = PixelsX(xpos), ly = PixelsY(ypos);
  int32_t lw = PixelsX(Width) - 2, lh = PixelsY(Height) - 2;
  if (Border.value()) {
    lw -= 2;
    lh -= 2;
  }
  int64_t k = 0;
  // The capture can deliver positions beyond the right or lower edge; these leave k at 0.
  if (lx < Long(lw) && ly < Long(lh)) {
    for (int64_t i = 1; i <= hl_max.value(); ++i) {
      if (h_button[i]->of_mousein(lx, ly).value()) {
        k = i;
        break;
      }
    }
  }
  if (hl_textmode == Long(0)) hnvo_tooltip->of_show(Long(static_cast<int32_t>(Hwnd().value())), true);
  // A disabled item counts as no item.
  if (k > 0 && h_button[k]->hb_enabled == Boolean(false)) k = 0;
  qrn_nvo_api& api = g_api();
  const int64_t current = hl_current.value(), clicked = hl_clicked.value();
  if (k == current) return ReturnValue();
  // With no button pressed, the capture is taken on entering the first item and given up on
  // leaving the last, so that leaving the window is noticed.
  if (clicked < 1) {
    if (current == 0) {
      api.setcapture(Hwnd());
    } else {
      h_button[current]->of_mouseleave(lx, ly);
    }
    if (k == 0) {
      api.releasecapture();
    } else {
      h_button[k]->of_mouseenter(lx, ly);
    }
    hl_current = Long(static_cast<int32_t>(k));
  } else {
    // While item 2 is pressed, moving to 3 sends leave to 2 and nothing to 3; coming back sends
    // enter to 2.
    if (current == clicked) h_button[clicked]->of_mouseleave(lx, ly);
    hl_current = Long(static_cast<int32_t>(k));
    if (k == clicked) h_button[clicked]->of_mouseenter(lx, ly);
  }
  return ReturnValue();
}

Long T::lbuttondown(ULong /*flags*/, Integer xpos, Integer ypos) {
  // No capture means that no item is hot, so the press is ignored.
  if (g_api().getcapture() == Hwnd()) {
    const Long lx = PixelsX(xpos), ly = PixelsY(ypos);
    if (hl_current > Long(0)) {
      hl_clicked = hl_current;
      h_button[hl_clicked.value()]->of_lbuttondown(lx, ly);
    }
  }
  return ReturnValue();
}

Long T::lbuttonup(ULong /*flags*/, Integer xpos, Integer ypos) {
  const Long lx = PixelsX(xpos), ly = PixelsY(ypos);
  // The release goes to the pressed item, wherever the pointer is now.
  if (hl_clicked >= Long(1)) {
    // The item decides about the click after this message has been handled.
    h_button[hl_clicked.value()]->PostCall("of_lbuttonup", {lx, ly});
    g_api().releasecapture();
    hl_clicked = 0;
    hl_current = 0;
  }
  return ReturnValue();
}
