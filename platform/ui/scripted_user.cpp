/*
 * Plays a user from prepared scripts and answers, and records what was shown and done.
 * WindowScript's methods queue steps; ScriptedUser hands a script to a window when it opens, and
 * Act runs one step per call. Message boxes, popups and file and print dialogs take their answers
 * from queues in order and fall back to a default when a queue is empty. Failures go to errors_
 * and the transcript or the list alone, and required steps left over are reported when the user is
 * destroyed.
 */
#include "ui/scripted_user.h"

#include <cctype>
#include <cstdio>

#include "core/names.h"
#include "ui/desktop.h"
#include "ui/menu.h"

namespace rt::ui {

// Turns input that did not arrive into a ScriptError, which Act records before the script goes on
// with its next step.
void Require(bool reached, const std::string& what) {
  if (!reached) throw ScriptError(what + ": the control cannot be reached");
}

// --- WindowScript ---

namespace {

// A step on one control of the window.
Action OnControl(std::string what, std::string control, std::function<bool(DragObject&)> input) {
  // The control is looked up when the step runs, not when the script is written, since the window
  // need not exist yet. The lambda holds its own copies for the same reason.
  return Action{what + " " + control, [what, control, input](Window& w) {
                  Require(input(ScriptTarget<DragObject>(w, control)), what + " " + control);
                }};
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// Like the other step methods, this only queues; nothing reaches the window until Act takes the
// step.
WindowScript& WindowScript::Click(std::string control) {
  return Then(OnControl("click", std::move(control), [](DragObject& c) { return input::Click(c); }));
}

WindowScript& WindowScript::DoubleClick(std::string control) {
  return Then(OnControl("double-click", std::move(control), [](DragObject& c) { return input::DoubleClick(c); }));
}

WindowScript& WindowScript::RightClick(std::string control, int x, int y) {
  return Then(OnControl("right-click", std::move(control), [x, y](DragObject& c) { return input::RightClick(c, x, y); }));
}

WindowScript& WindowScript::Type(std::string control, std::string text) {
  return Then(OnControl("type " + Quoted(text) + " into", std::move(control),
                        [text](DragObject& c) { return input::Type(c, String(text)); }));
}

WindowScript& WindowScript::Press(Key key, uint32_t keyflags) {
  // Shift and Control are named in the step's text, as in "press key shift+9" for key value 9; the
  // input itself gets keyflags whole.
  const std::string held = std::string(keyflags & input::kShiftKey ? "shift+" : "") +
                           (keyflags & input::kControlKey ? "ctrl+" : "");
  return Then(Action{"press key " + held + std::to_string(static_cast<int>(key)),
                     [key, keyflags](Window& w) { Require(input::PressKey(w, key, keyflags), "press key"); }});
}

WindowScript& WindowScript::AccessKey(char letter) {
  return Then(Action{std::string("access key ") + letter,
                     [letter](Window& w) { Require(input::PressAccessKey(w, letter), std::string("access key ") + letter); }});
}

WindowScript& WindowScript::ChooseItem(std::string control, int64_t index) {
  return Then(OnControl("choose item " + std::to_string(index) + " of", std::move(control),
                        [index](DragObject& c) { return input::ChooseItem(c, index); }));
}

WindowScript& WindowScript::EditLabel(std::string control, int64_t item, std::string label) {
  return Then(OnControl("edit label " + std::to_string(item) + " to " + Quoted(label) + " in", std::move(control),
                        [item, label](DragObject& c) { return input::EditLabel(c, item, String(label)); }));
}

WindowScript& WindowScript::MouseMove(std::string control, int x, int y) {
  return Then(OnControl("mouse move to " + std::to_string(x) + "," + std::to_string(y) + " on", std::move(control),
                        [x, y](DragObject& c) { return input::MouseMove(c, x, y); }));
}

WindowScript& WindowScript::MouseDown(std::string control, int x, int y) {
  return Then(OnControl("mouse down at " + std::to_string(x) + "," + std::to_string(y) + " on", std::move(control),
                        [x, y](DragObject& c) { return input::MouseDown(c, x, y); }));
}

WindowScript& WindowScript::MouseUp(std::string control, int x, int y) {
  return Then(OnControl("mouse up at " + std::to_string(x) + "," + std::to_string(y) + " on", std::move(control),
                        [x, y](DragObject& c) { return input::MouseUp(c, x, y); }));
}

WindowScript& WindowScript::DragDrop(std::string source, std::string target, int64_t source_item, int64_t target_item) {
  std::string what = "drag " + source + " onto " + target;
  // Captured by copy because the step outlives this call. Both controls are found before the drag
  // begins.
  return Then(Action{what, [=](Window& w) {
                       DragObject& from = ScriptTarget<DragObject>(w, source);
                       DragObject& to = ScriptTarget<DragObject>(w, target);
                       Require(input::DragDrop(from, to, source_item, target_item), what);
                     }});
}

WindowScript& WindowScript::ChooseMenu(std::string path) {
  return Then(Action{"choose menu " + path, [path](Window& w) {
                       // A window without a menu is reported like a wrong path.
                       Menu* item = w.MenuID ? w.MenuID->FindItem(path) : nullptr;
                       if (!item) throw ScriptError(path + ": no such menu item on " + w.ClassName().str());
                       Require(input::ChooseMenuItem(*item), "choose menu " + path);
                     }});
}

WindowScript& WindowScript::CloseBox() {
  return Then(Action{"close box", [](Window& w) { Desktop::Get().Close(w, nullptr, true); }});
}

// `fn` may throw ScriptError to have a failure recorded; other exceptions pass out of Act.
WindowScript& WindowScript::Do(std::string what, std::function<void(Window& w)> fn) {
  return Then(Action{std::move(what), std::move(fn)});
}

WindowScript& WindowScript::Then(Action action) {
  steps_.push_back(std::move(action));
  return *this;
}

// Applies to the whole script: neither its leftover steps nor its never finding a window is
// reported.
WindowScript& WindowScript::Optional() {
  optional_ = true;
  return *this;
}

// Marks the step added last, so it belongs right after that step; on an empty script it does
// nothing.
WindowScript& WindowScript::OptionalStep() {
  if (!steps_.empty()) steps_.back().optional = true;
  return *this;
}

namespace {

void WriteUnfinished(const std::vector<std::string>& unfinished) {
  for (const std::string& line : unfinished) std::fprintf(stderr, "scripted user: %s\n", line.c_str());
}

UnfinishedScriptHandler& UnfinishedHandler() {
  static UnfinishedScriptHandler handler = WriteUnfinished;
  return handler;
}

}  // namespace

// Answers the handler before, so a caller can put it back. An empty handler brings back the one
// that writes to stderr.
UnfinishedScriptHandler SetUnfinishedScriptHandler(UnfinishedScriptHandler handler) {
  UnfinishedScriptHandler previous = std::move(UnfinishedHandler());
  UnfinishedHandler() = handler ? std::move(handler) : WriteUnfinished;
  return previous;
}

// --- ScriptedUser ---

ScriptedUser::ScriptedUser() : previous_(SetUser(this)) {}

// Puts back the user that was current at construction, so nested scripted users must be destroyed
// in reverse order.
ScriptedUser::~ScriptedUser() {
  SetUser(previous_);
  const std::vector<std::string> unfinished = Unfinished();
  if (!unfinished.empty()) UnfinishedHandler()(unfinished);
}

// Act removes steps as it runs them, so those still queued are the ones that never ran. A required
// script that no window took, with two required steps, gives three lines: one for itself and one
// per step.
std::vector<std::string> ScriptedUser::Unfinished() const {
  std::vector<std::string> out;
  auto steps_of = [&](const WindowScript& script) {
    if (script.optional()) return;
    for (const Action& step : script.steps()) {
      if (!step.optional) out.push_back(script.class_name() + ": step never ran: " + step.what);
    }
  };
  for (const auto& script : waiting_) {
    if (!script->optional()) out.push_back(script->class_name() + ": no window used this script");
    steps_of(*script);
  }
  for (const Assigned& a : assigned_) steps_of(*a.script);
  return out;
}

// The reference stays good when the script is later given to a window, because the pointer moves
// between the lists and the script itself does not.
WindowScript& ScriptedUser::When(std::string class_name) {
  waiting_.push_back(std::make_unique<WindowScript>(std::move(class_name)));
  return *waiting_.back();
}

ScriptedUser& ScriptedUser::AnswerMessageBoxes(std::vector<int> answers) {
  box_answers_.insert(box_answers_.end(), answers.begin(), answers.end());
  return *this;
}

ScriptedUser& ScriptedUser::ChoosePopupItems(std::vector<std::string> choices) {
  popup_choices_.insert(popup_choices_.end(), choices.begin(), choices.end());
  return *this;
}

ScriptedUser& ScriptedUser::AnswerFileDialogs(std::vector<std::optional<std::string>> answers) {
  for (std::optional<std::string>& a : answers) {
    if (a) {
      // One path with filter index 0; an empty optional queues a cancel instead.
      file_answers_.push_back(FileDialogAnswer{{std::move(*a)}, 0});
    } else {
      file_answers_.push_back(std::nullopt);
    }
  }
  return *this;
}

ScriptedUser& ScriptedUser::ChooseFiles(std::vector<std::string> paths, int filter_index) {
  file_answers_.push_back(FileDialogAnswer{std::move(paths), filter_index});
  return *this;
}

// True cancels the dialog, false lets it print.
ScriptedUser& ScriptedUser::AnswerPrintDialogs(std::vector<bool> cancel) {
  print_answers_.insert(print_answers_.end(), cancel.begin(), cancel.end());
  return *this;
}

// The window's script; a waiting one is taken for it (its own class first,
// then an ancestor's) the first time it is asked for.
WindowScript* ScriptedUser::ScriptOf(Window& w) {
  const std::shared_ptr<Life>& life = w.life();
  for (Assigned& a : assigned_) {
    // Windows are told apart by their Life object rather than by address, so a new window at a
    // dead one's address does not inherit its script.
    if (a.window.lock() == life) return a.script.get();
  }
  // Moves the first matching script out of waiting_. Two scripts for one class therefore go to its
  // first and second window, in the order of the When calls.
  auto take = [&](auto matches) -> WindowScript* {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
      if (!matches(**it)) continue;
      assigned_.push_back(Assigned{life, std::move(*it)});
      waiting_.erase(it);
      return assigned_.back().script.get();
    }
    return nullptr;
  };
  // The exact class is tried over the whole list before ancestors. With scripts for w_base and
  // then w_child, a w_child window takes the second and leaves the first for another window.
  if (WindowScript* s = take([&](WindowScript& s) { return EqualsIgnoreCase(s.class_name(), w.Class().name()); })) {
    return s;
  }
  return take([&](WindowScript& s) { return w.IsA(s.class_name()); });
}

void ScriptedUser::WindowOpened(Window& w) {
  windows_.push_back(ShownWindow{w.Class().name(), w.Title.str(), w.WindowType});
  transcript_.push_back("window " + w.Class().name() + " " + Quoted(w.Title.str()) + " " +
                        WindowTypeName(w.WindowType));
  // Asked for here for its side effect: scripts are handed out in the order windows open, not the
  // order they first act.
  ScriptOf(w);
}

bool ScriptedUser::Act(Window& w) {
  WindowScript* script = ScriptOf(w);
  if (!script || script->steps().empty()) return false;
  // Taken off the queue before it runs, so a step that leads back into Act for this window gets
  // the next step and not itself again.
  Action step = std::move(script->steps().front());
  script->steps().pop_front();
  // Logged before the run, because the step may close the window.
  transcript_.push_back(w.Class().name() + ": " + step.what);
  // A failed step still counts as acting, so the result is true and the remaining steps get their
  // turn.
  try {
    step.run(w);
  } catch (const ScriptError& e) {
    errors_.push_back(e.what());
    transcript_.push_back("error: " + std::string(e.what()));
  }
  return true;
}

int ScriptedUser::AnswerMessageBox(const MessageBoxRequest& box) {
  int answer = box.default_button;
  if (!box_answers_.empty()) {
    answer = box_answers_.front();
    box_answers_.pop_front();
  }
  // A scripted 3 for a YesNo box counts as the default button. The record keeps the answer given,
  // not the one scripted.
  if (answer < 1 || answer > ButtonCount(box.buttons)) answer = box.default_button;
  message_boxes_.push_back(
      ShownMessageBox{box.title.str(), box.text.str(), box.icon, box.buttons, box.default_button, answer});
  transcript_.push_back("messagebox " + Quoted(box.title.str()) + " " + Quoted(box.text.str()) + " " +
                        IconName(box.icon) + " " + ButtonsName(box.buttons) + " -> " + std::to_string(answer));
  return answer;
}

namespace {

// Lists parents before their items, two spaces deeper per level. A hidden item takes its whole
// sub-menu out of the list.
void VisibleItems(const Menu& menu, const std::string& indent, std::vector<std::string>& out) {
  for (const Menu* item : menu.items()) {
    if (!item->Visible.value()) continue;
    out.push_back(indent + item->Caption());
    VisibleItems(*item, indent + "  ", out);
  }
}

// Searches an item's sub-menu before its next sibling, so the first match in shown order wins.
// Captions must match exactly, class names in any case. Hidden and disabled items are found too;
// Menu::PopMenu refuses them afterwards.
Menu* FindChoice(const Menu& menu, const std::string& choice) {
  for (Menu* item : menu.items()) {
    if (item->Caption() == choice || EqualsIgnoreCase(item->Class().name(), choice)) return item;
    if (Menu* deeper = FindChoice(*item, choice)) return deeper;
  }
  return nullptr;
}

// The letter after a single "&" in the item's text; 0 for none.
char AccessKeyOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1];
    // Skips the second half of "&&", which would otherwise pass for a marker: "A && &B" gives B.
    ++i;
  }
  return 0;
}

// Pressing a letter in a shown popup: the first visible item it shows
// whose access key that is.
Menu* ByAccessKey(const Menu& menu, char key) {
  for (Menu* item : menu.items()) {
    if (!item->Visible.value()) continue;
    const char k = AccessKeyOf(item->Text.str());
    // tolower is undefined for negative values, which a plain char can hold, hence the casts.
    if (k && std::tolower(static_cast<unsigned char>(k)) == std::tolower(static_cast<unsigned char>(key))) return item;
  }
  return nullptr;
}

Menu* FindChosen(const Menu& menu, const std::string& choice) {
  // "&s" presses the letter s and looks at the top level alone; other choices are captions or
  // class names at any depth.
  if (choice.size() == 2 && choice[0] == '&') return ByAccessKey(menu, choice[1]);
  return FindChoice(menu, choice);
}

}  // namespace

Menu* ScriptedUser::ChoosePopupItem(Menu& menu, int x, int y) {
  ShownPopup shown{menu.Class().name(), x, y, {}, ""};
  VisibleItems(menu, "", shown.items);
  std::string choice;
  if (!popup_choices_.empty()) {
    choice = popup_choices_.front();
    popup_choices_.pop_front();
  }
  // No choice left, or an empty one, dismisses the popup. A choice that matches nothing dismisses
  // it as well but is also recorded as an error.
  Menu* chosen = choice.empty() ? nullptr : FindChosen(menu, choice);
  if (!choice.empty() && !chosen) errors_.push_back(choice + ": no such item in " + menu.Class().name());
  if (chosen) shown.chosen = chosen->Caption();
  std::string items;
  for (const std::string& i : shown.items) items += (items.empty() ? "" : "|") + i;
  transcript_.push_back("popup " + shown.menu + " at " + std::to_string(x) + "," + std::to_string(y) + " [" + items +
                        "] -> " + (chosen ? shown.chosen : std::string("dismissed")));
  // Moved last, since the transcript line still reads its fields.
  popups_.push_back(std::move(shown));
  return chosen;
}

// The single-file form of the call below, so it uses up one queued answer and is recorded the same
// way. An answer without paths counts as a cancel.
std::optional<std::string> ScriptedUser::AnswerFileDialog(const FileDialogRequest& dialog) {
  std::optional<FileDialogAnswer> answer = AnswerFileSelection(dialog);
  if (!answer || answer->paths.empty()) return std::nullopt;
  return answer->paths.front();
}

std::optional<FileDialogAnswer> ScriptedUser::AnswerFileSelection(const FileDialogRequest& dialog) {
  std::optional<FileDialogAnswer> answer;
  if (!file_answers_.empty()) {
    answer = file_answers_.front();
    file_answers_.pop_front();
  }
  // Filled by position, so the values must follow the field order of ShownFileDialog. The answer
  // fields start out as for a cancel and are set below when there is an answer.
  ShownFileDialog shown{dialog.save,           dialog.title.str(),  std::nullopt,
                        dialog.folder,         {},                  0,
                        dialog.path.str(),     dialog.filter.str(), dialog.directory.str(),
                        dialog.extension.str(), dialog.filter_index, dialog.multiple};
  std::string said = "cancel";
  if (answer) {
    shown.answers = answer->paths;
    shown.filter_index = answer->filter_index;
    if (!answer->paths.empty()) shown.answer = answer->paths.front();
    said.clear();
    // Two paths are logged as "a.txt|b.txt".
    for (const std::string& p : answer->paths) said += (said.empty() ? "" : "|") + p;
  }
  file_dialogs_.push_back(std::move(shown));
  // A folder dialog is named so even if `save` is set.
  const char* kind = dialog.folder ? "folder" : dialog.save ? "save" : "open";
  transcript_.push_back(std::string(kind) + " dialog " + Quoted(dialog.title.str()) + " -> " + said);
  return answer;
}

bool ScriptedUser::CancelPrint(const PrintDialogRequest& dialog) {
  // With no answer queued, printing goes ahead.
  bool cancel = false;
  if (!print_answers_.empty()) {
    cancel = print_answers_.front();
    print_answers_.pop_front();
  }
  print_dialogs_.push_back(ShownPrintDialog{dialog.document, cancel});
  transcript_.push_back("print dialog " + Quoted(dialog.document) + " -> " + (cancel ? "cancel" : "print"));
  return cancel;
}

void ScriptedUser::ShowPropertySheet(const std::string& path) {
  property_sheets_.push_back(path);
  transcript_.push_back("properties " + Quoted(path));
}

}  // namespace rt::ui
