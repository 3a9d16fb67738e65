// The drop-down calendar for a grid cell. The application opens it on a
// window with an nvo_month_dw as the parameter; the calendar (uo_month,
// covering the whole drop-down) opens on the cell's value, and a click on
// a day below the calendar's header (ypos > 170) posts uo_ok's clicked,
// which writes the picked date (or, for a date-and-time column, the date
// with the current time of day) into the grid's current row and asks
// iw_parent to close the drop-down. The parameter object stays the
// caller's; its fields are read when they are used. With no selected day
// the confirmation writes nothing and the drop-down stays open. Without a
// parameter object every use of it is the runtime's null-object error.
#pragma once

#include <type_traits>

#include "core/value.h"
#include "nvo_month_dw.h"
#include "uo_comctl_monthcal.h"
#include "ui/buttons.h"
#include "ui/user_object.h"

class uo_comctl_month_fordw_uo_ok : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_uo_ok)

 public:
  uo_comctl_month_fordw_uo_ok();
  // Writes the picked day into the cell and closes the drop-down.
  rt::Long clicked() override;
};

class uo_comctl_month_fordw_uo_month : public uo_comctl_monthcal {
  RT_DECLARE_CLASS(uo_comctl_month_fordw_uo_month)

 public:
  uo_comctl_month_fordw_uo_month();
  // Binds the calendar, then selects the parameter object's start value.
  rt::Long constructor() override;
  // A click below the header confirms, once the selection has moved.
  rt::Long clicked(rt::ULong flags, rt::Integer xpos, rt::Integer ypos) override;
};

class uo_comctl_month_fordw : public rt::ui::UserObject {
  RT_DECLARE_CLASS(uo_comctl_month_fordw)

 public:
  uo_comctl_month_fordw();

  RT_VARIABLE(rt::Ref<nvo_month_dw>, lnvo_month);
  RT_VARIABLE(rt::Integer, ii_open) = rt::Integer(0);

  // "[NONE]" when the calendar has no selected day.
  rt::String of_getmonthcal();
  rt::Boolean of_setmonthcal(rt::String ls_date);
  // f_get_token.
  rt::String of_get_token(rt::String& szsource, rt::String szseparator);

  // Takes the parameter object from the message object.
  rt::Long constructor() override;
  // Bound to the drop-down's left-button-down message: drags it.
  virtual rt::Long ue_lbuttondown(rt::ULong flags, rt::Integer xpos, rt::Integer ypos);
  // No script.
  virtual void ue_timer(rt::Time it_time);

  const char* MappedEvent(uint32_t message) const override;

  uo_comctl_month_fordw_uo_ok& uo_ok = AddControl<uo_comctl_month_fordw_uo_ok>("uo_ok");
  uo_comctl_month_fordw_uo_month& uo_month = AddControl<uo_comctl_month_fordw_uo_month>("uo_month");

 protected:
  // The members reachable by name, declared alike for the twin class.
  template <class T>
  static void DeclareDropDownMembers(rt::ClassBuilder<T>& c);
};

template <class T>
void uo_comctl_month_fordw::DeclareDropDownMembers(rt::ClassBuilder<T>& c) {
  using B = uo_comctl_month_fordw;
  c.template Function<rt::String()>("of_getmonthcal", &B::of_getmonthcal)
      .template Function<rt::Boolean(rt::String)>("of_setmonthcal", &B::of_setmonthcal)
      .template Function<rt::String(rt::String&, rt::String)>("of_get_token", &B::of_get_token)
      .template Event<rt::Long(rt::ULong, rt::Integer, rt::Integer)>("ue_lbuttondown", &B::ue_lbuttondown)
      .template Event<void(rt::Time)>("ue_timer", &B::ue_timer);
  if constexpr (!std::is_same_v<T, B>) {
    c.template Property<rt::Ref<nvo_month_dw>>("lnvo_month", &B::lnvo_month)
        .template Property<rt::Integer>("ii_open", &B::ii_open);
  }
}
