// Shared by the windows-layer tests: a fixture that leaves the runtime and
// the windows layer fresh, and controls that write the events they get into
// a journal ("cb_ok.clicked") and run what a test hangs on them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "testing/journal.h"
#include "testing/runtime_fixture.h"
#include "ui/buttons.h"
#include "ui/edits.h"
#include "ui/list_boxes.h"
#include "ui/tab.h"
#include "ui/tree_view.h"

namespace rt::ui::testing {

using rt::testing::Journal;
using rt::testing::Note;

// The journal is shared by all tests, so it is emptied before each one. A fixture that overrides
// SetUp has to call this one, or entries from an earlier test would be counted.
class UiTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override { Journal().clear(); }
};

// Adds journalling to a control class. Base must declare the events overridden here; events that
// only some controls have are added by the classes below, through Log.
template <class Base>
class Logged : public Base {
 public:
  // Behaviour per event, run after the journal entry.
  std::map<std::string, std::function<void()>> on;

  Long constructor() override { return Log("constructor"); }
  Long destructor() override { return Log("destructor"); }
  Long getfocus() override { return Log("getfocus"); }
  Long losefocus() override { return Log("losefocus"); }
  Long clicked() override { return Log("clicked"); }
  Long doubleclicked() override { return Log("doubleclicked"); }

 protected:
  // Writes the entry first and then runs the hook, so anything the hook causes appears after it.
  // The hook is looked up by the full text passed in, including any arguments. The result is 0
  // whatever the hook does.
  Long Log(const std::string& event) {
    Note(this->ClassName().str() + "." + event);
    if (auto it = on.find(event); it != on.end()) it->second();
    return Long(0);
  }
};

class t_button : public Logged<CommandButton> {
  RT_DECLARE_CLASS(t_button)
};

class t_edit : public Logged<SingleLineEdit> {
  RT_DECLARE_CLASS(t_edit)

 public:
  Long modified() override { return Log("modified"); }
};

class t_mle : public Logged<MultiLineEdit> {
  RT_DECLARE_CLASS(t_mle)

 public:
  Long modified() override { return Log("modified"); }
};

class t_radio : public Logged<RadioButton> {
  RT_DECLARE_CLASS(t_radio)
};

class t_check : public Logged<CheckBox> {
  RT_DECLARE_CLASS(t_check)
};

class t_ddlb : public Logged<DropDownListBox> {
  RT_DECLARE_CLASS(t_ddlb)

 public:
  Long modified() override { return Log("modified"); }
  // The index is part of the event text, so a hook for the second entry needs the key
  // "selectionchanged 2".
  Long selectionchanged(Integer index) override { return Log("selectionchanged " + std::to_string(index.value())); }
};

class t_tree : public Logged<TreeView> {
  RT_DECLARE_CLASS(t_tree)

 public:
  // Answers for the events that can refuse.
  std::map<std::string, int32_t> answer;

  Long selectionchanging(Long o, Long n) override { return Answer("selectionchanging", o, n); }
  Long selectionchanged(Long o, Long n) override { return Answer("selectionchanged", o, n); }
  Long itempopulate(Long h) override { return Answer("itempopulate", h); }
  Long itemexpanding(Long h) override { return Answer("itemexpanding", h); }
  Long itemexpanded(Long h) override { return Answer("itemexpanded", h); }
  Long beginlabeledit(Long h) override { return Answer("beginlabeledit", h); }
  Long endlabeledit(Long h, String text) override { return Answer("endlabeledit " + text.str(), h); }
  Long begindrag(Long h) override { return Answer("begindrag", h); }
  // Goes straight to Log, so the answer map has no effect on this event.
  Long dragdrop(Ref<DragObject> source) override { return Log("dragdrop from " + source->ClassName().str()); }

 private:
  // Logs the event with its handles and returns the prepared answer, or 0 when there is none. A
  // call with handles 2 and 5 notes "selectionchanging 2 5"; a null second handle is left out.
  Long Answer(const std::string& event, Long a, Long b = Long::Null()) {
    Log(event + " " + std::to_string(a.value()) + (b.IsNull() ? "" : " " + std::to_string(b.value())));
    // Answers are keyed by the bare event name: "endlabeledit New" is cut at the first space, so
    // the typed text does not matter. Hooks in the on map still need the whole text.
    auto it = answer.find(event.substr(0, event.find(' ')));
    return Long(it == answer.end() ? 0 : it->second);
  }
};

}  // namespace rt::ui::testing
