// The window manager. Every control that asks for its handle (HandleOf,
// the runtime's Handle) gets a window: its size follows the control's
// Width and Height in pixels, a border of `Border`/`BorderStyle` width is
// reserved around the client area (box and shadow box 1 pixel, lowered and
// raised 2), and one pixel surface holds border and client area alike.
// Windows of registered classes ("tooltips_class32") are made by
// CreateWindowEx and answer their messages themselves.
//
// Messages to a control's window raise its events: WM_NCPAINT "ncpaint",
// WM_ERASEBKGND "erasebkgnd"(hdc), WM_LBUTTONDOWN "lbuttondown",
// WM_LBUTTONUP "lbuttonup", WM_MOUSEMOVE "mousemove" and WM_RBUTTONDOWN
// "rbuttondown", each mouse event with (flags, x, y) in layout units of the
// client area. While an event runs, message.WordParm and LongParm hold the
// raw wParam and lParam. An event answering 1 suppresses the default
// processing (the standard border, the erase in the control's colour).
//
// Mouse input from the user (ui/input.h) is routed here for every control
// that has a window, and to the window that holds the capture, whatever
// the pointer is over. Painting: InvalidateRect gathers an update
// rectangle; UpdateWindow paints the frame if it needs it (WM_NCPAINT) and
// erases the update rectangle with a client device context clipped to it
// (WM_ERASEBKGND). A window that grows or shrinks is repainted at once, as
// SetWindowPos does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/value.h"
#include "win32/gdi_objects.h"

namespace rt::ui {
class GraphicObject;
}

namespace rt::win32 {

inline constexpr uint32_t kWmPaint = 0x000F;
inline constexpr uint32_t kWmEraseBkgnd = 0x0014;
inline constexpr uint32_t kWmSetFont = 0x0030;
inline constexpr uint32_t kWmGetFont = 0x0031;
inline constexpr uint32_t kWmNcPaint = 0x0085;
inline constexpr uint32_t kWmMouseMove = 0x0200;
inline constexpr uint32_t kWmLButtonDown = 0x0201;
inline constexpr uint32_t kWmLButtonUp = 0x0202;
inline constexpr uint32_t kWmRButtonDown = 0x0204;
inline constexpr uint32_t kWmUser = 0x0400;

// The Win32 MSG record.
struct Msg {
  uint32_t hwnd = 0, message = 0, wparam = 0;
  int32_t lparam = 0;
  uint32_t time = 0;
  Point pt;
};
struct ToolInfo;

// What lParam carries: a number, or the record a message points to.
struct MessageParam {
  int32_t value = 0;
  ToolInfo* tool = nullptr;
  Msg* msg = nullptr;
};

inline int32_t MakeLParam(int lo, int hi) {
  return static_cast<int32_t>((static_cast<uint32_t>(lo) & 0xFFFFu) | (static_cast<uint32_t>(hi) & 0xFFFFu) << 16);
}
inline int LowWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFFu); }
inline int HighWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16); }

// The behaviour of a registered window class.
class WindowClass {
 public:
  virtual ~WindowClass() = default;
  virtual int32_t Message(Handle self, uint32_t msg, uint32_t wparam, const MessageParam& lparam) = 0;
};
void RegisterWindowClass(std::string name, std::function<std::unique_ptr<WindowClass>()> make);
bool IsWindowClassRegistered(std::string_view name);

// 0 for a class nobody registered.
Handle CreateWindowEx(uint32_t ex_style, std::string_view class_name, uint32_t style, int x, int y, int width,
                      int height, Handle parent, Handle menu, Handle instance, uint32_t param);
// The class object of a window made by CreateWindowEx, nullptr otherwise.
WindowClass* ClassOf(Handle window);
bool DestroyWindow(Handle window);
bool IsWindow(Handle window);

// The control's window, made on first use; 0 for an object that cannot
// have one (no window object).
Handle HandleOf(ui::GraphicObject& object);
ui::GraphicObject* OwnerOf(Handle window);
// The runtime's Handle function ("handle" by name): HandleOf for a window
// or control, 0 for any other object.
Long HandleFunction(Ref<PowerObject> object);
// The window's pixels, sized to it; nullptr for no window or a class window.
Bitmap* SurfaceOf(Handle window);
// The client area in window coordinates (inside the reserved border).
Rect ClientArea(Handle window);
int BorderWidth(Handle window);

int32_t SendMessage(Handle window, uint32_t msg, uint32_t wparam, const MessageParam& lparam);
inline int32_t SendMessage(Handle window, uint32_t msg, uint32_t wparam, int32_t lparam) {
  return SendMessage(window, msg, wparam, MessageParam{lparam, nullptr, nullptr});
}

// One window holds the capture at a time. SetCapture answers the previous
// holder; 0 for a handle that is no window (nothing changes).
Handle SetCapture(Handle window);
bool ReleaseCapture();
Handle GetCapture();

// `r` null: the whole client area. Client coordinates.
bool InvalidateRect(Handle window, const Rect* r, bool erase);
// The border too, as after a change of border style.
bool InvalidateWindow(Handle window);
bool UpdateWindow(Handle window);
void UpdateAllWindows();
// What waits to be painted: the union of the rectangles invalidated
// since the last paint, as asked (empty for none).
Rect UpdateRect(Handle window);
bool ErasePending(Handle window);

// Screen pixels.
bool ClientToScreen(Handle window, Point* p);
Handle WindowFromPoint(int x, int y);

// The application's instance handle, and library handles for the system
// libraries (kernel32, user32, gdi32, comctl32 ...; 0 for others), counted
// per load.
Handle ApplicationInstance();
Handle LoadLibrary(std::string_view name);
bool FreeLibrary(Handle module);

// Every window, capture and GDI object gone, system colours back (tests).
void ResetWindowing();

}  // namespace rt::win32
