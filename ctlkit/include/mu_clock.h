// The analog clock's pop-up menu: one top-level item, m_gomenu, which the
// clock pops up, holding one sub-item, m_gotonow "转到现在(&N)", that sets
// the clock in luo_dtpicker to the current time. Making a mu_clock points
// the global variable mu_clock at the new menu. The menu does not own the
// clock; a null or dead luo_dtpicker when the item is chosen is the
// runtime's null-object error.
#pragma once

#include "core/value.h"
#include "u_analog_clock.h"
#include "ui/menu.h"

class mu_clock_m_gotonow : public rt::ui::Menu {
  RT_DECLARE_CLASS(mu_clock_m_gotonow)

 public:
  // of_setnow, by name, of the clock of the menu two levels up.
  rt::Long clicked() override;
};

class mu_clock_m_gomenu : public rt::ui::Menu {
  RT_DECLARE_CLASS(mu_clock_m_gomenu)

 public:
  mu_clock_m_gomenu();

  rt::Ref<mu_clock_m_gotonow> m_gotonow;
};

class mu_clock : public rt::ui::Menu {
  RT_DECLARE_CLASS(mu_clock)

 public:
  mu_clock();

  RT_VARIABLE(rt::Ref<u_analog_clock>, luo_dtpicker);
  rt::Ref<mu_clock_m_gomenu> m_gomenu;
};
