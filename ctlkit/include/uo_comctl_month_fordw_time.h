// The drop-down calendar with clock for a grid cell. Opened on a window
// with an nvo_month_dw as the parameter, it sizes the calendar to its
// minimum rectangle and lays the clock, the group box, the buttons and
// itself out around it (of_resize). The clock starts on the cell's time of
// day (the current time for a date column, an empty cell or midnight). A
// click on a day only selects it; OK (or Enter) writes the date, with the
// time edit's time for a date-and-time column (midnight when the clock is
// disabled), into the grid's current row and closes; "放弃", cb_close and
// Escape close without writing. With no selected day OK writes nothing and
// the drop-down stays open. Closing stops iw_parent's Timer events.
//
// Once the opening events have run, a column whose display format has no
// blank (it shows no time of day, or there is none) disables the clock
// and its time edit: such a cell wants no time of day.
#pragma once

#include "core/value.h"
#include "n_tipcommandbtn.h"
#include "nvo_month_dw.h"
#include "u_analog_clock.h"
#include "uo_comctl_monthcal.h"
#include "ui/buttons.h"
#include "ui/static_controls.h"
#include "ui/user_object.h"

class uo_comctl_month_fordw_time_uo_cancel : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_time_uo_cancel)

 public:
  uo_comctl_month_fordw_time_uo_cancel();
  rt::Long clicked() override;
};

class uo_comctl_month_fordw_time_uo_ok : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_time_uo_ok)

 public:
  uo_comctl_month_fordw_time_uo_ok();
  rt::Long clicked() override;
};

class uo_comctl_month_fordw_time_cb_close : public n_tipcommandbtn {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_time_cb_close)

 public:
  uo_comctl_month_fordw_time_cb_close();
  rt::Long clicked() override;
};

class uo_comctl_month_fordw_time_uo_clock : public u_analog_clock {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_time_uo_clock)

 public:
  uo_comctl_month_fordw_time_uo_clock();
  // Stops the Timer events of the parameter object's iw_parent.
  rt::Long destructor() override;
};

class uo_comctl_month_fordw_time_uo_month : public uo_comctl_monthcal {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_time_uo_month)

 public:
  uo_comctl_month_fordw_time_uo_month();
  // Binds the calendar, posts ue_postopen, lays the drop-down out and
  // selects the start value.
  rt::Long constructor() override;
  // Enables or disables the clock from the column's display format.
  virtual rt::Long ue_postopen();
  // No script.
  virtual rt::Long ue_paint(rt::Long hdc);
};

class uo_comctl_month_fordw_time : public rt::ui::UserObject {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_time)

 public:
  uo_comctl_month_fordw_time();

  RT_VARIABLE(rt::Ref<nvo_month_dw>, lnvo_month);
  RT_VARIABLE(rt::Integer, ii_open) = rt::Integer(0);

  // "[NONE]" when the calendar has no selected day.
  rt::String of_getmonthcal();
  rt::Boolean of_setmonthcal(rt::String ls_date);
  void of_resize();

  // Takes the parameter object and sets the clock up.
  rt::Long constructor() override;
  // Hands the time to the clock.
  virtual void ue_timer(rt::Time it_time);
  // Bound to the drop-down's left-button-down message: drags it.
  virtual rt::Long ue_lbuttondown(rt::ULong flags, rt::Integer xpos, rt::Integer ypos);

  const char* MappedEvent(uint32_t message) const override;

  ~uo_comctl_month_fordw_time() override;

  uo_comctl_month_fordw_time_uo_cancel& uo_cancel = AddControl<uo_comctl_month_fordw_time_uo_cancel>("uo_cancel");
  uo_comctl_month_fordw_time_uo_ok& uo_ok = AddControl<uo_comctl_month_fordw_time_uo_ok>("uo_ok");
  uo_comctl_month_fordw_time_cb_close& cb_close = AddControl<uo_comctl_month_fordw_time_cb_close>("cb_close");
  uo_comctl_month_fordw_time_uo_clock& uo_clock = AddControl<uo_comctl_month_fordw_time_uo_clock>("uo_clock");
  uo_comctl_month_fordw_time_uo_month& uo_month = AddControl<uo_comctl_month_fordw_time_uo_month>("uo_month");
  rt::ui::GroupBox& gb_clock = AddControl<rt::ui::GroupBox>("gb_clock");
};
