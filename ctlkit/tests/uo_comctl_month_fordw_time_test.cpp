#include "uo_comctl_month_fordw_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime.h"
#include "drop_down_fixture.h"
#include "ui/display.h"
#include "ui/timers.h"

namespace {

using drop_down_testing::DropDownTest;
using rt::Any;
using rt::Date;
using rt::Integer;
using rt::Long;
using rt::String;

constexpr const char* kName = "uo_comctl_month_fordw_time";

class DropDownWithClockTest : public DropDownTest {
 protected:
  uo_comctl_month_fordw_time& DropDown() { return dynamic_cast<uo_comctl_month_fordw_time&>(*drop_down); }
  rt::ui::WindowScript& Script() { return user().When("w_t_cells").Then(Open(kName)); }
  // The hands' end points, seconds, minutes, hours.
  static std::vector<std::pair<int, int>> Hands(const u_analog_clock& clock) {
    std::vector<std::pair<int, int>> out;
    for (const rt::ui::Line* l : {&clock.ln_seconds, &clock.ln_minutes, &clock.ln_hours})
      out.emplace_back(l->EndX.value(), l->EndY.value());
    return out;
  }
  // A clock of its own drawn at `t`.
  static std::vector<std::pair<int, int>> HandsAt(const rt::Time& t) {
    u_analog_clock clock;
    clock.timer(t);
    return Hands(clock);
  }
};

TEST_F(DropDownWithClockTest, HoldsItsSixControlsInOrder) {
  Aim("visit", false);
  Script();
  Run();
  uo_comctl_month_fordw_time& d = DropDown();
  std::vector<std::string> names;
  for (const auto& c : d.ControlArray()) names.push_back(c->ClassName().str());
  EXPECT_EQ(names, (std::vector<std::string>{"uo_cancel", "uo_ok", "cb_close", "uo_clock", "uo_month", "gb_clock"}));
  struct Case {
    rt::PowerObject* object;
    const char* property;
    Any value;
  };
  for (const Case& c : std::vector<Case>{{&d, "border", rt::Boolean(true)},
                                         {&d, "backcolor", Long(67108864)},
                                         {&d, "ii_open", Integer(0)},
                                         {&d.uo_cancel, "text", String("放弃")},
                                         {&d.uo_cancel, "cancel", rt::Boolean(true)},
                                         {&d.uo_cancel, "width", Integer(229)},
                                         {&d.uo_cancel, "taborder", Integer(40)},
                                         {&d.uo_ok, "text", String("确定")},
                                         {&d.uo_ok, "default", rt::Boolean(true)},
                                         {&d.uo_ok, "width", Integer(233)},
                                         {&d.uo_ok, "facename", String("Arial")},
                                         {&d.cb_close, "visible", rt::Boolean(false)},
                                         {&d.cb_close, "text", String("r")},
                                         {&d.cb_close, "facename", String("Webdings")},
                                         {&d.cb_close, "textsize", Integer(-6)},
                                         {&d.cb_close, "fontcharset", Integer(2)},
                                         {&d.cb_close, "fontfamily", Integer(1)},
                                         {&d.cb_close, "cancel", rt::Boolean(true)},
                                         {&d.cb_close, "powertip_text", String("取消并返回")},
                                         {&d.cb_close, "y", Integer(4)},
                                         {&d.uo_clock, "y", Integer(24)},
                                         {&d.uo_clock, "width", Integer(448)},
                                         {&d.uo_clock, "height", Integer(468)},
                                         {&d.uo_clock, "border", rt::Boolean(false)},
                                         {&d.uo_month, "y", Integer(16)},
                                         {&d.uo_month, "style", rt::ULong(0x46000000u)},
                                         {&d.gb_clock, "y", Integer(0)},
                                         {&d.gb_clock, "width", Integer(471)},
                                         {&d.gb_clock, "height", Integer(496)},
                                         {&d.gb_clock, "textsize", Integer(-4)}}) {
    EXPECT_EQ(rt::ToString(c.object->GetProperty(c.property)), rt::ToString(c.value)) << c.property;
  }
}

TEST_F(DropDownWithClockTest, LaysItselfOutAroundTheCalendarsMinimumSize) {
  Aim("visit", false);
  std::vector<int> again;
  Script().Do("lay out again", [&](rt::ui::Window&) {
    uo_comctl_month_fordw_time& d = DropDown();
    d.of_resize();
    again = {d.uo_month.Width.value(), d.Width.value(), d.Height.value(), d.uo_ok.Y.value(), d.cb_close.X.value()};
  });
  Run();
  uo_comctl_month_fordw_time& d = DropDown();
  // 180 x 156 pixels at 96 pixels per inch.
  struct Case {
    const char* what;
    int value, expected;
  };
  for (const Case& c : std::vector<Case>{{"uo_month.x", d.uo_month.X.value(), 0},
                                         {"uo_month.y", d.uo_month.Y.value(), 16},
                                         {"uo_month.width", d.uo_month.Width.value(), 823},
                                         {"uo_month.height", d.uo_month.Height.value(), 624},
                                         {"gb_clock.x", d.gb_clock.X.value(), 828},
                                         {"uo_clock.x", d.uo_clock.X.value(), 838},
                                         {"uo_ok.x", d.uo_ok.X.value(), 828},
                                         {"uo_ok.y", d.uo_ok.Y.value(), 544},
                                         {"uo_cancel.x", d.uo_cancel.X.value(), 1066},
                                         {"uo_cancel.y", d.uo_cancel.Y.value(), 544},
                                         {"cb_close.x", d.cb_close.X.value(), 1235},
                                         {"width", d.Width.value(), 1319},
                                         {"height", d.Height.value(), 652},
                                         {"x", d.X.value(), 100},
                                         {"y", d.Y.value(), 200}}) {
    EXPECT_EQ(c.value, c.expected) << c.what;
  }
  EXPECT_EQ(again, (std::vector<int>{823, 1319, 652, 544, 1235}));
}

TEST_F(DropDownWithClockTest, WithoutACalendarWindowTheLayoutShrinksToTheClock) {
  Aim("visit", false);
  Script().Do("lose the calendar window", [&](rt::ui::Window&) {
    nvo_comctl_monthcal cal;
    DropDown().uo_month.of_getmonthcal(cal);
    cal.of_destroy();
    DropDown().Call("of_resize", {});
  });
  Run();
  uo_comctl_month_fordw_time& d = DropDown();
  EXPECT_EQ((std::vector<int>{d.uo_month.Width.value(), d.uo_month.Height.value(), d.Width.value(), d.Height.value(),
                              d.uo_ok.Y.value(), d.uo_cancel.Y.value()}),
            (std::vector<int>{0, 0, 496, 28, -80, -80}));
}

TEST_F(DropDownWithClockTest, ADateAndTimeCellOpensOnItsDayAndItsOwnTime) {
  Aim("visit", false);
  parm->ld_datetime = rt::DateTime(Date(2017, 1, 9), rt::Time(11, 0, 0));  // not the cell's time
  std::string day_after_click;
  bool open_after_click = false;
  std::string shown, edit;
  std::vector<std::pair<int, int>> hands;
  Script()
      .Do("look",
          [&](rt::ui::Window&) {
            shown = DropDown().of_getmonthcal().str();
            edit = DropDown().uo_clock.em_time.Text.str();
            hands = Hands(DropDown().uo_clock);
          })
      .Then(ClickDay(kName, Date(2017, 1, 20)))
      .Do("look again",
          [&](rt::ui::Window&) {
            open_after_click = StillOpen();
            day_after_click = Cell("visit");
          })
      .Press(rt::ui::Key::kEnter);
  Run();
  EXPECT_EQ(shown, "2017/01/09");
  EXPECT_EQ(edit, "08:30:00");
  EXPECT_EQ(hands, HandsAt(rt::Time(8, 30, 0)));
  EXPECT_TRUE(open_after_click);
  EXPECT_EQ(day_after_click, "2017-01-15 08:30:00");
  EXPECT_EQ(Cell("visit"), "2017-01-20 08:30:00");
  EXPECT_FALSE(drop_down.IsValid());
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(DropDownWithClockTest, AnEmptyOrMidnightCellStartsAtTheCurrentTimeAndKeepsIt) {
  struct Case {
    const char* what;
    int row;
    bool empty_grid;
  };
  for (const Case& c : std::vector<Case>{{"midnight", 2, false}, {"null", 3, false}, {"no current row", 1, true}}) {
    SCOPED_TRACE(c.what);
    Aim("visit", false);
    std::string edit;
    std::vector<std::pair<int, int>> hands;
    user()
        .When("w_t_cells")
        .Do("aim at the row",
            [&](rt::ui::Window&) {
              window->dw_cells.InsertRow(Long(0));
              if (c.empty_grid) window->dw_cells.Reset();
              window->dw_cells.SetRow(Long(c.row));
            })
        .Then(Open(kName))
        .Do("look",
            [&](rt::ui::Window&) {
              edit = DropDown().uo_clock.em_time.Text.str();
              hands = Hands(DropDown().uo_clock);
              rt::Clock::Advance(int64_t{75} * 1000000);
            })
        .Then(ClickDay(kName, Date(2017, 1, 20)))
        .Click(std::string(kName) + ".uo_ok");
    Run();
    EXPECT_EQ(edit, "14:05:09");
    EXPECT_EQ(hands, HandsAt(rt::Time(14, 5, 9)));
    if (!c.empty_grid) {
      EXPECT_EQ(Cell("visit", c.row), "2017-01-20 14:05:09");
    }
    EXPECT_FALSE(drop_down.IsValid());
    runtime().Destroy(window);
    rt::Clock::Set(rt::DateTime(Date(2026, 12, 31), rt::Time(14, 5, 9)));
  }
}

TEST_F(DropDownWithClockTest, ADateCellGetsTheDayWhateverTheTimeEditHolds) {
  Aim("sold", true);
  std::string edit;
  bool edit_enabled = true;
  std::vector<std::pair<int, int>> hands;
  Script()
      .Do("look",
          [&](rt::ui::Window&) {
            edit = DropDown().uo_clock.em_time.Text.str();
            edit_enabled = DropDown().uo_clock.em_time.Enabled.value();
            hands = Hands(DropDown().uo_clock);
            DropDown().uo_clock.em_time.Text = "09:09:09";
          })
      .Then(ClickDay(kName, Date(2017, 1, 20)))
      .Press(rt::ui::Key::kEnter);
  Run();
  EXPECT_EQ(edit, "14:05:09");
  EXPECT_FALSE(edit_enabled);
  EXPECT_EQ(hands, HandsAt(rt::Time(14, 5, 9)));
  EXPECT_EQ(DateCell(), "2017-01-20");
}

TEST_F(DropDownWithClockTest, ADisabledClockWritesMidnight) {
  struct Case {
    const char* column;
    bool disable_at_ok;
    bool clock_enabled;  // once the drop-down opened
    const char* written;
  };
  for (const Case& c : std::vector<Case>{{"visit", false, true, "2017-01-20 08:30:00"},
                                         {"visit", true, true, "2017-01-20 00:00:00"},
                                         {"noted", false, false, "2017-01-20 00:00:00"}}) {
    SCOPED_TRACE(std::string(c.column) + (c.disable_at_ok ? " disabled at OK" : ""));
    Aim(c.column, false);
    bool enabled = false;
    Script()
        .Do("look",
            [&](rt::ui::Window&) {
              enabled = DropDown().uo_clock.Enabled.value() && DropDown().uo_clock.em_time.Enabled.value();
              if (c.disable_at_ok) DropDown().uo_clock.Enabled = false;
            })
        .Then(ClickDay(kName, Date(2017, 1, 20)))
        .Press(rt::ui::Key::kEnter);
    Run();
    EXPECT_EQ(enabled, c.clock_enabled);
    EXPECT_EQ(Cell(c.column), c.written);
    runtime().Destroy(window);
  }
}

TEST_F(DropDownWithClockTest, TheTimeTypedIntoTheEditIsWritten) {
  Aim("visit", false);
  Script()
      .Type(std::string(kName) + ".uo_clock.em_time", "17:28:39")
      .Then(ClickDay(kName, Date(2017, 1, 22)))
      .Press(rt::ui::Key::kEnter);
  Run();
  EXPECT_EQ(Cell("visit"), "2017-01-22 17:28:39");
}

TEST_F(DropDownWithClockTest, CancellingClosesWithoutWriting) {
  struct Case {
    const char* how;
    std::function<void(rt::ui::WindowScript&)> step;
  };
  const std::string path = kName;
  for (const Case& c : std::vector<Case>{
           {"放弃", [&](rt::ui::WindowScript& s) { s.Click(path + ".uo_cancel"); }},
           {"Escape", [&](rt::ui::WindowScript& s) { s.Press(rt::ui::Key::kEscape); }},
           {"cb_close shown",
            [&](rt::ui::WindowScript& s) {
              s.Do("show cb_close", [&](rt::ui::Window&) { DropDown().cb_close.Visible = true; })
                  .Click(path + ".cb_close");
            }},
       }) {
    SCOPED_TRACE(c.how);
    Aim("visit", false);
    rt::ui::WindowScript& s = Script().Then(ClickDay(kName, Date(2017, 1, 20)));
    c.step(s);
    Run();
    EXPECT_EQ(Cell("visit"), "2017-01-15 08:30:00");
    EXPECT_FALSE(drop_down.IsValid());
    runtime().Destroy(window);
  }
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(DropDownWithClockTest, ClosingStopsTheParentWindowsTimer) {
  Aim("visit", false);
  bool running_before = false;
  Script()
      .Do("start the window's timer",
          [&](rt::ui::Window& w) {
            w.Timer(rt::Double(5.0));
            running_before = rt::ui::Timers::Get().Running(w);
          })
      .Press(rt::ui::Key::kEscape);
  Run();
  EXPECT_TRUE(running_before);
  EXPECT_FALSE(rt::ui::Timers::Get().Running(*window));
}

TEST_F(DropDownWithClockTest, UeTimerMovesTheHandsAndLeavesTheTimeEdit) {
  Aim("visit", false);
  Script().Do("tick", [&](rt::ui::Window&) { DropDown().TriggerEvent("ue_timer", {Any(rt::Time(10, 10, 30))}); });
  Run();
  EXPECT_EQ(Hands(DropDown().uo_clock), HandsAt(rt::Time(10, 10, 30)));
  EXPECT_EQ(DropDown().uo_clock.em_time.Text.str(), "08:30:00");
}

TEST_F(DropDownWithClockTest, WithNoSelectedDayOkWritesNothingAndStaysOpen) {
  Aim("visit", false);
  Script()
      .Do("lose the calendar window",
          [&](rt::ui::Window&) {
            nvo_comctl_monthcal cal;
            DropDown().uo_month.of_getmonthcal(cal);
            cal.of_destroy();
          })
      .Press(rt::ui::Key::kEnter);
  Run();
  EXPECT_EQ(DropDown().of_getmonthcal().str(), "[NONE]");
  EXPECT_EQ(Cell("visit"), "2017-01-15 08:30:00");
  EXPECT_TRUE(StillOpen());
}

TEST_F(DropDownWithClockTest, WithoutAParameterObjectEveryUseRaisesTheNullObjectError) {
  bool open_after = false;
  user()
      .When("w_t_cells")
      .Then(Open(kName, Any(rt::Ref<rt::PowerObject>())))
      .Press(rt::ui::Key::kEnter)
      .Press(rt::ui::Key::kEscape)
      .Do("look", [&](rt::ui::Window&) { open_after = StillOpen(); });
  Run();
  std::vector<std::string> scripts;
  for (const rt::ErrorInfo& e : runtime().Errors()) {
    EXPECT_EQ(e.code, rt::ErrorCode::kNullObjectReference);
    scripts.push_back(e.object + "." + e.script);
  }
  EXPECT_EQ(scripts, (std::vector<std::string>{kName + std::string(".constructor"), "uo_month.constructor",
                                               "uo_month.ue_postopen", "uo_ok.clicked", "uo_cancel.clicked"}));
  EXPECT_TRUE(open_after);
  EXPECT_EQ(DropDown().uo_month.Width.value(), 823);  // laid out before the error
}

}  // namespace
