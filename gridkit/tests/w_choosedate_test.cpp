/*
 * Opens the date dialog under a scripted user and checks its controls, the calendar it draws,
 * stepping by month and year, the date it answers and where it is placed. A test first queues its
 * steps with user().When and only then calls Open, because the steps run while the dialog is open.
 * Open hands over the start date as text and reads the answer from the shared message object.
 * Shown packs the calendar's state into one string, so a table of cases can compare heading, rows,
 * weekday, current row, day and marks at once.
 */
#include "w_choosedate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/runtime.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/scripted_user.h"

namespace {

using rt::Any;
using rt::Integer;
using rt::String;

class ChooseDate : public rt::testing::ScriptedUserTest {
 protected:
  // Open names the dialog's class as text, so the library has to be loaded before a test body
  // runs.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"})); }

  // Static, like the other helpers, so that the script lambdas, which mostly capture nothing, can
  // call it without the fixture object.
  static w_choosedate& Chooser(rt::ui::Window& w) { return dynamic_cast<w_choosedate&>(w); }
  // Opens the dialog on `start` (a null start when nullptr) and answers its
  // string result.
  static std::string Open(const char* start) {
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, start ? String(start) : String::Null(), "w_choosedate");
    // Null is turned into a visible word, so a test that expects "" also proves that the answer
    // was empty text and not null. The text is returned by value, so a later dialog that reuses
    // the message object cannot change it.
    const String& answer = rt::message().StringParm;
    return answer.IsNull() ? "<null>" : answer.str();
  }
  // The rows of dw_date that are selected.
  static std::vector<int> Marked(w_choosedate& d) {
    std::vector<int> rows;
    // GetSelectedRow looks for the next selected row after the one given and answers 0 when there
    // is none. Starting at 0 therefore collects the marks in ascending order, and an unmarked
    // calendar gives an empty list.
    for (int32_t r = d.dw_date.GetSelectedRow(0).value(); r > 0; r = d.dw_date.GetSelectedRow(r).value()) {
      rows.push_back(r);
    }
    return rows;
  }
  // What the calendar shows: "heading|rows|week|current|day|marked rows".
  static std::string Shown(w_choosedate& d) {
    // For 5 March 2017 the result ends in "|34|4|8|5|8": 34 rows, the first of the month in
    // weekday column 4, current row 8, day 5, and row 8 marked. Several marks would be joined by
    // commas, so a mark left behind by an earlier day shows up.
    std::string marked;
    for (int r : Marked(d)) marked += (marked.empty() ? "" : ",") + std::to_string(r);
    return d.st_title.Text.str() + "|" + std::to_string(d.dw_date.RowCount().value()) + "|" +
           std::to_string(d.week.value()) + "|" + std::to_string(d.dw_date.GetRow().value()) + "|" +
           std::to_string(d.day.value()) + "|" + marked;
  }
};

TEST_F(ChooseDate, WindowAndControls) {
  // The lambda runs only when Open is called at the end of the test; here it is just queued.
  user().When("w_choosedate").Do("look", [](rt::ui::Window& w) {
    w_choosedate& d = Chooser(w);
    EXPECT_EQ(w.Title.str(), "设置日期");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_EQ(w.Icon.str(), "Information!");
    EXPECT_EQ(w.BackColor.value(), 67108864);
    EXPECT_EQ(w.Width.value(), 1143);
    EXPECT_EQ(w.Height.value(), 884);
    EXPECT_TRUE(w.TitleBar.value());
    EXPECT_TRUE(w.ControlMenu.value());
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    EXPECT_EQ(names,
              (std::vector<std::string>{"uob_nyear", "uob_nmonth", "uob_pmonth", "uob_pyear", "dw_date", "st_title"}));
    struct Button {
      rt::u_button* button;
      const char* text;
      int tab;
    };
    // The tab stops run against the order of this list: after the grid at 10 come year back, month
    // back, month on and year on.
    for (const Button& b : std::vector<Button>{{&d.uob_nyear, "下一年", 50},
                                               {&d.uob_nmonth, "下一月", 40},
                                               {&d.uob_pmonth, "上一月", 30},
                                               {&d.uob_pyear, "上一年", 20}}) {
      EXPECT_EQ(b.button->Text.str(), b.text);
      EXPECT_EQ(b.button->TabOrder.value(), b.tab) << b.text;
      EXPECT_TRUE(b.button->IsA("u_button")) << b.text;
    }
    // Only the relative order is fixed, from year back on the left to year on at the right with
    // the title in the middle, so the controls may shift without failing the test.
    EXPECT_LT(d.uob_pmonth.X.value(), d.st_title.X.value());
    EXPECT_LT(d.st_title.X.value(), d.uob_nmonth.X.value());
    EXPECT_LT(d.uob_nmonth.X.value(), d.uob_nyear.X.value());
    EXPECT_LT(d.uob_pyear.X.value(), d.uob_pmonth.X.value());
    EXPECT_GT(d.dw_date.Y.value(), d.st_title.Y.value() + d.st_title.Height.value());
    EXPECT_EQ(d.dw_date.GetDataObject().str(), "d_date");
    EXPECT_EQ(d.dw_date.TabOrder.value(), 10);
    EXPECT_TRUE(d.dw_date.LiveScroll.value());
    EXPECT_EQ(d.st_title.Weight.value(), 700);
    EXPECT_EQ(d.st_title.TextSize.value(), -9);
    EXPECT_EQ(d.st_title.FaceName.str(), "宋体");
    EXPECT_EQ(d.st_title.TextColor.value(), 33554432);
    EXPECT_EQ(d.st_title.BackColor.value(), 67108864);
    EXPECT_EQ(rt::testing::Strings(d.mon),
              (std::vector<std::string>{" 一月", " 二月", " 三月", " 四月", " 五月", " 六月", " 七月", " 八月", " 九月",
                                        " 十月", " 十一月", " 十二月"}));
    EXPECT_TRUE(w.IsOpen());
  });
  EXPECT_EQ(Open("2017-03-05"), "");  // the close box: no result
  ASSERT_EQ(user().windows().size(), 1u);
  EXPECT_EQ(user().windows()[0].title, "设置日期");
}

TEST_F(ChooseDate, TheMonthGridObject) {
  user().When("w_choosedate").Do("look", [](rt::ui::Window& w) {
    rt::dw::DataWindow& g = Chooser(w).dw_date;
    // Seven rows share one detail line, so a row's weekday follows from its number: row 8 starts
    // the second line, under Sunday.
    EXPECT_EQ(g.Describe("datawindow.rows_per_detail").str(), "7");
    // The grid has a single data column, day, shown through seven column objects. That is why each
    // of them reports id 1 below.
    EXPECT_EQ(g.Describe("datawindow.column.count\nday.coltype").str(), "1\nchar(2)");
    const char* const heads[] = {"日", "一", "二", "三", "四", "五", "六"};
    const int xs[] = {41, 169, 297, 425, 553, 681, 809};
    for (int k = 1; k <= 7; ++k) {
      const std::string t = "day_t_" + std::to_string(k);
      const std::string c = "day_" + std::to_string(k);
      SCOPED_TRACE(c);
      // Describe answers a list of properties with one line for each, in the order asked, so a
      // single comparison covers them all.
      EXPECT_EQ(
          g.Describe(String(t + ".text\n" + t + ".x\n" + t + ".font.face\n" + t + ".font.height\n" + t +
                            ".font.weight\n" + t + ".font.charset\n" + t + ".color\n" + t + ".band"))
              .str(),
          std::string(heads[k - 1]) + "\n" + std::to_string(xs[k - 1]) + "\n宋体\n-9\n400\n134\n33554432\nheader");
      // Sunday and Saturday differ from the other days in colour alone. The protect property holds
      // a default of 0 and, after a tab, an expression that gives 1 for an empty day, so the blank
      // cells before the first are protected.
      EXPECT_EQ(g.Describe(String(c + ".id\n" + c + ".x\n" + c + ".width\n" + c + ".height\n" + c + ".alignment\n" + c +
                                  ".border\n" + c + ".format\n" + c + ".tabsequence\n" + c + ".color\n" + c +
                                  ".protect\n" + c + ".band"))
                    .str(),
                "1\n" + std::to_string(xs[k - 1]) + "\n87\n60\n2\n0\n[general]\n0\n" +
                    (k == 1 || k == 7 ? "255" : "0") + "\n\"0\tif( len(day) = 0 ,1,0)\"\ndetail");
    }
    EXPECT_EQ(g.Describe("l_1.type\nl_1.band").str(), "line\nheader");
  });
  Open("2017-03-05");
}

TEST_F(ChooseDate, OpeningShowsTheStartMonthWithItsDayMarked) {
  // The clock is pinned to a leap day, which makes the cases without a start date predictable:
  // February 2024 begins on a Thursday, so four blanks and 29 days make 33 rows.
  rt::Clock::Set(rt::DateTime(rt::Date(2024, 2, 29)));
  struct Case {
    const char* start;
    const char* shown;
  };
  // The numbers follow from the weekday of the first, with Sunday as 1. That weekday less one is
  // the count of blank rows, and a day's row is the blanks plus the day. For 15 January 2000 the
  // weekday is 7, so there are 6 blanks, 6 + 31 = 37 rows, and the 15th is in row 21.
  const std::vector<Case> cases = {
      // March 2017 begins on a Wednesday: three empty cells.
      {"2017-03-05", "二零一七年 三月|34|4|8|5|8"},
      {"2017/3/31", "二零一七年 三月|34|4|34|31|34"},
      // January 2017 begins on a Sunday; July 2017 on a Saturday, six lines.
      {"2017-01-01", "二零一七年 一月|31|1|1|1|1"},
      {"2017-07-31", "二零一七年 七月|37|7|37|31|37"},
      {"2000-01-15", "二零零零年 一月|37|7|21|15|21"},
      {"2000-02-29", "二零零零年 二月|31|3|31|29|31"},
      // No start: today; no date: 1 January 1900, a Monday.
      {"", "二零二四年 二月|33|5|33|29|33"},
      {nullptr, "二零二四年 二月|33|5|33|29|33"},
      {"tomorrow", "一九零零年 一月|32|2|2|1|2"},
      {"2017-02-30", "一九零零年 一月|32|2|2|1|2"},
  };
  for (const Case& c : cases) {
    std::string shown;
    bool visible = false;
    // The state is copied out while the dialog is open and compared after it closes, where the
    // failure text can name the start date.
    user().When("w_choosedate").Do("look", [&](rt::ui::Window& w) {
      shown = Shown(Chooser(w));
      visible = w.Visible.value();
    });
    EXPECT_EQ(Open(c.start), "") << (c.start ? c.start : "null");
    EXPECT_EQ(shown, c.shown) << (c.start ? c.start : "null");
    EXPECT_TRUE(visible) << (c.start ? c.start : "null");
  }
}

TEST_F(ChooseDate, CellsStandUnderTheirWeekdays) {
  user().When("w_choosedate").Do("look", [](rt::ui::Window& w) {
    w_choosedate& d = Chooser(w);
    rt::dw::DataWindow& g = d.dw_date;
    // Three empty rows, then the days 1 to 31 without leading zeros.
    EXPECT_EQ(g.GetItemString(1, String("day")).str(), "");
    EXPECT_EQ(g.GetItemString(3, String("day")).str(), "");
    EXPECT_EQ(g.GetItemString(4, String("day")).str(), "1");
    EXPECT_EQ(g.GetItemString(34, String("day")).str(), "31");
    struct Cell {
      int x, y;  // inside the cell
      int row;
      const char* object;
    };
    // A detail line is 68 units high, so adding multiples of it moves a point down by whole lines.
    const int line = 68;
    const int top = 84 + 10;
    // Lines counted from 0 and columns from 1 give the row as line * 7 + column. For 27 March that
    // is 4 * 7 + 2 = 30, which is also 3 blanks + 27. The 34 rows fill only five lines, so a point
    // on the sixth meets no row and no object.
    const std::vector<Cell> cells = {
        {430, top, 4, "day_4"},              // 1 March, a Wednesday
        {50, top + line, 8, "day_1"},        // 5 March, a Sunday
        {815, top + line, 14, "day_7"},      // 11 March, a Saturday
        {175, top + 4 * line, 30, "day_2"},  // 27 March, a Monday
        {430, top + 5 * line, 0, ""},        // below the last line
    };
    for (const Cell& c : cells) {
      // The start value is one that no case expects, so a PointAt that leaves the row unset cannot
      // pass for the answer 0.
      int64_t row = -1;
      std::string object;
      g.PointAt(c.x, c.y, &row, &object);
      EXPECT_EQ(row, c.row) << c.object;
      EXPECT_EQ(object, c.object) << c.row;
    }
  });
  Open("2017-03-05");
}

TEST_F(ChooseDate, SteppingByYearAndMonthKeepsOrClampsTheDay) {
  struct Case {
    const char* start;
    std::vector<const char*> buttons;
    const char* shown;
  };
  // A day too large for the new month drops to its last day, and the lowered day is what the next
  // step carries on. From 31 January 2017 two steps forward give 28 February and then 28 March,
  // not the 31st. Stepping past December or January also changes the year.
  const std::vector<Case> cases = {
      {"2017-12-10", {"uob_nmonth"}, "二零一八年 一月|32|2|11|10|11"},
      {"2018-01-10", {"uob_pmonth"}, "二零一七年 十二月|36|6|15|10|15"},
      {"2017-03-31", {"uob_nmonth"}, "二零一七年 四月|36|7|36|30|36"},
      {"2016-01-31", {"uob_nyear"}, "二零一七年 一月|31|1|31|31|31"},
      {"2016-01-31", {"uob_nmonth"}, "二零一六年 二月|30|2|30|29|30"},
      {"2016-02-29", {"uob_nyear"}, "二零一七年 二月|31|4|31|28|31"},
      {"2016-02-29", {"uob_pyear"}, "二零一五年 二月|28|1|28|28|28"},
      {"2017-01-31", {"uob_nmonth", "uob_nmonth"}, "二零一七年 三月|34|4|31|28|31"},
      {"2000-01-01", {"uob_pmonth", "uob_pyear"}, "一九九八年 十二月|33|3|3|1|3"},
  };
  for (const Case& c : cases) {
    std::string shown;
    rt::ui::WindowScript& script = user().When("w_choosedate");
    // The clicks are queued ahead of the look, so the state is read after the last step.
    for (const char* b : c.buttons) script.Click(b);
    script.Do("look", [&](rt::ui::Window& w) { shown = Shown(Chooser(w)); });
    Open(c.start);
    EXPECT_EQ(shown, c.shown) << c.start << " " << c.buttons.size();
  }
}

TEST_F(ChooseDate, ADoubleClickOnADayClosesWithIt) {
  // Row 8 less the 3 blanks of March 2017 is the 5th. The day double-clicked wins over the 20th,
  // with which the dialog was opened.
  user().When("w_choosedate").Then(rt::dw::GridDoubleClick("dw_date", 8, "day_1"));
  EXPECT_EQ(Open("2017-03-20"), "2017-03-05");
  // The answer must use the year stepped to. December 2017 begins on a Friday, so 5 blanks put the
  // 7th in row 12, the fifth column of the second line.
  user().When("w_choosedate").Click("uob_nyear").Then(rt::dw::GridDoubleClick("dw_date", 12, "day_5"));
  EXPECT_EQ(Open("2016-12-31"), "2017-12-07");
}

TEST_F(ChooseDate, ClicksOutsideTheDaysChangeNothing) {
  user()
      .When("w_choosedate")
      .Then(rt::dw::GridClick("dw_date", 9, "day_2"))  // 6 March
      .Then(rt::dw::GridClick("dw_date", 2, "day_2"))  // an empty cell: current, yet nothing else
      .Do("look",
          [](rt::ui::Window& w) {
            w_choosedate& d = Chooser(w);
            // The current row and the chosen day part here: the blank cell takes the row, while
            // the day and its mark stay with 6 March in row 9.
            EXPECT_EQ(d.dw_date.GetRow().value(), 2);
            EXPECT_EQ(d.day.value(), 6);
            EXPECT_EQ(Marked(d), std::vector<int>{9});
          })
      .Then(rt::dw::GridDoubleClick("dw_date", 0))           // the header
      .Then(rt::dw::GridDoubleClick("dw_date", 3, "day_3"))  // an empty cell
      .Then(rt::dw::GridDoubleClick("dw_date", 35))          // below the last day
      .Do("look", [](rt::ui::Window& w) {
        // None of the three double clicks may close the dialog. Row 0 is the header, row 3 the
        // last blank, and row 35 one past the 34 rows.
        EXPECT_TRUE(w.IsOpen());
        EXPECT_EQ(Chooser(w).day.value(), 6);
      });
  EXPECT_EQ(Open("2017-03-05"), "");
}

TEST_F(ChooseDate, WindowFunctionsByName) {
  user().When("w_choosedate").Do("call", [](rt::ui::Window& w) {
    struct Days {
      Integer year, month;
      int days;
    };
    // The years cover the century rule: 2000 is a leap year, while 1900 and 2100 are not. A month
    // outside 1 to 12, or a null in either argument, gives -1 and not a count of days.
    const std::vector<Days> days = {
        {2000, 2, 29},
        {2024, 2, 29},
        {1900, 2, 28},
        {2100, 2, 28},
        {2017, 2, 28},
        {2017, 12, 31},
        {2017, 4, 30},
        {2017, 13, -1},
        {2017, 0, -1},
        {2017, Integer::Null(), -1},
        {Integer::Null(), 3, -1},
    };
    for (const Days& c : days) {
      EXPECT_EQ(w.Call("of_getmonthdays", {c.year, c.month}).as<Integer>().value(), c.days)
          << c.year.value() << "-" << c.month.value();
    }
    struct Year {
      String text;
      const char* chinese;
    };
    // The year is put into Chinese digit by digit, not read as a number; empty and null texts both
    // give empty text.
    const std::vector<Year> years = {
        {"2000", "二零零零"}, {"2017", "二零一七"}, {"1987", "一九八七"}, {"3456", "三四五六"}, {"", ""},
        {String::Null(), ""}};
    for (const Year& c : years) {
      EXPECT_EQ(w.Call("of_yeartochinese", {c.text}).as<String>().str(), c.chinese) << c.chinese;
    }
    // Setting the three properties alone is not relied on to redraw the calendar; of_setday is
    // called after them. October 2019 begins on a Tuesday, so there are 2 blanks, 33 rows, and the
    // 1st is in row 3.
    w.SetProperty("year", Integer(2019));
    w.SetProperty("month", Integer(10));
    w.SetProperty("day", Integer(1));
    w.Call("of_setday");
    EXPECT_EQ(Shown(Chooser(w)), "二零一九年 十月|33|3|3|1|3");
    EXPECT_EQ(w.Call("of_getdate").as<rt::Date>(), rt::Date(2019, 10, 1));
  });
  Open("2017-03-05");
}

TEST_F(ChooseDate, PlacedFromTheTopLeftAndKeptOnTheScreen) {
  struct Case {
    int screen_width, screen_height;  // pixels
    int x, y;
  };
  // 1143 x 884 units are 250 x 221 pixels.
  const std::vector<Case> cases = {{1024, 768, 0, 0}, {250, 221, 0, 0}, {249, 768, -1143, 0}, {1024, 220, 0, -884}};
  for (const Case& c : cases) {
    rt::ui::Display().screen_width = c.screen_width;
    rt::ui::Display().screen_height = c.screen_height;
    // Both start at 1, which no case expects, so a script that never ran would fail the
    // comparison.
    int x = 1, y = 1;
    user().When("w_choosedate").Do("look", [&](rt::ui::Window& w) {
      x = w.X.value();
      y = w.Y.value();
    });
    Open("2017-03-05");
    EXPECT_EQ(x, c.x) << c.screen_width;
    EXPECT_EQ(y, c.y) << c.screen_height;
  }
  // The display settings outlive the test, so without this reset later tests would run on the last
  // case's screen of 1024 x 220.
  rt::ui::ResetDisplay();
}

}  // namespace
