// The runtime's KeyDown for the modifier keys that selection reads. Nothing
// is held unless the headless user holds it: a HeldKeys value keeps Ctrl
// and Shift down for its lifetime.
#pragma once

namespace rt {

enum class ModifierKey { kShift, kControl };

bool KeyDown(ModifierKey key);

class HeldKeys {
 public:
  HeldKeys(bool control, bool shift);
  ~HeldKeys();
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  bool control_before_;
  bool shift_before_;
};

}  // namespace rt
