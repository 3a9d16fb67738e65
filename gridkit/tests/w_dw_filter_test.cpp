/*
 * Plays scripted users against the filter dialog and checks the filter text that reaches the
 * target grid, the rows left showing and the messages given. A test queues its steps first; the
 * modal open then runs them, and the results are read from the target's trace and the user's
 * records after the dialog has closed. Checks that need the live window run inside Do steps. Fill
 * and Cell write and read the condition grid dw_1, whose rows hold relation, field code, operator
 * and value. A filter stays on the target after the dialog closes, so a test that opens it
 * repeatedly must reset it wherever the next case depends on the rows.
 */
#include "w_dw_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/datastore.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "ui/display.h"
#include "ui/scripted_user.h"
#include "w_dw_filter_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::String;
using Rows = std::vector<std::string>;

// Script steps that fill condition row `row` as the user does.
void Fill(rt::ui::WindowScript& s, int row, const std::string& field, const std::string& op, const std::string& value,
          const std::string& relation = "") {
  // The relation is entered only when given, since choosing a field supplies "and" by itself. It
  // goes in before the field, and the field goes in before the value because choosing a field
  // replaces the value list.
  if (!relation.empty()) s.Then(rt::dw::GridEdit("dw_1", row, "s_relation", relation));
  s.Then(rt::dw::GridEdit("dw_1", row, "s_field", field));
  s.Then(rt::dw::GridEdit("dw_1", row, "s_compare", op));
  // An empty value leaves the cell null, as when the user never types there. For a text column
  // with "=" that still makes a condition, name=''.
  if (!value.empty()) s.Then(rt::dw::GridEdit("dw_1", row, "s_value", value));
}

// Keeps null apart from empty text: a fresh cell reads "<null>", while one emptied by the rowclear
// button reads "".
std::string Cell(rt::ui::Window& w, int row, const char* column) {
  const String v = FilterDialogTest::Dialog(w).dw_1.GetItemString(row, column);
  return v.IsNull() ? "<null>" : v.str();
}

using FilterDialog = FilterDialogTest;

TEST_F(FilterDialog, WindowControlsAndFieldList) {
  user().When("w_dw_filter").Do("look", [this](rt::ui::Window& w) {
    w_dw_filter& d = Dialog(w);
    EXPECT_EQ(w.Title.str(), "条件过滤");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_EQ(w.Width.value(), 2057);
    EXPECT_EQ(w.Height.value(), 1168);
    EXPECT_EQ(w.BackColor.value(), 67108864);
    EXPECT_TRUE(w.Center.value());
    EXPECT_FALSE(w.MinBox.value());
    EXPECT_FALSE(w.MaxBox.value());
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    // The names are compared in ControlArray order, so reordering controls in the window breaks
    // this even if nothing looks different.
    EXPECT_EQ(names,
              (Rows{"st_1", "rb_refilter", "rb_query_plus", "rb_query_in_filter", "cb_3", "dw_1", "cb_2", "cb_1"}));
    EXPECT_EQ(d.st_1.Text.str(), "正在筛选数据......");
    EXPECT_FALSE(d.st_1.Visible.value());
    EXPECT_FALSE(d.st_1.Enabled.value());
    EXPECT_EQ(d.st_1.TextColor.value(), 255);
    EXPECT_EQ(d.rb_refilter.Text.str(), "重新过滤");
    EXPECT_EQ(d.rb_query_plus.Text.str(), "本次过滤与上次过滤的交集");
    EXPECT_EQ(d.rb_query_in_filter.Text.str(), "在上次过滤结果中查找");
    EXPECT_TRUE(d.rb_refilter.Checked.value());
    EXPECT_FALSE(d.rb_query_plus.Checked.value());
    EXPECT_FALSE(d.rb_query_in_filter.Checked.value());
    EXPECT_EQ(d.cb_3.Text.str(), "&A全部");
    EXPECT_EQ(d.cb_2.Text.str(), "&C取消");
    EXPECT_EQ(d.cb_1.Text.str(), "&O确认");
    EXPECT_TRUE(d.cb_2.Cancel.value());
    EXPECT_EQ(d.dw_1.TabOrder.value(), 10);
    EXPECT_EQ(d.cb_1.TabOrder.value(), 20);
    EXPECT_EQ(d.cb_3.TabOrder.value(), 30);
    EXPECT_EQ(d.cb_2.TabOrder.value(), 40);
    // Compares addresses: the dialog must work on the very control it was given and not on a copy.
    EXPECT_EQ(d.id_userdw.get(), &target);
    // Three empty conditions; the first offers no relation.
    ASSERT_EQ(d.dw_1.RowCount().value(), 3);
    for (int r = 1; r <= 3; ++r)
      for (const char* c : {"s_relation", "s_field", "s_compare", "s_value"}) {
        EXPECT_EQ(Cell(w, r, c), "<null>");
      }
    EXPECT_EQ(d.dw_1.Describe("s_relation_t.text\ns_field_t.text\ns_compare_t.text\ns_value_t.text").str(),
              "关系符\n栏位名\n操作符\n输入值");
    EXPECT_EQ(d.dw_1.Describe("s_value.dbname").str(), "showtext");
    // The property holds a default of 1 and, after the tab, an expression that gives 0 on row 1
    // and 1 on later rows.
    EXPECT_EQ(d.dw_1.Describe("s_relation.visible").str(), "\"1\tif(getrow()=1,0,1)\"");
    // Each entry is the header text, a code, an unused null and the database name. The code is a
    // letter for the column type followed by the column name, so the long column age becomes nage
    // and the date column birth becomes dbirth.
    EXPECT_EQ(ChildRows(w, "s_field", {Any(rt::Long(1)), Any(rt::Long(2)), Any(rt::Long(3)), Any(rt::Long(4))}),
              (Rows{"姓名|cname|<null>|cars.name", "年龄|nage|<null>|cars.age", "价格|nprice|<null>|cars.price",
                    "出生日期|dbirth|<null>|cars.birth", "售出时间|tsold|<null>|cars.sold",
                    "上班时间|istart|<null>|cars.start", "性别|csex|<null>|cars.sex", "车型|cmodel|<null>|cars.model",
                    "等级|ngrade|<null>|cars.grade"}));
    // The value list stays empty until a field is chosen.
    EXPECT_EQ(ChildRows(w, "s_value", {Any(String("id"))}), Rows{});
  });
  OpenOnTarget();
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(user().message_boxes().empty());
  EXPECT_TRUE(Filters().empty());
}

TEST_F(FilterDialog, OneConditionBecomesTheFilter) {
  struct Case {
    const char* field;
    const char* op;
    const char* value;
    const char* filter;
    Rows shown;
  };
  // Text is quoted, numbers are bare, and dates and times are rewritten in full, so 8:30 becomes
  // time('08:30:00'). The like operators place % on both sides, after or before the value; a value
  // that itself contains _ or % goes through Pos or Right instead, so it matches literally. A
  // datetime without a time means midnight: sold before 2020-01-05 leaves out 张三, sold at 08:30
  // that day, and keeps only O'Brien~x.
  const std::vector<Case> cases = {
      {"cname", "=", "张三", "name='张三'", {"张三"}},
      {"cname", "like", "王", "name like '%王%'", {"王五"}},
      {"cname", "like%", "张", "name like '张%'", {"张三"}},
      {"cname", "%like", "五", "name like '%五'", {"王五"}},
      {"cname", "like", "_", "Pos(name,'_') > 0", {}},
      {"cname", "like%", "%", "Pos(name,'%') = 1", {}},
      {"cname", "%like", "~_", "Right(name,Len('~~_')) = '~~_'", {}},
      {"cname", "<>", "张三", "name<>'张三'", {"王五", "O'Brien~x"}},
      {"cname", "=", "", "name=''", {}},
      {"nprice", ">=", "12.5", "price>=12.5", {"张三", "王五"}},
      {"nage", "<", "30", "age<30", {"O'Brien~x"}},
      {"nage", "=", "-3", "age=-3", {}},
      {"ngrade", "=", "1", "grade=1", {"张三", "O'Brien~x"}},
      {"dbirth", ">", "2000-01-05", "birth>date('2000/01/05')", {"张三", "O'Brien~x"}},
      {"dbirth", "<=", "1990/6/1", "birth<=date('1990/06/01')", {"王五"}},
      {"tsold", "<", "2020-01-05", "string(sold,'yyyy-mm-dd hh:mm:ss')<'2020-01-05 00:00:00'", {"O'Brien~x"}},
      {"tsold", "=", "2021-03-01 12:00", "string(sold,'yyyy-mm-dd hh:mm:ss')='2021-03-01 12:00:00'", {"王五"}},
      {"istart", "=", "8:30", "start=time('08:30:00')", {"张三"}},
      {"istart", ">", "09:00:00", "start>time('09:00:00')", {"O'Brien~x"}},
      {"csex", "=", "F", "sex='F'", {"王五"}},
      {"cmodel", "=", "MT", "model='MT'", {"O'Brien~x"}},
  };
  for (const Case& c : cases) {
    // A new user for each case, so the boxes, errors and windows counted below belong to this case
    // alone.
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    Fill(s, 1, c.field, c.op, c.value);
    s.Click("cb_1");
    // Drops the SetFilter calls that the previous case made while cleaning up; otherwise Filters()
    // would return more than one entry.
    target.engine().ClearTrace();
    OpenOnTarget();
    EXPECT_EQ(Filters(), Rows{c.filter}) << c.field << " " << c.op << " " << c.value;
    // The trace shows what was sent; this shows that the grid accepted the text and holds it.
    EXPECT_EQ(target.Describe("DataWindow.Table.Filter").str(), c.filter) << c.filter;
    EXPECT_EQ(Names(), Sorted(c.shown)) << c.filter;
    EXPECT_TRUE(user.message_boxes().empty()) << c.filter;
    EXPECT_TRUE(user.errors().empty()) << c.filter;
    EXPECT_EQ(user.windows().size(), 1u) << c.filter;
    EXPECT_TRUE(target.redraw()) << c.filter;
    // SetFilter only stores the expression and Filter applies it, so both are needed to bring all
    // three rows back for the next case.
    target.SetFilter("");
    target.Filter();
  }
}

TEST_F(FilterDialog, QuotesAndTildesInAValueAreEscaped) {
  struct Case {
    const char* op;
    const char* value;
    const char* filter;
    Rows shown;
  };
  // A tilde goes before each quote and each tilde, so O'Brien~x is written 'O~'Brien~~x' and still
  // finds its row. The value x' or '1'='1 stays one long literal in this way and matches no name,
  // where a bare quote would end the literal early. A tab goes through unchanged.
  const std::vector<Case> cases = {
      {"=", "O'Brien~x", "name='O~'Brien~~x'", {"O'Brien~x"}},
      {"like", "'", "name like '%~'%'", {"O'Brien~x"}},
      {"=", "x' or '1'='1", "name='x~' or ~'1~'=~'1'", {}},
      {"=", "a\"b", "name='a~\"b'", {}},
      {"=", "a\tb", "name='a\tb'", {}},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    Fill(s, 1, "cname", c.op, c.value);
    s.Click("cb_1");
    target.engine().ClearTrace();
    OpenOnTarget();
    EXPECT_EQ(Filters(), Rows{c.filter}) << c.value;
    EXPECT_EQ(Names(), Sorted(c.shown)) << c.value;
    target.SetFilter("");
    target.Filter();
  }
}

TEST_F(FilterDialog, RowsJoinInTheOrderEntered) {
  struct Case {
    std::vector<std::vector<std::string>> rows;  // field, operator, value, relation
    const char* filter;
  };
  // No brackets are put between the rows, so in a mix of "or" and "and" the grid's own precedence
  // decides how they group.
  const std::vector<Case> cases = {
      // The first row's hidden relation never shows; the "or" joins exactly the rows it stands between.
      {{{"cname", "like", "王", ""}, {"nage", "=", "30", "or"}}, "name like '%王%' or age=30"},
      {{{"nage", "=", "30", ""}, {"cname", "like", "王", "or"}, {"csex", "=", "M", "and"}},
       "age=30 or name like '%王%' and sex='M'"},
      // The first row that takes part drops its relation; a field chosen without one gets "and".
      {{{"", "", "", ""}, {"nage", ">", "25", "or"}, {"csex", "=", "M", ""}}, "age>25 and sex='M'"},
      // No operator: the row takes no part.
      {{{"cname", "", "张三", ""}, {"nage", ">", "25", "or"}}, "age>25"},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    int row = 1;
    for (const auto& r : c.rows) {
      // A case row without a field is left untouched, but the counter still advances, so the
      // case's positions remain grid row numbers.
      if (!r[0].empty()) {
        if (!r[3].empty()) s.Then(rt::dw::GridEdit("dw_1", row, "s_relation", r[3]));
        s.Then(rt::dw::GridEdit("dw_1", row, "s_field", r[0]));
        if (!r[1].empty()) s.Then(rt::dw::GridEdit("dw_1", row, "s_compare", r[1]));
        // The value goes in even when there is no operator. The script does not come back to that
        // row, so the dialog does not fill in "=" and the row stays out of the filter.
        s.Then(rt::dw::GridEdit("dw_1", row, "s_value", r[2]));
      }
      ++row;
    }
    // An empty row 1 must not make row 2 move up. The step reads the case by reference, which is
    // alive until OpenOnTarget returns.
    s.Do("rows stay in place", [&](rt::ui::Window& w) {
       for (size_t k = 0; k < c.rows.size(); ++k) {
         if (!c.rows[k][0].empty()) {
           EXPECT_EQ(Cell(w, static_cast<int>(k + 1), "s_field"), c.rows[k][0]);
         }
       }
     }).Click("cb_1");
    target.engine().ClearTrace();
    OpenOnTarget();
    EXPECT_EQ(Filters(), Rows{c.filter}) << c.filter;
    EXPECT_TRUE(user.errors().empty()) << c.filter;
    target.SetFilter("");
    target.Filter();
  }
}

TEST_F(FilterDialog, TheNewFilterMeetsTheCurrentOne) {
  struct Case {
    const char* radio;
    const char* current;
    const char* filter;
    Rows shown;
  };
  // rb_refilter replaces the current filter, rb_query_in_filter joins with "and" and rb_query_plus
  // with "or". Each side gets its own brackets so that an "or" inside one cannot regroup the
  // whole. With age<40, "or" shows all three rows, ages 30 and 20 by the old filter and 王五 by the
  // new one. Without a current filter the new one is sent bare.
  const std::vector<Case> cases = {
      {"rb_refilter", "age>30", "name='王五'", {"王五"}},
      {"rb_query_in_filter", "age>30", "(age>30) and (name='王五')", {"王五"}},
      {"rb_query_plus", "age>30", "(age>30) or (name='王五')", {"王五"}},
      {"rb_query_in_filter", "age<40", "(age<40) and (name='王五')", {}},
      {"rb_query_plus", "age<40", "(age<40) or (name='王五')", {"张三", "O'Brien~x", "王五"}},
      {"rb_query_in_filter", "", "name='王五'", {"王五"}},
      {"rb_query_plus", "", "name='王五'", {"王五"}},
  };
  for (const Case& c : cases) {
    // Each case starts by setting its own current filter, which also replaces what the previous
    // case left, so nothing is cleaned up at the end of the loop.
    target.SetFilter(c.current);
    target.Filter();
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    s.Click(c.radio);
    Fill(s, 1, "cname", "=", "王五");
    s.Click("cb_1");
    target.engine().ClearTrace();
    OpenOnTarget();
    EXPECT_EQ(Filters(), Rows{c.filter}) << c.radio << " " << c.current;
    EXPECT_EQ(Names(), Sorted(c.shown)) << c.radio << " " << c.current;
    EXPECT_TRUE(user.errors().empty());
  }
}

// The starting filter shows one row of three and a condition is filled in as well, so the result
// proves that neither the old filter nor the new condition was used.
TEST_F(FilterDialog, AllRemovesEveryFilterWhateverTheRadio) {
  for (const char* radio : {"rb_refilter", "rb_query_in_filter", "rb_query_plus"}) {
    target.SetFilter("age>30");
    target.Filter();
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    s.Click(radio);
    Fill(s, 1, "cname", "=", "王五");  // not read
    s.Click("cb_3");
    target.engine().ClearTrace();
    OpenOnTarget();
    // All rows are shown by sending a condition that is true for every row, not by sending an
    // empty filter.
    EXPECT_EQ(Filters(), Rows{"1=1"}) << radio;
    EXPECT_EQ(target.RowCount().value(), 3) << radio;
    EXPECT_EQ(target.FilteredCount().value(), 0) << radio;
    EXPECT_TRUE(target.redraw()) << radio;
  }
}

TEST_F(FilterDialog, RightButtonShowsTheExpressionAndKeepsTheTarget) {
  // Only 王五, aged 45, passes this filter, so a row count of 1 later shows that the display did not
  // disturb the target.
  target.SetFilter("age>30");
  target.Filter();
  user()
      .When("w_dw_filter")
      .Click("rb_query_plus")
      .Then(rt::dw::GridEdit("dw_1", 1, "s_field", "cname"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_compare", "="))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "王"))
      .Do("trace", [this](rt::ui::Window&) { target.engine().ClearTrace(); })
      .RightClick("cb_1")
      .Do("look",
          [this](rt::ui::Window& w) {
            w_dw_filter& d = Dialog(w);
            EXPECT_TRUE(w.IsOpen());
            // The box shows the combination with the current filter, while is_return keeps only
            // the new part.
            EXPECT_EQ(d.is_return.str(), "name='王'");  // the uncombined expression
            EXPECT_TRUE(Filters().empty());
            EXPECT_EQ(target.Describe("DataWindow.Table.Filter").str(), "age>30");
            EXPECT_EQ(target.RowCount().value(), 1);
            EXPECT_TRUE(target.redraw());
            EXPECT_FALSE(d.st_1.Visible.value());
            // Calling the function directly shows a second box and returns the uncombined text.
            EXPECT_EQ(d.wf_filter("display").str(), "name='王'");
          })
      .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "王五"))
      .Click("cb_1");
  OpenOnTarget();
  // One box comes from the right button and one from the direct wf_filter call; the final left
  // click shows none.
  ASSERT_EQ(user().message_boxes().size(), 2u);
  for (const rt::ui::ShownMessageBox& box : user().message_boxes()) {
    EXPECT_EQ(box.title, "条件显示");
    EXPECT_EQ(box.text, "(age>30) or (name='王')");
    EXPECT_EQ(box.icon, rt::ui::Icon::kInformation);
    EXPECT_EQ(box.buttons, rt::ui::Buttons::kOK);
  }
  // The value was edited after the expression had been shown, so the click has to rebuild it from
  // the grid and not reuse is_return.
  EXPECT_EQ(Filters(), Rows{"(age>30) or (name='王五')"});
  EXPECT_EQ(Names(), Rows{"王五"});
}

TEST_F(FilterDialog, ValuesThatDoNotReadAsTheirKindAreRefused) {
  struct Case {
    const char* field;
    const char* op;
    const char* value;
    const char* message;
  };
  // A value can be refused because of its operator: 2020-01-05 is a good date and 5 a good number,
  // but neither kind takes like. Empty input is refused for numbers and times, whereas a text
  // column accepts it.
  const std::vector<Case> cases = {
      {"dbirth", ">", "2020-13-45", "日期格式不对！"}, {"dbirth", "like", "2020-01-05", "日期格式不对！"},
      {"tsold", "<", "tomorrow", "日期格式不对！"},    {"istart", "=", "25:99", "时间格式不对！"},
      {"istart", "=", "", "时间格式不对！"},           {"nprice", ">=", "abc", "数值格式不对！"},
      {"nprice", ">=", "", "数值格式不对！"},          {"nprice", "like", "5", "数值格式不对！"},
      {"nage", "=", "1)or(1=1", "数值格式不对！"},
  };
  for (const Case& c : cases) {
    // All three ages exceed 10, so the filter is in place without hiding a row, and the count of 3
    // below means unchanged.
    target.SetFilter("age>10");
    target.Filter();
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    s.Click("rb_query_in_filter");
    Fill(s, 1, "cname", "=", "张三");  // a good row before the faulty one
    Fill(s, 2, c.field, c.op, c.value, "and");
    s.Do("trace", [this](rt::ui::Window&) { target.engine().ClearTrace(); })
        .RightClick("cb_1")
        .Click("cb_1")
        .Do("look",
            [&](rt::ui::Window& w) {
              EXPECT_TRUE(w.IsOpen()) << c.value;
              // Row 1 was readable, but one faulty row discards the whole expression; no partial
              // text may be left that a later step could apply.
              EXPECT_EQ(Dialog(w).is_return.str(), "") << c.value;
              EXPECT_FALSE(Dialog(w).st_1.Visible.value());
            })
        .Click("cb_2");
    OpenOnTarget();
    ASSERT_EQ(user.message_boxes().size(), 2u) << c.value;  // one each press, no expression shown
    for (const rt::ui::ShownMessageBox& box : user.message_boxes()) {
      EXPECT_EQ(box.title, "警告") << c.value;
      EXPECT_EQ(box.text, c.message) << c.value;
      EXPECT_EQ(box.icon, rt::ui::Icon::kStopSign) << c.value;
    }
    EXPECT_TRUE(Filters().empty()) << c.value;
    EXPECT_EQ(target.Describe("DataWindow.Table.Filter").str(), "age>10") << c.value;
    EXPECT_EQ(target.RowCount().value(), 3) << c.value;
    EXPECT_TRUE(user.errors().empty()) << c.value;
  }
}

TEST_F(FilterDialog, NothingToFilter) {
  target.SetFilter("age>30");
  target.Filter();
  // No condition takes part: the right button shows nothing, OK closes with the filter as it was.
  user().When("w_dw_filter").Then(rt::dw::GridEdit("dw_1", 2, "s_field", "cname")).RightClick("cb_1").Click("cb_1");
  target.engine().ClearTrace();
  OpenOnTarget();
  EXPECT_TRUE(user().message_boxes().empty());
  EXPECT_TRUE(Filters().empty());
  EXPECT_EQ(target.Describe("DataWindow.Table.Filter").str(), "age>30");
  EXPECT_EQ(user().windows().size(), 1u);
}

TEST_F(FilterDialog, CancelAndEscapeLeaveTheTarget) {
  for (bool escape : {false, true}) {
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_dw_filter");
    // The condition is complete before leaving, so there would be something to apply if either way
    // out behaved like OK.
    Fill(s, 1, "cname", "=", "张三");
    if (escape) {
      s.Press(rt::ui::Key::kEscape);
    } else {
      s.Click("cb_2");
    }
    target.engine().ClearTrace();
    OpenOnTarget();
    EXPECT_TRUE(Filters().empty()) << escape;
    EXPECT_EQ(target.RowCount().value(), 3) << escape;
    EXPECT_TRUE(user.errors().empty()) << escape;
    EXPECT_TRUE(rt::message().StringParm.empty()) << escape;
  }
}

TEST_F(FilterDialog, CodesTheDialogDidNotOfferTakeNoPart) {
  // Cells set behind the user's back: an unknown field or operator is skipped, any relation but "or" joins
  // with "and".
  using Row = std::vector<const char*>;  // relation, field, operator, value
  struct Case {
    std::vector<Row> rows;
    const char* filter;
  };
  // In the first case row 1 has an unknown field and drops out, so row 2 leads and loses its "or",
  // and row 3's relation is not exactly "or" and becomes "and". In the second, the operator is
  // unknown, and "OR" in capitals counts as "and" too. The last case fails on an unknown type
  // letter, a code with no column name and a column the target does not have.
  const std::vector<Case> cases = {
      {{{"and", "cname='x' or 1=1 or name", "=", "a"}, {"or", "nage", ">", "1"}, {"or 1=1 or", "cname", "=", "a"}},
       "age>1 and name='a'"},
      {{{"", "nage", "=0 or 1", "1"}, {"", "nage", ">", "1"}, {"OR", "cname", "like", "b"}},
       "age>1 and name like '%b%'"},
      {{{"or", "xname", "=", "a"}, {"or", "c", "=", "a"}, {"or", "cnothing", "=", "a"}}, nullptr},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser user;
    user.When("w_dw_filter")
        .Do("fill",
            [&](rt::ui::Window& w) {
              rt::dw::DataWindow& g = Dialog(w).dw_1;
              for (size_t r = 0; r < c.rows.size(); ++r) {
                const int32_t row = static_cast<int32_t>(r + 1);
                const char* columns[] = {"s_relation", "s_field", "s_compare", "s_value"};
                // SetItem writes the cells from code, so texts get in that the lists do not offer,
                // unlike the user edits that GridEdit plays.
                for (int k = 0; k < 4; ++k)
                  g.SetItem(row, String(columns[k]), String(c.rows[r][static_cast<size_t>(k)]));
              }
            })
        .Click("cb_1");
    target.engine().ClearTrace();
    OpenOnTarget();
    // A null filter in the case means that SetFilter was not called at all, which differs from
    // sending an empty filter.
    EXPECT_EQ(Filters(), c.filter ? Rows{c.filter} : Rows{});
    EXPECT_TRUE(user.errors().empty());
  }
}

TEST_F(FilterDialog, NoTarget) {
  user()
      .When("w_dw_filter")
      .Do("look",
          [](rt::ui::Window& w) {
            w_dw_filter& d = Dialog(w);
            EXPECT_FALSE(d.id_userdw.IsValid());
            // With no target the dialog offers no condition rows, against the three it gives for a
            // valid one.
            EXPECT_EQ(d.dw_1.RowCount().value(), 0);
            EXPECT_EQ(ChildRows(w, "s_field", {Any(rt::Long(1))}), Rows{});
          })
      .RightClick("cb_1")
      .Click("cb_3");
  // Opened without a parameter, so id_userdw stays invalid. The right button and "all" both have
  // to cope with that, and the latter still closes the dialog.
  rt::Ref<rt::ui::Window> w;
  rt::ui::Open(w, "w_dw_filter");
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(user().message_boxes().empty());
  // The runtime's own error list is checked as well as the user's, so a null reference recorded
  // there would also be noticed.
  EXPECT_TRUE(rt::Runtime::Get().Errors().empty());
  EXPECT_EQ(user().windows().size(), 1u);
}

TEST_F(FilterDialog, ChoosingAFieldFillsTheValueList) {
  struct Case {
    const char* field;
    Rows values;  // id|name
  };
  const std::vector<Case> cases = {
      {"csex", {"M|男", "F|女"}},                        // code table
      {"cmodel", {"PST|帕萨特", "TG|途观", "MT|迈腾"}},  // drop-down with text codes
      {"ngrade", {"1|一级", "2|二级"}},                  // drop-down with number codes
      {"cname", {}},                                     // plain edit
      {"dbirth", {}},                                    // dates and times never get a list
      {"tsold", {}},
      {"istart", {}},
  };
  // Row 2 fills the list with the sex codes before row 1 chooses its field. For plain, date and
  // time columns an empty list therefore proves that the old entries were removed and not merely
  // that none were added.
  for (const Case& c : cases) {
    rt::ui::ScriptedUser user;
    user.When("w_dw_filter")
        .Then(rt::dw::GridEdit("dw_1", 2, "s_field", "csex"))  // a list to be replaced
        .Then(rt::dw::GridEdit("dw_1", 1, "s_field", c.field))
        .Do("look",
            [&](rt::ui::Window& w) {
              w_dw_filter& d = Dialog(w);
              EXPECT_EQ(ChildRows(w, "s_value", {Any(String("id")), Any(String("name"))}), c.values) << c.field;
              // Editing must be allowed because the list only suggests values; the next step types
              // "x", which is in none of the lists.
              EXPECT_EQ(d.dw_1.Describe("s_value.dddw.allowedit").str(), "Yes") << c.field;
              // The first row gets the relation too, though it does not show it.
              EXPECT_EQ(Cell(w, 1, "s_relation"), "and") << c.field;
              // Choosing a field sets the relation but not the operator, and typing a value does
              // not set it either; that waits until the row is entered again.
              EXPECT_EQ(Cell(w, 1, "s_compare"), "<null>") << c.field;
            })
        .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "x"))
        .Do("look",
            [&](rt::ui::Window& w) {
              EXPECT_EQ(Cell(w, 1, "s_value"), "x") << c.field;  // typed text is taken
              EXPECT_EQ(Cell(w, 1, "s_compare"), "<null>") << c.field;
            })
        // Coming back to the row in its value column gives the valued row the operator "=".
        .Then(rt::dw::GridClick("dw_1", 2, "s_value"))
        .Then(rt::dw::GridClick("dw_1", 1, "s_value"))
        .Do("look",
            [&](rt::ui::Window& w) {
              EXPECT_EQ(Cell(w, 1, "s_value"), "x") << c.field;
              EXPECT_EQ(Cell(w, 1, "s_compare"), "=") << c.field;
              EXPECT_EQ(Cell(w, 2, "s_compare"), "<null>") << c.field;  // no value there
              // Row 2's field is csex, so going there changed the list. On return it must match
              // row 1's field again, with the typed value kept.
              EXPECT_EQ(ChildRows(w, "s_value", {Any(String("id")), Any(String("name"))}), c.values) << c.field;
            })
        .Click("cb_2");
    OpenOnTarget();
    EXPECT_TRUE(user.errors().empty()) << c.field;
  }
}

TEST_F(FilterDialog, ValueListFunctionsByName) {
  struct Case {
    const char* function;
    const char* column;
    const char* modify;  // applied to the target first
    Rows values;
  };
  // A code table is written as shown text, tab, code, slash, and the list turns each pair round:
  // "男\tM/" gives M|男. An entry with nothing after its tab keeps an empty id, and one without a
  // tab, such as 无值, is left out.
  const std::vector<Case> cases = {
      {"wf_setddlb", "sex", "", {"M|男", "F|女"}},
      {"wf_setddlb", "sex", "sex.values='男\tM/女\tF'", {"M|男", "F|女"}},  // the last entry without "/"
      {"wf_setddlb", "sex", "sex.values='全部\t/无值'", {"|全部"}},
      {"wf_setddlb", "name", "", {}},  // no code table
      {"wf_setchild", "model", "", {"PST|帕萨特", "TG|途观", "MT|迈腾"}},
      {"wf_setchild", "grade", "", {"1|一级", "2|二级"}},
      {"wf_setchild", "name", "", {}},  // no drop-down
      {"wf_setchild", "nothing", "", {}},
  };
  for (const Case& c : cases) {
    // The code table changed by an earlier case would otherwise carry over, so the target is
    // defined afresh, and its drop-down children are filled again.
    ASSERT_TRUE(rt::testing::Define(target.engine(), kTarget, kTargetRows));
    rt::Ref<rt::dw::DataWindowChild> child;
    ASSERT_EQ(target.GetChild("model", child).value(), 1);
    child->ImportString("PST\t帕萨特\nTG\t途观\nMT\t迈腾\n");
    ASSERT_EQ(target.GetChild("grade", child).value(), 1);
    child->ImportString("1\t一级\n2\t二级\n");
    if (*c.modify) {
      ASSERT_EQ(target.Modify(c.modify).str(), "") << c.modify;
    }
    rt::ui::ScriptedUser user;
    user.When("w_dw_filter")
        .Do("call",
            [&](rt::ui::Window& w) {
              w.Call("wf_setddlb", {Any(String("sex"))});  // a list to be replaced
              // Called by name with a text argument, as a script could do it, without a field
              // being chosen in the grid.
              w.Call(c.function, {Any(String(c.column))});
              EXPECT_EQ(ChildRows(w, "s_value", {Any(String("id")), Any(String("name"))}), c.values)
                  << c.function << " " << c.column << " " << c.modify;
            })
        .Click("cb_2");
    OpenOnTarget();
  }
}

// Both rows are complete before row 1 is cleared, so the resulting filter shows exactly what the
// button removed.
TEST_F(FilterDialog, RowClearEmptiesTheRow) {
  user()
      .When("w_dw_filter")
      .Then(rt::dw::GridEdit("dw_1", 1, "s_field", "cname"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_compare", "="))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "张三"))
      .Then(rt::dw::GridEdit("dw_1", 2, "s_relation", "or"))
      .Then(rt::dw::GridEdit("dw_1", 2, "s_field", "nage"))
      .Then(rt::dw::GridEdit("dw_1", 2, "s_compare", ">"))
      .Then(rt::dw::GridEdit("dw_1", 2, "s_value", "40"))
      .Then(rt::dw::GridClick("dw_1", 1, "s_value"))  // a click elsewhere clears nothing
      .Then(rt::dw::GridButton("dw_1", 1, "rowclear"))
      .Do("look",
          [](rt::ui::Window& w) {
            for (const char* c : {"s_relation", "s_field", "s_compare", "s_value"}) {
              // Clearing writes empty text and not null, so the dialog has to treat both as
              // nothing entered.
              EXPECT_EQ(Cell(w, 1, c), "") << c;
            }
            EXPECT_EQ(Cell(w, 2, "s_field"), "nage");
          })
      .Click("cb_1");
  target.engine().ClearTrace();
  OpenOnTarget();
  // Row 1 keeps its place but takes no part. Row 2 thereby becomes the first condition and drops
  // its "or", leaving only 王五, aged 45.
  EXPECT_EQ(Filters(), Rows{"age>40"});
  EXPECT_EQ(Names(), Rows{"王五"});
}

// The value list is shared by all rows and is swapped as the current row changes, so the danger is
// that a swap alters a value already entered in another row.
TEST_F(FilterDialog, MovingBetweenRowsKeepsTheirValues) {
  user()
      .When("w_dw_filter")
      .Then(rt::dw::GridEdit("dw_1", 1, "s_field", "cmodel"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "XX"))  // typed, in no list
      .Then(rt::dw::GridEdit("dw_1", 2, "s_field", "csex"))
      .Then(rt::dw::GridEdit("dw_1", 2, "s_value", "F"))
      .Then(rt::dw::GridClick("dw_1", 1, "s_compare"))
      .Do("look",
          [](rt::ui::Window& w) {
            // The list follows the row, the values stay.
            EXPECT_EQ(ChildRows(w, "s_value", {Any(String("id"))}), (Rows{"PST", "TG", "MT"}));
            EXPECT_EQ(Cell(w, 1, "s_value"), "XX");
            EXPECT_EQ(Cell(w, 2, "s_value"), "F");
            EXPECT_EQ(Cell(w, 1, "s_compare"), "=");  // came back in the value column
            // Row 2 has the value F but was not entered again in its value column, so no "=" was
            // filled in and the filter below leaves it out.
            EXPECT_EQ(Cell(w, 2, "s_compare"), "<null>");
            EXPECT_EQ(Cell(w, 2, "s_relation"), "and");
          })
      .Then(rt::dw::GridClick("dw_1", 3, "s_value"))
      .Do("look",
          [](rt::ui::Window& w) {
            // Row 3 has no field, so moving there leaves the previous row's list in place.
            EXPECT_EQ(ChildRows(w, "s_value", {Any(String("id"))}), (Rows{"PST", "TG", "MT"}));
          })
      .Click("cb_1");
  target.engine().ClearTrace();
  OpenOnTarget();
  EXPECT_EQ(Filters(), Rows{"model='XX'"});  // row 2 has no operator
}

TEST_F(FilterDialog, FieldListListsVisibleColumnsWithAHeader) {
  // Each column: its type, its header text object ("" for none), its tag and visible properties.
  struct Column {
    const char* type;
    const char* header;  // nullptr: no header text object
    const char* props;
  };
  struct Case {
    std::vector<Column> columns;
    Rows fields;  // header|code|dbname
  };
  // Text columns get the letter c, datetime t, date d and time i; the others here, timestamp
  // included, get n. Letters are followed by the full column name, so cc3 keeps its 3 although two
  // columns before it are not listed. A visible property given as an expression is not listed,
  // even if the expression yields 1. A tag stands in for a missing header, but an empty header
  // still counts as a header.
  const std::vector<Case> cases = {
      {{{"char(10)", "甲", "visible=\"1\""},
        {"datetime", "乙", "visible=\"1\""},
        {"date", "丙", "visible=\"1\""},
        {"time", "丁", "visible=\"1\""},
        {"decimal(2)", "戊", "visible=\"1\""},
        {"number", "己", "visible=\"1\""},
        {"long", "庚", "visible=\"1\""},
        {"timestamp", "辛", "visible=\"1\""},
        {"real", "壬", "visible=\"1\""},
        {"ulong", "癸", "visible=\"1\""}},
       {"甲|cc1|t.c1", "乙|tc2|t.c2", "丙|dc3|t.c3", "丁|ic4|t.c4", "戊|nc5|t.c5", "己|nc6|t.c6", "庚|nc7|t.c7",
        "辛|nc8|t.c8", "壬|nc9|t.c9", "癸|nc10|t.c10"}},
      // Hidden, shown by an expression, tag instead of a header, neither, an empty header, blanks trimmed.
      {{{"char(10)", "甲", "visible=\"0\""},
        {"char(10)", "乙", "visible=\"1~tif(1=1,1,0)\""},
        {"char(10)", nullptr, "visible=\"1\" tag=\" 标签 \""},
        {"char(10)", nullptr, "visible=\"1\""},
        {"char(10)", "", "visible=\"1\""},
        {"long", "  戊  ", "visible=\"1\""}},
       {"标签|cc3|t.c3", "|cc5|t.c5", "戊|nc6|t.c6"}},
      // All hidden: an empty list, the three rows still offered.
      {{{"char(10)", "甲", "visible=\"0\""}, {"long", nullptr, "visible=\"1\""}}, {}},
  };
  for (const Case& c : cases) {
    std::string table = "table(";
    std::string objects;
    for (size_t k = 0; k < c.columns.size(); ++k) {
      const std::string n = "c" + std::to_string(k + 1);
      // The database name is written with a blank on both sides; the expected t.c1 shows that the
      // list trims it.
      table += "column=(type=" + std::string(c.columns[k].type) + " name=" + n + " dbname=\" t." + n + " \" ) ";
      // A null header leaves the text object out altogether, while an empty one writes an object
      // with empty text; the dialog treats the two differently.
      if (c.columns[k].header) {
        objects += "text(band=header text=\"" + std::string(c.columns[k].header) +
                   "\" x=\"0\" y=\"0\" height=\"64\" "
                   "width=\"100\" name=" +
                   n + "_t )\n";
      }
      // The id links this object to the table column at the same position, counting from 1, so
      // both must be written in one pass and in one order.
      objects += "column(band=detail id=" + std::to_string(k + 1) +
                 " x=\"0\" y=\"0\" height=\"64\" width=\"100\" "
                 "name=" +
                 n + " " + c.columns[k].props + " )\n";
    }
    const std::string source =
        "release 9;\ndatawindow(units=0 )\nheader(height=72 )\ndetail(height=80 )\n" + table + ")\n" + objects;
    ASSERT_TRUE(rt::testing::Define(target.engine(), source)) << source;
    rt::ui::ScriptedUser user;
    user.When("w_dw_filter")
        .Do("look",
            [&](rt::ui::Window& w) {
              EXPECT_EQ(ChildRows(w, "s_field", {Any(rt::Long(1)), Any(rt::Long(2)), Any(rt::Long(4))}), c.fields)
                  << source;
              EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 3);
            })
        .Click("cb_2");
    OpenOnTarget();
    EXPECT_TRUE(user.errors().empty());
  }
}

TEST_F(FilterDialog, OpeningCentresTheWindow) {
  struct Case {
    bool environment_fails;
    size_t boxes;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    rt::ui::Display().environment_fails = c.environment_fails;
    rt::ui::ScriptedUser user;
    int opened_x = 0, opened_y = 0;
    user.When("w_dw_filter")
        .Do("look",
            [&](rt::ui::Window& w) {
              opened_x = w.X.value();
              opened_y = w.Y.value();
              EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), 3);  // set up all the same
              // The window is moved away first, so returning to the opening position can only be
              // wf_center's doing. When the environment fails it must stay at 5, 6.
              w.X = 5;
              w.Y = 6;
              w.Call("wf_center");
              if (c.environment_fails) {
                EXPECT_EQ(w.X.value(), 5);
                EXPECT_EQ(w.Y.value(), 6);
              } else {
                EXPECT_EQ(w.X.value(), opened_x);
                EXPECT_EQ(w.Y.value(), opened_y);
              }
              EXPECT_TRUE(w.Redraws());
            })
        .Click("cb_2");
    OpenOnTarget();
    // In the failing case exactly one box is allowed for the opening and the extra wf_center call
    // together.
    ASSERT_EQ(user.message_boxes().size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(user.message_boxes()[0].title, "错误信息");
      EXPECT_EQ(user.message_boxes()[0].text, "环境配置错误，请退出重来！");
    } else {
      // The display width is in pixels and the window's width of 2057 in units, so it is converted
      // before the two are compared. A screen 4657 units wide, for example, would put the window
      // at (4657 - 2057) / 2 = 1300.
      const int screen_w = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(rt::ui::Display().screen_width)),
                                                 rt::ui::ConvertType::kXPixelsToUnits)
                               .value();
      EXPECT_EQ(opened_x, (screen_w - 2057) / 2);
    }
  }
  // The flag belongs to the display, not to the dialog, and the last case leaves it set, so it has
  // to be put back.
  rt::ui::Display().environment_fails = false;
}

TEST_F(FilterDialog, FunctionsAndVariablesByName) {
  target.SetFilter("age>10");
  target.Filter();
  user()
      .When("w_dw_filter")
      .Click("rb_query_in_filter")
      .Then(rt::dw::GridEdit("dw_1", 1, "s_field", "nage"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_compare", "<"))
      .Then(rt::dw::GridEdit("dw_1", 1, "s_value", "40"))
      .Do("call",
          [this](rt::ui::Window& w) {
            // Tracing of the condition grid starts just before wf_setfilter, so the check two
            // steps on sees only what that function sends.
            Dialog(w).dw_1.engine().SetTrace(true);
            w.Call("wf_setfilter");
            EXPECT_EQ(w.GetProperty("is_return").as<String>().str(), "age<40");
            EXPECT_EQ(rt::testing::Sent(Dialog(w).dw_1.engine()), Rows{});  // the rows are not sorted
            // "display" returns the new part alone and leaves the target as it was; "run" combines
            // it with the current filter, stores the result in is_return and sends it.
            EXPECT_EQ(w.Call("wf_filter", {Any(String("display"))}).as<String>().str(), "age<40");
            EXPECT_TRUE(Filters().empty());
            EXPECT_EQ(w.Call("wf_filter", {Any(String("run"))}).as<String>().str(), "(age>10) and (age<40)");
            EXPECT_EQ(w.GetProperty("is_return").as<String>().str(), "(age>10) and (age<40)");
            EXPECT_EQ(Filters(), Rows{"(age>10) and (age<40)"});
            // Ages 30 and 20 lie between the two limits; 王五, aged 45, drops out.
            EXPECT_EQ(Names(), Sorted({"张三", "O'Brien~x"}));
            EXPECT_TRUE(target.redraw());
            EXPECT_TRUE(Dialog(w).st_1.Visible.value());  // until the dialog closes
            w.SetProperty("is_return", Any(String("")));
            // With is_return emptied there is nothing to run, so the count of filters sent stays
            // at one.
            EXPECT_EQ(w.Call("wf_filter", {Any(String("run"))}).as<String>().str(), "");
            EXPECT_EQ(Filters().size(), 1u);
          })
      .Click("cb_2");
  target.engine().ClearTrace();
  OpenOnTarget();
  // The single box comes from "display"; both "run" calls are silent.
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].text, "(age>10) and (age<40)");
}

TEST_F(FilterDialog, ATargetWithoutColumnsOrOfAnotherKind) {
  rt::dw::DataWindow empty;  // no DataWindow object
  rt::dw::DataStore store;   // a grid, but no control
  // The store has the same definition and rows as the usual target, so the only reason to turn it
  // down is that it is not a DataWindow control.
  ASSERT_TRUE(rt::testing::Define(store.engine(), kTarget, kTargetRows));
  // The edit step is optional because the second pass has no condition row to edit; in the first
  // pass the field code names no column of the target.
  for (int k = 0; k < 2; ++k) {
    rt::ui::ScriptedUser user;
    user.When("w_dw_filter")
        .Do("look",
            [&](rt::ui::Window& w) {
              EXPECT_EQ(ChildRows(w, "s_field", {Any(rt::Long(1))}), Rows{});
              // A DataWindow control without columns still counts as a target and gets its three
              // rows, although there is no field to choose.
              EXPECT_EQ(Dialog(w).dw_1.RowCount().value(), k == 0 ? 3 : 0);
            })
        .Then(rt::dw::GridEdit("dw_1", 1, "s_field", "cname"))
        .OptionalStep()
        .Click("cb_3");
    rt::Ref<rt::ui::Window> w;
    if (k == 0) {
      rt::ui::OpenWithParm(w, Any(rt::RefOf<rt::dw::DataWindow>(empty)), "w_dw_filter");
      EXPECT_EQ(empty.Describe("DataWindow.Table.Filter").str(), "1=1");  // "&A全部" still clears
    } else {
      rt::ui::OpenWithParm(w, Any(rt::RefOf<rt::PowerObject>(store)), "w_dw_filter");  // taken as no target
      // "All" was pressed here too, but with no target taken the store's rows are left as they
      // were.
      EXPECT_EQ(store.RowCount().value(), 3);
    }
    EXPECT_TRUE(rt::Runtime::Get().Errors().empty()) << k;
    EXPECT_EQ(user.windows().size(), 1u) << k;
  }
}

}  // namespace
}  // namespace gridkit_test
