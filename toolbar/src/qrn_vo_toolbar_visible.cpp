// Showing, hiding and enabling toolbar items by caption or index, and
// closing the row up behind hidden items.
#include "core/strings.h"
#include "item_text.h"
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"

using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using T = qrn_vo_toolbar;
using toolbar_internal::IsExit;
using toolbar_internal::StartsWith;

namespace {

constexpr int32_t kParked = -1000000;

bool True(const Boolean& b) { return !b.IsNull() && b.value(); }

bool Shown(const qrn_nvo_toolbar_object& item) { return True(item.lb_visible); }

bool ItemIsButton(qrn_nvo_toolbar_object& item) { return True(item.of_isbutton()); }

// Where the next item of the chain begins: the end of the rectangle the
// item reports (a separator's slot, a button with its arrow strip).
int32_t SlotEnd(qrn_nvo_toolbar_object& item) {
  us_rect r;
  item.of_getrect(r);
  return r.right.value();
}

}  // namespace

// The first item whose trimmed caption starts with the trimmed text; 0 for none.
static int64_t FindByCaption(T& tb, const String& text) {
  if (text.IsNull()) return 0;
  const String wanted = rt::Trim(text);
  for (int64_t i = 1; i <= tb.hl_max.value(); ++i) {
    if (StartsWith(tb.h_button[i]->hs_text, wanted)) return i;
  }
  return 0;
}

void T::of_setproperty(String as_name, String as_text, Boolean ab_propery) {
  if (as_text.IsNull()) return;
  const String name = rt::Lower(as_text);
  if (name == String("enabled")) {
    of_setenabled(as_name, ab_propery);
    return;
  }
  if (name != String("visible")) return;
  const int64_t i = FindByCaption(*this, as_name);
  if (i == 0) return;
  h_button[i]->lb_visible = ab_propery;
  of_sort(Integer(static_cast<int16_t>(i)), Integer(0));
}

Integer T::of_setvisible(Integer fi_index, Boolean fb_true) {
  if (fi_index.IsNull() || fi_index < Integer(1) || Long(fi_index.value()) > hl_max) return Integer(0);
  h_button[fi_index.value()]->of_setvisible(fb_true);
  of_sort(fi_index, Integer(0));
  return Integer(1);
}

Integer T::of_setvisible(String ls_text, Boolean fb_true) {
  if (ls_text.IsNull() || ls_text == String("")) return Integer(0);
  const int64_t i = FindByCaption(*this, ls_text);
  if (i == 0) return Integer(0);
  h_button[i]->lb_visible = fb_true;
  of_sort(Integer(static_cast<int16_t>(i)), Integer(0));
  return Integer(1);
}

Integer T::of_setenabled(String ls_text, Boolean lb_true) {
  const int64_t i = FindByCaption(*this, ls_text);
  if (i == 0) return Integer(0);
  h_button[i]->lb_enabled = lb_true;
  h_button[i]->of_setenabled(lb_true);
  return Integer(1);
}

Integer T::of_sort(Integer fi_index, Integer fi_top) {
  const int64_t k = fi_index.IsNull() || fi_index < Integer(1) ? 1 : fi_index.value();
  if (k > hl_max.value()) return Integer(0);
  qrn_nvo_toolbar_object& changed = *h_button[k];
  if (IsExit(changed)) return Integer(0);
  int32_t x = hl_left.value();
  int64_t first = 1;
  for (int64_t j = k - 1; j >= 1; --j) {
    if (Shown(*h_button[j]) && !IsExit(*h_button[j])) {
      x = SlotEnd(*h_button[j]);
      first = j + 1;
      break;
    }
  }
  us_rect area;
  area.left = x;
  area.top = Long(fi_top.IsNull() ? 0 : fi_top.value());
  // A parked item has no size; it takes one again before it is chained.
  if (Shown(changed) && changed.hus_r.left == Long(kParked)) {
    us_rect r;
    r.left = x;
    r.top = 0;
    r.right = x + (ItemIsButton(changed) ? 10 : tb_linewidth);
    r.bottom = Long(PixelsY(Height)) - Long(2) * of_getborderwidth();
    changed.of_setrect(r);
    changed.of_calcsize();
  }
  for (int64_t i = first; i <= hl_max.value(); ++i) {
    qrn_nvo_toolbar_object& item = *h_button[i];
    if (!Shown(item) || IsExit(item)) continue;
    us_rect r;
    item.of_getrect(r);
    item.of_moveto(x, r.top);
    x = SlotEnd(item);
  }
  if (!Shown(changed)) {
    us_rect parked;
    parked.left = parked.right = kParked;
    parked.top = parked.bottom = 0;
    // Through of_setrect a button's tooltip area goes with it.
    if (ItemIsButton(changed)) {
      changed.of_setrect(parked);
    } else {
      changed.hus_r = parked;
    }
  }
  area.right = PixelsX(Width);
  area.bottom = PixelsY(Height);
  g_api().invalidaterect(Hwnd(), area, rt::ULong(1u));
  return Integer(0);
}
