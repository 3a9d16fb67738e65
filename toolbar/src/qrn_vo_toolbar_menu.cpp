// The toolbar's drop-down items and where their menus open.
#include "qrn_nvo_toolbar_btnmenu.h"
#include "qrn_nvo_toolbar_menu.h"
#include "qrn_vo_toolbar.h"
#include "ui/display.h"

using rt::Long;
using rt::String;
using T = qrn_vo_toolbar;

// Returns the item index like the other forms. This one takes no event name, which sets its
// signature apart from the next.
Long T::of_add(String bmpname, String atext, String atips, rt::Ref<rt::ui::Menu> amenu) {
  us_rect r;
  of_getnewrect(r);
  Append<qrn_nvo_toolbar_menu>()->of_init(rt::RefOf(*this), r, bmpname, atext, atips, amenu);
  return hl_max;
}

Long T::of_add(String bmpname, String atext, String aevent, String atips, rt::Ref<rt::ui::Menu> amenu) {
  us_rect r;
  of_getnewrect(r);
  Append<qrn_nvo_toolbar_btnmenu>()->of_init(rt::RefOf(*this), r, bmpname, atext, aevent, atips, amenu);
  return hl_max;
}

// Converts a point in place, from pixels within the toolbar to units within the frame. hw_frame is
// preferred, and the parent serves if it is a window. On -1 both coordinates are unchanged.
Long T::of_getpopuppos(Long& lx, Long& ly) {
  rt::ui::Window* frame = hw_frame.IsValid() ? hw_frame.get() : dynamic_cast<rt::ui::Window*>(Parent());
  if (frame == nullptr || lx.IsNull() || ly.IsNull()) return Long(-1);
  // The pointer cancels out: what is left is the control's offset in the
  // frame's client area.
  const rt::Integer tx = rt::Integer(static_cast<int16_t>(frame->PointerX().value() - PointerX().value()));
  const rt::Integer ty = rt::Integer(static_cast<int16_t>(frame->PointerY().value() - PointerY().value()));
  using rt::ui::ConvertType;
  const auto units = [](int64_t pixels, ConvertType type) {
    return Long(rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(pixels)), type).value());
  };
  // The offset is in units and lx in pixels, so they are added as pixels and converted back once.
  // A pointer at 500 in the frame and 120 in the toolbar gives an offset of 380 units.
  lx = units(lx.value() + rt::ui::UnitsToPixels(tx, ConvertType::kXUnitsToPixels).value(),
             ConvertType::kXPixelsToUnits);
  ly = units(ly.value() + rt::ui::UnitsToPixels(ty, ConvertType::kYUnitsToPixels).value(),
             ConvertType::kYPixelsToUnits);
  return Long(0);
}
