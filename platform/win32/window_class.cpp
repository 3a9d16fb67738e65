#include "win32/window_class.h"

#include <map>

#include "core/names.h"

namespace rt::win32 {

namespace {

std::map<std::string, std::function<std::unique_ptr<WindowClass>()>, std::less<>>& Classes() {
  static std::map<std::string, std::function<std::unique_ptr<WindowClass>()>, std::less<>> classes;
  return classes;
}

}  // namespace

void RegisterWindowClass(std::string name, std::function<std::unique_ptr<WindowClass>()> make) {
  Classes()[ToLowerAscii(name)] = std::move(make);
}

bool IsWindowClassRegistered(std::string_view name) { return Classes().count(ToLowerAscii(name)) > 0; }

std::unique_ptr<WindowClass> MakeWindowClass(std::string_view name) {
  auto& classes = Classes();
  auto it = classes.find(ToLowerAscii(name));
  return it == classes.end() ? nullptr : it->second();
}

}  // namespace rt::win32
