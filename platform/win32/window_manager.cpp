/*
 * Clears the windowing layer's shared state in one call, hooked into the ui reset during static
 * initialization.
 */
#include "win32/window_manager.h"

#include "ui/reset.h"

namespace rt::win32 {

namespace {

const bool kHooked = [] {
  ui::AddResetHook(&ResetWindowing);
  return true;
}();

}  // namespace

void ResetWindowing() {
  ReleaseCapture();
  HandleTable::Get().Reset();
  ForgetControlWindows();
  ForgetModules();
  ResetSysColors();
}

}  // namespace rt::win32
