// Window records. Every control that asks for its handle (HandleOf, the
// runtime's Handle) gets a window that lives as long as the control.
// CreateWindowEx makes a window of a registered class, whose message table
// answers its messages.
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

// 0 for a class nobody registered or a parent that is no window.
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
};
// nullptr for no window; drops the window of a control that died.
WindowRecord* FindWindowRecord(Handle window);
WindowRecord* WindowRecordOf(const ui::GraphicObject& object);
// The windows' handles, oldest first; a copy, as looking at a window may drop it.
std::vector<Handle> AllWindows();
void ForgetControlWindows();

}  // namespace rt::win32
