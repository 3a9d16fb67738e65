// Back to a fresh windows layer: no windows, timers, pointer or mouse state,
// the default display settings, text measurer and user. For tests, after
// Runtime::Reset (which destroys the windows themselves).
#pragma once

namespace rt::ui {

void Reset();
// Another layer's own reset, run at the end of Reset (registered once, at
// start-up).
void AddResetHook(void (*hook)());

}  // namespace rt::ui
