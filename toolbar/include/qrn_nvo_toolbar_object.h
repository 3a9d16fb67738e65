// The base of every toolbar item: a rectangle in the client area of its
// toolbar control (client pixels, right and bottom exclusive) with a
// caption, enabled, visible and checked state and a group number. The
// geometry and the state changes live here; the hooks (size, image, order,
// pointer, paint, click, menu) do nothing and answer 0 until a descendant
// fills them. Every operation is virtual where a descendant may override
// it, so the control reaches each item in its own class. An item holds a
// plain reference to its control, which destroys its items before itself.
#pragma once

#include "core/message.h"
#include "ui/menu.h"
#include "win32_structures.h"

class qrn_vo_toolbar;

class qrn_nvo_toolbar_object : public rt::NonVisualObject {
  RT_DECLARE_CLASS(qrn_nvo_toolbar_object)

 public:
  using Long = rt::Long;
  using Boolean = rt::Boolean;

  RT_VARIABLE(rt::String, hs_text) = "";
  RT_VARIABLE(us_rect, hus_r);
  RT_VARIABLE(Boolean, lb_enabled) = true;
  RT_VARIABLE(Boolean, lb_visible) = true;
  RT_VARIABLE(Long, hl_group) = 0;
  RT_VARIABLE(Boolean, hb_enabled) = true;
  RT_VARIABLE(Boolean, hb_checked) = false;
  RT_VARIABLE(rt::Ref<qrn_vo_toolbar>, h_parent);

  virtual Long of_calcsize();
  virtual Long of_copybmp(rt::ULong bmp, Long ax, Long ay, Long aw, Long ah);
  virtual Long of_getorder();
  virtual Long of_getrect(us_rect& r);
  Long of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r);
  virtual Boolean of_isbutton();
  virtual Long of_lbuttondown(Long xpos, Long ypos);
  virtual Long of_lbuttonup(Long xpos, Long ypos);
  virtual Long of_mouseenter(Long xpos, Long ypos);
  // True exactly when left <= x < right and top <= y < bottom.
  virtual Boolean of_mousein(Long xpos, Long ypos);
  virtual Long of_mouseleave(Long xpos, Long ypos);
  // Shifts the rectangle by the offsets.
  virtual Long of_move(Long xpos, Long ypos);
  // Moves the item so that the rectangle of_getrect reports starts at
  // (xpos, ypos).
  Long of_moveto(Long xpos, Long ypos);
  virtual Long of_paint(rt::ULong dc);
  virtual Long of_postevent();
  // A change repaints the item through its control; a grouped item then
  // tells the control. Null changes nothing.
  virtual void of_setchecked(Boolean ischecked);
  virtual Long of_setdropdownmenu(rt::Ref<rt::ui::Menu> amenu);
  virtual void of_setenabled(Boolean isenabled);
  Long of_setgroup(Long agroupindex);
  virtual Long of_setmenuitem(rt::Ref<rt::ui::Menu> amenuitem);
  virtual Long of_setrect(us_rect r);
  void of_setvisible(Boolean fb_true);
};
