// The shell's answers from the platform's settings: the temporary folder
// (GetTempPathA) and the program associated with a file's extension
// (FindExecutableA). Nothing here starts a program or a shell; an
// association is only a name to report.
//
// The temporary folder is the setting `temp_path` (a Windows path), or by
// default the per-user "C:\Documents and Settings\<user>\Local Settings\Temp\".
// It is made when missing, each new folder readable by its owner only, and
// refused when any of its names is a link or the last one is not owned by
// this process's user.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt::win32 {

struct ShellSettings {
  std::string temp_path;  // empty: the per-user default
  // Extension with its dot, lower case (".html"), to the executable's
  // Windows path.
  std::map<std::string, std::string> associations;
};

// The settings in force; tests and the demo change them in place.
ShellSettings& Shell();
void ResetShell();

// The temporary folder in Windows form, ending in a backslash; nullopt when
// it is malformed, cannot be made or is refused.
std::optional<std::string> TempPath();

inline constexpr int32_t kSeErrFileNotFound = 2;
inline constexpr int32_t kSeErrPathNotFound = 3;
inline constexpr int32_t kSeErrNoAssociation = 31;
inline constexpr int32_t kFindExecutableFound = 42;  // above 32: success

// The executable associated with `file` (relative names lie in `directory`
// when it is given): kFindExecutableFound with `*result` set, or one of the
// errors with `*result` emptied. The file must exist.
int32_t FindExecutable(std::string_view file, std::string_view directory, std::string* result);

}  // namespace rt::win32
