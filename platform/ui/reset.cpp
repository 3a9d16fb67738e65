/*
 * Returns the layer's shared state to its defaults, part by part, then runs the hooks other layers
 * have added.
 */
#include "ui/reset.h"

#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/pointer.h"
#include "ui/text_measurer.h"
#include "ui/timers.h"
#include "ui/user.h"

#include <vector>

namespace rt::ui {

namespace {

std::vector<void (*)()>& ResetHooks() {
  // Created on first use, so hooks can be added during static initialization. Reset leaves the
  // list in place.
  static std::vector<void (*)()> hooks;
  return hooks;
}

}  // namespace

void AddResetHook(void (*hook)()) { ResetHooks().push_back(hook); }

void Reset() {
  Desktop::Get().Reset();
  Timers::Get().Reset();
  input::Reset();
  ResetDisplay();
  ResetPointer();
  SetTextMeasurer(nullptr);
  SetUser(nullptr);
  for (auto hook : ResetHooks()) hook();
}

}  // namespace rt::ui
