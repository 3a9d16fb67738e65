#include "ui/window_object.h"

#include "core/library.h"
#include "ui/control_list.h"
#include "ui/input.h"
#include "ui/window.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(WindowObject, "windowobject", "graphicobject") {
  c.Function("move", &WindowObject::Move)
      .Function("resize", &WindowObject::Resize)
      .Function("pointerx", &WindowObject::PointerX)
      .Function("pointery", &WindowObject::PointerY);
}

namespace {

WindowObject::GeometryHook& Geometry() {
  static WindowObject::GeometryHook hook = nullptr;
  return hook;
}

}  // namespace

void WindowObject::SetGeometryHook(GeometryHook hook) { Geometry() = hook; }

Integer WindowObject::Move(Integer x, Integer y) {
  X = x;
  Y = y;
  if (Geometry()) Geometry()(*this);
  return Integer(1);
}

Integer WindowObject::Resize(Integer width, Integer height) {
  Width = width;
  Height = height;
  if (Geometry()) Geometry()(*this);
  return Integer(1);
}

Window* WindowObject::ParentWindow() const {
  for (GraphicObject* p = Parent(); p; p = p->Parent()) {
    if (auto* w = dynamic_cast<Window*>(p)) return w;
  }
  return nullptr;
}

namespace {

// The sum of an object's coordinate and those of every object it lies in,
// up to the window.
int OffsetInWindow(const WindowObject& o, Integer WindowObject::*axis) {
  int v = (o.*axis).value();
  for (GraphicObject* p = o.Parent(); p; p = p->Parent()) {
    auto* holder = dynamic_cast<WindowObject*>(p);
    if (!holder) break;
    v += (holder->*axis).value();
  }
  return v;
}

Integer PointerAlong(const WindowObject& o, Integer WindowObject::*axis, Integer Window::*window_axis,
                     int screen) {
  const Window* w = o.ParentWindow();
  const int origin = (w ? (w->*window_axis).value() : 0) + OffsetInWindow(o, axis);
  return Integer(static_cast<int16_t>(screen - origin));
}

}  // namespace

int WindowObject::WindowX() const { return OffsetInWindow(*this, &WindowObject::X); }
int WindowObject::WindowY() const { return OffsetInWindow(*this, &WindowObject::Y); }

Integer WindowObject::PointerX() const {
  return PointerAlong(*this, &WindowObject::X, &Window::X, input::PointerOnScreen().x);
}

Integer WindowObject::PointerY() const {
  return PointerAlong(*this, &WindowObject::Y, &Window::Y, input::PointerOnScreen().y);
}

Integer WindowObject::SetPosition(ZPosition position, WindowObject* other) {
  ControlList* siblings = Parent() ? Parent()->Controls() : nullptr;
  if (!siblings) return Integer(-1);
  return Integer(siblings->Restack(*this, position, other) ? 1 : -1);
}

void Place(WindowObject& control, int x, int y, int width, int height) {
  control.X = static_cast<int16_t>(x);
  control.Y = static_cast<int16_t>(y);
  control.Width = static_cast<int16_t>(width);
  control.Height = static_cast<int16_t>(height);
}

}  // namespace rt::ui
