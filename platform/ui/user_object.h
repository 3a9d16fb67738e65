// User objects: a custom visual one holds controls of its own (a tab page
// is one); an external visual one stands for a window of a system window
// class (WindowClass, LibraryName, Style), whose behaviour the win32 layer
// supplies. A class may map user events to the messages of its window
// (MappedEvent), which the win32 layer raises with the message's
// arguments.
#pragma once

#include <string_view>

#include "ui/control_list.h"
#include "ui/drag_object.h"

namespace rt::ui {

enum class UserObjectKind { kCustomVisual, kExternalVisual };

class UserObject : public DragObject {
  RT_DECLARE_CLASS(UserObject)

 public:
  UserObjectKind Kind = UserObjectKind::kCustomVisual;
  String WindowClass;  // external: the system window class
  RT_VARIABLE(String, LibraryName);
  RT_VARIABLE(ULong, Style) = ULong(0u);
  // Kept above the window's other controls when set (SetPosition restacks).
  RT_VARIABLE(Boolean, BringToTop) = false;
  // As a tab page.
  RT_VARIABLE(String, PictureName);
  RT_VARIABLE(String, PowerTipText);
  RT_VARIABLE(Long, TabTextColor) = Long(33554432);
  RT_VARIABLE(Long, TabBackColor) = Long(67108864);

  ControlList* Controls() override { return &controls_; }
  template <class T>
  T& AddControl(std::string_view name) {
    return controls_.Add<T>(name);
  }
  WindowObject& AddControl(std::string_view name, std::string_view class_name) {
    return controls_.Add(name, class_name);
  }
  Array<Ref<WindowObject>> ControlArray() const { return controls_.AsArray(); }

  bool TakesFocus() const override { return Kind == UserObjectKind::kExternalVisual; }

  // The event that a message of the object's window raises instead of
  // the control's standard one; nullptr for none.
  virtual const char* MappedEvent(uint32_t /*message*/) const { return nullptr; }

 private:
  ControlList controls_{*this};
};

}  // namespace rt::ui
