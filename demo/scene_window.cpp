/*
 * Plays one scripted window and tells what happened in it. RunWindow opens the window, lets the
 * event loop carry out the user's steps, and turns script and runtime errors into failed checks.
 * Story reads the user's transcript with counters that only move forward, so no line, message box
 * or popup is told twice. Tell and a failing Check flush first, which puts their text after the
 * steps that led to it. Paths handed to Wrote gather in one list shared by all scenes.
 */
#include <ostream>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"

namespace demo {

namespace {

// The label of button `answer` (from 1) of a message box.
std::string ButtonLabel(rt::ui::Buttons buttons, int answer) {
  using B = rt::ui::Buttons;
  std::vector<const char*> labels;
  switch (buttons) {
    case B::kOK: labels = {"OK"}; break;
    case B::kOKCancel: labels = {"OK", "Cancel"}; break;
    case B::kYesNo: labels = {"Yes", "No"}; break;
    case B::kYesNoCancel: labels = {"Yes", "No", "Cancel"}; break;
    case B::kRetryCancel: labels = {"Retry", "Cancel"}; break;
    case B::kAbortRetryIgnore: labels = {"Abort", "Retry", "Ignore"}; break;
  }
  // Answers count from 1: for Yes/No, 2 gives "No", while 0 or 3 gives "no button".
  if (answer < 1 || answer > static_cast<int>(labels.size())) return "no button";
  return labels[static_cast<size_t>(answer - 1)];
}

std::vector<std::filesystem::path> g_written;

}  // namespace

void Story::Flush() {
  const std::vector<std::string>& lines = user_.transcript();
  for (; told_ < lines.size(); ++told_) {
    const std::string& line = lines[told_];
    const auto& boxes = user_.message_boxes();
    // The transcript only marks that a box was shown; its details are the next entry of a separate
    // list in the same order. If that list is used up, the plain line is printed.
    if (line.rfind("messagebox ", 0) == 0 && boxes_told_ < boxes.size()) {
      const rt::ui::ShownMessageBox& box = boxes[boxes_told_++];
      out_ << "  message box \"" << box.title << "\": " << box.text << " (the user pressed "
           << ButtonLabel(box.buttons, box.answer) << ")\n";
    } else if (line.rfind("popup ", 0) == 0 && popups_told_ < user_.popups().size()) {
      const rt::ui::ShownPopup& popup = user_.popups()[popups_told_++];
      std::string items;
      for (const std::string& item : popup.items) items += (items.empty() ? "" : "|") + item;
      out_ << "  popup menu " << popup.menu << " [" << items << "]: the user "
           << (popup.chosen.empty() ? "dismissed it" : "chose " + popup.chosen) << "\n";
    } else {
      out_ << "  " << line << "\n";
    }
  }
}

void Story::Tell(const std::string& line) {
  Flush();
  out_ << "    " << line << "\n";
}

bool Story::Check(bool ok, const std::string& expected, const std::string& found) {
  // A passed check prints nothing, so scenes can check freely without cluttering the story.
  if (ok) return true;
  Flush();
  out_ << "  check failed: expected " << expected << ", found " << found << "\n";
  failed_ = true;
  return false;
}

bool RunWindow(Story& story, rt::ui::ScriptedUser& user, const char* window) {
  rt::Runtime& runtime = rt::Runtime::Get();
  // Errors left by an earlier window would otherwise count against this one.
  runtime.ClearErrors();
  rt::Ref<rt::ui::Window> w;
  if (rt::ui::Open(w, window).value() != 1) {
    return story.Check(false, "the window " + std::string(window) + " to open", "that it did not open");
  }
  rt::ui::RunEventLoop();
  story.Flush();
  bool ok = true;
  for (const std::string& error : user.errors()) ok &= story.Check(false, "every step to be carried out", error);
  for (const rt::ErrorInfo& error : runtime.Errors()) ok &= story.Check(false, "no runtime error", error.text);
  return ok;
}

void Wrote(const std::filesystem::path& file) { g_written.push_back(file); }
const std::vector<std::filesystem::path>& WrittenFiles() { return g_written; }

}  // namespace demo
