#include "uo_comctl_month_fordw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "drop_down_fixture.h"
#include "uo_comctl_month_fordw2.h"
#include "win32/window_messages.h"

namespace {

using drop_down_testing::DropDownTest;
using rt::Any;
using rt::Date;
using rt::Integer;
using rt::Long;
using rt::String;

class w_t_other : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_other)
};
RT_DEFINE_CLASS(w_t_other, "window") {}

std::vector<std::string>& Presses() {
  static std::vector<std::string> presses;
  return presses;
}

// Records each press the drop-down's own window reports, after the class's
// own handling.
RT_DESCENDANT("u_t_pressed_fordw", "uo_comctl_month_fordw", [](rt::ScriptClassBuilder& c) {
  c.ExtendEvent("ue_lbuttondown", [](rt::PowerObject&, std::vector<rt::Any>& args) {
    Presses().push_back(rt::ToString(args[0]).str() + " " + rt::ToString(args[1]).str() + " " +
                        rt::ToString(args[2]).str());
    return rt::Any(Long(0));
  });
})

// Every test runs for both names of the class.
class DropDownCalendarTest : public DropDownTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string Name() const { return GetParam(); }
  uo_comctl_month_fordw& DropDown() { return dynamic_cast<uo_comctl_month_fordw&>(*drop_down); }
  // What the user's steps make of row 1 once the drop-down opened.
  rt::ui::WindowScript& Script() { return user().When("w_t_cells").Then(Open(Name())); }
  // "code object.script" of each runtime error so far.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const rt::ErrorInfo& e : runtime().Errors())
      out.push_back(std::to_string(static_cast<int>(e.code)) + " " + e.object + "." + e.script);
    return out;
  }
};

INSTANTIATE_TEST_SUITE_P(BothNames, DropDownCalendarTest,
                         ::testing::Values("uo_comctl_month_fordw", "uo_comctl_month_fordw2"));

TEST_P(DropDownCalendarTest, IsACalendarCoveringTheDropDownWithTheOkButtonBesideIt) {
  Aim("sold", true);
  Script();
  Run();
  uo_comctl_month_fordw& d = DropDown();
  EXPECT_EQ(d.ClassName().str(), Name());
  EXPECT_EQ(runtime().FindClass(Name())->ancestor_name(), "userobject");
  std::vector<std::string> controls;
  for (const auto& c : d.ControlArray()) controls.push_back(c->ClassName().str() + " " + rt::ToString(c->GetProperty("x")).str());
  EXPECT_EQ(controls, (std::vector<std::string>{"uo_ok 1253", "uo_month 0"}));
  struct Case {
    rt::PowerObject* object;
    const char* property;
    Any value;
  };
  for (const Case& c : std::vector<Case>{{&d, "width", Integer(1230)},
                                         {&d, "height", Integer(580)},
                                         {&d, "backcolor", Long(67108864)},
                                         {&d, "ii_open", Integer(0)},
                                         {&d, "x", Integer(100)},
                                         {&d, "y", Integer(200)},
                                         {&d.uo_ok, "text", String("OK")},
                                         {&d.uo_ok, "default", rt::Boolean(true)},
                                         {&d.uo_ok, "y", Integer(472)},
                                         {&d.uo_ok, "width", Integer(114)},
                                         {&d.uo_ok, "height", Integer(96)},
                                         {&d.uo_ok, "taborder", Integer(30)},
                                         {&d.uo_ok, "facename", String("Arial")},
                                         {&d.uo_ok, "textsize", Integer(-8)},
                                         {&d.uo_month, "width", Integer(1230)},
                                         {&d.uo_month, "height", Integer(580)},
                                         {&d.uo_month, "taborder", Integer(40)},
                                         {&d.uo_month, "border", rt::Boolean(true)},
                                         {&d.uo_month, "style", rt::ULong(0x46000000u)}}) {
    EXPECT_EQ(rt::ToString(c.object->GetProperty(c.property)), rt::ToString(c.value)) << c.property;
  }
  EXPECT_EQ(d.BorderStyle, rt::ui::BorderStyle::kRaised);
  EXPECT_EQ(d.lnvo_month, parm);
}

TEST_P(DropDownCalendarTest, OpensOnTheValueThatBlIsDateChooses) {
  struct Case {
    const char* what;
    Any bl_isdate;
    Date ld_date;
    rt::DateTime ld_datetime;
    const char* opened_on;
  };
  const Date jan15(2017, 1, 15), mar5(2017, 3, 5);
  const rt::DateTime jan15_0830(jan15, rt::Time(8, 30, 0)), mar5_1020(mar5, rt::Time(10, 20, 30));
  for (const Case& c : std::vector<Case>{
           {"a date column", rt::Boolean(true), jan15, mar5_1020, "2017/01/15"},
           {"a date-and-time column", rt::Boolean(false), mar5, jan15_0830, "2017/01/15"},
           {"a null bl_isdate", rt::Boolean::Null(), mar5, jan15_0830, "2017/01/15"},
           {"fields never set", Any(), Date(), rt::DateTime(), "1900/01/01"},
       }) {
    SCOPED_TRACE(c.what);
    parm = runtime().Create<nvo_month_dw>();
    if (!c.bl_isdate.IsUnset()) {
      parm->bl_isdate = c.bl_isdate.as<rt::Boolean>();
      parm->ld_date = c.ld_date;
      parm->ld_datetime = c.ld_datetime;
    }
    std::string shown;
    user().When("w_t_cells").Then(Open(Name())).Do("look", [&](rt::ui::Window&) { shown = DropDown().of_getmonthcal().str(); });
    Run();
    EXPECT_EQ(shown, c.opened_on);
    runtime().Destroy(window);
  }
}

TEST_P(DropDownCalendarTest, AClickOnADayWritesItIntoTheCurrentRowAndCloses) {
  struct Case {
    const char* column;
    bool is_date;
    const char* written;
  };
  for (const Case& c : std::vector<Case>{{"sold", true, "2017-01-20"},
                                         {"visit", false, "2017-01-20 14:05:09"}}) {
    SCOPED_TRACE(c.column);
    Aim(c.column, c.is_date);
    Script().Then(ClickDay(Name(), Date(2017, 1, 20)));
    Run();
    EXPECT_EQ(c.is_date ? DateCell() : Cell(c.column), c.written);
    EXPECT_EQ(Cell("noted"), "2017-01-15 08:30:00");
    EXPECT_FALSE(drop_down.IsValid());
    EXPECT_EQ(window->Controls()->size(), 1u);
    runtime().Destroy(window);
  }
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_P(DropDownCalendarTest, TheMonthNavigationWritesNothingAndADayOfTheNewMonthThenDoes) {
  Aim("sold", true);
  bool open_after_scroll = false;
  std::string shown;
  Script()
      .Then(NextMonth(Name()))
      .Do("look",
          [&](rt::ui::Window&) {
            open_after_scroll = StillOpen();
            shown = DateCell();
          })
      .Then(ClickDay(Name(), Date(2017, 2, 20)));
  Run();
  EXPECT_TRUE(open_after_scroll);
  EXPECT_EQ(shown, "2017-01-15");
  EXPECT_EQ(DateCell(), "2017-02-20");
  EXPECT_FALSE(drop_down.IsValid());
}

TEST_P(DropDownCalendarTest, OnlyAClickBelowTheTopHundredSeventyUnitsConfirms) {
  struct Case {
    Any ypos;
    bool confirms;
  };
  for (const Case& c : std::vector<Case>{{Integer(0), false},
                                         {Integer(170), false},
                                         {Integer(171), true},
                                         {Integer(560), true},
                                         {Integer::Null(), false}}) {
    SCOPED_TRACE(rt::ToString(c.ypos).str());
    Aim("sold", true);
    Script().Do("click the calendar", [&](rt::ui::Window&) {
      DropDown().of_setmonthcal(String("2017/01/22"));
      DropDown().uo_month.TriggerEvent("clicked", {rt::ULong(1u), Integer(40), c.ypos});
    });
    Run();
    EXPECT_EQ(DateCell(), c.confirms ? "2017-01-22" : "2017-01-15");
    EXPECT_EQ(drop_down.IsValid(), !c.confirms);
    runtime().Destroy(window);
  }
}

TEST_P(DropDownCalendarTest, EnterPressesOk) {
  Aim("visit", false);
  Script().Do("pick", [&](rt::ui::Window&) { DropDown().of_setmonthcal(String("2017/01/25")); }).Press(rt::ui::Key::kEnter);
  Run();
  EXPECT_EQ(Cell("visit"), "2017-01-25 14:05:09");
  EXPECT_FALSE(drop_down.IsValid());
}

TEST_P(DropDownCalendarTest, GetMonthCalFormatsTheSelectedDayAsTheCalendarsStyleAsks) {
  struct Case {
    uint32_t style;
    const char* text;
  };
  Aim("sold", true);
  std::vector<std::string> answers;
  // A multiple-selection calendar refuses to answer a single day.
  const std::vector<Case> cases = {{0x46000000u, "2017/03/05"}, {0x46000001u, "2017/03/05"},
                                   {0x46000002u, "[NONE]"}, {0x46000004u, "2017/03/05"},
                                   {0x46000009u, "00:00:00"},   {0x46000020u, "2017/03/05"},
                                   {0x46000010u, ""},           {0u, ""}};
  Script().Do("ask", [&](rt::ui::Window&) {
    uo_comctl_month_fordw& d = DropDown();
    d.of_setmonthcal(String("2017/03/05"));
    for (const Case& c : cases) {
      d.uo_month.Style = rt::ULong(c.style);
      answers.push_back(rt::ToString(d.Call("of_getmonthcal", {})).str());
    }
  });
  Run();
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.text);
  EXPECT_EQ(answers, expected);
}

TEST_P(DropDownCalendarTest, SetMonthCalReadsTheDateBeforeTheFirstBlank) {
  struct Case {
    String text;
    const char* answer;
    const char* selected;
  };
  Aim("sold", true);
  std::vector<std::string> got;
  const std::vector<Case> cases = {
      {String("2017/03/05 10:20:30"), "true", "2017-03-05 00:00:00"},
      {String("2017/03/06"), "true", "2017-03-06 00:00:00"},
      {String("  2017/03/07  "), "true", "2017-03-07 00:00:00"},
      {String("2017-03-08 10:20:30 extra words"), "true", "2017-03-08 00:00:00"},
      {String("10:20:30"), "true", "1900-01-01 00:00:00"},
      {String::Null(), "false", "1900-01-01 00:00:00"},
  };
  Script().Do("set", [&](rt::ui::Window&) {
    uo_comctl_month_fordw& d = DropDown();
    for (const Case& c : cases) {
      const Any answer = d.Call("of_setmonthcal", {Any(c.text)});
      got.push_back(rt::ToString(answer).str() + " " + Selected(d.uo_month));
    }
  });
  Run();
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(std::string(c.answer) + " " + c.selected);
  EXPECT_EQ(got, expected);
}

TEST_P(DropDownCalendarTest, GetTokenCutsTheTextBeforeTheSeparator) {
  Aim("sold", true);
  std::vector<Any> args = {Any(String("2017/03/05 10:20:30")), Any(String(" "))};
  Any token;
  Script().Do("cut", [&](rt::ui::Window&) { token = DropDown().Call("of_get_token", args); });
  Run();
  EXPECT_EQ(rt::ToString(token).str(), "2017/03/05");
  EXPECT_EQ(rt::ToString(args[0]).str(), "10:20:30");
}

TEST_P(DropDownCalendarTest, AGridWithoutACurrentRowGetsNothingAndTheDropDownStillCloses) {
  Aim("sold", true);
  Script()
      .Do("empty the grid", [&](rt::ui::Window&) { window->dw_cells.Reset(); })
      .Then(ClickDay(Name(), Date(2017, 1, 20)));
  Run();
  EXPECT_EQ(window->dw_cells.RowCount().value(), 0);
  EXPECT_FALSE(drop_down.IsValid());
}

TEST_P(DropDownCalendarTest, WithoutAParameterObjectOpeningAndConfirmingRaiseTheNullObjectError) {
  std::vector<std::string> at_opening;
  bool open_after_ok = false;
  user()
      .When("w_t_cells")
      .Then(Open(Name(), Any(rt::Ref<rt::PowerObject>())))
      .Do("look", [&](rt::ui::Window&) { at_opening = Errors(); })
      .Then(ClickDay(Name(), Date(2026, 12, 20)))
      .Do("look again", [&](rt::ui::Window&) { open_after_ok = StillOpen(); });
  Run();
  const std::string null_object = std::to_string(static_cast<int>(rt::ErrorCode::kNullObjectReference));
  EXPECT_EQ(at_opening, std::vector<std::string>{null_object + " uo_month.constructor"});
  EXPECT_EQ(Errors(), (std::vector<std::string>{at_opening[0], null_object + " uo_ok.clicked"}));
  EXPECT_TRUE(open_after_ok);
  EXPECT_EQ(DateCell(), "2017-01-15");
}

TEST_P(DropDownCalendarTest, WithNoSelectedDayOkWritesNothingAndStaysOpen) {
  Aim("sold", true);
  std::string answer;
  Script()
      .Do("lose the calendar window",
          [&](rt::ui::Window&) {
            nvo_comctl_monthcal cal;
            DropDown().uo_month.of_getmonthcal(cal);
            cal.of_destroy();
            answer = DropDown().of_getmonthcal().str();
          })
      .Press(rt::ui::Key::kEnter);
  Run();
  EXPECT_EQ(answer, "[NONE]");
  EXPECT_EQ(DateCell(), "2017-01-15");
  EXPECT_TRUE(StillOpen());
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_P(DropDownCalendarTest, AnotherParentWindowCannotCloseItAfterTheCellIsWritten) {
  Aim("sold", true);
  Script()
      .Do("aim at another window", [&](rt::ui::Window&) { 
        rt::Ref<rt::ui::Window> other;
        ASSERT_EQ(rt::ui::Open(other, "w_t_other").value(), 1);
        parm->iw_parent = other;
      })
      .Then(ClickDay(Name(), Date(2017, 1, 21)));
  Run();
  EXPECT_EQ(DateCell(), "2017-01-21");
  EXPECT_TRUE(StillOpen());
}

TEST_F(DropDownTest, APressOnTheDropDownsOwnWindowRaisesUeLButtonDown) {
  Presses().clear();
  Aim("sold", true);
  Long answer = Long(-1);
  user().When("w_t_cells").Then(Open("u_t_pressed_fordw")).Do("press", [&](rt::ui::Window&) {
    const Long self = rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(*drop_down));
    // At pixel (7, 4): 32 units across, 16 down.
    answer = rt::win32::SendFunction(self, rt::ULong(rt::win32::kWmLButtonDown), rt::ULong(1u), Any(Long(4 << 16 | 7)));
  });
  Run();
  EXPECT_EQ(Presses(), std::vector<std::string>{"1 32 16"});
  EXPECT_EQ(answer, Long(0));
}

TEST_P(DropDownCalendarTest, APressOnItsOwnSurfaceStartsTheSystemsMove) {
  Aim("sold", true);
  Long answer = Long(-1);
  Script().Do("press", [&](rt::ui::Window&) {
    const Long self = rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(DropDown()));
    answer = rt::win32::SendFunction(self, rt::ULong(rt::win32::kWmLButtonDown), rt::ULong(1u), Any(Long(0)));
  });
  Run();
  EXPECT_EQ(answer, Long(0));
  EXPECT_STREQ(DropDown().MappedEvent(rt::win32::kWmLButtonDown), "ue_lbuttondown");
  EXPECT_EQ(DropDown().MappedEvent(rt::win32::kWmLButtonUp), nullptr);
  const rt::EventResult timer = DropDown().TriggerEvent("ue_timer", {Any(rt::Time(10, 0, 0))});
  EXPECT_TRUE(timer.ran);
}

}  // namespace
