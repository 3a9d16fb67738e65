/*
 * Acts as a movable horizontal bar that divides the height between an upper and a lower panel.
 * uf_register has to come first: it stores the panels and their parent, adjusts the space between
 * them and lays the bar there, and until then the mouse events do nothing. Dragging moves the bar
 * alone; releasing the button calls uf_resize, which gives the panels the distance the bar has
 * travelled. uf_reset shares out a new total height and then registers again. ii_lasty, the bar's
 * last settled position, is in pixels, while ii_min, ii_max and the controls' own positions are in
 * units.
 */
#include "u_st_hpanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/error.h"
#include "core/library.h"
#include "ui/display.h"

using rt::Integer;
using rt::Long;
using rt::ULong;
using rt::ui::ConvertType;
using T = u_st_hpanel;

namespace {

// Integers wrap at 16 bits as the runtime's do.
Integer I16(int64_t v) { return Integer(static_cast<int16_t>(v)); }
int32_t Px(const Integer& units) { return rt::ui::UnitsToPixels(units, ConvertType::kYUnitsToPixels).value(); }
// The pixel value is narrowed to 16 bits before the conversion, so a larger one wraps first.
int32_t Wu(int64_t pixels) { return rt::ui::PixelsToUnits(I16(pixels), ConvertType::kYPixelsToUnits).value(); }
int32_t Val(const Integer& v) { return v.value(); }

void SetY(rt::ui::WindowObject& o, int32_t y) { o.Move(o.X, I16(y)); }
// Heights below zero become 0, so a bar dragged past a panel's edge cannot ask for a negative
// size.
void SetHeight(rt::ui::WindowObject& o, int32_t h) { o.Resize(o.Width, I16(std::max(0, h))); }

}  // namespace

T::u_st_hpanel() {
  Width = 406;
  Height = 65;
  BackColor = 12632256;
  Pointer = "SizeNS!";
  FocusRectangle = false;
  Text = "";
  FaceName = "Arial";
  TextSize = -10;
  Weight = 400;
}

Long T::constructor() {
  il_windowcolour = 12632256;
  return Long(0);
}

Integer T::uf_register(rt::Ref<rt::PowerObject> awi_parent, Panel adrg_top, Panel adrg_bottom, Integer ai_gap,
                       Integer ai_offset) {
  rt::PowerObject& parent = *awi_parent;
  rt::ui::DragObject& top = *adrg_top;
  rt::ui::DragObject& bottom = *adrg_bottom;
  auto* window = dynamic_cast<rt::ui::Window*>(&parent);
  auto* user_object = dynamic_cast<rt::ui::UserObject*>(&parent);
  if (!window && !user_object)
    throw rt::RuntimeError(rt::ErrorCode::kTypeMismatch, "the parent is a " + parent.ClassName().str());
  // A lower panel that starts above the upper one is refused before any field is changed, so an
  // earlier registration stays in force.
  if (bottom.Y < top.Y) return Integer(-1);
  idrg_bottom = adrg_bottom;
  idrg_top = adrg_top;
  ii_gap = ai_gap;
  ii_offset = ai_offset;
  // The kind of parent decides which reference is set. mousemove and uf_reset look at iwi_parent
  // first and fall back on iui_parent.
  if (window) {
    iwi_parent = rt::RefOf(*window);
  } else {
    iui_parent = rt::RefOf(*user_object);
  }
  ib_init = true;

  const int32_t gap = Val(ai_gap);
  // The upper panel's lower edge and the lower panel's upper edge, in pixels, because the gap is
  // compared in pixels.
  const int32_t li_bot = Px(top.Y) + Px(top.Height), li_top = Px(bottom.Y);
  const int32_t li_i = li_top - li_bot;
  // Closing an excess (sign 1) or opening a shortfall (sign -1): the upper
  // panel keeps its top edge, the lower its bottom edge; the upper takes
  // the smaller half, and a difference of one pixel is left alone.
  if (li_i != gap) {
    // With a gap of 4 and 9 pixels between the panels, e is 5, h 2 and r 3: the upper panel grows
    // by 2, the lower grows by 3 and moves up by 3, which leaves 4.
    const int32_t sign = li_i > gap ? 1 : -1, e = (li_i - gap) * sign;
    const int32_t h = e / 2, r = e - h;
    if (h >= 1) {
      SetHeight(top, Wu(Px(top.Height) + sign * h));
      SetHeight(bottom, Wu(Px(bottom.Height) + sign * r));
      SetY(bottom, Wu(Px(bottom.Y) - sign * r));
    }
  }

  // The bar covers the width the two panels have in common; when they do not overlap, the width
  // becomes 0.
  const int32_t left = std::max(Val(top.X), Val(bottom.X));
  const int32_t right = std::min(Val(top.X) + Val(top.Width), Val(bottom.X) + Val(bottom.Width));
  ii_lasty = I16(Px(top.Y) + Px(top.Height));
  Move(I16(left), I16(Wu(Val(ii_lasty))));
  Resize(I16(std::max(0, right - left)), I16(std::max(0, Wu(gap))));
  SetPosition(ZPosition::kToTop);
  return Integer(0);
}

void T::uf_reset(Integer al_value) {
  if (!idrg_top.IsValid()) return;
  rt::ui::DragObject& top = *idrg_top;
  rt::ui::DragObject& bottom = *idrg_bottom;
  const int32_t li_start = Val(top.Height), li_end = Val(bottom.Height);
  const int32_t li_total = Val(I16(li_start + li_end));
  // Multiplied as unsigned so that a large product wraps at 32 bits, since signed overflow is
  // undefined in C++.
  const int32_t share = static_cast<int32_t>(static_cast<uint32_t>(Val(al_value) - Val(ii_gap)) *
                                             static_cast<uint32_t>(li_start));
  // Both heights 0: an even split.
  const double quotient = li_total == 0 ? (Val(al_value) - Val(ii_gap)) * 0.5 : static_cast<double>(share) / li_total;
  // Heights 300 and 100 with a gap of 20 and a new total of 620 give 600 * 300 / 400 = 450. The
  // lower panel then starts at 454 and gets 166.
  const int32_t li_curr = Val(I16(static_cast<int64_t>(std::trunc(quotient))));
  SetHeight(top, li_curr);
  SetY(bottom, li_curr + 4);
  SetHeight(bottom, Val(al_value) - Val(bottom.Y));
  Move(X, I16(li_curr + 1));
  const rt::Ref<rt::PowerObject> parent =
      iwi_parent.IsValid() ? rt::Ref<rt::PowerObject>(iwi_parent) : rt::Ref<rt::PowerObject>(iui_parent);
  // Registering again adjusts the gap after the rounding above and renews ii_lasty, so that a
  // later uf_resize measures from the new place.
  uf_register(parent, idrg_top, idrg_bottom, ii_gap, ii_offset);
}

void T::uf_resize() {
  // Positive when the bar has gone up. From 100 to 80 the difference is 20: the upper panel loses
  // 20 pixels, the lower starts 20 higher and grows by 20, so its bottom edge stays.
  const int32_t li_diff = Val(ii_lasty) - Px(Y);
  if (li_diff == 0) return;
  rt::ui::DragObject& top = *idrg_top;
  rt::ui::DragObject& bottom = *idrg_bottom;
  SetHeight(top, Wu(Px(top.Height) - li_diff));
  SetY(bottom, Wu(Px(bottom.Y) - li_diff));
  SetHeight(bottom, Wu(Px(bottom.Height) + li_diff));
  ii_lasty = I16(Px(Y));
}

Long T::lbuttondown(ULong, Integer, Integer) {
  if (!ib_init) return Long(0);
  ib_lbuttondown = true;
  BackColor = 0;
  // The limits are taken afresh at each press, from the top of the upper panel to the bottom of
  // the lower, as the panels may have moved since the last drag.
  ii_min = idrg_top->Y;
  ii_max = I16(Val(idrg_bottom->Y) + Val(idrg_bottom->Height));
  return Long(0);
}

Long T::mousemove(ULong, Integer, Integer) {
  if (!ib_lbuttondown || !ib_init) return Long(0);
  const Integer pointer = iwi_parent.IsValid() ? iwi_parent->PointerY() : iui_parent->PointerY();
  const int32_t li_y = Val(I16(Val(pointer) - Val(ii_offset)));
  // Outside the limits the bar keeps its last place; it is not pulled to the nearest limit.
  if (Val(ii_min) <= li_y && li_y <= Val(ii_max)) Move(X, I16(li_y));
  return Long(0);
}

Long T::lbuttonup(ULong, Integer, Integer) {
  if (!ib_init) return Long(0);
  BackColor = il_windowcolour;
  ib_lbuttondown = false;
  uf_resize();
  return Long(0);
}

Long T::doubleclicked() {
  if (!ib_init) return Long(0);
  BackColor = il_windowcolour;
  ib_lbuttondown = false;
  // The middle is worked out from the ii_max stored by the last lbuttondown: 600 puts the bar at
  // 297. uf_resize then fits the panels to it.
  Move(X, I16(static_cast<int64_t>(std::trunc(Val(ii_max) * 0.5 - 3))));
  uf_resize();
  return Long(0);
}

RT_DEFINE_CLASS(u_st_hpanel, "statictext") {
  c.Function("uf_register", &T::uf_register)
      .Function("uf_reset", &T::uf_reset)
      .Function("uf_resize", &T::uf_resize)
      .Event("constructor", &T::constructor)
      .Event("doubleclicked", &T::doubleclicked)
      .Event("lbuttondown", &T::lbuttondown)
      .Event("lbuttonup", &T::lbuttonup)
      .Event("mousemove", &T::mousemove);
}
