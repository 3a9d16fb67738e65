// The button bar under the user's pointer: the frame following it, the
// press and release that send a button's request to the window, the
// timer that notices the pointer leaving, construction and destruction.
#include "uo_datawin_button.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "button_bar_fixture.h"
#include "core/library.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/timers.h"

namespace ctlkit_test {

// The window under test. Its bar is placed at fixed coordinates from the fixture, so that pointer
// positions can be worked out from the button areas.
class w_t_bar : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_bar)

 public:
  uo_datawin_button& uo_bar = AddControl<uo_datawin_button>("uo_bar");
  w_t_bar() {
    uo_bar.SetDataObject(rt::String("d_buttonbar_edit"));
    rt::ui::Place(uo_bar, kBarX, kBarY, kBarWidth, kBarHeight);
    // Tracing is switched on here so that the grid records the texts it is sent. The three Modify
    // texts that disable buttons at construction come later and are still recorded.
    uo_bar.engine().SetTrace(true);
  }
  rt::Long close() override {
    // The note shows whether the bar still exists while the window's close event runs.
    rt::testing::Note(std::string("window.close, bar ") + (rt::RefOf(uo_bar).IsValid() ? "alive" : "gone"));
    return rt::Long(0);
  }
};
RT_DEFINE_CLASS(w_t_bar, "window") {}

// The events that a request passes on to the window. Dropping ue_ and adding button_ gives the
// button: ue_print belongs to button_print.
const std::vector<std::string> kForwarded = {
    "ue_headinsert", "ue_modify", "ue_headdelete", "ue_detailinsert", "ue_detaildelete",
    "ue_search",     "ue_retrieve", "ue_print",    "ue_save",         "ue_first",
    "ue_previous",   "ue_next",   "ue_last",       "ue_locate",       "ue_others"};

RT_DESCENDANT("w_t_bar_requests", "w_t_bar", [](rt::ScriptClassBuilder& c) {
  for (const std::string& event : kForwarded) {
    // This one event stays without a script, so a request that the window doesn't know can be
    // tried as well.
    if (event == "ue_save") continue;
    // The event name is captured by copy because the script runs long after this loop has ended.
    c.OverrideEvent(event, [event](rt::PowerObject& self, std::vector<rt::Any>&) {
      auto& bar = dynamic_cast<w_t_bar&>(self).uo_bar;
      // The frame state is read while the event runs. It shows that a release raises the frame
      // before it sends the request.
      rt::testing::Note("window." + event + " (" + (bar.is_lowered.value() ? "lowered" : "raised") + ")");
      return rt::Any(rt::Long(0));
    });
  }
})

// A bar whose steps-less requests got scripts.
RT_DESCENDANT("uo_t_bar", "uo_datawin_button", [](rt::ScriptClassBuilder& c) {
  // ue_close is the event behind button_exit. Overriding it replaces the bar's own script, so the
  // request leaves a note instead of closing a window.
  for (const char* event : {"ue_ok", "ue_temp4", "ue_close"}) {
    c.OverrideEvent(event, [event](rt::PowerObject&, std::vector<rt::Any>&) {
      rt::testing::Note(std::string("bar.") + event);
      return rt::Any(rt::Long(0));
    });
  }
})

// A window whose bar, a descendant by name, notes after its own release
// handler whether its window is still there.
RT_DESCENDANT("uo_t_bar_noting", "uo_datawin_button", [](rt::ScriptClassBuilder& c) {
  c.ExtendEvent("mouseup", [](rt::PowerObject& self, std::vector<rt::Any>&) {
    auto& bar = dynamic_cast<uo_datawin_button&>(self);
    // Closed and destroyed are told apart here: a closed window can still be reached through
    // Parent(), while a null pointer is noted as gone.
    auto* w = dynamic_cast<rt::ui::Window*>(bar.Parent());
    rt::testing::Note(std::string("bar.mouseup done, window ") + (w && w->Closed() ? "closed" : "open") + ", " +
                      (w ? "not yet destroyed" : "gone"));
    return rt::Any(rt::Long(0));
  });
})

class w_t_bar_noting : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_bar_noting)

 public:
  // The bar's class exists by name alone, so the control is made by name and cast to the type that
  // the tests need.
  uo_datawin_button& uo_bar = dynamic_cast<uo_datawin_button&>(AddControl("uo_bar", "uo_t_bar_noting"));
  w_t_bar_noting() {
    uo_bar.SetDataObject(rt::String("d_buttonbar_edit"));
    rt::ui::Place(uo_bar, kBarX, kBarY, kBarWidth, kBarHeight);
  }
  rt::Long close() override {
    rt::testing::Note("window.close");
    return rt::Long(0);
  }
};
RT_DEFINE_CLASS(w_t_bar_noting, "window") {}

namespace {

using rt::String;
using rt::dw::PointAction;

class BarPointer : public BarTest {
 protected:
  // Opens the window (its script given before) and lets the user act.
  uo_datawin_button& Open() {
    // Opening runs the constructors but none of the user's steps; those wait for Run().
    EXPECT_EQ(rt::ui::Desktop::Get().Open(window, "w_t_bar_requests", nullptr, nullptr, nullptr).value(), 1);
    uo_datawin_button& bar = Bar();
    // The texts sent while the bar disabled its three buttons are dropped, so the first Expect
    // step starts from an empty record.
    TakeModifies(bar.engine());
    return bar;
  }
  uo_datawin_button& Bar() { return dynamic_cast<w_t_bar&>(*window).uo_bar; }
  void Run() { rt::ui::Desktop::Get().RunEventLoop(); }
  // A step that checks the Modify texts sent since the step before, and the
  // bar's state.
  static rt::ui::Action Expect(std::vector<std::string> modifies, std::string current, bool lowered) {
    // The expected values are captured by copy because the step runs later, inside the event loop.
    // TakeModifies also empties the record, so two checks in a row never see the same text.
    return {"check the bar", [=](rt::ui::Window& w) {
              auto& bar = dynamic_cast<w_t_bar&>(w).uo_bar;
              EXPECT_EQ(TakeModifies(bar.engine()), modifies);
              EXPECT_EQ(bar.current_obj.str(), current);
              EXPECT_EQ(bar.is_lowered.value(), lowered);
            }};
  }
  static rt::ui::Action At(PointAction action, const Area& a) { return rt::dw::GridPoint("uo_bar", action, a.px(), a.py()); }

  // The reference doesn't keep the window alive: after an exit it turns invalid, which the tests
  // use to see the destruction.
  rt::Ref<rt::ui::Window> window;
};

const std::string kHidden =
    "border_top.x1   ='-1' border_top.y1   ='-1' border_top.x2   ='-1' border_top.y2   ='-1' "
    "border_bottom.x1='-1' border_bottom.y1='-1' border_bottom.x2='-1' border_bottom.y2='-1' "
    "border_left.x1  ='-1' border_left.y1  ='-1' border_left.x2  ='-1' border_left.y2  ='-1' "
    "border_right.x1 ='-1' border_right.y1 ='-1' border_right.x2 ='-1' border_right.y2 ='-1'";

// The full coordinate text of a raised frame, in the order top, bottom, left, right. For the save
// button top lies at y 8, bottom at y 152, left at x 516 and right at x 676.
std::string Raised(const Area& a) {
  const std::string x = std::to_string(a.x), y = std::to_string(a.y), r = std::to_string(a.right),
                    b = std::to_string(a.bottom);
  return "border_top.x1   ='" + x + "' border_top.y1   ='" + y + "' border_top.x2   ='" + r + "' border_top.y2   ='" +
         y + "' border_bottom.x1='" + x + "' border_bottom.y1='" + b + "' border_bottom.x2='" + r +
         "' border_bottom.y2='" + b + "' border_left.x1  ='" + x + "' border_left.y1  ='" + y +
         "' border_left.x2  ='" + x + "' border_left.y2  ='" + b + "' border_right.x1 ='" + r +
         "' border_right.y1 ='" + y + "' border_right.x2 ='" + r + "' border_right.y2 ='" + b + "'";
}

// The lines trade places with their opposites and keep their names. For the save button border_top
// goes to y 152 and border_left to x 676, which turns the two pen colours round.
std::string Lowered(const Area& a) {
  const std::string x = std::to_string(a.x), y = std::to_string(a.y), r = std::to_string(a.right),
                    b = std::to_string(a.bottom);
  return "border_top.x1   ='" + x + "' border_top.y1   ='" + b + "' border_top.x2   ='" + r + "' border_top.y2   ='" +
         b + "' border_bottom.x1='" + x + "' border_bottom.y1='" + y + "' border_bottom.x2='" + r +
         "' border_bottom.y2='" + y + "' border_left.x1  ='" + r + "' border_left.y1  ='" + y +
         "' border_left.x2  ='" + r + "' border_left.y2  ='" + b + "' border_right.x1 ='" + x +
         "' border_right.y1 ='" + y + "' border_right.x2 ='" + x + "' border_right.y2 ='" + b + "'";
}

// Two blanks stand between the look and the coordinates when both are sent; one is the last
// character here, the other is added where the texts are joined.
const std::string kSaveLook = " picture_save.tag='##save.bmp' picture_save.filename='save_hot.bmp'"
                              "text_save.color='8388608' ";
// Mirror of the look: hover picture back into the tag, save.bmp back as filename, caption to
// colour 0.
const std::string kSaveHide = " picture_save.tag='save_hot.bmp' picture_save.filename='save.bmp' text_save.color='0' ";
const std::string kPrintLook = " picture_print.tag='##print.bmp' picture_print.filename='print_hot.bmp'"
                               "text_print.color='8388608' ";

TEST_F(BarPointer, TheFrameFollowsThePointerFromButtonToButton) {
  // The first frame takes two Modify texts, one that creates the lines and one with the look.
  // Later frames move the existing lines, so each change fits into one text.
  const Area save = EditButton(kSave), print = EditButton(kPrint), exit = EditButton(kExit);
  user()
      .When("w_t_bar_requests")
      .Then(At(PointAction::kMouseMove, save))
      .Then(Expect({"create line(band=header name=border_top    x1='516' y1='8' x2='676' y2='8' pen.style='0' "
                    "pen.width='1' pen.color='33554431'  background.mode='2' background.color='16777215' )"
                    "create line(band=header name=border_bottom x1='516' y1='152' x2='676' y2='152' pen.style='0' "
                    "pen.width='1' pen.color='276856960'   background.mode='2' background.color='16777215' )"
                    "create line(band=header name=border_left   x1='516' y1='8' x2='516' y2='152' pen.style='0' "
                    "pen.width='1' pen.color='33554431'  background.mode='2' background.color='16777215' )"
                    "create line(band=header name=border_right  x1='676' y1='8' x2='676' y2='152' pen.style='0' "
                    "pen.width='1' pen.color='276856960'   background.mode='2' background.color='16777215' )",
                    kSaveLook},
                   "button_save", false))
      // Within the same button: nothing.
      .Then(rt::dw::GridPoint("uo_bar", PointAction::kMouseMove, save.px() + 60, save.py() + 40))
      .Then(Expect({}, "button_save", false))
      // Straight onto the next button: one Modify, the hide text joined to the raise text.
      .Then(At(PointAction::kMouseMove, print))
      .Then(Expect({kSaveHide + kHidden + kPrintLook + " " + Raised(print)}, "button_print", false))
      // The gap between two buttons is the background.
      .Then(rt::dw::GridPoint("uo_bar", PointAction::kMouseMove, print.right + 4, 60))
      .Then(Expect({" picture_print.tag='print_hot.bmp' picture_print.filename='print.bmp' text_print.color='0' " +
                    kHidden},
                   "", false))
      .Then(rt::dw::GridPoint("uo_bar", PointAction::kMouseMove, 3, 3))
      .Then(Expect({}, "", false))
      // A button without a picture, then a title object, which is no button.
      .Then(At(PointAction::kMouseMove, exit))
      .Then(Expect({"text_exit.color='8388608'  " + Raised(exit)}, "button_exit", false))
      .Then(rt::dw::GridPoint("uo_bar", PointAction::kMouseMove, 1300, 70))
      .Then(Expect({" text_exit.color='0' " + kHidden}, "", false));
  uo_datawin_button& bar = Open();
  Run();
  // With the pointer last on a title object, both captions, the lines and the save picture are
  // back at their unframed values.
  EXPECT_EQ(bar.Describe(String("text_save.color\ntext_print.color\nborder_top.x1\npicture_save.filename")).str(),
            "0\n0\n-1\nsave.bmp");
}

TEST_F(BarPointer, DisabledButtonsTakeNoFrameAndIgnorePresses) {
  // button_headinsert is disabled by the bar's own construction, so no step is needed to protect
  // it. The save button's first frame still has to create the lines, which shows that the disabled
  // button had made none.
  const Area save = EditButton(kSave), insert = EditButton(kHeadInsert);
  user()
      .When("w_t_bar_requests")
      .Then(At(PointAction::kMouseMove, insert))
      .Then(At(PointAction::kClick, insert))
      .Then(At(PointAction::kLeftButtonUp, insert))
      .Then(Expect({}, "", false))
      .Then(At(PointAction::kMouseMove, save))
      .Then(Expect({std::string("create line(band=header name=border_top    x1='516' y1='8' x2='676' y2='8' "
                                "pen.style='0' pen.width='1' pen.color='33554431'  background.mode='2' "
                                "background.color='16777215' )create line(band=header name=border_bottom "
                                "x1='516' y1='152' x2='676' y2='152' pen.style='0' pen.width='1' "
                                "pen.color='276856960'   background.mode='2' background.color='16777215' )"
                                "create line(band=header name=border_left   x1='516' y1='8' x2='516' y2='152' "
                                "pen.style='0' pen.width='1' pen.color='33554431'  background.mode='2' "
                                "background.color='16777215' )create line(band=header name=border_right  "
                                "x1='676' y1='8' x2='676' y2='152' pen.style='0' pen.width='1' "
                                "pen.color='276856960'   background.mode='2' background.color='16777215' )"),
                    kSaveLook},
                   "button_save", false))
      // From an enabled button onto a disabled one: hidden, none framed.
      .Then(At(PointAction::kMouseMove, insert))
      .Then(Expect({kSaveHide + kHidden}, "", false))
      .Then(At(PointAction::kClick, insert))
      .Then(At(PointAction::kLeftButtonUp, insert))
      .Then(Expect({}, "", false));
  Open();
  Run();
  // The presses on the disabled button sent no request to the window.
  EXPECT_EQ(rt::testing::Journal(), std::vector<std::string>{});
}

TEST_F(BarPointer, PressAndReleaseOnOneButtonSendsItsRequestOnceWithTheFrameRaised) {
  const Area print = EditButton(kPrint);
  user()
      .When("w_t_bar_requests")
      .Then(At(PointAction::kMouseMove, print))
      .Then(rt::ui::Action{"forget the creation", [](rt::ui::Window& w) {
                             // Drops the texts that create the lines and raise the frame; without
                             // this step the next Expect would report them.
                             TakeModifies(dynamic_cast<w_t_bar&>(w).uo_bar.engine());
                           }})
      // A release without a press changes nothing.
      .Then(At(PointAction::kLeftButtonUp, print))
      .Then(Expect({}, "button_print", false))
      .Then(At(PointAction::kClick, print))
      .Then(Expect({Lowered(print)}, "button_print", true))
      .Then(rt::dw::GridPoint("uo_bar", PointAction::kMouseMove, print.px() + 30, print.py()))
      .Then(Expect({}, "button_print", true))
      .Then(At(PointAction::kLeftButtonUp, print))
      .Then(Expect({"text_print.color='8388608'  " + Raised(print)}, "button_print", false))
      .Then(At(PointAction::kLeftButtonUp, print))
      .Then(Expect({}, "button_print", false));
  Open();
  Run();
  // Three releases and one press give one request. The release raises the frame and clears
  // is_lowered before it triggers the event, hence raised in the note.
  EXPECT_EQ(rt::testing::Journal(), std::vector<std::string>{"window.ue_print (raised)"});
}

TEST_F(BarPointer, APressThatLeavesItsButtonSendsNothing) {
  // A press lives in is_lowered. Moving onto another button raises a new frame and clears it, so
  // the release on exit closes no window, and a return to the first button doesn't bring the press
  // back.
  const Area save = EditButton(kSave), print = EditButton(kPrint), exit = EditButton(kExit);
  user()
      .When("w_t_bar_requests")
      // Pressed on print, released on exit: exit stays raised.
      .Then(At(PointAction::kMouseMove, print))
      .Then(At(PointAction::kClick, print))
      .Then(At(PointAction::kMouseMove, exit))
      .Then(At(PointAction::kLeftButtonUp, exit))
      .Then(rt::ui::Action{"forget", [](rt::ui::Window& w) { TakeModifies(dynamic_cast<w_t_bar&>(w).uo_bar.engine()); }})
      .Then(Expect({}, "button_exit", false))
      // Pressed on save, away onto print and back: the release finds no press.
      .Then(At(PointAction::kMouseMove, save))
      .Then(At(PointAction::kClick, save))
      .Then(At(PointAction::kMouseMove, print))
      .Then(At(PointAction::kMouseMove, save))
      .Then(At(PointAction::kLeftButtonUp, save))
      .Then(rt::ui::Action{"forget", [](rt::ui::Window& w) { TakeModifies(dynamic_cast<w_t_bar&>(w).uo_bar.engine()); }})
      .Then(Expect({}, "button_save", false))
      // Pressed on save, then off the bar and released there: the next tick hides.
      .Then(At(PointAction::kClick, save))
      .Then(Expect({Lowered(save)}, "button_save", true))
      .Do("move off the bar", [](rt::ui::Window& w) { rt::ui::input::MouseMove(w, 5, 5); })
      .Then(rt::ui::Action{"tick", [](rt::ui::Window&) { Tick(); }})
      .Then(Expect({kSaveHide + kHidden}, "", false));
  Open();
  Run();
  // None of the three interrupted presses reached the window, and no close was noted.
  EXPECT_EQ(rt::testing::Journal(), std::vector<std::string>{});
}

TEST_F(BarPointer, EachRequestWordTriggersItsEventAndFifteenReachTheWindow) {
  uo_datawin_button& bar = Open();
  struct Case {
    std::string name;
    std::vector<std::string> journal;
  };
  std::vector<Case> cases;
  for (const std::string& event : kForwarded) {
    // The window has no ue_save: the request goes nowhere, silently.
    cases.push_back({"button_" + event.substr(3),
                     event == "ue_save" ? std::vector<std::string>{}
                                        : std::vector<std::string>{"window." + event + " (raised)"}});
  }
  // Nothing is noted for these words: they don't reach the window, and the bar's own events behind
  // them have no script here.
  for (const char* word : {"cancel", "setup", "copy", "ok", "browse", "sign", "temp1", "temp2", "temp3", "temp4"}) {
    cases.push_back({std::string("button_") + word, {}});
  }
  // Exact words only, from the 8th character on.
  for (const char* name : {"headinsert", "button_", "", "button_HeadInsert", "button_print ", "button_close",
                           "button_ue_print", "button_headinsertx"}) {
    // The match is stricter than in set_protect: case and a trailing blank count. button_close
    // matches nothing either, since the exit button's word is exit.
    cases.push_back({name, {}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::testing::Journal().clear();
    // The event is delivered straight to the bar, so no pointer, frame or press is involved.
    runtime().Deliver(bar, "ue_eventclicked", {rt::Any(String(c.name))});
    EXPECT_EQ(rt::testing::Journal(), c.journal);
    EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});
  }
  rt::testing::Journal().clear();
  runtime().Deliver(bar, "ue_eventclicked", {rt::Any(String::Null())});
  EXPECT_EQ(rt::testing::Journal(), std::vector<std::string>{});
  // Neither the null name nor a name from the table closed the window; button_exit, which would,
  // isn't in the table.
  EXPECT_TRUE(window->IsOpen());
  EXPECT_EQ(runtime().Errors().size(), 0u);
}

TEST_F(BarPointer, RequestsWithoutAStepReachTheBarsOwnEvents) {
  // This bar has neither a window nor a data object, and the events it overrides need neither.
  rt::Ref<rt::PowerObject> bar = runtime().Create("uo_t_bar");
  for (const char* name : {"button_ok", "button_temp4", "button_exit", "button_sign"}) {
    runtime().Deliver(*bar, "ue_eventclicked", {rt::Any(String(name))});
  }
  // Four requests, three notes: ue_close stands for button_exit, and button_sign has no script
  // that could note anything.
  EXPECT_EQ(rt::testing::Journal(), (std::vector<std::string>{"bar.ue_ok", "bar.ue_temp4", "bar.ue_close"}));
}

TEST_F(BarPointer, TheApplicationSendsARequestWithoutAClickEvenForADisabledButton) {
  uo_datawin_button& bar = Open();
  bar.Modify(String(bar.add_3d_raised_border(String("button_save"))));
  TakeModifies(bar.engine());
  ASSERT_EQ(bar.Describe(String("button_headinsert.tag")).str(), "disabled");
  // The request itself doesn't look at the tag; being disabled matters for the pointer's frame and
  // press. The frame on button_save stays raised and untouched.
  runtime().Deliver(bar, "ue_eventclicked", {rt::Any(String("button_headinsert"))});
  EXPECT_EQ(rt::testing::Journal(), std::vector<std::string>{"window.ue_headinsert (raised)"});
  EXPECT_EQ(TakeModifies(bar.engine()), std::vector<std::string>{});
  EXPECT_EQ(bar.current_obj.str(), "button_save");
}

TEST_F(BarPointer, ExitClosesTheWindowOnceTheReleaseHasUnwound) {
  const Area exit = EditButton(kExit);
  // Kept outside the steps to watch the timer after its bar is gone. The step below captures it by
  // reference, which holds because Run() returns before this scope ends.
  rt::Ref<uo_timer> timer;
  user()
      .When("w_t_bar_requests")
      .Then(At(PointAction::kMouseMove, exit))
      .Then(At(PointAction::kClick, exit))
      .Then(rt::ui::Action{"keep the timer",
                           [&](rt::ui::Window& w) { timer = dynamic_cast<w_t_bar&>(w).uo_bar.time; }})
      .Then(At(PointAction::kLeftButtonUp, exit));
  Open();
  Run();
  // The close event still finds the bar, yet window and bar are gone by the time the loop returns.
  EXPECT_EQ(rt::testing::Journal(), std::vector<std::string>{"window.close, bar alive"});
  EXPECT_FALSE(window.IsValid());
  // The bar went with its window, and its timer with it.
  EXPECT_FALSE(timer.IsValid());
  // A tick after the destruction must find no timer left that would call into the destroyed bar.
  Tick();
  EXPECT_EQ(runtime().Errors().size(), 0u);
}

TEST_F(BarPointer, TheWindowClosedByExitIsDestroyedOnlyAfterTheBarsHandlerReturned) {
  const Area exit = EditButton(kExit);
  user()
      .When("w_t_bar_noting")
      .Then(At(PointAction::kMouseMove, exit))
      .Then(At(PointAction::kClick, exit))
      .Then(At(PointAction::kLeftButtonUp, exit));
  ASSERT_EQ(rt::ui::Desktop::Get().Open(window, "w_t_bar_noting", nullptr, nullptr, nullptr).value(), 1);
  Run();
  // The order is the point: the release handler closes the window first, and the script added to
  // it still runs with the window closed but present. Destroying it earlier would pull the bar
  // away from under its own handler.
  EXPECT_EQ(rt::testing::Journal(),
            (std::vector<std::string>{"window.close", "bar.mouseup done, window closed, not yet destroyed"}));
  EXPECT_FALSE(window.IsValid());
  EXPECT_EQ(runtime().Errors().size(), 0u);
}

TEST_F(BarPointer, TheTimerHidesTheFrameOnceThePointerIsOffTheBar) {
  struct Case {
    int x, y;
    bool hides;
  };
  // Positions count from the bar's corner. Coordinate 0 and the full width or height are outside,
  // 1 and one less than the full size are inside. The point 1200, 60 is away from the save button
  // but still on the bar, so the timer leaves the frame to the next pointer move.
  const std::vector<Case> cases = {
      {0, 60, true},         {60, 0, true},          {-3, 60, true},          {kBarWidth, 60, true},
      {60, kBarHeight, true}, {kBarWidth + 9, 60, true}, {1, 1, false},        {kBarWidth - 1, kBarHeight - 1, false},
      {1200, 60, false}};
  uo_datawin_button& bar = Open();
  const Area save = EditButton(kSave);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    rt::dw::PointGrid(bar, PointAction::kMouseMove, save.px(), save.py());
    ASSERT_EQ(bar.current_obj.str(), "button_save");
    TakeModifies(bar.engine());
    // Placing the pointer sends no move to the bar, so the tick alone has to notice it.
    rt::ui::input::PlacePointer(bar, c.x, c.y);
    Tick();
    EXPECT_EQ(TakeModifies(bar.engine()),
              c.hides ? std::vector<std::string>{kSaveHide + kHidden} : std::vector<std::string>{});
    EXPECT_EQ(bar.current_obj.str(), c.hides ? "" : "button_save");
    // A move onto the background takes the frame away, so the next case raises it anew.
    if (!c.hides) rt::dw::PointGrid(bar, PointAction::kMouseMove, 3, 3);
  }
  // With no button framed a tick asks the grid nothing.
  rt::testing::TakeSent(bar.engine());
  rt::ui::input::PlacePointer(bar, -50, -50);
  Tick();
  // TakeSent also lists Describe calls, so the tick stops at the empty current_obj.
  EXPECT_EQ(rt::testing::TakeSent(bar.engine()), std::vector<std::string>{});
}

TEST_F(BarPointer, ANewBarHasItsDefaultsAndThreeButtonsDisabled) {
  // Alone, without a window or an object.
  rt::Ref<uo_datawin_button> alone = runtime().Create<uo_datawin_button>();
  EXPECT_EQ(alone->Width.value(), 494);
  EXPECT_EQ(alone->Height.value(), 360);
  EXPECT_EQ(alone->TabOrder.value(), 10);
  EXPECT_TRUE(alone->LiveScroll.value());
  EXPECT_EQ(alone->BorderStyle, rt::ui::BorderStyle::kLowered);
  EXPECT_EQ(alone->current_obj.str(), "");
  EXPECT_FALSE(alone->is_lowered.value());
  EXPECT_EQ(alone->GetProperty("normal_color").as<String>().str(), "0");
  EXPECT_EQ(alone->GetProperty("selected_color").as<String>().str(), "8388608");
  EXPECT_EQ(alone->GetProperty("disable_color").as<String>().str(), "33554431");
  EXPECT_EQ(alone->GetProperty("shade_color").as<String>().str(), "276856960");
  ASSERT_TRUE(alone->time.IsValid());
  // Bar and timer refer to each other: the bar holds the timer in time, and the timer finds the
  // bar through object.
  EXPECT_TRUE(alone->time->object == alone);
  EXPECT_TRUE(alone->time->Running().value());
  EXPECT_EQ(alone->time->Interval().value(), uo_timer::kZeroInterval);

  // On its window: the constructor's three Modify texts, in order.
  ASSERT_EQ(rt::ui::Desktop::Get().Open(window, "w_t_bar_requests", nullptr, nullptr, nullptr).value(), 1);
  // The window was opened without the fixture's Open(), which would have dropped the very texts
  // checked below.
  uo_datawin_button& bar = Bar();
  const int dx = rt::ui::PixelsToUnits(rt::Integer(1), rt::ui::ConvertType::kXPixelsToUnits).value();
  const int dy = rt::ui::PixelsToUnits(rt::Integer(1), rt::ui::ConvertType::kYPixelsToUnits).value();
  std::vector<std::string> expected;
  for (auto [word, caption, index] : {std::tuple{"headinsert", "新增", 0}, {"modify", "修改", 1},
                                      {"headdelete", "删除", 2}}) {
    // The copy's x is the caption's, 4 units right of the button's edge, less one pixel; its y is
    // 96 less one pixel.
    expected.push_back(std::string(" button_") + word + ".tag='disabled' text_" + word +
                       ".color='33554431' create text( name=text_" + word + "_tmp band=header alignment='2' text='" +
                       caption +
                       "' font.face='宋体' font.height='-9' font.weight='400' font.family='2' font.pitch='2' "
                       "font.charset='134' height='48' width='152' x='" +
                       std::to_string(EditButton(index).x + 4 - dx) + "' y='" + std::to_string(96 - dy) +
                       "' border='0' color='276856960' background.mode='1' background.color='0' )");
  }
  EXPECT_EQ(TakeModifies(bar.engine()), expected);
  for (auto [button, tag] : {std::pair{"button_headinsert", "disabled"}, {"button_modify", "disabled"},
                             {"button_headdelete", "disabled"}, {"button_save", "?"}, {"button_print", "?"},
                             {"button_exit", "?"}}) {
    EXPECT_EQ(bar.Describe(String(std::string(button) + ".tag")).str(), tag) << button;
  }
  // Freed by the application, the button answers the pointer.
  bar.set_protect(String("button_modify"), false);
  // Once freed the button takes the frame like the others, which needs the disabled tag to be
  // gone.
  rt::dw::PointGrid(bar, PointAction::kMouseMove, EditButton(kModify).px(), EditButton(kModify).py());
  EXPECT_EQ(bar.current_obj.str(), "button_modify");
}

TEST_F(BarPointer, DestroyingTheBarStopsAndDestroysItsTimer) {
  rt::Ref<uo_datawin_button> bar = runtime().Create<uo_datawin_button>();
  // This second reference doesn't keep the timer alive. It turns invalid when the bar destroys the
  // timer along with itself.
  rt::Ref<uo_timer> timer = bar->time;
  ASSERT_TRUE(rt::ui::Timers::Get().Running(*timer));
  EXPECT_EQ(runtime().Destroy(bar), 1);
  EXPECT_FALSE(timer.IsValid());
  Tick();
  EXPECT_EQ(runtime().Errors().size(), 0u);
}

TEST_F(BarPointer, ABarWithoutParentAndATimerWithoutBarAreRuntimeErrors) {
  rt::Ref<uo_datawin_button> bar = runtime().Create<uo_datawin_button>();
  // The save request goes to the parent window and exit closes it, so both need a parent. Deliver
  // records the failure as an error instead of letting it out, and the loop goes on.
  for (const char* name : {"button_save", "button_exit"}) {
    runtime().Deliver(*bar, "ue_eventclicked", {rt::Any(String(name))});
  }
  ASSERT_EQ(runtime().Errors().size(), 2u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  EXPECT_EQ(runtime().Errors()[1].code, rt::ErrorCode::kNullObjectReference);
  runtime().ClearErrors();

  rt::Ref<uo_timer> orphan = runtime().Create<uo_timer>();
  orphan->Start(rt::Double(1.0));
  // Advancing the clock makes the timer fire once with no bar in object, which gives a single null
  // reference error.
  rt::Clock::Advance(1000000);
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
}

}  // namespace
}  // namespace ctlkit_test
