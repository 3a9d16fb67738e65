#include "qrn_nvo_toolbar_object.h"

#include "core/library.h"
#include "qrn_vo_toolbar.h"

using rt::Boolean;
using rt::Long;

Long qrn_nvo_toolbar_object::of_calcsize() { return Long(0); }
Long qrn_nvo_toolbar_object::of_copybmp(rt::ULong, Long, Long, Long, Long) { return Long(0); }
Long qrn_nvo_toolbar_object::of_getorder() { return Long(0); }

Long qrn_nvo_toolbar_object::of_getrect(us_rect& r) {
  r = hus_r;
  return Long(0);
}

Long qrn_nvo_toolbar_object::of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r) {
  h_parent = aparent;
  of_setrect(r);
  return Long(0);
}

Boolean qrn_nvo_toolbar_object::of_isbutton() { return true; }
Long qrn_nvo_toolbar_object::of_lbuttondown(Long, Long) { return Long(0); }
Long qrn_nvo_toolbar_object::of_lbuttonup(Long, Long) { return Long(0); }
Long qrn_nvo_toolbar_object::of_mouseenter(Long, Long) { return Long(0); }

Boolean qrn_nvo_toolbar_object::of_mousein(Long xpos, Long ypos) {
  return Boolean(hus_r.left <= xpos && xpos < hus_r.right && hus_r.top <= ypos && ypos < hus_r.bottom);
}

Long qrn_nvo_toolbar_object::of_mouseleave(Long, Long) { return Long(0); }

Long qrn_nvo_toolbar_object::of_move(Long xpos, Long ypos) {
  hus_r.left += xpos;
  hus_r.right += xpos;
  hus_r.top += ypos;
  hus_r.bottom += ypos;
  return Long(0);
}

Long qrn_nvo_toolbar_object::of_moveto(Long xpos, Long ypos) {
  us_rect r;
  of_getrect(r);
  of_move(xpos - r.left, ypos - r.top);
  return Long(0);
}

Long qrn_nvo_toolbar_object::of_paint(rt::ULong) { return Long(0); }
Long qrn_nvo_toolbar_object::of_postevent() { return Long(0); }

void qrn_nvo_toolbar_object::of_setchecked(Boolean ischecked) {
  if (!(ischecked != hb_checked)) return;
  hb_checked = ischecked;
  h_parent->of_drawbutton(rt::RefOf(*this));
  if (hl_group > Long(0)) h_parent->of_message(rt::RefOf(*this), Long(qrn_vo_toolbar::tbm_groupchecked), hl_group);
}

Long qrn_nvo_toolbar_object::of_setdropdownmenu(rt::Ref<rt::ui::Menu>) { return Long(0); }

void qrn_nvo_toolbar_object::of_setenabled(Boolean isenabled) {
  if (!(isenabled != hb_enabled)) return;
  hb_enabled = isenabled;
  h_parent->of_drawbutton(rt::RefOf(*this));
}

Long qrn_nvo_toolbar_object::of_setgroup(Long agroupindex) {
  hl_group = agroupindex;
  return hl_group;
}

Long qrn_nvo_toolbar_object::of_setmenuitem(rt::Ref<rt::ui::Menu>) { return Long(0); }

Long qrn_nvo_toolbar_object::of_setrect(us_rect r) {
  hus_r = r;
  return Long(0);
}

void qrn_nvo_toolbar_object::of_setvisible(Boolean fb_true) { lb_visible = fb_true; }

RT_DEFINE_CLASS(qrn_nvo_toolbar_object, "nonvisualobject") {
  using T = qrn_nvo_toolbar_object;
  c.Function("of_calcsize", &T::of_calcsize)
      .Function("of_copybmp", &T::of_copybmp)
      .Function("of_getorder", &T::of_getorder)
      .Function("of_getrect", &T::of_getrect)
      .Function("of_init", &T::of_init)
      .Function("of_isbutton", &T::of_isbutton)
      .Function("of_lbuttondown", &T::of_lbuttondown)
      .Function("of_lbuttonup", &T::of_lbuttonup)
      .Function("of_mouseenter", &T::of_mouseenter)
      .Function("of_mousein", &T::of_mousein)
      .Function("of_mouseleave", &T::of_mouseleave)
      .Function("of_move", &T::of_move)
      .Function("of_moveto", &T::of_moveto)
      .Function("of_paint", &T::of_paint)
      .Function("of_postevent", &T::of_postevent)
      .Function("of_setchecked", &T::of_setchecked)
      .Function("of_setdropdownmenu", &T::of_setdropdownmenu)
      .Function("of_setenabled", &T::of_setenabled)
      .Function("of_setgroup", &T::of_setgroup)
      .Function("of_setmenuitem", &T::of_setmenuitem)
      .Function("of_setrect", &T::of_setrect)
      .Function("of_setvisible", &T::of_setvisible);
}
