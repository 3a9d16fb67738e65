#include "ui/file_dialog.h"

#include <string>

#include "core/strings.h"
#include "ui/user.h"

namespace rt::ui {

namespace {

// Windows appends the first three characters of the default extension
// ("PDF文件" gives ".PDF").
std::string Appended(const std::string& extension) {
  size_t end = 0;
  for (int n = 0; n < 3 && end < extension.size(); ++n) end += Utf8CharLength(extension, end);
  return extension.substr(0, end);
}

Integer AskForFile(bool save, const String& title, String& path, String& file, const String& extension,
                   const String& filter) {
  if (title.IsNull() || path.IsNull() || extension.IsNull() || filter.IsNull()) return Integer(-1);
  FileDialogRequest request;
  request.save = save;
  request.title = title;
  request.path = path;
  request.extension = extension;
  request.filter = filter;
  std::optional<std::string> answer = CurrentUser().AnswerFileDialog(request);
  if (!answer) return Integer(0);
  std::string full = *answer;
  const size_t slash = full.find_last_of("\\/");
  std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  if (save && !extension.empty() && name.find('.') == std::string::npos) {
    name += "." + Appended(extension.str());
    full += "." + Appended(extension.str());
  }
  path = String(full);
  file = String(name);
  return Integer(1);
}

}  // namespace

Integer GetFileOpenName(const String& title, String& path, String& file, const String& extension,
                        const String& filter) {
  return AskForFile(false, title, path, file, extension, filter);
}

Integer GetFileSaveName(const String& title, String& path, String& file, const String& extension,
                        const String& filter) {
  return AskForFile(true, title, path, file, extension, filter);
}

}  // namespace rt::ui
