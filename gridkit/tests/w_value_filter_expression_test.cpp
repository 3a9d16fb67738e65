/*
 * Drives the value filter dialog with scripted choices and checks both directions of its work:
 * condition rows turned into the grid's filter text, a readable label and the rows left showing,
 * and an existing filter parsed back into condition rows. Steps queued on the window script run
 * when Open() shows the dialog, so results are checked after that call, and lambdas look at the
 * dialog while it is still open. Filter text is compared character by character, spacing included.
 * The fixture's grid is shared by the cases of a test, so loops that reopen the dialog first
 * replace its filter or the whole grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/strings.h"
#include "dw/grid_input.h"
#include "testing/grid.h"
#include "value_filter_fixture.h"

namespace value_filter_test {
namespace {

using rt::String;
using rt::dw::GridChoose;
using rt::ui::Window;

// Adds a view of the text that reached the grid engine, which the fixture's Filter() and Names()
// checks do not give. Each test that calls LastSetFilter() switches the engine trace on before
// opening the dialog.
class ValueFilterExpression : public ValueFilterTest {
 protected:
  // The last filter text sent to the grid.
  std::string LastSetFilter() {
    std::string last;
    // rfind with position 0 works as a starts-with test, and 11 is the length of "SetFilter: "
    // with its trailing space. Later entries overwrite earlier ones, so the last call wins; with
    // no such entry the result is empty.
    for (const std::string& sent : rt::testing::Sent(grid.engine()))
      if (sent.rfind("SetFilter: ", 0) == 0) last = sent.substr(11);
    return last;
  }
};

// Each case goes the whole way from choices to filtered rows, so a filter with the right text but
// the wrong effect fails as well. The label keeps the words as chosen, while the filter may hold a
// different value: choosing 大众 gives the label "品牌 等于 大众" but compares brand with 'VW'.
TEST_F(ValueFilterExpression, OkBuildsOneConditionPerRow) {
  struct Case {
    const char* what;
    std::vector<Choice> rows;
    std::string filter;
    std::string label;
    Strings names;  // the grid's rows afterwards
  };
  // The padding is part of the expected text. Comparison operators fill six characters, as in "
  // = " and "   >= ", and both connectors fill five, " And " and "  Or ". Text values are quoted
  // and unformatted numbers stay bare. Dates and formatted numbers are compared through String(),
  // so 2024-01-05 17:45:00 is cut to its day and matches two rows.
  const std::vector<Case> cases = {
      {"text and number",
       {{"名称", "等于", "jetta", "且"}, {"价格", "大于", "90000", ""}},
       "(name    = 'jetta') And (price    > 90000)",
       "名称 等于 jetta 且 价格 大于 90000",
       {"jetta"}},
      {"an unformatted date compared as yyyy-mm-dd",
       {{"销售日期", "大于等于", "2024-01-05 00:00:00", ""}},
       "(String(sold,'yyyy-mm-dd')   >= '2024-01-05')",
       "销售日期 大于等于 2024-01-05 00:00:00",
       {"jetta", "santana", "passat"}},
      {"a date-time with [general]",
       {{"生产", "等于", "2024-01-05 17:45:00", ""}},
       "(String(made,'yyyy-mm-dd')    = '2024-01-05')",
       "生产 等于 2024-01-05 17:45:00",
       {"jetta", "passat"}},
      {"a formatted number compared as its text",
       {{"数量", "小于等于", "1,200", ""}},
       "(String(qty,'#,##0')   <= '1,200')",
       "数量 小于等于 1,200",
       {"jetta", "passat"}},  // "800" and "50" come after "1,200" as texts
      {"left match", {{"名称", "左匹配", "pa", ""}}, "(name Like 'pa%')", "名称 左匹配 pa", {"passat"}},
      {"right match", {{"名称", "右匹配", "ta", ""}}, "(name Like '%ta')", "名称 右匹配 ta", {"jetta", "jetta"}},
      {"contains", {{"名称", "包含", "an", ""}}, "(name Like '%an%')", "名称 包含 an", {"santana"}},
      {"or",
       {{"名称", "等于", "bora", "或"}, {"名称", "不等于", "jetta", ""}},
       "(name    = 'bora')  Or (name   <> 'jetta')",
       "名称 等于 bora 或 名称 不等于 jetta",
       {"santana", "passat", "bora"}},
      {"a connector before an empty last row",
       {{"名称", "等于", "bora", "且"}},
       "(name    = 'bora')",
       "名称 等于 bora",
       {"bora"}},
      {"a drop-down list compares its data value",
       {{"品牌", "等于", "大众", ""}},
       "(brand    = 'VW')",
       "品牌 等于 大众",
       {"jetta", "passat"}},
      {"a drop-down grid compares its data value",
       {{"车型", "不等于", "宝来款", ""}},
       "(model   <> 'M1')",
       "车型 不等于 宝来款",
       {"santana", "passat"}},
      {"a negative number", {{"价格", "小于", "-5", ""}}, "(price    < -5)", "价格 小于 -5", {}},
      {"a hidden column labelled by its header text",
       {{"备注", "等于", "x", ""}},
       "(note    = 'x')",
       "备注 等于 x",
       {"santana"}},
  };
  for (const Case& c : cases) {
    // Defining the grid again drops the previous case's filter and rows. The drop-down rows of
    // model are loaded after that, since the 宝来款 case needs them to find M1.
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, kCarRows));
    ASSERT_EQ(grid.engine().GetChild("model")->ImportString(kModelRows), 3);
    grid.engine().SetTrace(true);
    rt::ui::WindowScript& s = user().When("w_value_filter");
    // Grid rows count from 1 while the vector counts from 0, hence the + 1.
    for (size_t i = 0; i < c.rows.size(); ++i) Choose(s, static_cast<int64_t>(i) + 1, c.rows[i]);
    s.Click("cb_ok");
    EXPECT_EQ(Open(), c.label) << c.what;
    EXPECT_EQ(LastSetFilter(), c.filter) << c.what;
    EXPECT_EQ(Names(), c.names) << c.what;
  }
  // The same scripted user serves all the cases, so one check after the loop covers every opening.
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(user().message_boxes().empty());
}

// A typed _ or % would act as a wildcard inside Like, so such values are built with Pos() or
// Right() instead, while a plain value such as AX keeps the Like form. Each case opens the dialog
// twice: once to build the filter and once to prove that the new form can be parsed back.
TEST_F(ValueFilterExpression, WildcardsTypedByTheUserMatchThemselves) {
  // The names are picked so that a wildcard reading would show extra rows: Like '50%%' would also
  // match 500, and Like '%_%' would match all five names.
  const char* rows = "a_b\t1\nAXB\t1\n50%\t1\n500\t1\nx50%\t1\n";
  struct Case {
    Choice choice;
    std::string filter;
    Strings names;
    std::string row;  // read back at the next opening
  };
  const std::vector<Case> cases = {
      {{"名称", "包含", "_", ""}, "(Pos(name,'_') > 0)", {"a_b"}, "name|包含|_|_|~|char(20)||名称"},
      {{"名称", "包含", "a_b", ""}, "(Pos(name,'a_b') > 0)", {"a_b"}, "name|包含|a_b|a_b|~|char(20)||名称"},
      {{"名称", "左匹配", "50%", ""}, "(Pos(name,'50%') = 1)", {"50%"}, "name|左匹配|50%|50%|~|char(20)||名称"},
      {{"名称", "右匹配", "50%", ""},
       "(Right(name,Len('50%')) = '50%')",
       {"50%", "x50%"},
       "name|右匹配|50%|50%|~|char(20)||名称"},
      {{"名称", "包含", "AX", ""}, "(name Like '%AX%')", {"AXB"}, "name|包含|AX|AX|~|char(20)||名称"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, rows));
    grid.engine().SetTrace(true);
    rt::ui::WindowScript& s = user().When("w_value_filter");
    Choose(s, 1, c.choice);
    s.Click("cb_ok");
    Open();
    EXPECT_EQ(LastSetFilter(), c.filter);
    EXPECT_EQ(Names(), c.names) << c.filter;
    // This second script is queued after the first opening has applied the filter, so the rows it
    // sees come from parsing and not from the choices made before.
    user().When("w_value_filter").Do("rows", [&](Window& w) {
      EXPECT_EQ(ConditionRows(Dialog(w)), Strings{c.row}) << c.filter;
    });
    Open();
  }
  // Written before: a like pattern reads back as the condition it was.
  ASSERT_EQ(grid.SetFilter("(name Like '%a_b%')").value(), 1);
  // Here the underscore sits in a real Like pattern, yet it is restored as plain text. Only the
  // outer percent signs decide the operator: one at each end means 包含.
  user().When("w_value_filter").Do("rows", [&](Window& w) {
    EXPECT_EQ(ConditionRows(Dialog(w)), Strings{"name|包含|a_b|a_b|~|char(20)||名称"});
  });
  Open();
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(user().message_boxes().empty());
}

// Row 2 has a column and a value but no connector, and a row follows it, so it drops out. Row 1's
// connector then joins row 1 to row 3. Row 4 has no column, so it is dropped too, and row 3's 且
// goes with it instead of leaving a dangling And.
TEST_F(ValueFilterExpression, RowsWithoutAColumnOrWithoutAConnectorInTheMiddleAreLeftOut) {
  grid.engine().SetTrace(true);
  rt::ui::WindowScript& s = user().When("w_value_filter");
  Choose(s, 1, {"名称", "等于", "bora", "或"});
  Choose(s, 2, {"价格", "等于", "80000", ""});
  s.Then(rt::dw::GridClick("dw_filter", 1, "filter_colname")).Click("cb_add");  // row 1 is complete
  Choose(s, 3, {"名称", "等于", "passat", "且"});                                // and row 4 stays empty
  // The count is checked before cb_ok to prove that the incomplete rows really exist when the
  // filter is built. Otherwise the test could pass without any row having been left out.
  s.Do("four rows", [](Window& w) { EXPECT_EQ(Dialog(w).dw_filter.RowCount().value(), 4); }).Click("cb_ok");
  EXPECT_EQ(Open(), "名称 等于 bora 或 名称 等于 passat");
  EXPECT_EQ(LastSetFilter(), "(name    = 'bora')  Or (name    = 'passat')");
  EXPECT_EQ(Names(), (Strings{"passat", "bora"}));
}

// Inside a quoted value, a tilde is put before each single quote, double quote and tilde. The last
// name would close the literal and add a condition of its own if its quotes went in bare; escaped,
// it stays one value and matches just its own row.
TEST_F(ValueFilterExpression, QuotesAndTildesInAValueAreEscaped) {
  for (const char* name : {"o'brien", "say \"hi\"", "a~b", "x') or ('1'='1"}) {
    const rt::Long row = grid.InsertRow(0);
    grid.SetItem(row, String("name"), String(name));
  }
  struct Case {
    std::string value;
    std::string filter;
  };
  const std::vector<Case> cases = {
      {"o'brien", "(name    = 'o~'brien')"},
      {"say \"hi\"", "(name    = 'say ~\"hi~\"')"},
      {"a~b", "(name    = 'a~~b')"},
      {"x') or ('1'='1", "(name    = 'x~') or (~'1~'=~'1')"},
  };
  for (const Case& c : cases) {
    // The grid is not redefined between cases, so the filter left by the previous case is replaced
    // and applied before the dialog opens again.
    grid.SetFilter("");
    grid.Filter();
    grid.engine().SetTrace(true);
    rt::ui::WindowScript& s = user().When("w_value_filter");
    Choose(s, 1, {"名称", "等于", c.value, ""});
    s.Do("listed once", [&](Window& w) {
      const Strings list = ValueList(Dialog(w));
      // List entries have the form display=data. For a plain text column both halves are the raw
      // value, so escaping must not show up in the list.
      EXPECT_EQ(std::count(list.begin(), list.end(), c.value + "=" + c.value), 1) << c.value;
    });
    s.Click("cb_ok");
    EXPECT_EQ(Open(), "名称 等于 " + c.value);
    EXPECT_EQ(LastSetFilter(), c.filter);
    EXPECT_EQ(Names(), Strings{c.value});
  }
  EXPECT_TRUE(user().errors().empty());
}

// A refused row must stop the whole OK: one message appears, the dialog stays open with the cursor
// on the value at fault, and nothing is applied. The number cases matter because numeric values go
// into the filter without quotes, where "1) or (1=1" would change the expression.
TEST_F(ValueFilterExpression, ARowThatCannotBeFilteredByIsRefused) {
  struct Case {
    const char* what;
    std::vector<Choice> rows;
    // Counted from 1. In the second case it is 1 although row 2 was filled in last, so the cursor
    // has to move back to the first faulty row.
    int refused_row;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no value", {{"名称", "等于", "", ""}}, 1, "请完全输入当前查询条件的值"},
      {"no value in the first row", {{"名称", "等于", "", "且"}, {"名称", "等于", "bora", ""}}, 1,
       "请完全输入当前查询条件的值"},
      {"a word for a number", {{"名称", "等于", "bora", "且"}, {"价格", "大于", "abc", ""}}, 2, "查询条件的值必须是数字"},
      {"an expression for a number", {{"价格", "大于", "1) or (1=1", ""}}, 1, "查询条件的值必须是数字"},
      {"a number with a blank", {{"价格", "大于", "1 ", ""}}, 1, "查询条件的值必须是数字"},
      {"a like on a number", {{"价格", "大于", "100", ""}}, 1, "查询条件的值必须是数字"},
  };
  for (const Case& c : cases) {
    grid.SetFilter("price > 100000");
    grid.Filter();
    // A new user for each case hides the fixture's user() inside the loop, which lets the check
    // for exactly one message box hold case by case.
    rt::ui::ScriptedUser user;
    rt::ui::WindowScript& s = user.When("w_value_filter");
    for (size_t i = 0; i < c.rows.size(); ++i) Choose(s, static_cast<int64_t>(i) + 1, c.rows[i]);
    // The extra step is chosen by the case's description, so the two strings must stay equal.
    // Without the step, 价格 大于 100 would be a valid condition and no refusal would come.
    if (std::string(c.what) == "a like on a number") {
      // Only a restored filter can put a like on a numeric column.
      s.Do("like", [](Window& w) { Dialog(w).dw_filter.SetItem(1, String("filter_eq"), String("左匹配")); });
    }
    s.Click("cb_ok")
        .Do("still open",
            [&](Window& w) {
              w_value_filter& d = Dialog(w);
              EXPECT_TRUE(w.IsOpen()) << c.what;
              EXPECT_EQ(d.dw_filter.GetRow().value(), c.refused_row) << c.what;
              EXPECT_EQ(d.dw_filter.GetColumnName().str(), "filter_coldata") << c.what;
              EXPECT_EQ(w.Focused(), &d.dw_filter) << c.what;
              // No partial result may leak out: in the case refused at row 2, row 1 was already
              // valid, yet the filter and label are as they were.
              EXPECT_EQ(d.is_filter.str(), "price > 100000") << c.what;
              EXPECT_EQ(d.is_filterlabel.str(), "") << c.what;
            })
        .Click("cb_cancel");
    EXPECT_EQ(Open(), "") << c.what;
    ASSERT_EQ(user.message_boxes().size(), 1u) << c.what;
    EXPECT_EQ(user.message_boxes()[0].title, "系统提示") << c.what;
    EXPECT_EQ(user.message_boxes()[0].text, c.message) << c.what;
    EXPECT_EQ(Filter(), "price > 100000") << c.what;
    EXPECT_TRUE(user.errors().empty()) << c.what;
  }
}

// Expected rows list eight fields: column, operator, shown value, data value, connector, type,
// format and label. A ~ stands for the connector of a condition that has none. The shown value can
// differ from the data: 'VW' comes back as 大众, while 'XX', which has no list entry, is shown as
// itself. A filter on the day 2024-01-05 comes back with a full date-time of that day, 08:30:00
// for made.
TEST_F(ValueFilterExpression, TheCurrentFilterComesBackAsConditionRows) {
  struct Case {
    std::string filter;
    Strings rows;
  };
  const std::vector<Case> cases = {
      {"(name    = 'jetta') And (String(sold,'yyyy-mm-dd')   >= '2024-01-05')  Or (price    < 100000)",
       {"name|等于|jetta|jetta| And |char(20)||名称", "sold|大于等于|2024-01-05 00:00:00|2024-01-05|  Or |date||销售日期",
        "price|小于|100000|100000|~|decimal(0)||价格"}},
      {"(name Like '%et%')", {"name|包含|et|et|~|char(20)||名称"}},
      {"(name Like 'pa%')", {"name|左匹配|pa|pa|~|char(20)||名称"}},
      {"(name Like '%ta')", {"name|右匹配|ta|ta|~|char(20)||名称"}},
      {"(name    = 'pa%')", {"name|左匹配|pa|pa|~|char(20)||名称"}},
      {"(name    = 'o~'b ~\"c~\" ~~d')", {"name|等于|o'b \"c\" ~d|o'b \"c\" ~d|~|char(20)||名称"}},
      {"(name    = 'a And b')  Or (name    = 'x  Or y')",
       {"name|等于|a And b|a And b|  Or |char(20)||名称", "name|等于|x  Or y|x  Or y|~|char(20)||名称"}},
      {"(name    = 'a)b')", {"name|等于|a)b|a)b|~|char(20)||名称"}},
      {"(brand   <> 'VW')", {"brand|不等于|大众|VW|~|char(10)||品牌"}},
      {"(brand    = 'XX')", {"brand|等于|XX|XX|~|char(10)||品牌"}},
      {"(model    = 'M1')", {"model|等于|宝来款|M1|~|char(10)||车型"}},
      {"(String(qty,'#,##0')    = '1,200')", {"qty|等于|1,200|1,200|~|long|#,##0|数量"}},
      {"(String(made,'yyyy-mm-dd')    > '2024-01-05')",
       {"made|大于|2024-01-05 08:30:00|2024-01-05|~|datetime||生产"}},
      {"(price    = -5.5)", {"price|等于|-5.5|-5.5|~|decimal(0)||价格"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(grid.SetFilter(c.filter).value(), 1) << c.filter;
    grid.Filter();
    grid.engine().SetTrace(true);
    user().When("w_value_filter").Do("rows", [&](Window& w) {
      EXPECT_EQ(ConditionRows(Dialog(w)), c.rows) << c.filter;
    });
    // The script presses no button, so no new label is returned.
    EXPECT_EQ(Open(), "") << c.filter;
    EXPECT_EQ(LastSetFilter(), c.filter);  // given back unchanged
  }
  EXPECT_TRUE(user().errors().empty());
}

// Parsing is all or nothing. In "(name    = 'x') And price > 1" the first condition is well
// formed, but the second lacks its parentheses, so neither is kept and the dialog starts with its
// default row, where only the operator 等于 is set.
TEST_F(ValueFilterExpression, AFilterInAnotherFormStartsWithOneEmptyRow) {
  const Strings filters = {
      "price > 100000",
      "(nosuch    = 'x')",
      "(name    = 'x') And price > 1",
      "(name ~~ 'x')",
      "(price    = abc)",
      "(price    = 1 or 1=1)",
      "(name Like 'x')",
      "(name    = 'x)",
      "(name    = 'x'y')",
      "(String(name)    = 'x')",
      "(String(name,'@@')",
      "()",
      "(",
      "( And )",
  };
  user().When("w_value_filter").Do("read each", [&](Window& w) {
    w_value_filter& d = Dialog(w);
    for (const std::string& filter : filters) {
      // All the filters are read in one open dialog, so the rows of the previous one must go first
      // or they would add up.
      d.dw_filter.Reset();
      d.is_filter = String(filter);
      d.of_restorefiltertodw();
      EXPECT_EQ(ConditionRows(d), Strings{"~|等于|~|~|~|~|~|~"}) << filter;
    }
    // of_insertrow takes a single condition without its outer parentheses, optionally followed by
    // its connector. An unknown column gives -1 and adds nothing, so the one empty row from the
    // loop is still alone; a valid condition gives 1 and ends up as the last row.
    EXPECT_EQ(d.of_insertrow(String("nosuch    = 'x'")).value(), -1);
    EXPECT_EQ(d.dw_filter.RowCount().value(), 1);
    EXPECT_EQ(d.of_insertrow(String("name    = 'x' And ")).value(), 1);
    EXPECT_EQ(ConditionRows(d).back(), "name|等于|x|x| And |char(20)||名称");
  });
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(user().errors().empty());
}

// Uses columns whose shown and stored values differ (丰田 and TY, 志俊款 and M2, a date-time and its
// day), because these are where building and parsing could disagree.
TEST_F(ValueFilterExpression, BuiltThenReadBackGivesTheSameRows) {
  rt::ui::WindowScript& s = user().When("w_value_filter");
  const std::vector<Choice> choices = {{"名称", "包含", "et", "或"},
                                       {"品牌", "等于", "丰田", "且"},
                                       {"销售日期", "小于", "2024-02-10 00:00:00", "且"},
                                       {"数量", "等于", "1,200", "或"},
                                       {"车型", "等于", "志俊款", ""}};
  for (size_t i = 0; i < choices.size(); ++i) Choose(s, static_cast<int64_t>(i) + 1, choices[i]);
  Strings built;
  // The rows are copied before cb_ok, while the dialog is still open, and outlive it for the
  // comparison at the second opening.
  s.Do("rows", [&](Window& w) { built = ConditionRows(Dialog(w)); }).Click("cb_ok");
  EXPECT_EQ(Open(), "名称 包含 et 或 品牌 等于 丰田 且 销售日期 小于 2024-02-10 00:00:00 且 数量 等于 1,200 或 车型 等于 志俊款");
  EXPECT_EQ(Filter(),
            "(name Like '%et%')  Or (brand    = 'TY') And (String(sold,'yyyy-mm-dd')    < '2024-02-10') And "
            "(String(qty,'#,##0')    = '1,200')  Or (model    = 'M2')");
  // Guards the comparison below: two empty lists would also be equal.
  ASSERT_EQ(built.size(), 5u);
  user().When("w_value_filter").Do("read back", [&](Window& w) { EXPECT_EQ(ConditionRows(Dialog(w)), built); });
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(user().errors().empty());
}

// Checks the helper functions directly. The two operator lookups are not symmetric: of_eqdata
// trims its label, but of_eqlabel needs the padded text exactly, and both give an empty text for
// something unknown.
TEST_F(ValueFilterExpression, OperatorTextsAndConnectorPositions) {
  user().When("w_value_filter").Do("functions", [](Window& w) {
    w_value_filter& d = Dialog(w);
    // The three match operators have different marker texts here, although the finished filter
    // contains plain Like for all of them; there the place of the percent sign tells them apart.
    const std::vector<std::pair<std::string, std::string>> ops = {
        {"等于", "    = "},   {"大于", "    > "},    {"大于等于", "   >= "}, {"小于", "    < "},  {"小于等于", "   <= "},
        {"不等于", "   <> "}, {"左匹配", " LLike "}, {"右匹配", " RLike "}, {"包含", " LRLike "}};
    for (const auto& [label, text] : ops) {
      EXPECT_EQ(d.of_eqdata(String(label)).str(), text);
      EXPECT_EQ(d.of_eqdata(String(" " + label + "  ")).str(), text);  // trimmed
      EXPECT_EQ(d.of_eqlabel(String(text)).str(), label);
    }
    EXPECT_EQ(d.of_eqdata(String("像")).str(), "");
    EXPECT_EQ(d.of_eqlabel(String(" Like ")).str(), "");
    EXPECT_EQ(d.of_eqlabel(String("=")).str(), "");  // not trimmed
    // The result is the position, counted from 1, of the leading blank of the first connector
    // outside quotes, or 0 if there is none. "(a    = 1)" takes 10 characters, so its connector
    // starts at 11. In the ~' case the escaped quote does not end the value, so the inner And is
    // skipped and 20 is found. 名称 counts as four bytes, which gives 14 where counting characters
    // would give 12.
    const std::vector<std::pair<std::string, int>> positions = {
        {"(a    = 1)", 0},
        {"(a    = 1) And (b    = 2)", 11},
        {"(a    = 1)  Or (b    = 2) And (c    = 3)", 11},
        {"(a    = 1) And (b    = 2)  Or (c    = 3)", 11},
        {"(a    = ' And ')  Or (b    = 2)", 17},  // not inside a quoted value
        {"(a    = 'x~' And ') And (b    = 2)", 20},
        {"(名称    = 1) And (b    = 2)", 14},  // bytes of the code-page 936 form
        {"", 0},
    };
    for (const auto& [text, at] : positions) EXPECT_EQ(d.of_getandorfirstpos(String(text)).value(), at) << text;
    // The application reaches them by name.
    EXPECT_EQ(rt::ToString(w.Call("of_eqdata", {rt::Any(String("包含"))})).str(), " LRLike ");
    EXPECT_EQ(rt::ToString(w.Call("of_eqlabel", {rt::Any(String("   <> "))})).str(), "不等于");
    EXPECT_EQ(rt::ToString(w.Call("of_getandorfirstpos", {rt::Any(String("(a    = 1)  Or (b    = 2)"))})).str(), "11");
  });
  Open();
  EXPECT_TRUE(user().errors().empty());
}

}  // namespace
}  // namespace value_filter_test
