// The row of items: re-layout, text and same-size modes, resizing, the
// immediate repaint and the exit item (a part of qrn_vo_toolbar).
#include "item_text.h"
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::ULong;
using T = qrn_vo_toolbar;

// Lays the row out again in up to three passes: items recompute their size, the same-size mode
// evens them out, and the last pass joins them edge to edge. The first item keeps its position as
// the anchor.
Long T::of_resetall() {
  const int64_t n = hl_max.value();
  if (n <= 0) return Long(0);
  for (int64_t i = 1; i <= n; ++i) h_button[i]->of_calcsize();
  us_rect r;
  if (hb_samesize.value()) {
    // Separators are not skipped when the maxima are taken. Widths 40, 60 and 50 lead to 60 for
    // each item.
    Long most_w = 0, most_h = 0;
    for (int64_t i = 1; i <= n; ++i) {
      h_button[i]->of_getrect(r);
      if (r.right - r.left > most_w) most_w = r.right - r.left;
      if (r.bottom - r.top > most_h) most_h = r.bottom - r.top;
    }
    h_button[1]->of_getrect(r);
    r.bottom = r.top + most_h;
    for (int64_t i = 1; i <= n; ++i) {
      r.right = r.left + most_w;
      h_button[i]->of_setrect(r);
      // The rectangle is read back so that the next item starts where this one really ends.
      h_button[i]->of_getrect(r);
      r.left = r.right;
    }
  }
  // Must run from left to right, as each item is placed by the final right edge of the one before.
  for (int64_t i = 2; i <= n; ++i) {
    h_button[i - 1]->of_getrect(r);
    h_button[i]->of_moveto(r.right, r.top);
  }
  return Long(0);
}

Long T::of_settextmode(Long mode) {
  if (mode == hl_textmode) return Long(0);
  if (mode.IsNull() || mode < Long(0) || mode > Long(2)) return Long(-1);
  hl_textmode = mode;
  of_resetall();
  return Long(0);
}

Long T::of_setsamesize(Boolean issame) {
  if (issame != hb_samesize) {
    hb_samesize = issame;
    of_resetall();
  }
  return Long(0);
}

// Takes the new size in units. hb_resizedraw is true just while Resize runs, which marks the
// messages it causes.
Long T::of_resize(Long newwidth, Long newheight) {
  const int32_t old_w = PixelsX(Width), old_h = PixelsY(Height);
  hb_resizedraw = true;
  Resize(Integer(static_cast<int16_t>(newwidth.value())), Integer(static_cast<int16_t>(newheight.value())));
  hb_resizedraw = false;
  const int32_t new_w = PixelsX(Width), new_h = PixelsY(Height);
  // Shrinking uncovers no new area, so nothing needs repainting.
  if (new_w <= old_w && new_h <= old_h) return Long(0);
  const int32_t d = 2 * of_getborderwidth().value();
  qrn_nvo_api& api = g_api();
  if (new_w != old_w) {
    // The strip starts inside the old border, whose place now belongs to the content: growing from
    // 200 to 260 with a border of 2 gives d = 4 and the strip 196 to 256.
    us_rect strip(old_w - d, 0, new_w - d, old_h);
    api.invalidaterect(Hwnd(), strip, ULong(1u));
  }
  if (new_h != old_h) {
    us_rect strip(0, old_h - d, new_w, new_h - d);
    api.invalidaterect(Hwnd(), strip, ULong(1u));
  }
  return Long(0);
}

// The event runs before this returns, so the device context is still valid while it draws and is
// released afterwards.
Long T::of_refresh() {
  qrn_nvo_api& api = g_api();
  const ULong hwnd = Hwnd();
  const ULong dc = api.getdc(hwnd);
  TriggerEvent("erasebkgnd", {Long(static_cast<int32_t>(dc.value()))});
  api.releasedc(hwnd, dc);
  return Long(0);
}

// Puts the first exit item 5 pixels from the right end of the given width, which is in units. At
// 800 pixels an item 30 wide lands at 765. Returns 1 if such an item was found, otherwise 0.
Integer T::of_resizeexit(Integer fi_width) {
  for (int64_t i = 1; i <= hl_max.value(); ++i) {
    const Item& item = h_button[i];
    if (!toolbar_internal::IsExit(*item)) continue;
    const Long width = item->hus_r.right - item->hus_r.left;
    item->of_moveto(Long(PixelsX(fi_width)) - width - Long(5), Long(1));
    of_refresh();
    return Integer(1);
  }
  return Integer(0);
}
