// The file dialogs. The user (see user.h) answers with a path or cancels.
#pragma once

#include "core/value.h"

namespace rt::ui {

struct FileDialogRequest {
  bool save = false;
  String title;
  String path;       // what the dialog starts with
  String extension;  // default extension, without the dot
  String filter;     // "Text Files (*.txt),*.txt,All Files (*.*),*.*"
};

// 1 when the user chose a file: `path` gets the full path and `file` the
// name after the last backslash. 0 when cancelled, -1 for a null argument.
// Saving appends the default extension to a name that has none.
Integer GetFileOpenName(const String& title, String& path, String& file, const String& extension = String(""),
                        const String& filter = String(""));
Integer GetFileSaveName(const String& title, String& path, String& file, const String& extension = String(""),
                        const String& filter = String(""));

}  // namespace rt::ui
