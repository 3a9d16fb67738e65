#include "win32/mouse_capture.h"

#include "ui/input.h"
#include "win32/window_geometry.h"
#include "win32/window_messages.h"
#include "win32/window_record.h"

namespace rt::win32 {

namespace {

// Handles are never handed out twice, so a holder that died is simply no window.
Handle& Capture() {
  static Handle capture = 0;
  return capture;
}

uint32_t MessageOf(ui::input::MouseAction action) {
  switch (action) {
    case ui::input::MouseAction::kMove:
      return kWmMouseMove;
    case ui::input::MouseAction::kDown:
      return kWmLButtonDown;
    case ui::input::MouseAction::kUp:
      return kWmLButtonUp;
    case ui::input::MouseAction::kRightDown:
      return kWmRButtonDown;
  }
  return kWmMouseMove;
}

bool RouteMouse(ui::GraphicObject& target, int x, int y, uint32_t flags, ui::input::MouseAction action) {
  WindowRecord* own = WindowRecordOf(target);
  WindowRecord* to = FindWindowRecord(Capture());
  if (!to) to = own;
  if (!to) return false;
  Point p = PixelsOf(x, y);
  if (to != own) {
    // Relative to the capturing window instead of the one under the pointer.
    const Point from = own ? ClientOrigin(own->handle()) : ScreenOrigin(target);
    const Point origin = ClientOrigin(to->handle());
    p.x += from.x - origin.x;
    p.y += from.y - origin.y;
  }
  SendMessage(to->handle(), MessageOf(action), flags, MakeLParam(p.x, p.y));
  return true;
}

const bool kHooked = [] {
  ui::input::SetMouseRouter(&RouteMouse);
  return true;
}();

}  // namespace

Handle SetCapture(Handle window) {
  if (!IsWindow(window)) return 0;
  const Handle previous = GetCapture();
  Capture() = window;
  return previous;
}

bool ReleaseCapture() {
  Capture() = 0;
  return true;
}

Handle GetCapture() { return IsWindow(Capture()) ? Capture() : 0; }

}  // namespace rt::win32
