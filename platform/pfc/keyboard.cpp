/*
 * KeyDown reads two flags shared by the whole process; HeldKeys saves and restores them, so nested
 * holders must end in reverse order.
 */
#include "pfc/keyboard.h"

namespace rt {

namespace {

bool control_down = false;
bool shift_down = false;

}  // namespace

bool KeyDown(ModifierKey key) { return key == ModifierKey::kControl ? control_down : shift_down; }

HeldKeys::HeldKeys(bool control, bool shift) : control_before_(control_down), shift_before_(shift_down) {
  control_down = control;
  shift_down = shift;
}

HeldKeys::~HeldKeys() {
  control_down = control_before_;
  shift_down = shift_before_;
}

}  // namespace rt
