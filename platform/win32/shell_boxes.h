// ShellAboutA and ShellExecuteExA. Neither ever runs a program: the About
// box is shown to the user (ui/user.h) as a message box titled with the
// application's text, holding the other text, with one OK button; of the
// shell's verbs only "properties" is carried out, by showing the user the
// property sheet of an existing file or folder. Any other verb fails with
// SE_ERR_NOASSOC.
#pragma once

#include <cstdint>
#include <string>

namespace rt::win32 {

constexpr uint32_t kSeErrFileNotFound = 2, kSeErrNoAssociation = 31, kSeOpened = 42;

// 1 once the user has closed the box.
uint32_t ShellAbout(uint32_t owner, const std::string& app, const std::string& other, uint32_t icon);

struct ShellExecuteInfo {
  uint32_t mask = 0, owner = 0;
  std::string verb, file;
  uint32_t instance = 0;  // hInstApp: set by the call
  uint32_t process = 0;   // hProcess: always 0, no process is started
};

// True when the property sheet was shown (instance 42); false with
// instance SE_ERR_FNF for a bad or missing path, SE_ERR_NOASSOC for any
// other verb.
bool ShellExecuteEx(ShellExecuteInfo& info);

}  // namespace rt::win32
