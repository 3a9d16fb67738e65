// The user: whoever answers what the runtime shows and acts on its windows.
// The platform talks to the current user through this interface; the
// headless ScriptedUser (scripted_user.h) plays it from a script. Without
// one, the default user does nothing in windows, chooses each message box's
// default button, cancels file dialogs, dismisses popup menus and lets
// print jobs run.
#pragma once

#include <optional>
#include <string>

#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace rt::ui {

class Menu;
class Window;

// The dialog a print job shows while it prints, with its Cancel button.
struct PrintDialogRequest {
  std::string document;
};

class User {
 public:
  virtual ~User() = default;

  // A window was opened (after its controls' constructors, before its open
  // event).
  virtual void WindowOpened(Window& w) {}
  // One step of what the user does in window w; false when there is nothing
  // (left) to do there.
  virtual bool Act(Window& w) { return false; }
  // The button chosen, 1 for the first.
  virtual int AnswerMessageBox(const MessageBoxRequest& box) { return box.default_button; }
  // The item of `menu` (at any depth) chosen from the popup shown at x, y
  // (layout units), or nullptr to dismiss it.
  virtual Menu* ChoosePopupItem(Menu& menu, int x, int y) { return nullptr; }
  // The full path chosen, or nothing for cancel.
  virtual std::optional<std::string> AnswerFileDialog(const FileDialogRequest& dialog) { return std::nullopt; }
  // Whether the user presses Cancel in a print job's dialog.
  virtual bool CancelPrint(const PrintDialogRequest& dialog) { return false; }
  // The same with every chosen path and the filter left selected; by
  // default the one path of AnswerFileDialog.
  virtual std::optional<FileDialogAnswer> AnswerFileSelection(const FileDialogRequest& dialog) {
    std::optional<std::string> path = AnswerFileDialog(dialog);
    if (!path) return std::nullopt;
    return FileDialogAnswer{{*path}, 0};
  }
  // The shell shows the property sheet of `path`; the user closes it.
  virtual void ShowPropertySheet(const std::string& path) {}
};

User& CurrentUser();
// Makes `user` the current one (nullptr: the default user); answers the
// previous one. The caller keeps `user` alive while it is current.
User* SetUser(User* user);

}  // namespace rt::ui
