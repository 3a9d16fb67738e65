// What can be placed on a window: controls (DragObject) and drawn shapes
// (DrawObject). Positions and sizes are in layout units, relative to the
// object the control lies on.
#pragma once

#include "ui/graphic_object.h"

namespace rt::ui {

class Window;

class WindowObject : public GraphicObject {
  RT_DECLARE_CLASS(WindowObject)

 public:
  RT_VARIABLE(Integer, X) = Integer(0);
  RT_VARIABLE(Integer, Y) = Integer(0);
  RT_VARIABLE(Integer, Width) = Integer(0);
  RT_VARIABLE(Integer, Height) = Integer(0);

  virtual Integer Move(Integer x, Integer y);
  virtual Integer Resize(Integer width, Integer height);

  // The window the object is on, through tabs and user objects; nullptr for
  // an object on no window.
  Window* ParentWindow() const;
  // The position relative to that window's client area.
  int WindowX() const;
  int WindowY() const;
  // The pointer's position relative to the object, in layout units.
  Integer PointerX() const;
  Integer PointerY() const;

  // Z order among the objects it lies beside (SetPosition): to the top, to
  // the bottom, or just behind `other`.
  enum class ZPosition { kToTop, kToBottom, kBehind };
  Integer SetPosition(ZPosition position, WindowObject* other = nullptr);

  // Runs after Move or Resize, so that a window layer keeps the object's
  // system window in step; nullptr for none.
  using GeometryHook = void (*)(WindowObject& object);
  static void SetGeometryHook(GeometryHook hook);
};

// Lays a control out as a window's constructor does: position and size set
// directly, no geometry hook and no events.
void Place(WindowObject& control, int x, int y, int width, int height);

}  // namespace rt::ui
