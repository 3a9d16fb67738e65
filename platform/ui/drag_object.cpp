/*
 * Registers the events common to controls by name and passes focus requests on to the parent
 * window. The window holds the focus, so a control stores no flag of its own and HasFocus compares
 * itself with the window's answer.
 */
#include "ui/drag_object.h"

#include "core/library.h"
#include "core/runtime.h"
#include "ui/window.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(DragObject, "dragobject", "windowobject") {
  c.Function("setfocus", &DragObject::SetFocus)
      .Event("constructor", &DragObject::constructor)
      .Event("destructor", &DragObject::destructor)
      .Event("getfocus", &DragObject::getfocus)
      .Event("losefocus", &DragObject::losefocus)
      .Event("clicked", &DragObject::clicked)
      .Event("doubleclicked", &DragObject::doubleclicked)
      .Event("rbuttondown", &DragObject::rbuttondown)
      .Event("dragdrop", &DragObject::dragdrop)
      .Event("dragenter", &DragObject::dragenter)
      .Event("dragleave", &DragObject::dragleave)
      .Event("dragwithin", &DragObject::dragwithin);
}

Integer DragObject::SetFocus() {
  Window* w = ParentWindow();
  // A control on no window has nothing to hold its focus, so the window is checked before use.
  if (!w) return Integer(-1);
  w->FocusControl(this);
  return Integer(1);
}

bool DragObject::HasFocus() const {
  const Window* w = ParentWindow();
  return w && w->Focused() == this;
}

EventResult RaiseControlEvent(PowerObject& control, std::string_view event, std::vector<Any> args) {
  Runtime& rt = Runtime::Get();
  // Must come before Deliver, since the delivered script may set its own answer here.
  rt.message().ReturnValue = Long(0);
  return rt.Deliver(control, event, std::move(args));
}

}  // namespace rt::ui
