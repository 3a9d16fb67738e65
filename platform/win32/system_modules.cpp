#include "win32/system_modules.h"

#include <map>
#include <memory>
#include <string>

#include "core/names.h"

namespace rt::win32 {

namespace {

class Module : public HandleObject {
 public:
  explicit Module(std::string n) : HandleObject(HandleKind::kModule), name(std::move(n)) {}
  std::string name;
  int loads = 0;
};

std::map<std::string, Handle, std::less<>>& Modules() {
  static std::map<std::string, Handle, std::less<>> modules;
  return modules;
}

}  // namespace

Handle ApplicationInstance() {
  static Handle h = HandleTable::Get().Add(std::make_unique<Module>("application"), true);
  return h;
}

Handle LoadLibrary(std::string_view name) {
  std::string lib = ToLowerAscii(name);
  if (lib.size() > 4 && lib.compare(lib.size() - 4, 4, ".dll") == 0) lib.resize(lib.size() - 4);
  static const char* const kSystem[] = {"kernel32", "user32",   "gdi32", "comctl32", "shell32",
                                        "comdlg32", "advapi32", "ole32", "winmm"};
  bool known = false;
  for (const char* s : kSystem) known = known || lib == s;
  if (!known) return 0;
  auto& modules = Modules();
  auto it = modules.find(lib);
  Module* m = it == modules.end() ? nullptr : HandleTable::Get().Find<Module>(it->second);
  if (!m) {
    const Handle h = HandleTable::Get().Add(std::make_unique<Module>(lib));
    modules[lib] = h;
    m = HandleTable::Get().Find<Module>(h);
  }
  ++m->loads;
  return m->handle();
}

bool FreeLibrary(Handle module) {
  Module* m = HandleTable::Get().Find<Module>(module);
  if (!m || m->stock()) return false;
  if (--m->loads <= 0) {
    Modules().erase(m->name);
    HandleTable::Get().Remove(module);
  }
  return true;
}

void ForgetModules() { Modules().clear(); }

}  // namespace rt::win32
