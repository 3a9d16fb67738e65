/*
 * Runs small windows, user objects and menus through their lives and checks which events fire, in
 * what order, and when the objects are destroyed. The tests open the classes defined here, often
 * by class name, let a ScriptedUser or a direct input call act on them, and in many cases compare
 * what the handlers recorded with Note against an expected Journal. Parameters and results travel
 * through the shared message object, so its contents depend on what was opened or closed just
 * before. A rule that recurs is that Close fires the close event at once, while the closed object
 * lives on until the running script has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/scripted_user.h"

namespace rt::ui {
namespace {

using testing::Journal;
using testing::Note;
using testing::t_button;
using testing::t_edit;

// A dialog that shows its string parameter and hands back what the user
// leaves in the edit, a number, or nothing.
class w_t_ask : public Window {
  RT_DECLARE_CLASS(w_t_ask)

 public:
  // The control members below have default initializers, which run before this body, so the
  // buttons already exist when their flags and handlers are set here.
  w_t_ask() {
    Title = "询问";
    WindowType = ui::WindowType::kResponse;
    // These two flags route the keys: Enter acts as a click on cb_ok and Escape as a click on
    // cb_cancel. The test's two keyboard cases depend on them.
    cb_ok.Default = true;
    cb_cancel.Cancel = true;
    // A string result comes back in StringParm and a number in DoubleParm, and the field that was
    // not used is reset. Clicking cb_number therefore leaves StringParm empty and DoubleParm at 7,
    // while a plain Close from cb_cancel leaves an empty string and 0.
    cb_ok.on["clicked"] = [this] { CloseWithReturn(*this, sle_name.Text); };
    cb_number.on["clicked"] = [this] { CloseWithReturn(*this, Long(7)); };
    cb_cancel.on["clicked"] = [this] { ui::Close(*this); };
  }
  Long open() override {
    // The parameter has to be copied into the edit while the window opens, because closing
    // overwrites StringParm with the result. It also makes the text the default answer: pressing
    // Enter without typing returns 张三, the value passed in.
    sle_name.Text = message().StringParm;
    return Long(0);
  }

  t_edit& sle_name = AddControl<t_edit>("sle_name");
  t_button& cb_ok = AddControl<t_button>("cb_ok");
  t_button& cb_number = AddControl<t_button>("cb_number");
  t_button& cb_cancel = AddControl<t_button>("cb_cancel");
};
RT_DEFINE_CLASS(w_t_ask, "window") {}

using WindowTest = testing::UiTest;

// Opening a response window blocks until it has closed, so the script must be queued with When
// before OpenWithParm is called. By the time the call returns 1, the window is gone and only the
// message still carries its result.
TEST_F(WindowTest, ResponseWindowOpenedByNameIsDrivenAndLeavesItsResultInTheMessage) {
  struct Case {
    const char* name;
    std::function<void(WindowScript&)> script;
    std::string string_parm;
    double double_parm;
  };
  const std::vector<Case> cases = {
      {"typed then ok", [](WindowScript& s) { s.Type("sle_name", "李四").Click("cb_ok"); }, "李四", 0},
      {"enter presses the default button", [](WindowScript& s) { s.Press(Key::kEnter); }, "张三", 0},
      {"a number result", [](WindowScript& s) { s.Click("cb_number"); }, "", 7},
      {"escape presses the cancel button", [](WindowScript& s) { s.Press(Key::kEscape); }, "", 0},
      {"a script that runs dry closes it", [](WindowScript&) {}, "", 0},
      {"the close box", [](WindowScript& s) { s.CloseBox(); }, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    c.script(user.When("w_t_ask"));
    // A leftover value that no case expects. Reading 0 afterwards proves that closing resets
    // DoubleParm, rather than that nobody had ever set it.
    message().DoubleParm = Double(99.0);
    Ref<Window> w;
    EXPECT_EQ(OpenWithParm(w, String("张三"), "w_t_ask").value(), 1);
    EXPECT_FALSE(w.IsValid());  // Open returned after the window was gone
    EXPECT_EQ(message().StringParm.str(), c.string_parm);
    EXPECT_EQ(message().DoubleParm.value(), c.double_parm);
    // The user is created anew for each case, so exactly one recorded window shows that the dialog
    // was presented once and that nothing carried over from the case before.
    ASSERT_EQ(user.windows().size(), 1u);
    EXPECT_EQ(user.windows()[0].title, "询问");
    EXPECT_EQ(user.windows()[0].type, WindowType::kResponse);
    EXPECT_TRUE(user.errors().empty());
    EXPECT_TRUE(runtime().Errors().empty());
  }
}

// An object parameter must arrive in PowerObjectParm with StringParm left empty. That can only be
// observed while the dialog is open, since closing without a result clears the message, so the
// second opening looks at it from inside the script.
TEST_F(WindowTest, ParametersOfEachKindGoWhereTheyBelong) {
  Ref<PowerObject> object = runtime().Create("nonvisualobject");
  ScriptedUser user;
  user.When("w_t_ask").CloseBox();
  Ref<Window> w;
  OpenWithParm(w, Any(object), "w_t_ask");
  EXPECT_FALSE(message().PowerObjectParm.IsValid());  // emptied when it closed without a result
  bool seen = false;
  // The check runs while the dialog is up. No step follows it, so the script runs dry and the
  // dialog is closed, which lets the blocked OpenWithParm return.
  user.When("w_t_ask").Do("check", [&](Window&) {
    seen = message().PowerObjectParm.get() == object.get() && message().StringParm.empty();
  });
  OpenWithParm(w, Any(object), "w_t_ask");
  EXPECT_TRUE(seen);
  // Both failures are reported as -1 and not by an exception: a class name that does not exist,
  // and one that exists but is not a window.
  EXPECT_EQ(Open(w, "no_such_window").value(), -1);
  EXPECT_EQ(Open(w, "nonvisualobject").value(), -1);
}

// Records its life; closes itself in open or in ue_postopen, as asked.
class w_t_life : public Window {
  RT_DECLARE_CLASS(w_t_life)

 public:
  w_t_life() {
    // The window type is chosen in the constructor from the text of the parameter, so one class
    // serves both the modal and the modeless cases. "response, close in open" matches here and
    // again in Asked, because both search for a substring.
    WindowType = message().StringParm.str().find("response") != std::string::npos ? ui::WindowType::kResponse
                                                                                   : ui::WindowType::kPopup;
  }
  Long open() override {
    Note("open");
    // A posted event waits in a queue and a triggered one runs inside the call. That is why the
    // journal has ue_triggered between "open" and "open end", but ue_postopen only after activate.
    PostEvent("ue_postopen");
    TriggerEvent("ue_triggered");
    // The close event runs inside this call, yet the handler carries on to "open end" and the
    // controls are destroyed after that. The window is then never activated, and the event posted
    // above is dropped.
    if (Asked("close in open")) ui::Close(*this);
    Note("open end");
    return Long(0);
  }
  Long activate() override {
    Note("activate");
    return Long(0);
  }
  Long ue_triggered() {
    Note("ue_triggered");
    return Long(0);
  }
  Long ue_postopen() {
    Note("ue_postopen");
    if (Asked("close in postopen")) ui::Close(*this);
    return Long(0);
  }
  Long close() override {
    Note("close");
    return Long(0);
  }
  t_button& cb_1 = AddControl<t_button>("cb_1");

 private:
  bool Asked(const char* what) const { return parm_.find(what) != std::string::npos; }
  // Copied at construction, so that Asked gives the same answer in the later posted event whatever
  // the shared message holds by then.
  std::string parm_ = message().StringParm.str();
};
// The two ue_ events are not virtuals of Window, so they must be registered by name before
// TriggerEvent and PostEvent can find them. The open, activate and close overrides need no entry
// here.
RT_DEFINE_CLASS(w_t_life, "window") {
  c.Event("ue_triggered", &w_t_life::ue_triggered).Event("ue_postopen", &w_t_life::ue_postopen);
}

// Opening answers 1 even when the window closes itself on the way, so a caller has to test the
// reference to learn whether the window is still there. The response cases expect the same
// journals as the popup ones.
TEST_F(WindowTest, OpenRunsConstructorsOpenActivateThenPostedEventsAndStopsSafelyWhenClosedOnTheWay) {
  const std::vector<std::string> opened = {"cb_1.constructor", "open", "ue_triggered", "open end", "activate",
                                           "ue_postopen"};
  struct Case {
    std::string parm;
    std::vector<std::string> journal;
    bool still_open;
  };
  const std::vector<Case> cases = {
      {"stay", opened, true},
      {"close in open", {"cb_1.constructor", "open", "ue_triggered", "close", "open end", "cb_1.destructor"}, false},
      {"close in postopen", {"cb_1.constructor", "open", "ue_triggered", "open end", "activate", "ue_postopen", "close",
                             "cb_1.destructor"},
       false},
      {"response, close in open",
       {"cb_1.constructor", "open", "ue_triggered", "close", "open end", "cb_1.destructor"},
       false},
      {"response, close in postopen",
       {"cb_1.constructor", "open", "ue_triggered", "open end", "activate", "ue_postopen", "close", "cb_1.destructor"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parm);
    Journal().clear();
    ScriptedUser user;
    Ref<Window> w;
    EXPECT_EQ(OpenWithParm(w, String(c.parm), "w_t_life").value(), 1);
    EXPECT_EQ(Journal(), c.journal);
    EXPECT_EQ(w.IsValid(), c.still_open);
    EXPECT_TRUE(runtime().Errors().empty());
    // Only the "stay" case still has a window here. It is closed so that the next case starts
    // without it, and the notes this produces are wiped when the loop clears the journal.
    if (w) Close(*w);
  }
}

// A button that closes its own window and goes on afterwards.
class w_t_closer : public Window {
  RT_DECLARE_CLASS(w_t_closer)

 public:
  w_t_closer() {
    cb_close.on["clicked"] = [this] {
      // Runs the close event before it returns, so Closed() is already true on the next line. The
      // window and its button must outlive the rest of this handler, which goes on to use both.
      ui::Close(*this);
      Note(std::string("after close: ") + (Closed() ? "closed" : "open") + ", alive");
      cb_close.Text = "still here";  // the control has not been destroyed under the script
    };
  }
  Long close() override {
    Note("close");
    return Long(0);
  }
  t_button& cb_close = AddControl<t_button>("cb_close");
};
RT_DEFINE_CLASS(w_t_closer, "window") {}

TEST_F(WindowTest, CloseFromInsideAHandlerIsCarriedOutAfterItUnwinds) {
  ScriptedUser user;
  Ref<w_t_closer> w;
  ASSERT_EQ(Open(w).value(), 1);
  // Drops what opening recorded, so that the expected list starts with the click.
  Journal().clear();
  ASSERT_TRUE(input::Click(w->cb_close));
  // "close" comes before "after close" because the event fires inside Close, and the button's
  // destructor comes last because destruction waits for the handler to unwind.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"cb_close.getfocus", "cb_close.clicked", "close",
                                                "after close: closed, alive", "cb_close.destructor"}));
  EXPECT_FALSE(w.IsValid());
  EXPECT_TRUE(Desktop::Get().OpenWindows().empty());
}

class w_t_query : public Window {
  RT_DECLARE_CLASS(w_t_query)

 public:
  w_t_query() {
    if (message().StringParm == String("response")) WindowType = ui::WindowType::kResponse;
  }
  // Returning 1 vetoes the close and 0 allows it. On a veto, Close answers -1 and the window stays
  // open.
  Long closequery() override {
    Note("closequery");
    return Long(refuse ? 1 : 0);
  }
  bool refuse = true;
};
RT_DEFINE_CLASS(w_t_query, "window") {}

TEST_F(WindowTest, CloseQueryRefusesButAModalWindowWhoseScriptRunsDryIsClosedAnyway) {
  Ref<Window> w;
  OpenWithParm(w, String("main"), "w_t_query");
  EXPECT_EQ(Close(*w).value(), -1);
  EXPECT_TRUE(w->IsOpen());
  // The reference is typed as Window, so it takes a cast to the concrete class to reach the refuse
  // flag.
  Deref<w_t_query>(w).refuse = false;
  EXPECT_EQ(Close(*w).value(), 1);
  EXPECT_FALSE(w.IsValid());

  Journal().clear();
  ScriptedUser user;
  // No script was queued for this window, so the user runs dry at once. closequery is asked a
  // single time and still refuses, but the dialog is closed regardless; otherwise the blocked call
  // would never return.
  EXPECT_EQ(OpenWithParm(w, String("response"), "w_t_query").value(), 1);
  EXPECT_EQ(Journal(), std::vector<std::string>{"closequery"});
  EXPECT_FALSE(w.IsValid());
}

// A main window whose button opens a dialog that closes the main window.
class w_t_opener : public Window {
  RT_DECLARE_CLASS(w_t_opener)

 public:
  w_t_opener() {
    cb_open.on["clicked"] = [this] {
      Ref<Window> dialog;
      // Passing this makes the opener the dialog's ParentWindow, which is how the dialog reaches
      // the window it closes. The call blocks, so this handler is still on the stack while its own
      // window is being closed.
      Open(dialog, "w_t_killer", this);
      Note(std::string("back in the opener, which is ") + (Closed() ? "closed" : "open"));
    };
  }
  Long close() override {
    Note("opener close");
    return Long(0);
  }
  t_button& cb_open = AddControl<t_button>("cb_open");
};
RT_DEFINE_CLASS(w_t_opener, "window") {}

class w_t_killer : public Window {
  RT_DECLARE_CLASS(w_t_killer)

 public:
  w_t_killer() {
    WindowType = ui::WindowType::kResponse;
    cb_kill.on["clicked"] = [this] {
      // The parent goes first, while this dialog is still running. Its close event fires here, but
      // its destruction has to wait for the clicked handler that is blocked in Open.
      ui::Close(*ParentWindow());
      ui::Close(*this);
    };
  }
  t_button& cb_kill = AddControl<t_button>("cb_kill");
};
RT_DEFINE_CLASS(w_t_killer, "window") {}

TEST_F(WindowTest, AWindowWaitingForItsDialogIsDestroyedOnlyAfterItsScriptReturns) {
  ScriptedUser user;
  user.When("w_t_opener").Click("cb_open");
  user.When("w_t_killer").Click("cb_kill");
  Ref<w_t_opener> opener;
  Open(opener);
  Journal().clear();
  EXPECT_EQ(RunEventLoop(), 1);
  // The dialog is torn down completely before the opener's handler resumes. The opener then finds
  // itself closed but still alive, and cb_open is destroyed only after that last note.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"cb_open.getfocus", "cb_open.clicked", "cb_kill.constructor", "cb_kill.getfocus",
                                                "cb_kill.clicked", "opener close", "cb_kill.destructor",
                                                "back in the opener, which is closed", "cb_open.destructor"}));
  EXPECT_FALSE(opener.IsValid());
  EXPECT_TRUE(user.errors().empty());
}

class w_t_frame : public Window {
  RT_DECLARE_CLASS(w_t_frame)

 public:
  w_t_frame() { WindowType = ui::WindowType::kMdi; }
};
RT_DEFINE_CLASS(w_t_frame, "window") {}

class w_t_sheet : public Window {
  RT_DECLARE_CLASS(w_t_sheet)
};
RT_DEFINE_CLASS(w_t_sheet, "window") {}

// Opening or activating a sheet moves it to the front of the list. Opening a, b, c gives c, b, a;
// activating a gives a, c, b; closing c leaves a, b.
TEST_F(WindowTest, SheetsListMostRecentlyActiveFirstAndCloseWithTheirFrame) {
  Ref<w_t_frame> frame;
  Open(frame);
  Ref<Window> a, b, c;
  OpenSheet(a, "w_t_sheet", *frame);
  OpenSheet(b, "w_t_sheet", *frame);
  OpenSheet(c, "w_t_sheet", *frame);
  auto order = [&] {
    std::vector<Window*> out;
    // GetNextSheet takes the sheet just visited and returns an invalid reference after the last
    // one, which ends the loop.
    for (Ref<Window> s = frame->GetFirstSheet(); s; s = frame->GetNextSheet(s)) out.push_back(s.get());
    return out;
  };
  EXPECT_EQ(order(), (std::vector<Window*>{c.get(), b.get(), a.get()}));
  Desktop::Get().Activate(*a);
  EXPECT_EQ(order(), (std::vector<Window*>{a.get(), c.get(), b.get()}));
  EXPECT_EQ(a->ParentWindow().get(), frame.get());
  Close(*c);
  EXPECT_EQ(order(), (std::vector<Window*>{a.get(), b.get()}));
  Ref<Window> not_a_frame;
  // A sheet cannot act as a frame, so opening another sheet inside it answers -1.
  EXPECT_EQ(OpenSheet(not_a_frame, "w_t_sheet", *a).value(), -1);
  Close(*frame);
  EXPECT_FALSE(a.IsValid());
  EXPECT_FALSE(b.IsValid());
}

// A window whose activate event closes another window.
class w_t_activator : public Window {
  RT_DECLARE_CLASS(w_t_activator)

 public:
  Long activate() override {
    if (Ref<Window> v = victim) {
      // Cleared before the close, so that a further activate finds no victim. The local copy v
      // still refers to the window that is to be closed.
      victim = Ref<Window>();
      Note("activate closes " + v->ClassName().str());
      ui::Close(*v);
    }
    return Long(0);
  }
  Ref<Window> victim;
};
RT_DEFINE_CLASS(w_t_activator, "window") {}

TEST_F(WindowTest, TheEventLoopSkipsAWindowDestroyedWhileAnotherIsActivated) {
  ScriptedUser user;
  Ref<w_t_activator> first;
  Open(first);
  Ref<Window> second;
  Open(second, "w_t_sheet");
  // Set only after both windows are open, because opening a window runs activate, which would use
  // up the victim before the event loop starts.
  first->victim = second;
  Journal().clear();
  // The loop activates the first window, and that destroys the second one while the loop still has
  // windows to visit. It must notice this and not touch the destroyed window.
  EXPECT_EQ(RunEventLoop(), 0);
  EXPECT_EQ(Journal(), std::vector<std::string>{"activate closes w_t_sheet"});
  EXPECT_FALSE(second.IsValid());
  EXPECT_EQ(Desktop::Get().OpenWindows(), std::vector<Window*>{first.get()});
}

// A class defined by event overrides alone, without a C++ type of its own. Its handlers receive
// the object as self and must return their result wrapped in Any.
RT_DESCENDANT("u_t_panel", "userobject", [](ScriptClassBuilder& c) {
  c.OverrideEvent("constructor", [](PowerObject& self, std::vector<Any>&) {
    Note(self.ClassName().str() + " constructed with " + message().StringParm.str());
    return Any(Long(0));
  });
  c.OverrideEvent("destructor", [](PowerObject& self, std::vector<Any>&) {
    Note(self.ClassName().str() + " destroyed");
    return Any(Long(0));
  });
})

TEST_F(WindowTest, ControlsByClassNameAndUserObjectsOpenedAtRunTime) {
  Ref<w_t_sheet> w;
  Open(w);
  // The control takes the given name as its class name, yet it still answers IsA and TypeOf as the
  // command button it descends from.
  WindowObject& by_name = w->AddControl("cb_named", "t_button");
  EXPECT_EQ(by_name.ClassName().str(), "cb_named");
  EXPECT_TRUE(by_name.IsA("commandbutton"));
  EXPECT_EQ(by_name.TypeOf().str(), "CommandButton!");
  // A class that is not a control raises an error here, unlike OpenUserObject, which answers -1
  // for a class it cannot find.
  EXPECT_THROW(w->AddControl("x", "nonvisualobject"), RuntimeError);

  Ref<DragObject> panel;
  EXPECT_EQ(w->OpenUserObjectWithParm(panel, String("参数"), "u_t_panel", Integer(10), Integer(20)).value(), 1);
  EXPECT_EQ(panel->X.value(), 10);
  // The count is two, cb_named and the panel; the refused "x" added nothing.
  EXPECT_EQ(w->ControlArray().UpperBound().value(), 2);
  EXPECT_EQ(Journal(), std::vector<std::string>{"u_t_panel constructed with 参数"});
  EXPECT_EQ(w->CloseUserObject(panel).value(), 1);
  EXPECT_FALSE(panel.IsValid());
  EXPECT_EQ(w->ControlArray().UpperBound().value(), 1);
  EXPECT_EQ(w->OpenUserObject(panel, "no_such_class", Integer(0), Integer(0)).value(), -1);
}

// Controls of any kind open on a window at run time; a user object keeps
// its BringToTop, which scripts set by name.
TEST_F(WindowTest, ControlsOpenedAtRunTimeAndBroughtToTheTop) {
  Ref<w_t_sheet> w;
  Open(w);
  Ref<DragObject> edit, panel;
  ASSERT_EQ(w->OpenUserObject(edit, "multilineedit", Integer(0), Integer(0)).value(), 1);
  EXPECT_TRUE(edit->IsA("multilineedit"));
  ASSERT_EQ(w->OpenUserObject(panel, "u_t_panel", Integer(0), Integer(0)).value(), 1);
  // Property names ignore case: the same property is read as "bringtotop" and set as "BringToTop".
  EXPECT_FALSE(panel->GetProperty("bringtotop").as<Boolean>().value());
  panel->SetProperty("BringToTop", Any(Boolean(true)));
  EXPECT_TRUE(dynamic_cast<UserObject&>(*panel).BringToTop.value());
  panel->SetPosition(WindowObject::ZPosition::kToTop);
  // The front of z_order is the topmost control.
  EXPECT_EQ(w->Controls()->z_order().front(), panel.get());
}

// A user object whose button reads, in its constructor, what the user
// object's own constructor stored.
class u_t_holder : public UserObject {
  RT_DECLARE_CLASS(u_t_holder)

 public:
  u_t_holder() {
    // Attached while the object is being built, but run later, when the button's constructor event
    // fires. By then the user object's own constructor event must have stored the parameter in
    // seen.
    cb_inner.on["constructor"] = [this] { Note("cb_inner sees " + seen.str()); };
  }
  Long constructor() override {
    Note(ClassName().str() + ".constructor");
    seen = message().StringParm;
    return Long(0);
  }
  // If the two events ran in the wrong order, this starting value would turn up in the journal.
  String seen = "nothing";
  t_button& cb_inner = AddControl<t_button>("cb_inner");
};
RT_DEFINE_CLASS(u_t_holder, "userobject") {}

class w_t_holding : public Window {
  RT_DECLARE_CLASS(w_t_holding)

 public:
  t_button& cb_before = AddControl<t_button>("cb_before");
  u_t_holder& uo_holder = AddControl<u_t_holder>("uo_holder");
  t_button& cb_after = AddControl<t_button>("cb_after");
};
RT_DEFINE_CLASS(w_t_holding, "window") {}

TEST_F(WindowTest, AUserObjectsConstructorRunsBeforeItsControls) {
  // Open takes no parameter and leaves StringParm as it is, so the text set here is what the
  // holder reads.
  message().StringParm = String("placed");
  Ref<w_t_holding> w;
  Open(w);
  // Constructor events follow declaration order, and a user object's inner controls come right
  // after it, before the next control of the window.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"cb_before.constructor", "uo_holder.constructor", "cb_inner.constructor",
                                                 "cb_inner sees placed", "cb_after.constructor"}));
  Journal().clear();
  Ref<DragObject> opened;
  ASSERT_EQ(w->OpenUserObjectWithParm(opened, String("opened"), "u_t_holder", Integer(0), Integer(0)).value(), 1);
  // Opened at run time, the object has no member name, so it reports its class name u_t_holder
  // instead of uo_holder.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"u_t_holder.constructor", "cb_inner.constructor", "cb_inner sees opened"}));
}

TEST_F(WindowTest, AUserObjectClosedTwiceInOneScriptIsDestructedOnce) {
  Ref<w_t_sheet> w;
  Open(w);
  Ref<DragObject> panel;
  ASSERT_EQ(w->OpenUserObject(panel, "u_t_panel", Integer(0), Integer(0)).value(), 1);
  Journal().clear();
  std::vector<int> answers;
  // Deliver runs both calls as one script. The first close answers 1 and the second -1, and the
  // destructor event fires once.
  runtime().Deliver([&] {
    answers.push_back(w->CloseUserObject(panel).value());
    answers.push_back(w->CloseUserObject(panel).value());
  });
  EXPECT_EQ(answers, (std::vector<int>{1, -1}));
  EXPECT_EQ(Journal(), std::vector<std::string>{"u_t_panel destroyed"});
  EXPECT_FALSE(panel.IsValid());
  EXPECT_EQ(w->ControlArray().UpperBound().value(), 0);

  // Closed after its window was: the window's destruction skips it.
  ASSERT_EQ(w->OpenUserObject(panel, "u_t_panel", Integer(0), Integer(0)).value(), 1);
  Journal().clear();
  runtime().Deliver([&] {
    // The window is closed but not yet destroyed while this script runs, so it can still be asked
    // to close the panel and answers 1. Its own destruction must then not fire the panel's
    // destructor event a second time.
    ui::Close(*w);
    answers.push_back(w->CloseUserObject(panel).value());
  });
  // The list carries over from the first half, so only the final 1 belongs to this script.
  EXPECT_EQ(answers, (std::vector<int>{1, -1, 1}));
  EXPECT_EQ(Journal(), std::vector<std::string>{"u_t_panel destroyed"});
  EXPECT_FALSE(w.IsValid());
}

// A menu bar whose item gives its window a new menu bar and goes on.
class m_t_swap : public Menu {
  RT_DECLARE_CLASS(m_t_swap)

 public:
  Long clicked() override {
    // Replaces the bar that contains this very item. The note after it reads ClassName and Text,
    // so the old bar has to survive until this handler returns.
    ParentWindow()->ChangeMenu(String("m_t_bar"));
    Note(ClassName().str() + " clicked, " + Text.str() + " still here");
    return Long(0);
  }
};
RT_DEFINE_CLASS(m_t_swap, "menu") {}

class m_t_bar : public Menu {
  RT_DECLARE_CLASS(m_t_bar)

 public:
  Long destructor() {
    Note("m_t_bar destructor");
    return Long(0);
  }
  m_t_swap& m_swap = AddItem<m_t_swap>("m_swap", "换菜单");
};
// Registers the destructor event by name. It is an ordinary method called by the runtime before
// destruction, not the C++ destructor.
RT_DEFINE_CLASS(m_t_bar, "menu") { c.Event("destructor", &m_t_bar::destructor); }

TEST_F(WindowTest, AMenuChangedFromItsOwnItemIsDestroyedAfterTheItemsScriptReturns) {
  ScriptedUser user;
  user.When("w_t_sheet").ChooseMenu("m_swap");
  Ref<w_t_sheet> w;
  Open(w);
  ASSERT_EQ(w->ChangeMenu(String("m_t_bar")).value(), 1);
  // Keeps hold of the first bar, since MenuID will refer to the replacement after the click. Both
  // bars are of class m_t_bar, so their names could not tell them apart.
  Ref<Menu> old = w->MenuID;
  Journal().clear();
  EXPECT_EQ(RunEventLoop(), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"m_swap clicked, 换菜单 still here", "m_t_bar destructor"}));
  EXPECT_FALSE(old.IsValid());
  ASSERT_TRUE(w->MenuID.IsValid());
  EXPECT_EQ(w->MenuID->ParentWindow().get(), w.get());
  EXPECT_TRUE(user.errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
}

}  // namespace
}  // namespace rt::ui
