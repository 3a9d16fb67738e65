// Re-ordering the toolbar's items.
#include <algorithm>

#include "qrn_vo_toolbar.h"

using rt::Long;
using T = qrn_vo_toolbar;

// Both indexes count from 1 to hl_max. A rejected index also returns 0, so the result does not
// tell whether anything moved.
Long T::of_moveitem(Long oldindex, Long newindex) {
  if (oldindex.IsNull() || newindex.IsNull() || hl_max.IsNull()) return Long(0);
  const int64_t from = oldindex.value(), to = newindex.value(), max = hl_max.value();
  if (max == 0 || from < 1 || to < 1 || from > max || to > max || from == to) return Long(0);
  // The hot and pressed indexes would name other items after the move.
  of_resetflag();
  Item moving = h_button[from];
  if (to > from) {
    // Moving 2 to 4 copies 3 into 2, then 4 into 3, so no entry is overwritten before it is read.
    for (int64_t i = from + 1; i <= to; ++i) h_button[i - 1] = h_button[i];
  } else {
    for (int64_t i = from - 1; i >= to; --i) h_button[i + 1] = h_button[i];
  }
  h_button[to] = moving;
  us_rect r;
  r.right = hl_left;
  r.top = 0;
  // Lays out just the span between both positions; item 1 starts at hl_left.
  for (int64_t i = std::min(from, to); i <= std::max(from, to); ++i) {
    if (i > 1) h_button[i - 1]->of_getrect(r);
    h_button[i]->of_moveto(r.right, r.top);
  }
  return Long(0);
}
