/*
 * Carries out both calls by handing a request to the current UI user object; the property sheet
 * path is first resolved and checked on the host.
 */
#include "win32/shell_boxes.h"

#include <sys/stat.h>

#include <optional>

#include "core/names.h"
#include "ui/user.h"
#include "win32/path_map.h"

namespace rt::win32 {

uint32_t ShellAbout(uint32_t, const std::string& app, const std::string& other, uint32_t) {
  ui::CurrentUser().AnswerMessageBox(
      ui::MessageBoxRequest{String(app), String(other), ui::Icon::kInformation, ui::Buttons::kOK, 1});
  return 1;
}

bool ShellExecuteEx(ShellExecuteInfo& info) {
  info.process = 0;
  if (ToLowerAscii(info.verb) != "properties") {
    info.instance = kSeErrNoAssociation;
    return false;
  }
  const std::optional<std::string> absolute = PathMap::Get().Absolute(info.file);
  const std::optional<std::filesystem::path> host = PathMap::Get().ToHost(info.file);
  struct stat st {};
  // stat follows links, so a link to a missing target fails here. The host path serves only this
  // check; the sheet is given the absolute Windows path.
  if (info.file.empty() || !absolute || !host || ::stat(host->c_str(), &st) != 0) {
    info.instance = kSeErrFileNotFound;
    return false;
  }
  ui::CurrentUser().ShowPropertySheet(*absolute);
  info.instance = kSeOpened;
  return true;
}

}  // namespace rt::win32
