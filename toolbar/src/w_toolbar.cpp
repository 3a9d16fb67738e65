/*
 * Defines a window that hosts one toolbar, centres itself when opened and passes its new width to
 * the toolbar on a resize. A text mode event cycles the captions' layout and refits the control's
 * height.
 */
#include "w_toolbar.h"

#include "core/library.h"
#include "ui/display.h"
#include "window_center.h"

using rt::Integer;
using rt::Long;
using rt::ULong;

w_toolbar::w_toolbar() {
  Title = "工具条测试";
  Icon = "AppIcon!";
}

// Steps the mode through 0, 1, 2 and back to 0, then takes the height from item 1: a 35-pixel
// button gives 39.
Long w_toolbar::ue_textmode() {
  Long mode = dw_toolbar.hl_textmode + Long(1);
  if (mode > Long(2)) mode = 0;
  dw_toolbar.of_settextmode(mode);
  us_rect r;
  dw_toolbar.of_getrect(Long(1), r);
  const int64_t height = r.bottom.value() - r.top.value() + 4;
  // Resize works in units, so the pixel height is converted first.
  dw_toolbar.Resize(dw_toolbar.Width, rt::ui::PixelsToUnits(Integer(static_cast<int16_t>(height)),
                                                            rt::ui::ConvertType::kYPixelsToUnits));
  dw_toolbar.of_refresh();
  return Long(0);
}

Long w_toolbar::resize(ULong, Integer newwidth, Integer) {
  dw_toolbar.of_resize(Long(newwidth.value()), Long(dw_toolbar.Height.value()));
  return Long(0);
}

Long w_toolbar::open() {
  window_center(rt::RefOf<rt::ui::Window>(*this));
  return Long(0);
}

RT_DEFINE_CLASS(w_toolbar, "window") {
  c.Event("ue_textmode", &w_toolbar::ue_textmode);
  // Names the toolbar's buttons post; none has a script here.
  for (const char* name : {"ue_add", "ue_modify", "ue_del", "ue_close", "ue_print", "ue_save", "ue_cancel",
                           "ue_addcomm", "ue_dellevel", "ue_modilevel", "ue_addnext", "ue_insertrow",
                           "ue_deleterow", "ue_sort", "ue_filter", "ue_query", "ue_refresh", "ue_first",
                           "ue_prior", "ue_next", "ue_last", "ue_modifyrow"}) {
    c.Event(name, &w_toolbar::Unscripted);
  }
}
