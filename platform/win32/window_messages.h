// Messages and SendMessage. A message to a window of a registered class
// goes through the class's message table (window_class.h); a message to a
// control's window raises the control's event: WM_NCPAINT "ncpaint",
// WM_ERASEBKGND "erasebkgnd"(hdc), WM_LBUTTONDOWN "lbuttondown",
// WM_LBUTTONUP "lbuttonup", WM_MOUSEMOVE "mousemove" and WM_RBUTTONDOWN
// "rbuttondown" (a window's own "mousedown" and "mouseup"), each mouse
// event with (flags, x, y) in layout units of the client area. While an
// event runs, message.WordParm and LongParm hold the raw wParam and
// lParam. An event answering 1 suppresses the default processing (the
// standard border, the erase in the control's colour; window_painting.h).
// A user object's event mapped to the message (UserObject::MappedEvent)
// runs instead of the standard one, with the same arguments. A message to
// no window answers 0.
#pragma once

#include <cstdint>

#include "core/value.h"
#include "win32/gdi_objects.h"
#include "win32/window_class.h"

namespace rt::win32 {

inline constexpr uint32_t kWmPaint = 0x000F;
inline constexpr uint32_t kWmEraseBkgnd = 0x0014;
inline constexpr uint32_t kWmSetFont = 0x0030;
inline constexpr uint32_t kWmGetFont = 0x0031;
inline constexpr uint32_t kWmNotify = 0x004E;
inline constexpr uint32_t kWmNcPaint = 0x0085;
inline constexpr uint32_t kWmMouseMove = 0x0200;
inline constexpr uint32_t kWmLButtonDown = 0x0201;
inline constexpr uint32_t kWmLButtonUp = 0x0202;
inline constexpr uint32_t kWmRButtonDown = 0x0204;
inline constexpr uint32_t kWmMouseLast = 0x0209;
inline constexpr uint32_t kWmUser = 0x0400;

// The Win32 MSG record.
struct Msg {
  uint32_t hwnd = 0, message = 0, wparam = 0;
  int32_t lparam = 0;
  uint32_t time = 0;
  Point pt;
};
// The NMHDR that starts every WM_NOTIFY record.
struct NmHdr {
  uint32_t hwnd_from = 0, id_from = 0;
  int32_t code = 0;
};

// A script's MSG: hwnd, message, wparam, lparam, time and pt (x, y).
bool ReadRecord(const Any& record, Msg* out);

inline int32_t MakeLParam(int lo, int hi) {
  return static_cast<int32_t>((static_cast<uint32_t>(lo) & 0xFFFFu) | (static_cast<uint32_t>(hi) & 0xFFFFu) << 16);
}
inline int LowWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFFu); }
inline int HighWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16); }

int32_t SendMessage(Handle window, uint32_t msg, uint32_t wparam, const MessageParam& lparam);
// The runtime's Send(handle, message, word, long) ("send" by name): a
// number goes as the lParam, a text, a record or an array as the value
// itself, for the window's class to decode.
Long SendFunction(Long window, ULong msg, ULong word, Any lparam);

}  // namespace rt::win32
