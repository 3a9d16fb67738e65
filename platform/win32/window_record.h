// Window records. Every control that asks for its handle (HandleOf, the
// runtime's Handle) gets a window that lives as long as the control.
// CreateWindowEx makes a window of a registered class and keeps the style
// bits, position and size it is given: a WS_CHILD window needs a parent
// and is placed in the parent's client coordinates, any other window in
// screen coordinates; CW_USEDEFAULT places at 0,0 (for x) and sizes 0 by 0
// (for the width), as Win32 does for popup and child windows. Destroying
// a window destroys its child windows first. A child keeps the control
// identifier it is given in the menu argument (GWL_ID).
//
// The window of an external visual user object is a window of the
// object's system class (its "classname"; the common controls' classes
// are registered on first use when its library is comctl32), with the
// object's Style bits: the class's model answers its messages, and the
// object's events mapped to messages run after the model has answered.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "win32/gdi_objects.h"
#include "win32/window_class.h"

namespace rt::ui {
class GraphicObject;
}

namespace rt::win32 {

inline constexpr uint32_t kWsPopup = 0x80000000u, kWsChild = 0x40000000u, kWsVisible = 0x10000000u;
inline constexpr uint32_t kWsBorder = 0x00800000u;
inline constexpr uint32_t kWsExClientEdge = 0x00000200u;
inline constexpr int kCwUseDefault = static_cast<int>(0x80000000u);
inline constexpr int kGwlStyle = -16, kGwlExStyle = -20, kGwlId = -12;

// 0 for a class nobody registered, a parent that is no window, or
// WS_CHILD without a parent.
Handle CreateWindowEx(uint32_t ex_style, std::string_view class_name, uint32_t style, int x, int y, int width,
                      int height, Handle parent, Handle menu, Handle instance, uint32_t param);
bool DestroyWindow(Handle window);
bool IsWindow(Handle window);
// The model of a window made by CreateWindowEx, nullptr otherwise.
WindowModel* ModelOf(Handle window);

// The control's window, made on first use; 0 for an object that cannot
// have one (no window object).
Handle HandleOf(ui::GraphicObject& object);
ui::GraphicObject* OwnerOf(Handle window);
// The runtime's Handle function ("handle" by name): HandleOf for a window
// or control, 0 for any other object.
Long HandleFunction(Ref<PowerObject> object);

// GWL_STYLE, GWL_EXSTYLE and GWL_ID. A control's window answers WS_CHILD
// (unless it is a window object's own), WS_VISIBLE and WS_BORDER as the
// control has them, an external user object's also its Style bits. 0 for
// another index or no window.
int32_t GetWindowLong(Handle window, int index);
// WS_VISIBLE, and a child's parent visible too; a control's Visible.
bool IsWindowVisible(Handle window);
// A child's parent; for a control's window the window of the object it
// lies on. 0 for none.
Handle GetParent(Handle window);

// Inside the win32 layer.
class WindowRecord : public HandleObject {
 public:
  WindowRecord() : HandleObject(HandleKind::kWindow) {}
  ~WindowRecord() override;
  bool Alive() const override;
  // A control's window.
  Ref<ui::GraphicObject> owner;
  bool control = false;
  Bitmap surface{0, 0, 32};
  Rect update;
  bool erase = false;
  bool frame = false;
  // A window of a registered class.
  std::shared_ptr<const WindowClass> cls;
  std::unique_ptr<WindowModel> model;
  uint32_t style = 0, ex_style = 0;
  uint32_t id = 0;
  Handle parent = 0;
  Rect rect;  // in the parent's client coordinates for a child, else on the screen
};
// nullptr for no window; drops the window of a control that died.
WindowRecord* FindWindowRecord(Handle window);
WindowRecord* WindowRecordOf(const ui::GraphicObject& object);
// The windows' handles, oldest first; a copy, as looking at a window may drop it.
std::vector<Handle> AllWindows();
void ForgetControlWindows();

}  // namespace rt::win32
