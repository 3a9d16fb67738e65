/*
 * Puts a file question to the current user and turns the reply into a return code and two output
 * strings. Both public calls go through one helper and differ only in the save flag, which also
 * decides whether a default extension may be added. The output strings are written only after a
 * path was chosen, so a cancelled or refused call leaves them as they were.
 */
#include "ui/file_dialog.h"

#include <cctype>
#include <string>

#include "ui/user.h"

namespace rt::ui {

namespace {

// As Windows, at most three characters of the default extension: its
// leading letters and digits ("PDF文件" gives "PDF", "DB文件" "DB").
std::string Appended(const std::string& extension) {
  // Stops at the first other byte: "html" gives "htm", ".txt" gives nothing.
  size_t end = 0;
  while (end < extension.size() && end < 3 && std::isalnum(static_cast<unsigned char>(extension[end]))) ++end;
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
  const std::string appended = Appended(extension.str());
  // Only the name is searched for a dot, since a folder may contain one: "C:\v1.2\report" with
  // "txt" becomes "C:\v1.2\report.txt". Both strings grow so that they still agree.
  if (save && !appended.empty() && name.find('.') == std::string::npos) {
    name += "." + appended;
    full += "." + appended;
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
