/*
 * Runs the replace dialog through scripted sessions on a grid and checks the cells, message boxes,
 * search expressions, counters and focus that result. A test queues its steps on a WindowScript,
 * and they run while Open shows the window: checks inside Do see the live dialog, checks after
 * Open see what it left behind. The dialog works on the fixture's grid, whose cells keep their
 * changes from one opening to the next within a test, so tables of cases either build on earlier
 * cases or put the cell back first. Loops that need separate message lists create their own
 * ScriptedUser for each case.
 */
#include "w_dw_replace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/strings.h"
#include "dw/grid_input.h"
#include "ui/input.h"
#include "w_dw_find_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::String;
using Texts = std::vector<std::string>;

// The order is that of the dialog's column list: the first test compares it with is_columnname,
// and Item turns a position in it into the number that ChooseItem takes. Moving a name here
// without moving the column makes other tests search the wrong column.
const Texts kListed = {"name",   "code",  "qty",   "price", "made",   "sold",  "start",  "model", "sex",
                       "weight", "spare", "alias", "units", "serial", "plate", "remark", "memo"};

// Positions count from 1, so "qty", at index 2, gives 3. An unknown name records a failure and
// returns 0 but does not stop the test, so later failures may only follow from this one.
int64_t Item(const std::string& column) {
  for (size_t i = 0; i < kListed.size(); ++i)
    if (kListed[i] == column) return static_cast<int64_t>(i + 1);
  ADD_FAILURE() << column << " is not listed";
  return 0;
}

// The cast is to a reference, so a window of another class throws std::bad_cast instead of giving
// a null to check.
w_dw_replace& Replace(rt::ui::Window& w) { return dynamic_cast<w_dw_replace&>(w); }

// The user's column, search text and replacement.
void Search(rt::ui::WindowScript& s, const std::string& column, const std::string& text, const std::string& with) {
  // This only queues the three inputs. The caller adds options and the button after it, so that
  // they act on the finished search text.
  s.ChooseItem("ddlb_column", Item(column)).Type("sle_value", text).Type("sle_replace", with);
}

// Adds the replace dialog's name and two readers to the find dialog's fixture, from which grid(),
// user(), Boxes() and TakeFinds() come.
class ReplaceDialog : public FindDialogTest {
 protected:
  // The base must be named, since this Open hides the one that takes a window name.
  rt::Ref<rt::ui::Window> Open() { return FindDialogTest::Open("w_dw_replace"); }
  // Reads the value from the engine rather than the text being edited. A null becomes "<null>",
  // which keeps it apart from an empty string; the "alias" case below relies on that.
  std::string Cell(int64_t row, const char* column) {
    const Any v = grid().engine().GetItem(row, column);
    return v.IsNull() ? "<null>" : rt::ToString(v).str();
  }
  // Joins title and text with "|", in the order the boxes appeared. It takes the user as an
  // argument because many cases run with a local one; icons are left out and checked separately
  // where they matter.
  static Texts BoxesOf(const rt::ui::ScriptedUser& u) {
    Texts out;
    for (const auto& b : u.message_boxes()) out.push_back(b.title + "|" + b.text);
    return out;
  }
};

TEST_F(ReplaceDialog, AFindDialogWithAReplacementAndTwoButtons) {
  user().When("w_dw_replace").Do("look", [this](rt::ui::Window& w) {
    w_dw_replace& d = Replace(w);
    EXPECT_TRUE(w.IsA("w_dw_find"));
    EXPECT_EQ(w.Title.str(), "替换");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kPopup);
    EXPECT_EQ(w.Width.value(), 1870);
    EXPECT_EQ(w.Height.value(), 892);
    rt::ui::Environment env;
    rt::ui::GetEnvironment(env);
    // The screen width comes in pixels while window sizes are in units, so it is converted with
    // the horizontal ratio before the centred position, (sw - 1870) / 2, is worked out.
    const int sw = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(env.ScreenWidth.value())),
                                         rt::ui::ConvertType::kXPixelsToUnits)
                       .value();
    EXPECT_EQ(w.X.value(), (sw - 1870) / 2);
    EXPECT_NE(w.Y.value(), 360);
    Texts names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    // The whole list is compared, so an added, missing or reordered control fails. The four
    // controls for replacing stand at the end, after those of the find dialog.
    EXPECT_EQ(names, (Texts{"cb_1",        "cbx_1",         "rb_3",       "rb_2",         "rb_1",          "rb_all",
                            "ddlb_column", "cbx_wholeword", "rb_down",    "rb_up",        "cbx_matchcase", "cb_cancel",
                            "cb_ok",       "sle_value",     "st_2",       "st_1",         "gb_2",          "gb_1",
                            "st_3",        "sle_replace",   "cb_replace", "cb_replaceall"}));
    struct Control {
      rt::ui::DragObject* c;
      const char* text;
      bool visible, enabled;
      int tab, x, y, width, height;
    };
    // The dialog opens with no search text, so the find, count, replace and replace all buttons
    // start disabled while cancel is enabled. The column box already shows the heading of the
    // first listed column.
    const std::vector<Control> controls = {
        {&d.st_3, "替换为(&R):", true, false, 0, 133, 248, 370, 76},
        {&d.sle_replace, "", true, true, 30, 507, 232, 827, 80},
        {&d.cb_replace, "替换(&R)", true, false, 90, 1390, 132, 434, 92},
        {&d.cb_replaceall, "全部替换(&A)", true, false, 100, 1390, 232, 434, 92},
        {&d.ddlb_column, "姓名", true, true, 10, 507, 36, 832, 396},
        {&d.sle_value, "", true, true, 20, 507, 136, 827, 76},
        {&d.st_1, "查找位置(&E):", true, false, 0, 133, 48, 370, 76},
        {&d.st_2, "查找内容(&N):", true, false, 0, 133, 144, 370, 76},
        {&d.cb_ok, "查找下一个(&F)", true, false, 80, 1390, 32, 434, 92},
        {&d.cb_1, "查找统计(&S)", true, false, 90, 1390, 332, 430, 92},
        {&d.cb_cancel, "取消(&C)", true, true, 110, 1390, 432, 434, 92},
        {&d.cbx_matchcase, "区别大小写(&C)", true, true, 40, 32, 380, 466, 76},
        {&d.cbx_wholeword, "全字匹配(&W)", true, true, 50, 32, 456, 411, 76},
        {&d.cbx_1, "忽略无法编辑的字段", true, true, 0, 503, 516, 635, 76},
        {&d.gb_1, "方向", true, true, 120, 503, 360, 859, 148},
        {&d.rb_up, "向上(&U)", true, true, 60, 521, 412, 274, 76},
        {&d.rb_down, "向下(&D)", true, true, 70, 795, 412, 274, 76},
        {&d.rb_all, "全部(&A)", true, true, 0, 1070, 412, 274, 76},
        {&d.gb_2, "字符串高级替换", true, true, 60, 32, 576, 1339, 148},
        {&d.rb_1, "顶头字符", true, true, 0, 78, 632, 411, 76},
        {&d.rb_2, "最先匹配字符", true, true, 0, 443, 632, 521, 76},
        {&d.rb_3, "所有匹配字符", true, true, 0, 928, 632, 411, 76},
    };
    // The name is added to each failure, since many rows of the table share the same numbers.
    for (const Control& c : controls) {
      const std::string name = c.c->ClassName().str();
      EXPECT_EQ(c.c->Text.str(), c.text) << name;
      EXPECT_EQ(c.c->Visible.value(), c.visible) << name;
      EXPECT_EQ(c.c->Enabled.value(), c.enabled) << name;
      EXPECT_EQ(c.c->TabOrder.value(), c.tab) << name;
      EXPECT_EQ(std::vector<int>({c.c->X.value(), c.c->Y.value(), c.c->Width.value(), c.c->Height.value()}),
                std::vector<int>({c.x, c.y, c.width, c.height}))
          << name;
      EXPECT_EQ(c.c->FaceName.str(), "宋体") << name;
    }
    // The starting choices are the whole grid as direction and the first match in a cell as mode.
    // This is why later tests click rb_3 when they want more than one occurrence replaced.
    EXPECT_TRUE(d.rb_all.Checked.value() && d.rb_2.Checked.value());
    EXPECT_FALSE(d.sle_replace.AutoHScroll.value());
    EXPECT_EQ(rt::testing::Strings(d.is_columnname), kListed);
  });
  // The match-mode radios are one group, the directions another.
  user().When("w_dw_replace").Click("rb_3").Click("rb_up").Do("groups", [](rt::ui::Window& w) {
    w_dw_replace& d = Replace(w);
    EXPECT_TRUE(d.rb_3.Checked.value() && d.rb_up.Checked.value());
    EXPECT_FALSE(d.rb_2.Checked.value() || d.rb_all.Checked.value());
  });
  Open();
  // There are two openings because two scripts were queued above, one for each.
  Open();
}

TEST_F(ReplaceDialog, TheButtonsFollowTheSearchTextNotTheReplacement) {
  struct Case {
    const char* search;
    const char* with;
    bool enabled;
  };
  // Blanks alone count as no search text, so "  " leaves the buttons off while " b " turns them
  // on. An empty replacement is allowed, because it deletes the match. The results alternate, so
  // from the second case on a button that failed to react would show.
  const std::vector<Case> cases = {{"  ", "x", false}, {"a", "", true}, {"", "x", false}, {" b ", " ", true}};
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  for (const Case& c : cases) {
    // The step runs at Open, after this loop has ended, so it holds its own copy of the case.
    s.Type("sle_replace", c.with).Type("sle_value", c.search).Do("buttons", [c](rt::ui::Window& w) {
      w_dw_replace& d = Replace(w);
      for (rt::ui::CommandButton* b :
           {static_cast<rt::ui::CommandButton*>(&d.cb_ok), static_cast<rt::ui::CommandButton*>(&d.cb_1),
            static_cast<rt::ui::CommandButton*>(&d.cb_replace), static_cast<rt::ui::CommandButton*>(&d.cb_replaceall)})
        EXPECT_EQ(b->Enabled.value(), c.enabled) << b->ClassName().str() << " [" << c.search << "]";
    });
  }
  // Losing the focus applies the rule too.
  s.Do("blank", [](rt::ui::Window& w) { Replace(w).sle_value.Text = " "; })
      .Click("sle_replace")
      .Do("after losefocus", [](rt::ui::Window& w) {
        // The last case left the buttons enabled, so finding these two off shows that the blank
        // text was taken into account.
        EXPECT_FALSE(Replace(w).cb_replace.Enabled.value() || Replace(w).cb_replaceall.Enabled.value());
      });
  Open();
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(ReplaceDialog, TabbingIntoEitherTextSelectsAllOfIt) {
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  // Choosing an item puts the focus on the column box, whose tab order is 10. The first Tab then
  // reaches the search text at 20 and the second one the replacement at 30.
  s.Type("sle_value", "苹果a").Type("sle_replace", "xy").ChooseItem("ddlb_column", 1).Press(rt::ui::Key::kTab);
  s.Do("search text", [](rt::ui::Window& w) {
    EXPECT_EQ(w.Focused(), &Replace(w).sle_value);
    EXPECT_EQ(Replace(w).sle_value.SelectedText().str(), "苹果a");
  });
  s.Press(rt::ui::Key::kTab).Do("replacement", [](rt::ui::Window& w) {
    EXPECT_EQ(w.Focused(), &Replace(w).sle_replace);
    EXPECT_EQ(Replace(w).sle_replace.SelectedText().str(), "xy");
  });
  // Clicking the search text in between takes the focus away, so the last click enters the
  // replacement anew. With nothing in it, selecting the whole text must give length 0.
  s.Type("sle_replace", "").Click("sle_value").Click("sle_replace").Do("empty", [](rt::ui::Window& w) {
    EXPECT_EQ(Replace(w).sle_replace.SelectedLength().value(), 0);
  });
  Open();
}

TEST_F(ReplaceDialog, TextCellsReplaceTheMatchOrEveryOccurrence) {
  struct Case {
    bool match_case, every;
    const char* cell;
    const char* selected;  // after the step
  };
  // Worked on "ABCabc" with "abc" to "x": without case the first match is "ABC", giving "xabc",
  // and both matches give "xx". With case only the second half matches, giving "ABCx" in either
  // mode. A single replacement leaves the new text selected, while the mode for every occurrence
  // leaves the whole cell selected.
  const std::vector<Case> cases = {
      {false, false, "xabc", "x"},
      {false, true, "xx", "xx"},
      {true, true, "ABCx", "ABCx"},
      {true, false, "ABCx", "x"},
  };
  for (const Case& c : cases) {
    // The case before has rewritten this cell, so it is set again to give every case the same
    // start.
    grid().SetItem(2, Any(String("name")), Any(String("ABCabc")));
    // A new user starts with an empty list of message boxes, which lets the check after Open cover
    // this case alone.
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_replace");
    Search(s, "name", "abc", "x");
    if (c.match_case) s.Click("cbx_matchcase");
    if (c.every) s.Click("rb_3");
    s.Click("cb_replace").Do("replaced", [this, &c](rt::ui::Window& w) {
      EXPECT_EQ(Cell(2, "name"), c.cell);
      EXPECT_EQ(grid().GetRow().value(), 2);
      EXPECT_EQ(grid().SelectedText().str(), c.selected);
      // The counter counts cells, not occurrences: it is 1 even where "ABCabc" became "xx".
      EXPECT_EQ(Replace(w).ii_counter.value(), 1);
      EXPECT_TRUE(grid().HasFocus());
    });
    s.CloseBox();
    // Drops searches recorded earlier, so that the two expected below can come only from this
    // opening.
    TakeFinds();
    Open();
    EXPECT_TRUE(u.message_boxes().empty()) << c.cell;
    const Texts expected = {c.match_case ? "Pos(name,'abc') > 0" : "Pos(Lower(name),'abc') > 0"};
    // The search, then the row checked once more before it is written.
    EXPECT_EQ(TakeFinds(), (Texts{expected[0], expected[0]})) << c.cell;
  }
}

// Each case searches for a whole value and expects the replacement converted to the column's type,
// without a message.
TEST_F(ReplaceDialog, WholeValuesAreReplacedByTheColumnsType) {
  struct Case {
    const char* column;
    const char* search;
    const char* with;
    int64_t row;
    const char* value;
  };
  // The order matters, because some cases search for what an earlier one wrote: units goes 5, 8,
  // -32768 and qty goes 30, 45, 2147483647, -2147483648. The written values also show the normal
  // form, as "9:45" comes back as "09:45:00". The last case stores an empty string and not a null.
  const std::vector<Case> cases = {
      {"qty", "30", "45", 3, "45"},
      {"units", "5", "8", 3, "8"},
      // The ends of the columns' ranges.
      {"units", "8", "-32768", 3, "-32768"},
      {"qty", "45", "2147483647", 3, "2147483647"},
      {"qty", "2147483647", "-2147483648", 3, "-2147483648"},
      {"price", "12.5", "13.75", 1, "13.75"},
      {"made", "2020-01-05", "2021-02-03", 1, "2021-02-03"},
      {"start", "08:30:00", "9:45", 1, "09:45:00"},
      // A date and time keeps its time.
      {"sold", "2020-01-05 08:30:00", "2022-02-02 10:15", 1, "2022-02-02 10:15:00"},
      {"alias", "fig", "", 3, ""},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_replace");
    Search(s, c.column, c.search, c.with);
    s.Click("cb_replace").CloseBox();
    Open();
    EXPECT_EQ(Cell(c.row, c.column), c.value) << c.column;
    EXPECT_TRUE(u.message_boxes().empty()) << c.column;
  }
}

// Every case is tried first as a single step and then as replace all, and the cell must keep its
// value both times.
TEST_F(ReplaceDialog, AReplacementThatDoesNotFitIsRefused) {
  struct Case {
    const char* column;
    const char* search;
    const char* with;
    int64_t row;
    const char* kept;
    const char* message;
  };
  // A refused case changes nothing, so several can search for the same "30" or "5". The limits are
  // tested one step outside: 2147483648 is one more than a signed 32-bit number holds, and 32768
  // one more than a signed 16-bit one. The message names a number, a date or a time according to
  // the column.
  const std::vector<Case> cases = {
      {"qty", "30", "abc", 3, "30", "用来替换的内容不是一个有效的数值。"},
      {"price", "5", "five", 3, "5", "用来替换的内容不是一个有效的数值。"},
      // Whole numbers out of the column's range, decimals out of a decimal's.
      {"qty", "30", "99999999999", 3, "30", "用来替换的内容不是一个有效的数值。"},
      {"qty", "30", "2147483648", 3, "30", "用来替换的内容不是一个有效的数值。"},
      {"qty", "30", "-2147483649", 3, "30", "用来替换的内容不是一个有效的数值。"},
      {"units", "5", "70000", 3, "5", "用来替换的内容不是一个有效的数值。"},
      {"units", "5", "32768", 3, "5", "用来替换的内容不是一个有效的数值。"},
      {"price", "5", "1e30", 3, "5", "用来替换的内容不是一个有效的数值。"},
      {"price", "5", "1e400", 3, "5", "用来替换的内容不是一个有效的数值。"},
      {"made", "2001-02-03", "soon", 3, "2001-02-03", "用来替换的内容不是一个有效的日期。"},
      {"start", "17:15:00", "late", 3, "17:15:00", "用来替换的内容不是一个有效的时间。"},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_replace");
    Search(s, c.column, c.search, c.with);
    // A refused replacement must not count as a replaced cell.
    s.Click("cb_replace").Do("counter", [](rt::ui::Window& w) { EXPECT_EQ(Replace(w).ii_counter.value(), 0); });
    // A fresh replace all stops at the first refusal: one message, no summary.
    s.Click("rb_all").Click("cb_replaceall").CloseBox();
    Open();
    EXPECT_EQ(Cell(c.row, c.column), c.kept) << c.column;
    // One message comes from the single step and one from replace all; a third would mean that the
    // run went on or added a summary.
    EXPECT_EQ(BoxesOf(u), (Texts{std::string("替换|") + c.message, std::string("替换|") + c.message})) << c.column;
    // A run that stops early must still leave the grid redrawing.
    EXPECT_TRUE(grid().redraw());
  }
}

// Calls wf_replace directly, without a search before it, to see its result codes as well as the
// cell.
TEST_F(ReplaceDialog, UnsignedAndDateTimeColumnsByName) {
  user().When("w_dw_replace").Do("calls", [this](rt::ui::Window& w) {
    w_dw_replace& d = Replace(w);
    struct Case {
      const char* column;
      const char* cell_text;  // selected in the grid and searched
      const char* with;
      int result;
      const char* value;
    };
    // The results are 1 for replaced, 0 for a selection that is not the search text and -2 for a
    // value that does not fit. The serial cases form a chain, 7 to 0 to 4294967295, the largest
    // unsigned 32-bit value; -1 and 4294967296 lie just outside that range. With "9" searched, the
    // selected 4294967295 differs, so nothing is written. A date alone gives a date and time
    // column midnight.
    const std::vector<Case> cases = {
        {"serial", "7", "0", 1, "0"},
        {"serial", "0", "4294967295", 1, "4294967295"},
        {"serial", "4294967295", "-1", -2, "4294967295"},
        {"serial", "4294967295", "4294967296", -2, "4294967295"},
        {"serial", "9", "3", 0, "4294967295"},
        {"weight", "1.5", "2.25", 1, "2.25"},
        {"weight", "2.25", "1e39", -2, "2.25"},  // beyond a real's range
        {"weight", "2.25", "1e30", 1, "1e+30"},
        {"sold", "2020-01-05 08:30:00", "2022-02-02 10:15:00", 1, "2022-02-02 10:15:00"},
        {"sold", "2022-02-02 10:15:00", "2023-03-03", 1, "2023-03-03 00:00:00"},
    };
    for (const Case& c : cases) {
      // These lines set up by hand what a search would leave: the column, both texts, the current
      // cell and its selection. The whole cell text is selected, because that is what gets
      // compared with the search text.
      d.is_column = c.column;
      d.sle_value.Text = c.cell_text;
      d.sle_replace.Text = c.with;
      grid().SetRow(1);
      grid().SetColumn(Any(String(c.column)));
      grid().SelectText(1, rt::Len(grid().GetText()));
      std::vector<Any> args = {Any(rt::Long(1))};
      EXPECT_EQ(w.Call("wf_replace", args).as<rt::Integer>().value(), c.result) << c.column << " " << c.with;
      EXPECT_EQ(Cell(1, c.column), c.value) << c.column << " " << c.with;
    }
  });
  Open();
  // Three cases return -2 and each shows the number message; the case that returns 0 shows none.
  EXPECT_EQ(Boxes(), Texts(3, "替换|用来替换的内容不是一个有效的数值。"));
}

TEST_F(ReplaceDialog, CellStatesByTabOrderProtectAndDisplayOnly) {
  user().When("w_dw_replace").Do("calls", [this](rt::ui::Window& w) {
    struct Case {
      const char* column;
      int64_t row;
      const char* state;
    };
    // The "remark" column is editable in row 2 and protected in row 3, so the state has to be
    // worked out for the row and not once for the column. A blank column name or row 0 gives "!".
    const std::vector<Case> cases = {
        {"name", 1, "editable"},   {"code", 1, "protected"},   {"spare", 1, "protected"},
        {"remark", 2, "editable"}, {"remark", 3, "protected"}, {"memo", 1, "readonly"},
        {"   ", 1, "!"},           {"name", 0, "!"},           {"", 2, "!"},
    };
    for (const Case& c : cases) {
      // Call matches the arguments by position: the grid, the column name, then the row.
      std::vector<Any> args = {Any(rt::RefOf<rt::dw::DataWindow>(grid())), Any(String(c.column)), Any(rt::Long(c.row))};
      EXPECT_EQ(w.Call("wf_colstatus", args).as<String>().str(), c.state) << c.column << " " << c.row;
    }
  });
  Open();
}

TEST_F(ReplaceDialog, ReplaceAllOccurrencesByName) {
  user().When("w_dw_replace").Do("calls", [](rt::ui::Window& w) {
    struct Case {
      const char* source;
      const char* find;
      const char* with;
      rt::Boolean match_case;
      const char* result;
    };
    // In "aaa" each "a" becomes "aa", six letters in all, which holds only if inserted text is not
    // searched again. A null for the case flag acts like false, and an empty search text returns
    // the source unchanged.
    const std::vector<Case> cases = {
        {"aaa", "a", "aa", rt::Boolean(true), "aaaaaa"},   {"ABCabc", "abc", "x", rt::Boolean(false), "xx"},
        {"ABCabc", "abc", "x", rt::Boolean(true), "ABCx"}, {"ABCabc", "abc", "x", rt::Boolean::Null(), "xx"},
        {"车型车", "车", "", rt::Boolean(true), "型"},     {"abc", "", "x", rt::Boolean(true), "abc"},
    };
    for (const Case& c : cases) {
      std::vector<Any> args = {Any(String(c.source)), Any(String(c.find)), Any(String(c.with)), Any(c.match_case)};
      EXPECT_EQ(w.Call("of_replace_all", args).as<String>().str(), c.result) << c.source << " " << c.find;
    }
  });
  Open();
}

// Checks where the dialog stands after replace all has stopped at a refusal.
TEST_F(ReplaceDialog, AfterARefusedRunTheDialogStepsOn) {
  // A replacement no decimal holds, then one that fits: the run ends as at
  // any refusal, and the search goes on past the refused cell.
  for (const char* refused : {"five", "1e30"}) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_replace");
    Search(s, "price", "12.5", refused);
    // Replace all stops at row 1, which keeps 12.5. With 13 typed, the first single step moves on
    // to row 4 and replaces it there; the second finds no further match and reports the end,
    // without going back to row 1.
    s.Click("cb_replaceall").Type("sle_replace", "13").Click("cb_replace").Click("cb_replace").CloseBox();
    // The first pass leaves 13 in row 4, so the grid is defined again before each opening.
    ASSERT_TRUE(rt::testing::Define(grid().engine(), kFindGrid, kFindRows));
    Open();
    EXPECT_EQ(BoxesOf(u), (Texts{"替换|用来替换的内容不是一个有效的数值。", "替换完成|全部记录已经替换完毕！"}))
        << refused;
    EXPECT_EQ(Cell(1, "price"), "12.5") << refused;
    EXPECT_EQ(Cell(4, "price"), "13") << refused;
    EXPECT_TRUE(grid().redraw()) << refused;
    EXPECT_TRUE(u.errors().empty()) << refused;
    EXPECT_TRUE(runtime().Errors().empty()) << refused;
  }
}

TEST_F(ReplaceDialog, CountersHoldAnyNumberOfRows) {
  // The heading name_t matters although only the column is searched: its text is the column's name
  // in the not-found message expected below.
  const char* source = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=name dbname="name" ) )
text(band=header text="姓名" x="9" y="8" height="64" width="200" name=name_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=name tabsequence=10 )
)src";
  // More rows than 16 bits count.
  const int rows = 33000;
  std::string data;
  for (int r = 0; r < rows; ++r) data += "apple\n";
  ASSERT_TRUE(rt::testing::Define(grid().engine(), source, data.c_str()));
  // Recording the engine's calls would serve no check here and would grow with the number of rows.
  grid().engine().SetTrace(false);
  rt::ui::ScriptedUser u;
  rt::ui::WindowScript& s = u.When("w_dw_replace");
  // The first click only counts the matches and changes nothing, so replace all still finds the
  // same 33000. The second run finds none, because "pear" does not contain "apple".
  s.Type("sle_value", "apple").Type("sle_replace", "pear").Click("cb_1").Click("cb_replaceall").Click("cb_replaceall");
  s.CloseBox();
  Open();
  EXPECT_EQ(BoxesOf(u), (Texts{"查找|查找完成，共找到了 33000 条记录。", "替换|替换完成，共替换了 33000 条记录。",
                               "替换|在“姓名”中没有找到符合要求的“apple”。"}));
  EXPECT_EQ(Cell(rows, "name"), "pear");
}

TEST_F(ReplaceDialog, EveryOccurrenceInOneCellInOnePass) {
  user().When("w_dw_replace").Do("calls", [](rt::ui::Window& w) {
    w_dw_replace& d = Replace(w);
    // Against the loop of the runtime's functions it stands for.
    const auto searched = [](String source, const String& find, const String& with, bool exact) {
      // Without case, both texts are compared in upper case but the edit is made in the source
      // itself, so text outside the matches keeps its own case. The positions fit because changing
      // the case of these pieces does not change their length.
      const String key = exact ? find : rt::Upper(find);
      rt::Long at = rt::Pos(exact ? source : rt::Upper(source), key);
      while (at > rt::Long(0)) {
        source = rt::Replace(source, at, rt::Len(find), with);
        // The search goes on behind the inserted text, so a replacement that contains the search
        // text cannot be matched again and the loop ends.
        at = rt::Pos(exact ? source : rt::Upper(source), key, at + rt::Len(with));
      }
      return source;
    };
    // Besides letters of both cases and a whole Chinese character there are three single bytes of
    // a multi-byte character. Random joins therefore also produce broken UTF-8, on which the
    // methods must still agree with the loop.
    const std::vector<std::string> pieces = {"a", "A", "b", "B", "\xE4", "\xB8", "\xAD", "车"};
    // The fixed start value gives the same texts on every run, so the round number printed on
    // failure is enough to repeat a case.
    uint64_t state = 99;
    const auto text = [&](size_t most) {
      std::string s;
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // The length is 1 to `most` pieces, so the search text is not empty here. The generator's
      // low bits repeat quickly, which is why the shifted, higher bits are used.
      for (size_t k = 0, n = 1 + (state >> 33) % most; k < n; ++k) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        s += pieces[(state >> 33) % pieces.size()];
      }
      return String(s);
    };
    for (int round = 0; round < 2000; ++round) {
      const String source = text(10), find = text(2), with = text(3);
      const bool exact = round % 2 == 0;
      EXPECT_EQ(d.of_replace_all(source, find, with, rt::Boolean(exact)).str(),
                searched(source, find, with, exact).str())
          << round;
      // This method's flag has the opposite sense: true means ignore case, hence !exact where
      // of_replace_all takes exact.
      EXPECT_EQ(d.of_globalreplace(source, find, with, rt::Boolean(!exact)).str(),
                searched(source, find, with, exact).str())
          << round;
    }
    // A long cell with many occurrences.
    std::string cell, expected;
    // The 50000 matches are spelled "Ab" and searched as "ab", and the odd byte between them must
    // come through unchanged.
    for (int i = 0; i < 50000; ++i) {
      cell += "xAb\xFF";
      expected += "xcc\xFF";
    }
    EXPECT_EQ(d.of_replace_all(String(cell), String("ab"), String("cc"), rt::Boolean(false)).str(), expected);
    // Leaving out the flag ignores case, or "Ab" would not be found.
    EXPECT_EQ(d.of_globalreplace(String(cell), String("ab"), String("cc")).str(), expected);
  });
  Open();
}

TEST_F(ReplaceDialog, ReplaceAllCountsTheCellsItReplaced) {
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "name", "apple", "pear");
  s.Click("cb_replaceall").Do("look", [this](rt::ui::Window& w) {
    EXPECT_TRUE(grid().HasFocus());
    EXPECT_TRUE(grid().redraw());
    EXPECT_EQ(Replace(w).ii_counter.value(), 3);
    // The marker of a running replace all must be back at "no", or later single steps would still
    // see it set.
    EXPECT_EQ(Replace(w).is_all_replace.str(), "no");
  });
  TakeFinds();
  Open();
  // Case is ignored and the match may stand anywhere in the cell, so the start of row 1, the whole
  // of row 3 and the end of row 5 change while the text around them stays.
  EXPECT_EQ(Cell(1, "name"), "pear pie");
  EXPECT_EQ(Cell(3, "name"), "pear");
  EXPECT_EQ(Cell(5, "name"), "pinepear");
  EXPECT_EQ(Cell(2, "name"), "banana");
  EXPECT_EQ(Boxes(), Texts{"替换|替换完成，共替换了 3 条记录。"});
  EXPECT_EQ(user().message_boxes()[0].icon, rt::ui::Icon::kInformation);
}

TEST_F(ReplaceDialog, ReplaceAllGoesOnPastCellsItCannotReplace) {
  struct Case {
    const char* column;
    const char* search;
    bool skip;
    Texts boxes;
    Texts values;  // the column's cells afterwards
  };
  // The summary counts only cells that were written. Where that count is zero the run ends with
  // the not-found message instead, even though rows 1, 3 and 5 of "code" matched.
  const std::vector<Case> cases = {
      // Rows 3 to 5 are protected by expression: passed over silently.
      {"remark", "ok", false, {"替换|替换完成，共替换了 2 条记录。"}, {"done", "done", "ok", "ok", "ok"}},
      // Display only: nothing replaced, reported as not found.
      {"memo", "m", false, {"替换|在“备注”中没有找到符合要求的“m”。"}, {"m1", "m2", "m3", "m4", "m5"}},
      // No caret: one message per row, or skipped without one.
      {"code",
       "a",
       false,
       {"查找结果|记录号：1 符合条件，但无法编辑!", "查找结果|记录号：3 符合条件，但无法编辑!",
        "查找结果|记录号：5 符合条件，但无法编辑!", "替换|在“代码”中没有找到符合要求的“a”。"},
       {"A1", "B2", "A3", "C4", "A5"}},
      {"code", "a", true, {"替换|在“代码”中没有找到符合要求的“a”。"}, {"A1", "B2", "A3", "C4", "A5"}},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_replace");
    Search(s, c.column, c.search, "done");
    // cbx_1 makes the search pass over cells that cannot be edited, which removes the messages per
    // row but not the final one.
    if (c.skip) s.Click("cbx_1");
    s.Click("cb_replaceall").CloseBox();
    Open();
    EXPECT_EQ(BoxesOf(u), c.boxes) << c.column;
    Texts values;
    for (int64_t r = 1; r <= 5; ++r) values.push_back(Cell(r, c.column));
    EXPECT_EQ(values, c.values) << c.column;
  }
}

TEST_F(ReplaceDialog, ReplaceAllReportsNothingFoundOrNoDirection) {
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "name", "zzz", "x");
  s.Click("cb_replaceall").Do("not found", [](rt::ui::Window& w) {
    EXPECT_EQ(w.Focused(), &Replace(w).sle_value);
    // A failed search resets the stored row to -1 and puts the focus on the search text, ready for
    // another try.
    EXPECT_EQ(Replace(w).il_currrow.value(), -1);
  });
  s.Type("sle_value", "apple")
      .Click("cb_ok")
      .Do("no direction",
          [](rt::ui::Window& w) {
            // Clicking one radio button only moves the choice within its group, so the state
            // without a direction has to be set from code. The 7 is a marker that shows whether
            // the run touched the counter.
            Replace(w).rb_all.Checked = false;
            Replace(w).ii_counter = 7;
          })
      .Click("cb_replaceall")
      .Do("untouched", [this](rt::ui::Window& w) {
        EXPECT_EQ(Replace(w).ii_counter.value(), 7);
        // Row 1 is what the find button had stored just before; the run without a direction must
        // not change it.
        EXPECT_EQ(Replace(w).il_currrow.value(), 1);
        EXPECT_EQ(Cell(1, "name"), "Apple pie");
        EXPECT_TRUE(grid().redraw());
      });
  // A condition that cannot be searched: one message, no summary.
  s.Do("back", [](rt::ui::Window& w) { Replace(w).rb_all.Checked = true; })
      .ChooseItem("ddlb_column", Item("qty"))
      .Type("sle_value", "many")
      .Click("cb_replaceall");
  Open();
  // The last message comes from searching "many" in a numeric column, for which no condition can
  // be built.
  EXPECT_EQ(Boxes(),
            (Texts{"替换|在“姓名”中没有找到符合要求的“zzz”。", "提示|请选择查找方向!", "替换|" + kBadCondition}));
  EXPECT_EQ(user().message_boxes()[2].icon, rt::ui::Icon::kExclamation);
}

TEST_F(ReplaceDialog, SingleStepsReportTheEndOfTheSearch) {
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "name", "apple", "fig");
  s.Click("rb_down");
  // Going down from row 1, three clicks replace rows 1, 3 and 5, and the fourth finds nothing more
  // and reports the end. That gives a counter of 3 for four clicks.
  for (int k = 0; k < 4; ++k) s.Click("cb_replace");
  s.Do("after", [this](rt::ui::Window& w) {
    EXPECT_EQ(Replace(w).ii_counter.value(), 3);
    EXPECT_TRUE(grid().HasFocus());
  });
  // A search that never matched: the not-found message.
  s.Type("sle_value", "zzz").Click("cb_replace").Do("never", [](rt::ui::Window& w) {
    EXPECT_EQ(Replace(w).il_currrow.value(), -1);
    EXPECT_EQ(w.Focused(), &Replace(w).sle_value);
  });
  // A cell that cannot take the caret.
  s.ChooseItem("ddlb_column", Item("code")).Type("sle_value", "b").Click("rb_all").Click("cb_replace");
  s.Do("no caret", [this](rt::ui::Window& w) {
    // Called directly, the method returns 0 when it has replaced nothing, and the cell stays as it
    // was.
    EXPECT_EQ(Replace(w).wf_cb_replace().value(), 0);
    EXPECT_EQ(Cell(2, "code"), "B2");
  });
  // This runs before Open and therefore before the queued steps. The downward search includes the
  // current row, so row 1 must be current for all three matches to be met.
  grid().SetRow(1);
  Open();
  EXPECT_EQ(Cell(1, "name"), "fig pie");
  EXPECT_EQ(Cell(3, "name"), "fig");
  EXPECT_EQ(Cell(5, "name"), "pinefig");
  EXPECT_EQ(Boxes(), (Texts{"替换完成|全部记录已经替换完毕！", "替换|在“姓名”中没有找到符合要求的“zzz”。",
                            "查找结果|记录号：2 符合条件，但无法编辑!", "替换完成|全部记录已经替换完毕！"}));
}

TEST_F(ReplaceDialog, FindNextThenReplaceReplacesThatMatch) {
  grid().SetRow(1);
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "name", "apple", "X");
  // The first find stays on row 1, where the grid already stands, and the second goes to row 3.
  // Replace then uses that match instead of searching on, so row 1 keeps its text; the next click
  // takes row 5.
  s.Click("rb_down").Click("cb_ok").Click("cb_ok").Click("cb_replace").Do("row 3", [this](rt::ui::Window&) {
    EXPECT_EQ(Cell(1, "name"), "Apple pie");
    EXPECT_EQ(Cell(3, "name"), "X");
  });
  s.Click("cb_replace");
  Open();
  EXPECT_EQ(Cell(5, "name"), "pineX");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ReplaceDialog, EditMaskCellsCompareTheRebuiltSelection) {
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "plate", "ab", "ZZ");
  s.Click("cb_replaceall");
  Open();
  // The lower-case "ab" matches without regard to case, and only the two matched characters
  // change: the digits behind them stay.
  EXPECT_EQ(Cell(1, "plate"), "ZZ1234");
  EXPECT_EQ(Cell(3, "plate"), "ZZ9999");
  EXPECT_EQ(Cell(2, "plate"), "CD5678");
  EXPECT_EQ(Boxes(), Texts{"替换|替换完成，共替换了 2 条记录。"});
}

TEST_F(ReplaceDialog, StartOfTextMatchesOnlyAtTheStart) {
  struct Case {
    const char* column;
    const char* text;
    bool match_case;
    const char* expression;
    int64_t row;  // the first match
  };
  // Matching at the start compares Pos with 1 instead of asking for more than 0. The model column
  // is searched by its displayed text, through LookUpDisplay. The expressions are compared
  // exactly, blanks included, so "=1" and "= 1" are not interchangeable here.
  const std::vector<Case> cases = {
      {"name", "apple", false, "Pos(Lower(name),'apple') =1", 1},
      {"name", "APPLE", true, "Pos(name,'APPLE') =1 ", 3},
      {"model", "迈", false, "Pos(Lower(LookUpDisplay(model)),'迈') = 1", 3},
      {"model", "途", true, "Pos(LookUpDisplay(model),'途') = 1", 2},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_replace");
    Search(s, c.column, c.text, "");
    if (c.match_case) s.Click("cbx_matchcase");
    s.Click("rb_1").Click("cb_ok").Do(
        "found", [this, &c](rt::ui::Window&) { EXPECT_EQ(grid().GetRow().value(), c.row) << c.expression; });
    // Whole word makes the start option irrelevant.
    s.Click("cbx_wholeword").Click("cb_ok").CloseBox();
    TakeFinds();
    Open();
    const Texts finds = TakeFinds();
    // The two find clicks make one search each. The size is asserted, because the lines below
    // index both entries.
    ASSERT_EQ(finds.size(), 2u) << c.expression;
    EXPECT_EQ(finds[0], c.expression);
    EXPECT_EQ(finds[1].find("Pos("), std::string::npos) << finds[1];
  }
}

TEST_F(ReplaceDialog, AGridThatIsGoneIsABadCondition) {
  // The grid is held by a pointer of its own, so that a step can destroy it while the dialog is
  // open.
  auto lone = std::make_unique<rt::dw::DataWindow>();
  ASSERT_TRUE(rt::testing::Define(lone->engine(), kFindGrid, kFindRows));
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "name", "apple", "x");
  s.Do("the application destroys the grid", [&lone](rt::ui::Window&) { lone.reset(); });
  s.Click("cb_ok").Click("cb_1").Click("cb_replace").Click("cb_replaceall").Do("gone", [](rt::ui::Window& w) {
    // The dialog's reference notices that its grid is gone, and the buttons can answer with a
    // message instead of using a dead object.
    EXPECT_FALSE(Replace(w).idw_active.IsValid());
    EXPECT_EQ(w.Focused(), &Replace(w).sle_value);
  });
  // The grid still exists when it is passed here; the queued step destroys it during this call.
  OpenOn(Any(rt::RefOf(*lone)), "w_dw_replace");
  EXPECT_EQ(Boxes(), (Texts{"查找|" + kBadCondition, "查找|" + kBadCondition, "替换|" + kBadCondition,
                            "替换|" + kBadCondition}));
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(ReplaceDialog, SkippingCellsWithoutCaretEndsWhenTheGridRefusesToMove) {
  grid().SetRow(2);
  // From now on the grid refuses to move, so it stays in row 2 while the matches lie in other
  // rows.
  grid().refuse = true;
  rt::ui::WindowScript& s = user().When("w_dw_replace");
  Search(s, "code", "a", "x");
  // With cbx_1 set the search would keep skipping the cell it cannot enter. As the current row
  // does not advance, it has to notice this and end.
  s.Click("cbx_1").Click("cb_replace").Click("cb_replaceall");
  TakeFinds();
  Open();
  // Both clicks together make exactly four searches, which shows that neither went round in
  // circles.
  EXPECT_EQ(TakeFinds(), Texts(4, "Pos(Lower(code),'a') > 0"));
  EXPECT_EQ(Boxes(), Texts{"替换|在“代码”中没有找到符合要求的“a”。"});
  EXPECT_EQ(Cell(1, "code"), "A1");
}

}  // namespace
}  // namespace gridkit_test
