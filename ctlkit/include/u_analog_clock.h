// The analog clock: a face with three hand lines and twelve hour labels,
// below it a time edit and a button that sets the current time. It keeps
// no time and starts no timer: its timer event places the hands for the
// time it is handed. The edit redraws the clock whenever typing changes
// its text; a right click in it pops up mu_clock, whose item sets the
// clock to the current time.
//
// The controls are made by the constructor in the order of Control[] and
// die in that same order. Hand angles are computed in single precision,
// so a hand's end point is exactly what the original arithmetic gives
// (03:00:00 puts the hour tip at x 398, not 399).
#pragma once

#include "core/value.h"
#include "ui/buttons.h"
#include "ui/draw_objects.h"
#include "ui/edits.h"
#include "ui/static_controls.h"
#include "ui/user_object.h"

class u_analog_clock_cb_tonw : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(u_analog_clock_cb_tonw)

 public:
  // The parent clock's of_setnow.
  rt::Long clicked() override;
};

class u_analog_clock_em_time : public rt::ui::EditMask {
  RT_DECLARE_CLASS(u_analog_clock_em_time)

 public:
  // The edit's change notification: the parent clock draws the text's time.
  virtual rt::Long ue_enchange();
  // Pops up a fresh mu_clock for the parent clock, then destroys it.
  rt::Long rbuttondown(rt::ULong flags, rt::Integer xpos, rt::Integer ypos) override;

  // Typing that changes the text raises ue_enchange.
  bool AcceptTyping(const rt::String& text) override;
};

class u_analog_clock : public rt::ui::UserObject {
  RT_DECLARE_CLASS(u_analog_clock)

 public:
  u_analog_clock();
  ~u_analog_clock() override;

  // Draws `lt_time`: the centre and begin points from r_base, then the
  // second, minute and hour hands' end points. A null time moves no tip.
  virtual rt::Long timer(rt::Time lt_time);
  // Writes the current time, to the second, into em_time ("hh:mm:ss"),
  // then draws the current time, read a second time.
  void of_setnow();

  RT_VARIABLE(rt::Integer, ii_midx) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, ii_midy) = rt::Integer(0);
  RT_VARIABLE(rt::Boolean, ib_showing) = false;
  RT_VARIABLE(rt::Integer, ii_oldx2) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, ii_oldy2) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, ii_oldx3) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, ii_oldy3) = rt::Integer(0);

  u_analog_clock_cb_tonw& cb_tonw = AddControl<u_analog_clock_cb_tonw>("cb_tonw");
  u_analog_clock_em_time& em_time = AddControl<u_analog_clock_em_time>("em_time");
  rt::ui::StaticText& st_12 = AddControl<rt::ui::StaticText>("st_12");
  rt::ui::StaticText& st_11 = AddControl<rt::ui::StaticText>("st_11");
  rt::ui::StaticText& st_10 = AddControl<rt::ui::StaticText>("st_10");
  rt::ui::StaticText& st_9 = AddControl<rt::ui::StaticText>("st_9");
  rt::ui::StaticText& st_8 = AddControl<rt::ui::StaticText>("st_8");
  rt::ui::StaticText& st_7 = AddControl<rt::ui::StaticText>("st_7");
  rt::ui::StaticText& st_6 = AddControl<rt::ui::StaticText>("st_6");
  rt::ui::StaticText& st_5 = AddControl<rt::ui::StaticText>("st_5");
  rt::ui::StaticText& st_4 = AddControl<rt::ui::StaticText>("st_4");
  rt::ui::StaticText& st_3 = AddControl<rt::ui::StaticText>("st_3");
  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  rt::ui::GroupBox& gb_1 = AddControl<rt::ui::GroupBox>("gb_1");
  rt::ui::Line& ln_hours = AddControl<rt::ui::Line>("ln_hours");
  rt::ui::Line& ln_seconds = AddControl<rt::ui::Line>("ln_seconds");
  rt::ui::Line& ln_minutes = AddControl<rt::ui::Line>("ln_minutes");
  rt::ui::Rectangle& r_base = AddControl<rt::ui::Rectangle>("r_base");
};
