/*
 * Keeps one process-wide pointer shape and undoes a script's changes to it. The first SetPointer
 * inside a script saves the shape and posts a function that puts it back.
 */
#include "ui/pointer.h"

#include <array>

#include "core/runtime.h"

namespace rt::ui {

namespace {

struct PointerState {
  PointerShape current = PointerShape::kArrow;
  PointerShape before_script = PointerShape::kArrow;
  bool restore_posted = false;
};

PointerState& State() {
  static PointerState state;
  return state;
}

}  // namespace

const char* PointerName(PointerShape shape) {
  static constexpr std::array<const char*, 10> kNames = {"Arrow!",  "Cross!",    "HourGlass!", "IBeam!",   "SizeNS!",
                                                        "SizeWE!", "SizeNESW!", "SizeNWSE!",  "UpArrow!", "HyperLink!"};
  return kNames[static_cast<size_t>(shape)];
}

PointerShape SetPointer(PointerShape shape) {
  PointerState& s = State();
  const PointerShape previous = s.current;
  Runtime& rt = Runtime::Get();
  // Later changes in the same script must not save again: Arrow, then HourGlass, then Cross has to
  // return to Arrow. The flag is cleared by the posted function, ready for the next script.
  if (rt.depth() > 0 && !s.restore_posted) {
    s.before_script = previous;
    s.restore_posted = true;
    rt.PostFunction([] {
      State().current = State().before_script;
      State().restore_posted = false;
    });
  }
  s.current = shape;
  return previous;
}

PointerShape CurrentPointer() { return State().current; }

void ResetPointer() { State() = PointerState(); }

}  // namespace rt::ui
