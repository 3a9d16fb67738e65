// Window classes that CreateWindowEx makes windows of ("tooltips_class32").
// Each window of a class owns an object of the class, made with the
// window and destroyed with it, that answers the window's messages. Class
// names are case-insensitive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "win32/window_messages.h"

namespace rt::win32 {

// The behaviour of a registered window class.
class WindowClass {
 public:
  virtual ~WindowClass() = default;
  virtual int32_t Message(Handle self, uint32_t msg, uint32_t wparam, const MessageParam& lparam) = 0;
};
void RegisterWindowClass(std::string name, std::function<std::unique_ptr<WindowClass>()> make);
bool IsWindowClassRegistered(std::string_view name);
// A new object of the class; nullptr for a class nobody registered.
std::unique_ptr<WindowClass> MakeWindowClass(std::string_view name);

}  // namespace rt::win32
