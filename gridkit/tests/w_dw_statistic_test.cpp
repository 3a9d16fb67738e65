/*
 * Opens the statistics dialog on a grid, plays scripted user steps against it and compares what
 * its result fields show. The fixture loads one set of columns and rows, a test queues steps for
 * the window, and Open shows the dialog and runs the event loop. Checks placed inside a step
 * therefore run while Open is still on the stack, and a script has to be queued before Open is
 * called. Figures are compared as field texts, and one test compares the Describe texts that the
 * grid's engine was sent.
 */
#include "w_dw_statistic.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "column_grid_fixture.h"
#include "core/library.h"
#include "ui/input.h"

namespace gridkit_test {
namespace {

using rt::String;

// Header texts that test the colon rule; note has no header object.
inline const char* kFigures = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=decimal(2) name=price dbname="cars.price" )
 column=(type=long name=seats dbname="cars.seats" )
 column=(type=char(10) name=model dbname="cars.model" )
 column=(type=real name=weight dbname="cars.weight" )
 column=(type=ulong name=code dbname="cars.code" )
 column=(type=char(10) name=note dbname="cars.note" )
 column=(type=number name=mileage dbname="cars.mileage" )
 column=(type=date name=made dbname="cars.made" )
 column=(type=int name=qty dbname="cars.qty" ) )
text(band=header text="价格:" x="9" y="8" height="64" width="200" name=price_t )
text(band=header text="座位::" x="220" y="8" height="64" width="200" name=seats_t )
text(band=header text="车型：" x="430" y="8" height="64" width="200" name=model_t )
text(band=header text="重量: " x="640" y="8" height="64" width="200" name=weight_t )
text(band=header text="" x="850" y="8" height="64" width="200" name=code_t )
text(band=header text="里程" x="1060" y="8" height="64" width="200" name=mileage_t )
text(band=header text="日期" x="1270" y="8" height="64" width="200" name=made_t )
text(band=header text="数量" x="1480" y="8" height="64" width="200" name=qty_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=price tabsequence=10 )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=seats tabsequence=20 )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=model tabsequence=30 )
column(band=detail id=4 x="640" y="8" height="64" width="200" name=weight )
column(band=detail id=5 x="850" y="8" height="64" width="200" name=code )
column(band=detail id=6 x="960" y="8" height="64" width="200" name=note )
column(band=detail id=7 x="1060" y="8" height="64" width="200" name=mileage )
column(band=detail id=8 x="1270" y="8" height="64" width="200" name=made )
column(band=detail id=9 x="1480" y="8" height="64" width="200" name=qty )
)src";

// Rows 1 and 3 share price, model, weight, code, mileage and qty, so a distinct count of one of
// these gives 3 instead of 4. Seats repeats in rows 1 and 2, and the dates all differ. The two
// tabs in a row leave the note cell empty.
inline const char* kFigureRows =
    "100.5\t5\t帕萨特\t1.5\t10\t\t1200\t2020-01-05\t1\n"
    "200\t5\t途观\t2.25\t20\t\t300\t2021-03-01\t2\n"
    "100.5\t7\t帕萨特\t1.5\t10\t\t1200\t2019-12-31\t1\n"
    "300.25\t2\t迈腾\t3\t30\t\t50\t2020-06-30\t3\n";

// Position in this list plus one is the entry number used in the tests. The unheaded note column
// takes no entry, so mileage is entry 6 although it is column 7 of the grid. "座位::" loses one
// colon only, while the full-width colon and the colon followed by a blank stay.
const std::vector<std::string> kEntries = {"价格", "座位:", "车型：", "重量: ", "", "里程", "日期", "数量"};

// The cast to a reference throws std::bad_cast if the window is of another class, so a wrong
// window cannot be read by mistake.
w_dw_statistic& Dialog(rt::ui::Window& w) { return dynamic_cast<w_dw_statistic&>(w); }

// sle_1 .. sle_7: minimum, maximum, median, count, average, mode, sum.
std::vector<std::string> Fields(w_dw_statistic& d) {
  // The order fixes the indexes the tests use: [1] maximum, [2] median, [3] count, [4] average,
  // [6] sum.
  return {d.sle_1.Text.str(), d.sle_2.Text.str(), d.sle_3.Text.str(), d.sle_4.Text.str(),
          d.sle_5.Text.str(), d.sle_6.Text.str(), d.sle_7.Text.str()};
}

class StatisticsDialog : public ColumnGridTest {
 protected:
  // The base fixture runs first because it provides the grid that is given its columns and rows
  // here. A failed ASSERT in SetUp keeps the test body from running on a grid without data.
  void SetUp() override {
    ColumnGridTest::SetUp();
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kFigures, kFigureRows));
  }
  // Opens the window on `parm` and lets the user play the script.
  rt::Ref<rt::ui::Window> Open(const rt::Any& parm) {
    // OpenWithParm fills this reference. It is returned even when a step has closed the window, so
    // callers test both IsValid and IsOpen.
    rt::Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::OpenWithParm(w, parm, "w_dw_statistic").value(), 1);
    // The queued steps are played in this call, and by its return the lambdas in them have run.
    // That is why they may capture a test's locals by reference.
    rt::ui::RunEventLoop();
    return w;
  }
  rt::Ref<rt::ui::Window> Open() { return Open(rt::Any(Grid())); }
};

// No script is queued, so the window is examined exactly as opening leaves it: empty result
// fields, all records chosen and the distinct option off.
TEST_F(StatisticsDialog, APopupWithTheSystemsTextsCentredOnTheScreen) {
  rt::Ref<rt::ui::Window> w = Open();
  ASSERT_TRUE(w.IsValid() && w->IsOpen());
  w_dw_statistic& d = Dialog(*w);
  EXPECT_EQ(d.Title.str(), "指标统计");
  EXPECT_EQ(d.WindowType, rt::ui::WindowType::kPopup);
  EXPECT_TRUE(static_cast<bool>(d.TitleBar) && static_cast<bool>(d.ControlMenu) && static_cast<bool>(d.MinBox));
  EXPECT_EQ(d.Width.value(), 1870);
  EXPECT_EQ(d.Height.value(), 952);
  EXPECT_EQ(d.BackColor.value(), 67108864);
  // The expected position is computed from the simulated screen size and the window's own width,
  // converted from pixels to units, so the test does not depend on one screen size.
  EXPECT_EQ(d.X.value(), Centred(rt::ui::Display().screen_width, 1870, rt::ui::ConvertType::kXPixelsToUnits));
  EXPECT_EQ(d.Y.value(), Centred(rt::ui::Display().screen_height, 952, rt::ui::ConvertType::kYPixelsToUnits));
  std::vector<std::string> names;
  for (const auto& c : d.ControlArray()) names.push_back(c->ClassName().str());
  // The comparison covers order as well as presence, so moving a control within the control array
  // fails here even if nothing else changes.
  EXPECT_EQ(names,
            (std::vector<std::string>{"st_9",  "cbx_1",     "rb_2",  "rb_1", "sle_7", "st_8",        "sle_6", "st_7",
                                      "sle_5", "st_6",      "sle_4", "st_5", "sle_3", "st_4",        "st_3",  "sle_2",
                                      "cb_ok", "cb_cancel", "sle_1", "st_2", "st_1",  "ddlb_column", "gb_1"}));
  const std::vector<std::pair<rt::ui::StaticText*, const char*>> labels = {
      {&d.st_1, "统计字段:"}, {&d.st_2, "最小值:"}, {&d.st_3, "最大值:"},   {&d.st_5, "记录数:"},
      {&d.st_4, "中间值:"},   {&d.st_6, "平均数:"}, {&d.st_7, "频率最高:"}, {&d.st_8, "合计:"}};
  for (const auto& [label, text] : labels) {
    EXPECT_EQ(label->Text.str(), text);
    EXPECT_FALSE(static_cast<bool>(label->Enabled)) << text;
  }
  // The fields only display results: the user cannot type into them, and they start empty until
  // the first press of cb_ok.
  for (rt::ui::SingleLineEdit* f : {&d.sle_1, &d.sle_2, &d.sle_3, &d.sle_4, &d.sle_5, &d.sle_6, &d.sle_7}) {
    EXPECT_TRUE(static_cast<bool>(f->DisplayOnly));
    EXPECT_FALSE(static_cast<bool>(f->AutoHScroll));
    EXPECT_EQ(f->TextColor.value(), 255);
    EXPECT_EQ(f->BackColor.value(), 16777215);
    EXPECT_EQ(f->Text.str(), "");
  }
  EXPECT_EQ(d.st_9.Text.str(), "重复记录\r\n统计一次");
  EXPECT_TRUE(static_cast<bool>(d.st_9.Enabled));
  EXPECT_EQ(d.st_9.TextColor.value(), 255);
  EXPECT_EQ(d.gb_1.Text.str(), "范围/选项");
  EXPECT_EQ(d.rb_1.Text.str(), "所有记录");
  EXPECT_EQ(d.rb_2.Text.str(), "当前页");
  EXPECT_TRUE(static_cast<bool>(d.rb_1.Checked));
  EXPECT_FALSE(static_cast<bool>(d.rb_2.Checked));
  // Neither scope button can be clicked by the user, which is why the test of the page scope sets
  // Checked from code.
  EXPECT_FALSE(static_cast<bool>(d.rb_1.Enabled) || static_cast<bool>(d.rb_2.Enabled));
  EXPECT_FALSE(static_cast<bool>(d.cbx_1.Checked));
  EXPECT_EQ(d.cb_ok.Text.str(), "统计(&S)");
  EXPECT_EQ(d.cb_cancel.Text.str(), "取消(&C)");
  EXPECT_TRUE(static_cast<bool>(d.cb_cancel.Cancel));
  EXPECT_TRUE(static_cast<bool>(d.ddlb_column.VScrollBar));
  EXPECT_FALSE(static_cast<bool>(d.ddlb_column.Sorted));
  // The dialog must work on the very grid that was passed, so the address is compared and not the
  // contents.
  EXPECT_EQ(d.idw_active.get(), &grid);
}

// The visible entries and is_columnname run in parallel: entry 5 has an empty text but still
// stands for "code". Dropping an empty entry from one list alone would shift each later column.
TEST_F(StatisticsDialog, ListsHeadedColumnsInGridOrderWithOneColonDropped) {
  rt::Ref<rt::ui::Window> w = Open();
  w_dw_statistic& d = Dialog(*w);
  EXPECT_EQ(d.ddlb_column.items(), std::vector<String>(kEntries.begin(), kEntries.end()));
  EXPECT_EQ(rt::testing::Strings(d.is_columnname),
            (std::vector<std::string>{"price", "seats", "model", "weight", "code", "mileage", "made", "qty"}));
  // The first entry is already chosen after opening, so cb_ok can be pressed without choosing a
  // column.
  EXPECT_EQ(d.ddlb_column.Text.str(), "价格");
  EXPECT_EQ(d.is_column_no.value(), 1);
}

// Only the last character counts, and only if it is the single-byte colon. "a::" becomes "a:",
// while "a: " ends in a blank and "a:b" in a letter, so both stay as they are.
TEST_F(StatisticsDialog, StripDropsOneTrailingSingleByteColon) {
  struct Case {
    const char* in;
    const char* out;
  };
  const std::vector<Case> cases = {{"价格:", "价格"}, {"a::", "a:"}, {"价格：", "价格："}, {"a: ", "a: "},
                                   {":", ""},         {"", ""},      {"a:b", "a:b"}};
  rt::Ref<rt::ui::Window> w = Open();
  for (const Case& c : cases) {
    // The argument is passed by reference through the call by name, so the result is read back
    // from args[0] and not from a return value.
    std::vector<rt::Any> args = {rt::Any(String(c.in))};
    w->Call("wf_strip", args);  // by reference
    EXPECT_EQ(args[0].as<String>().str(), c.out) << c.in;
  }
  // A null text must stay null and not turn into an empty one.
  String null = String::Null();
  Dialog(*w).wf_strip(null);
  EXPECT_TRUE(null.IsNull());
}

// The entries cover each column type of the grid. Decimal, long, number and int columns fill all
// seven fields; char, real, ulong and date columns get minimum, maximum and count, and the other
// four fields stay empty.
TEST_F(StatisticsDialog, FiguresOfEachColumnTypeAsTheEngineAnswersThem) {
  struct Case {
    int entry;
    bool distinct;
    std::vector<std::string> fields;  // sle_1 .. sle_7
  };
  // Price holds 100.5, 200, 100.5 and 300.25. The sum is 701.25, the average 701.25 / 4 =
  // 175.3125, and the median (100.5 + 200) / 2 = 150.25. With distinct values 100.5 counts once:
  // the sum is 600.75, the average 600.75 / 3 = 200.25 and the median 200.
  const std::vector<Case> cases = {
      {1, false, {"100.5", "300.25", "150.25", "4", "175.3125", "100.5", "701.25"}},
      {1, true, {"100.5", "300.25", "200", "3", "200.25", "100.5", "600.75"}},
      {2, false, {"2", "7", "5", "4", "4.75", "5", "19"}},
      {3, false, {"迈腾", "途观", "", "4", "", "", ""}},
      {3, true, {"迈腾", "途观", "", "3", "", "", ""}},
      {4, false, {"1.5", "3", "", "4", "", "", ""}},
      {5, false, {"10", "30", "", "4", "", "", ""}},
      {6, false, {"50", "1200", "750", "4", "687.5", "1200", "2750"}},
      {7, false, {"2019-12-31", "2021-03-01", "", "4", "", "", ""}},
      {8, true, {"1", "3", "2", "3", "2", "1", "6"}},
  };
  for (const Case& c : cases) {
    // Each case queues its own script and opens a new window, so the chosen column and the
    // distinct tick do not carry over from the case before.
    auto& script = user().When("w_dw_statistic").ChooseItem("ddlb_column", c.entry);
    if (c.distinct) script.Click("cbx_1");
    script.Click("cb_ok").Do("look", [&](rt::ui::Window& w) {
      EXPECT_EQ(Fields(Dialog(w)), c.fields) << kEntries[static_cast<size_t>(c.entry - 1)] << c.distinct;
      // Closing inside the last step ends this window before the next case opens its own.
      rt::ui::Close(w);
    });
    Open();
  }
}

// A double ends near 1.797e308, so adding two values of 1e308 before dividing would give infinity.
// The results have to come out finite all the same.
TEST_F(StatisticsDialog, HugeNumbersAverageAndMedianWithoutOverflow) {
  struct Case {
    const char* rows;    // mileage values
    bool distinct;
    const char* middle;  // the median and the average
  };
  // In the second case the sorted values are 1.5, 1.6, 1.6 and 1.7 times 1e308: the middle pair
  // and the average are both 1.6e308, though the plain sum of 6.4e308 does not fit. Distinct
  // values leave 1.5, 1.6 and 1.7 with the same middle. Values of opposite sign cancel to 0.
  const std::vector<Case> cases = {
      {"1e308\n1e308\n", false, "1e+308"},
      {"1.5e308\n1.7e308\n1.6e308\n1.6e308\n", false, "1.6e+308"},
      {"1.5e308\n1.7e308\n1.6e308\n1.6e308\n", true, "1.6e+308"},
      {"-1e308\n-1e308\n", false, "-1e+308"},
      {"-1e308\n1e308\n", false, "0"},
  };
  for (const Case& c : cases) {
    std::string rows;
    // Puts each number into the mileage cell of a full row. Every text in the table must end with
    // a newline: without one, find returns npos, end + 1 wraps to 0 and the loop would never
    // shorten the rest.
    for (std::string_view rest = c.rows; !rest.empty();) {
      const size_t end = rest.find('\n');
      rows += "1\t1\ta\t1\t1\t\t" + std::string(rest.substr(0, end)) + "\t2020-01-05\t1\n";
      rest.remove_prefix(end + 1);
    }
    // Redefining the grid replaces the rows of the previous case, so each case is computed on its
    // own numbers alone.
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kFigures, rows.c_str()));
    auto& script = user().When("w_dw_statistic").ChooseItem("ddlb_column", 6);
    if (c.distinct) script.Click("cbx_1");
    script.Click("cb_ok").Do("look", [&](rt::ui::Window& w) {
      const std::vector<std::string> f = Fields(Dialog(w));
      EXPECT_EQ(f[2], c.middle) << c.rows;
      EXPECT_EQ(f[4], c.middle) << c.rows;
      rt::ui::Close(w);
    });
    Open();
  }
}

// The column type is asked first, and it decides how many figures are requested: eight texts in
// all for a decimal column, four for char and ulong. The runs of blanks inside the texts belong to
// the expected result.
TEST_F(StatisticsDialog, TheDescribeTextsSentInOrder) {
  struct Case {
    int entry;
    bool distinct;
    bool page;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {1,
       false,
       false,
       {"Describe: price.coltype", "Describe: Evaluate('min(price  for   all )',1)  ",
        "Describe: Evaluate('max(price  for   all )',1)  ", "Describe: Evaluate('count(price  for   all )',1)  ",
        "Describe: Evaluate('median(price  for   all )',1)  ", "Describe: Evaluate('avg(price  for   all )',1)  ",
        "Describe: Evaluate('mode(price  for   all )',1)  ", "Describe: Evaluate('sum(price  for   all )',1)  "}},
      {3,
       true,
       false,
       {"Describe: model.coltype", "Describe: Evaluate('min(model  for   all  distinct )',1)  ",
        "Describe: Evaluate('max(model  for   all  distinct )',1)  ",
        "Describe: Evaluate('count(model  for   all  distinct )',1)  "}},
      {5,
       true,
       true,
       {"Describe: code.coltype", "Describe: Evaluate('min(code  for   page  distinct )',1)  ",
        "Describe: Evaluate('max(code  for   page  distinct )',1)  ",
        "Describe: Evaluate('count(code  for   page  distinct )',1)  "}},
  };
  for (const Case& c : cases) {
    auto& script = user().When("w_dw_statistic").ChooseItem("ddlb_column", c.entry);
    // Clicking the label sets the distinct option here, a second way to it besides clicking cbx_1
    // itself.
    if (c.distinct) script.Click("st_9");
    script
        .Do("trace",
            [&](rt::ui::Window& w) {
              Dialog(w).rb_2.Checked = c.page;  // a script can choose what the user cannot
              Dialog(w).rb_1.Checked = !c.page;
              // The trace is cleared and switched on just before the press, so the texts sent
              // while the window opened do not count.
              grid.engine().ClearTrace();
              grid.engine().SetTrace(true);
            })
        .Click("cb_ok")
        .Do("look", [&](rt::ui::Window& w) {
          EXPECT_EQ(rt::testing::TakeSent(grid.engine()), c.sent) << c.entry;
          // Tracing stops before the window closes, which leaves the next case's opening
          // unrecorded until its own trace step.
          grid.engine().SetTrace(false);
          rt::ui::Close(w);
        });
    Open();
  }
}

// Price fills all seven fields, but a char column writes only three. The sum 701.25 would still be
// standing after the second press if the fields were not emptied first.
TEST_F(StatisticsDialog, EveryPressEmptiesAllSevenFieldsFirst) {
  user()
      .When("w_dw_statistic")
      .Click("cb_ok")  // the first column, right after opening
      .Do("price", [](rt::ui::Window& w) { EXPECT_EQ(Fields(Dialog(w))[6], "701.25"); })
      .ChooseItem("ddlb_column", 3)
      .Click("cb_ok")
      .Do("model", [](rt::ui::Window& w) {
        EXPECT_EQ(Fields(Dialog(w)), (std::vector<std::string>{"迈腾", "途观", "", "4", "", "", ""}));
        EXPECT_TRUE(w.IsOpen());
      });
  Open();
}

// Two clicks on the label return to the start. The count of 4 shows that the option is really off,
// because distinct prices would give 3.
TEST_F(StatisticsDialog, TheLabelTogglesTheDistinctOption) {
  user()
      .When("w_dw_statistic")
      .Click("st_9")
      .Do("ticked", [](rt::ui::Window& w) { EXPECT_TRUE(static_cast<bool>(Dialog(w).cbx_1.Checked)); })
      .Click("st_9")
      .Click("cb_ok")
      .Do("unticked", [](rt::ui::Window& w) {
        EXPECT_FALSE(static_cast<bool>(Dialog(w).cbx_1.Checked));
        EXPECT_EQ(Fields(Dialog(w))[3], "4");
      });
  Open();
}

// Row 4 holds 300.25, and 999 is only typed into its edit. The maximum must be 999, so the typed
// text has to be accepted before the figures are asked for.
TEST_F(StatisticsDialog, AnEditInProgressCounts) {
  ASSERT_EQ(grid.SetRow(4).value(), 1);
  ASSERT_EQ(grid.SetColumn(rt::Any(String("price"))).value(), 1);
  user().When("w_dw_statistic").Click("cb_ok").Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Fields(Dialog(w))[1], "999");
  });
  // SetText works on the current cell, so the row and column are set before it.
  ASSERT_EQ(grid.SetText("999").value(), 1);  // in the edit, not yet accepted
  Open();
  // The value has reached the row itself, not just the computed figure.
  EXPECT_EQ(grid.GetItemNumber(4, String("price")).value(), 999);
}

TEST_F(StatisticsDialog, CancelAndEscapeCloseTheWindowAndLeaveTheGrid) {
  // The data is taken before the first opening, so the comparison covers both ways of closing
  // after a computation.
  const std::string data = grid.Describe("DataWindow.Data").str();
  for (const char* how : {"cancel", "escape"}) {
    auto& script = user().When("w_dw_statistic").Click("cb_ok");
    if (std::string(how) == "cancel") {
      script.Click("cb_cancel");
    } else {
      script.Press(rt::ui::Key::kEscape);
    }
    rt::Ref<rt::ui::Window> w = Open();
    EXPECT_FALSE(w.IsValid() && w->IsOpen()) << how;
    EXPECT_EQ(grid.Describe("DataWindow.Data").str(), data) << how;
  }
}

// A null reference and an object that is no grid are treated alike: idw_active stays invalid, the
// list is empty, and pressing cb_ok leaves the window open without a message or an error.
TEST_F(StatisticsDialog, WithoutAGridTheListStaysEmptyAndComputingDoesNothing) {
  rt::Ref<rt::ui::Window> other;
  ASSERT_EQ(rt::ui::Open(other, "w_dw_statistic").value(), 1);  // a window, not a grid
  for (const rt::Any& parm : {rt::Any(rt::Ref<rt::PowerObject>()), rt::Any(other)}) {
    user().When("w_dw_statistic").Click("cb_ok").Do("look", [](rt::ui::Window& w) {
      w_dw_statistic& d = Dialog(w);
      EXPECT_EQ(d.ddlb_column.TotalItems().value(), 0);
      EXPECT_EQ(d.is_column_no.value(), 0);
      EXPECT_FALSE(d.idw_active.IsValid());
      EXPECT_EQ(Fields(d), std::vector<std::string>(7, ""));
      EXPECT_TRUE(w.IsOpen());
    });
    rt::Ref<rt::ui::Window> w = Open(parm);
    EXPECT_TRUE(w.IsValid() && w->IsOpen());
  }
  EXPECT_TRUE(user().message_boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

// The columns themselves remain in the grid. Without header texts none of them is listed, and
// pressing cb_ok with no entry to work on leaves the fields empty.
TEST_F(StatisticsDialog, AGridWithoutHeaderObjectsGivesAnEmptyList) {
  ASSERT_EQ(grid.Modify("destroy price_t destroy seats_t destroy model_t destroy weight_t destroy code_t "
                        "destroy mileage_t destroy made_t destroy qty_t")
                .str(),
            "");
  user().When("w_dw_statistic").Click("cb_ok").Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Dialog(w).ddlb_column.TotalItems().value(), 0);
    EXPECT_EQ(Fields(Dialog(w)), std::vector<std::string>(7, ""));
  });
  Open();
}

TEST_F(StatisticsDialog, CentringWhenTheEnvironmentCannotBeRead) {
  // The failure is set before opening because the window is centred during the opening.
  rt::ui::Display().environment_fails = true;
  rt::Ref<rt::ui::Window> w = Open();
  // window_center tells the user; ue_center works from a screen of 0 x 0.
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].text, "环境配置错误，请退出重来！");
  // With a screen of 0 x 0 the position is half the size below zero: (0 - 1870) / 2 = -935 and (0
  // - 952) / 2 = -476.
  EXPECT_EQ(w->X.value(), -935);
  EXPECT_EQ(w->Y.value(), -476);
  // The environment must be readable again before ue_center is triggered, since the event reads
  // the screen size anew. X is set to 0 so that the final value can only come from the event.
  rt::ui::Display().environment_fails = false;
  w->X = 0;
  w->TriggerEvent("ue_center");
  EXPECT_EQ(w->X.value(), Centred(rt::ui::Display().screen_width, 1870, rt::ui::ConvertType::kXPixelsToUnits));
}

}  // namespace
}  // namespace gridkit_test
