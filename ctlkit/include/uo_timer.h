// The button bar's timing object: each tick triggers "timer" by name on the
// bar in `object`. The bar creates it, sets `object` to itself and destroys
// it when the bar dies; a tick while `object` is unset is the runtime's
// null-object error.
#pragma once

#include "core/value.h"
#include "ui/timers.h"

class uo_datawin_button;

class uo_timer : public rt::ui::Timing {
  RT_DECLARE_CLASS(uo_timer)

 public:
  // The period the bar's zero interval stands for: the shortest the
  // platform's timers deliver, since a timing object refuses 0 itself.
  static constexpr double kZeroInterval = 0.01;

  rt::Long timer() override;

  RT_VARIABLE(rt::Ref<uo_datawin_button>, object);
};
