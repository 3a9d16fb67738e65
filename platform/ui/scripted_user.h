// The headless user: plays a script and records everything it is shown.
//
//   ScriptedUser user;  // the current user from here until it dies
//   user.When("w_set_dwsort").Click("uob_add").Click("uob_ok");
//   user.AnswerMessageBoxes({2});
//   user.ChoosePopupItems({"条件过滤"});
//   user.AnswerFileDialogs({"C:\\data\\out.txt"});
//   user.AnswerPrintDialogs({true});  // cancels the next print job
//
// Each When(class) is the script for the next window of that class to open
// (a window with no script of its own class takes one written for a class
// it descends from). Its steps run one at a time while the window is
// driven: a modal window by its own loop, which closes it as by its close
// box when the script runs dry; other windows by RunEventLoop. Controls are
// named as on the window, or by a path through tabs and user objects
// ("tab_1.tabpage_1.cb_ok"). A step that cannot be carried out (no such
// control, one the user cannot reach) is recorded in errors() and skipped.
//
// Message boxes take the queued answers in turn, then their default
// button; popup menus the queued choices (an item's text without "&", or
// its name, at any depth; "&N" the shown item whose access key is N, as
// pressing N picks it; "" dismisses), then nothing; file and folder
// dialogs the queued paths (nullopt cancels; ChooseFiles queues several
// and a filter pair), then cancel; a print job's cancel dialog the queued
// answers (true presses Cancel), then lets the job print.
//
// Steps are Actions, so other kinds of input (a grid's rows and objects)
// are added as functions that make an Action, and Do runs any code.
//
// When the user dies, every script that no window took and every step that
// never ran is reported to the unfinished-script handler (tests fail on
// it), unless it was marked optional: Optional() marks the whole script,
// OptionalStep() the step added last.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/input.h"
#include "ui/user.h"
#include "ui/window.h"

namespace rt::ui {

struct Action {
  std::string what;
  std::function<void(Window& w)> run;
  bool optional = false;
};

// A step that cannot be carried out.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The control at `path` on the window, as T; a ScriptError when missing.
template <class T = DragObject>
T& ScriptTarget(Window& w, std::string_view path) {
  T* found = dynamic_cast<T*>(w.FindControl(path));
  if (!found) throw ScriptError(std::string(path) + ": no such control on " + w.ClassName().str());
  return *found;
}
// A ScriptError unless the input reached its control.
void Require(bool reached, const std::string& what);

class WindowScript {
 public:
  explicit WindowScript(std::string class_name) : class_name_(std::move(class_name)) {}

  WindowScript& Click(std::string control);
  WindowScript& DoubleClick(std::string control);
  WindowScript& RightClick(std::string control, int x = 0, int y = 0);
  WindowScript& Type(std::string control, std::string text);
  // keyflags as input::PressKey.
  WindowScript& Press(Key key, uint32_t keyflags = 0);
  WindowScript& AccessKey(char letter);
  // Item `index` of a list (a tree's handle, a tab's page).
  WindowScript& ChooseItem(std::string control, int64_t index);
  WindowScript& EditLabel(std::string control, int64_t item, std::string label);
  WindowScript& MouseMove(std::string control, int x, int y);
  WindowScript& MouseDown(std::string control, int x, int y);
  WindowScript& MouseUp(std::string control, int x, int y);
  WindowScript& DragDrop(std::string source, std::string target, int64_t source_item = 0, int64_t target_item = 0);
  // An item of the window's menu bar, by its path of names ("m_file.m_exit").
  WindowScript& ChooseMenu(std::string path);
  WindowScript& CloseBox();
  WindowScript& Do(std::string what, std::function<void(Window& w)> fn);
  WindowScript& Then(Action action);
  // The script may go unused and its steps may not run.
  WindowScript& Optional();
  // The step added last may not run.
  WindowScript& OptionalStep();

  const std::string& class_name() const { return class_name_; }
  std::deque<Action>& steps() { return steps_; }
  const std::deque<Action>& steps() const { return steps_; }
  bool optional() const { return optional_; }

 private:
  std::string class_name_;
  std::deque<Action> steps_;
  bool optional_ = false;
};

// Receives, when a scripted user dies, what it was given and never did (one
// line each). The default handler writes the lines to standard error; test
// programs install one that fails the running test.
using UnfinishedScriptHandler = std::function<void(const std::vector<std::string>& unfinished)>;
// Answers the previous handler; nullptr restores the default.
UnfinishedScriptHandler SetUnfinishedScriptHandler(UnfinishedScriptHandler handler);

struct ShownWindow {
  std::string class_name;
  std::string title;
  WindowType type;
};

struct ShownMessageBox {
  std::string title;
  std::string text;
  Icon icon;
  Buttons buttons;
  int default_button;
  int answer;
};

struct ShownPopup {
  std::string menu;
  int x;
  int y;
  std::vector<std::string> items;  // the visible items' texts, sub-items after "  "
  std::string chosen;              // "" when dismissed
};

struct ShownFileDialog {
  bool save;
  std::string title;
  std::optional<std::string> answer;  // the first path chosen
  bool folder = false;
  std::vector<std::string> answers;  // every path chosen
  int filter_index = 0;              // the pair left selected, 0 as opened
  // What it opened with.
  std::string path, filter, directory;
  std::string extension;  // the default one
  int opened_filter_index = 1;
  bool multiple = false;
};

struct ShownPrintDialog {
  std::string document;
  bool cancelled;
};

class ScriptedUser : public User {
 public:
  ScriptedUser();
  ~ScriptedUser() override;
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;

  WindowScript& When(std::string class_name);
  ScriptedUser& AnswerMessageBoxes(std::vector<int> answers);
  ScriptedUser& ChoosePopupItems(std::vector<std::string> choices);
  ScriptedUser& AnswerFileDialogs(std::vector<std::optional<std::string>> answers);
  ScriptedUser& AnswerPrintDialogs(std::vector<bool> cancel);
  // The next file dialog's answer: several paths, and the filter pair to
  // leave selected (0: the one it opened with).
  ScriptedUser& ChooseFiles(std::vector<std::string> paths, int filter_index = 0);

  const std::vector<ShownWindow>& windows() const { return windows_; }
  const std::vector<ShownMessageBox>& message_boxes() const { return message_boxes_; }
  const std::vector<ShownPopup>& popups() const { return popups_; }
  const std::vector<ShownFileDialog>& file_dialogs() const { return file_dialogs_; }
  const std::vector<ShownPrintDialog>& print_dialogs() const { return print_dialogs_; }
  const std::vector<std::string>& property_sheets() const { return property_sheets_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // Everything shown and done, one line each, in order.
  const std::vector<std::string>& transcript() const { return transcript_; }
  // The scripts no window took and the steps that never ran, not optional.
  std::vector<std::string> Unfinished() const;

  // User.
  void WindowOpened(Window& w) override;
  bool Act(Window& w) override;
  int AnswerMessageBox(const MessageBoxRequest& box) override;
  Menu* ChoosePopupItem(Menu& menu, int x, int y) override;
  std::optional<std::string> AnswerFileDialog(const FileDialogRequest& dialog) override;
  bool CancelPrint(const PrintDialogRequest& dialog) override;
  std::optional<FileDialogAnswer> AnswerFileSelection(const FileDialogRequest& dialog) override;
  void ShowPropertySheet(const std::string& path) override;

 private:
  WindowScript* ScriptOf(Window& w);

  User* previous_;
  std::deque<std::unique_ptr<WindowScript>> waiting_;
  struct Assigned {
    std::weak_ptr<Life> window;
    std::unique_ptr<WindowScript> script;
  };
  std::vector<Assigned> assigned_;
  std::deque<int> box_answers_;
  std::deque<std::string> popup_choices_;
  std::deque<bool> print_answers_;
  std::deque<std::optional<FileDialogAnswer>> file_answers_;

  std::vector<ShownWindow> windows_;
  std::vector<ShownMessageBox> message_boxes_;
  std::vector<ShownPopup> popups_;
  std::vector<ShownFileDialog> file_dialogs_;
  std::vector<ShownPrintDialog> print_dialogs_;
  std::vector<std::string> property_sheets_;
  std::vector<std::string> errors_;
  std::vector<std::string> transcript_;
};

}  // namespace rt::ui
