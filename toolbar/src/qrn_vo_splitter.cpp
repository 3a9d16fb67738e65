/*
 * Implements a bar that the user drags to resize the grids beside it. The owner names the
 * neighbours through of_setleftright and of_setupdown, which also choose the pointer shape. A
 * button press records the grab point and takes the mouse capture, moves shift the bar and its
 * neighbours together, and the release ends the drag. Limits are worked out in pixels, while the
 * controls are placed in units, so each move converts in both directions. After a move that
 * changed something, ue_drag is triggered.
 */
#include "qrn_vo_splitter.h"

#include <algorithm>
#include <utility>

#include "core/library.h"
#include "ui/display.h"
#include "win32/window_manager.h"

using rt::Integer;
using rt::Long;
using rt::ULong;
using rt::ui::ConvertType;
using T = qrn_vo_splitter;

namespace {

int32_t PxX(const Integer& units) { return rt::ui::UnitsToPixels(units, ConvertType::kXUnitsToPixels).value(); }
int32_t PxY(const Integer& units) { return rt::ui::UnitsToPixels(units, ConvertType::kYUnitsToPixels).value(); }
Integer UnitsX(int64_t px) { return rt::ui::PixelsToUnits(Integer(static_cast<int16_t>(px)), ConvertType::kXPixelsToUnits); }
Integer UnitsY(int64_t px) { return rt::ui::PixelsToUnits(Integer(static_cast<int16_t>(px)), ConvertType::kYPixelsToUnits); }
Integer Add(const Integer& a, int32_t d) { return Integer(static_cast<int16_t>(a.value() + d)); }
// A right or lower neighbour's near edge (at) follows the step, never past
// its far edge (at + size), which stays put: the new position and size.
std::pair<Integer, Integer> FollowStep(const Integer& at, const Integer& size, int32_t d) {
  // With at 100 and size 50 the far edge is 150. A step of 20 gives position 120 and size 30; a
  // step of 70 stops at 150 with size 0.
  const int32_t far = at.value() + size.value();
  const int32_t moved = std::min(at.value() + d, far);
  return {Integer(static_cast<int16_t>(moved)), Integer(static_cast<int16_t>(far - moved))};
}
bool Set(const T::Grid& g) { return g.IsValid(); }

}  // namespace

T::qrn_vo_splitter() {
  Width = 82;
  Height = 812;
  FocusRectangle = false;
  Text = "";
  TextColor = 33554432;
  BackColor = 67108864;
  FaceName = "Arial";
  TextSize = -12;
  Weight = 400;
}

Long T::constructor() {
  of_setpointer();
  return Long(0);
}

// The pointer shows the axes on which a neighbour exists, so this must run again whenever the
// neighbours change; both setters do so.
void T::of_setpointer() {
  const bool lr = Set(dw_left) || Set(dw_right), ud = Set(dw_up) || Set(dw_down);
  Pointer = lr && ud ? "Size!" : lr ? "SizeWE!" : ud ? "SizeNS!" : "Arrow!";
}

void T::of_setleftright(Grid dw_l, Grid dw_r) {
  dw_left = dw_l;
  dw_right = dw_r;
  of_setpointer();
}

void T::of_setupdown(Grid dw_u, Grid dw_d) {
  dw_up = dw_u;
  dw_down = dw_d;
  of_setpointer();
}

// The grab point is kept in pixels relative to the bar. The capture keeps moves and the release
// coming here when the pointer leaves the narrow bar.
Long T::ue_lbuttondown(ULong, Integer xpos, Integer ypos) {
  mousedown = true;
  oldxpos = PxX(xpos);
  oldypos = PxY(ypos);
  rt::win32::SetCapture(rt::win32::HandleOf(*this));
  return Long(0);
}

Long T::ue_lbuttonup(ULong, Integer, Integer) {
  // With the flag cleared, ue_mousemove returns at its first test.
  mousedown = false;
  rt::win32::ReleaseCapture();
  return Long(0);
}

Long T::ue_mousemove(ULong, Integer xpos, Integer ypos) {
  if (mousedown.IsNull() || !mousedown.value()) return Long(0);
  // Another window took the capture: the release will never reach us.
  if (rt::win32::GetCapture() != rt::win32::HandleOf(*this)) {
    mousedown = false;
    return Long(0);
  }
  const bool l = Set(dw_left), r = Set(dw_right), u = Set(dw_up), d = Set(dw_down);
  const int32_t x0 = PxX(X), y0 = PxY(Y), dist = il_distance.IsNull() ? 0 : il_distance.value();
  int32_t nx = x0, ny = y0;
  // The pointer position is relative to the bar, which follows it, so the grab point needs no
  // update. Grabbed at 3 and now reported at 10, the bar moves by 7, and the pointer is over 3
  // again.
  if (l || r) nx += PxX(xpos) - oldxpos.value();
  if (u || d) ny += PxY(ypos) - oldypos.value();
  // The bar stays at least il_distance pixels right of the left grid's own left edge, which leaves
  // that grid some width.
  if (l) nx = std::max(nx, PxX(dw_left->X) + dist);
  if (r) {
    // For a right grid at 300 with width 200, a bar of 10 and a distance of 40, the bar stops at
    // 300 + 200 - 10 - 40 = 450. This limit comes after the left one and wins if the two conflict.
    nx = std::min(nx, PxX(dw_right->X) + PxX(dw_right->Width) - PxX(Width) - dist);
    // Painting is held back until the grid has both its new size and position. Every way out below
    // must switch it on again.
    dw_right->SetRedraw(false);
  }
  if (u) ny = std::max(ny, PxY(dw_up->Y) + dist);
  if (d) {
    ny = std::min(ny, PxY(dw_down->Y) + PxY(dw_down->Height) - PxY(Height) - dist);
    dw_down->SetRedraw(false);
  }
  // The neighbours are stored in units, so the clamped pixel step is converted once and applied to
  // both sides alike.
  const int32_t tx = UnitsX(nx - x0).value(), ty = UnitsY(ny - y0).value();
  // A pointer move that the limits or the rounding reduce to nothing ends here, without ue_drag.
  if (tx == 0 && ty == 0) {
    if (d) dw_down->SetRedraw(true);
    if (r) dw_right->SetRedraw(true);
    return Long(0);
  }
  if (r) {
    const auto [x, width] = FollowStep(dw_right->X, dw_right->Width, tx);
    dw_right->Resize(width, dw_right->Height);
    dw_right->Move(x, dw_right->Y);
    dw_right->SetRedraw(true);
  }
  if (d) {
    const auto [y, height] = FollowStep(dw_down->Y, dw_down->Height, ty);
    dw_down->Resize(dw_down->Width, height);
    dw_down->Move(dw_down->X, y);
    dw_down->SetRedraw(true);
  }
  // The left and upper grids keep their position and change size alone, with 0 as the lower bound.
  if (l) dw_left->Resize(std::max(Integer(0), Add(dw_left->Width, tx)), dw_left->Height);
  if (u) dw_up->Resize(dw_up->Width, std::max(Integer(0), Add(dw_up->Height, ty)));
  Move(UnitsX(nx), UnitsY(ny));
  TriggerEvent("ue_drag");
  return Long(0);
}

RT_DEFINE_CLASS(qrn_vo_splitter, "statictext") {
  c.Property("dw_left", &T::dw_left)
      .Property("dw_right", &T::dw_right)
      .Property("dw_up", &T::dw_up)
      .Property("dw_down", &T::dw_down)
      // Bound to the bar's left-button and pointer messages.
      .Event("lbuttondown", &T::ue_lbuttondown)
      .Event("lbuttonup", &T::ue_lbuttonup)
      .Event("mousemove", &T::ue_mousemove)
      .Event("ue_lbuttondown", &T::ue_lbuttondown)
      .Event("ue_lbuttonup", &T::ue_lbuttonup)
      .Event("ue_mousemove", &T::ue_mousemove)
      .Event("constructor", &T::constructor)
      .Function("of_setleftright", &T::of_setleftright)
      .Function("of_setpointer", &T::of_setpointer)
      .Function("of_setupdown", &T::of_setupdown);
}
