#include <ostream>
#include <string>

#include "scenes.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace demo {

bool RunWindow(std::ostream& out, rt::ui::ScriptedUser& user, const char* window) {
  rt::Ref<rt::ui::Window> w;
  if (rt::ui::Open(w, window).value() != 1) {
    out << "  cannot open " << window << "\n";
    return false;
  }
  rt::ui::RunEventLoop();
  for (const std::string& line : user.transcript()) out << "  " << line << "\n";
  for (const std::string& error : user.errors()) out << "  script error: " << error << "\n";
  return user.errors().empty();
}

}  // namespace demo
