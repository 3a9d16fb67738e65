#include "win32/window_class.h"

#include "core/names.h"

namespace rt::win32 {

namespace {

std::map<std::string, std::shared_ptr<const WindowClass>, std::less<>>& Classes() {
  static std::map<std::string, std::shared_ptr<const WindowClass>, std::less<>> classes;
  return classes;
}

}  // namespace

int32_t WindowClass::Dispatch(WindowModel& model, uint32_t message, uint32_t wparam,
                              const MessageParam& lparam) const {
  auto it = messages_.find(message);
  return it == messages_.end() ? 0 : it->second(model, wparam, lparam);
}

void RegisterWindowClass(std::string name, WindowClass cls) {
  // Windows made before keep the class they were made of.
  Classes()[ToLowerAscii(name)] = std::make_shared<const WindowClass>(std::move(cls));
}

bool IsWindowClassRegistered(std::string_view name) { return Classes().count(ToLowerAscii(name)) > 0; }

std::shared_ptr<const WindowClass> FindWindowClass(std::string_view name) {
  auto& classes = Classes();
  auto it = classes.find(ToLowerAscii(name));
  return it == classes.end() ? nullptr : it->second;
}

}  // namespace rt::win32
