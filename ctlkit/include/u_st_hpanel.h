// A horizontal splitter bar between two panels stacked on a window or user
// object. uf_register sets the space between the panels to ii_gap pixels
// and lays the bar into it; dragging with the left button moves only the
// bar, within the upper panel's top and the lower panel's bottom edge, and
// the release (or a double-click, which splits near the middle) resizes the
// panels to meet it again. uf_reset shares a new total height between the
// panels in their present proportion. The layout arithmetic is in whole
// pixels; the drag is in layout units.
//
// The bar holds the panels and the parent by reference only; they must
// outlive their use (a dead panel is the runtime's null-object error). It
// ignores the mouse until a registration has passed, and never gives a
// panel or itself a negative size: such sizes are applied as 0.
#pragma once

#include "ui/static_controls.h"
#include "ui/user_object.h"
#include "ui/window.h"

class u_st_hpanel : public rt::ui::StaticText {
  RT_DECLARE_CLASS(u_st_hpanel)

 public:
  using Integer = rt::Integer;
  using Long = rt::Long;
  using ULong = rt::ULong;
  using Panel = rt::Ref<rt::ui::DragObject>;

  u_st_hpanel();

  RT_VARIABLE(rt::Ref<rt::ui::Window>, iwi_parent);
  RT_VARIABLE(rt::Ref<rt::ui::UserObject>, iui_parent);
  RT_VARIABLE(Panel, idrg_top);
  RT_VARIABLE(Panel, idrg_bottom);
  RT_VARIABLE(Integer, ii_gap) = Integer(0);
  RT_VARIABLE(Integer, ii_offset) = Integer(0);
  RT_VARIABLE(Integer, ii_min) = Integer(0);
  RT_VARIABLE(Integer, ii_max) = Integer(0);
  RT_VARIABLE(rt::Boolean, ib_init) = false;
  RT_VARIABLE(rt::Boolean, ib_lbuttondown) = false;
  RT_VARIABLE(Long, il_windowcolour) = Long(0);
  RT_VARIABLE(Integer, ii_lasty) = Integer(0);

  // 0, or -1 with nothing changed when the lower panel's y lies above the
  // upper one's. A dead object argument is the null-object error and a
  // parent that is neither a window nor a user object a type-mismatch
  // error, both before anything changes.
  Integer uf_register(rt::Ref<rt::PowerObject> awi_parent, Panel adrg_top, Panel adrg_bottom, Integer ai_gap,
                      Integer ai_offset);
  void uf_reset(Integer al_value);
  void uf_resize();

  Long constructor() override;
  Long doubleclicked() override;
  Long lbuttondown(ULong flags, Integer xpos, Integer ypos);
  Long lbuttonup(ULong flags, Integer xpos, Integer ypos);
  Long mousemove(ULong flags, Integer xpos, Integer ypos);
};
