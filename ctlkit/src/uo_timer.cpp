/*
 * Passes a timer call on as the "timer" event of object.
 */
#include "uo_timer.h"

#include "core/library.h"
#include "uo_datawin_button.h"

RT_DEFINE_CLASS(uo_timer, "timing") {}

rt::Long uo_timer::timer() {
  object->TriggerEvent("timer");
  return rt::Long(0);
}
