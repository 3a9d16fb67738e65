// The file dialogs. The user (see user.h) answers with a path or cancels.
#pragma once

#include <string>
#include <vector>

#include "core/value.h"

namespace rt::ui {

struct FileDialogRequest {
  bool save = false;
  String title;
  String path;       // what the dialog starts with
  String extension;  // default extension, without the dot
  String filter;     // "Text Files (*.txt),*.txt,All Files (*.*),*.*"
  String directory;  // the folder it opens in ("" for the current one)
  int filter_index = 1;  // the filter pair selected when it opens
  bool multiple = false;  // several files may be chosen, all in one folder
  bool folder = false;    // a folder is chosen, not a file
};

// What the user chose: full paths (a name alone lies in the dialog's
// folder), and the filter pair left selected (0: the one it opened with).
struct FileDialogAnswer {
  std::vector<std::string> paths;
  int filter_index = 0;
};

// 1 when the user chose a file: `path` gets the full path and `file` the
// name after the last backslash. 0 when cancelled, -1 for a null argument.
// Saving appends the default extension to a name that has none: at most
// three characters, as Windows does, its leading letters and digits.
Integer GetFileOpenName(const String& title, String& path, String& file, const String& extension = String(""),
                        const String& filter = String(""));
Integer GetFileSaveName(const String& title, String& path, String& file, const String& extension = String(""),
                        const String& filter = String(""));

}  // namespace rt::ui
