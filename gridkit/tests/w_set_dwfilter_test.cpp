/*
 * Drives the filter dialog through a scripted user and checks what comes out of it: the returned
 * text, the message boxes, the filters sent to the grid, the rows left showing and the profile
 * file. A test queues its steps on the script that user().When() hands back, and they run while
 * Open() or OpenOn() has the window open, so the script must be complete before that call.
 * Expectations inside a step see the live dialog; those after the call see its lasting effects. An
 * accepted OK returns Y, a cancel or a refused parameter N, and a plain close an empty text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dw/datastore.h"
#include "ui/control_list.h"
#include "w_set_dwfilter_fixture.h"

namespace gridkit_test::setdwfilter {
namespace {

using rt::Any;
using rt::String;
using rt::dw::GridEdit;
using rt::ui::Window;

const Strings kOffered = {"price|价格", "seats|座位", "sold|售出日期", "made|出厂时间", "start|上班时间",
                          "color|颜色", "model|车型", "grade|等级",    "note|注",       "TOTAL_AMT|合计"};

// The fields stand in column order: col, oper, text, logic, type, value, coltype, dbname. A new
// row has just its operator filled, with =. The ~ is not the same as an empty field: after a
// delete the last row reads ~|=|~||~|~|~|~, whose logic is an empty text.
const char* kEmptyRow = "~|=|~|~|~|~|~|~";

// The rows of the column drop-down, "colname|coltext".
Strings Offered(w_set_dwfilter& d) {
  rt::Ref<rt::dw::DataWindowChild> child;
  Strings out;
  if (d.dw_set.GetChild("col", child).value() != 1) return {"no child"};
  for (int32_t r = 1; r <= child->RowCount().value(); ++r)
    out.push_back(child->GetItemString(r, "colname").str() + "|" + child->GetItemString(r, "coltext").str());
  return out;
}

// A picked value, written as the value list writes it.
rt::ui::Action Pick(int64_t row, std::string text, std::string value) {
  // The lambda copies row, text and value because it runs later, while the dialog is open, when
  // the arguments of this call are gone.
  return {"pick " + value, [=](Window& w) {
            auto& d = SetDwFilterTest::Dialog(w);
            d.dw_set.SetItem(row, "text", String(text));
            d.dw_set.SetItem(row, "value", String(value));
          }};
}

// Writes one cell with SetItem, bypassing the edit that GridEdit plays. A typed text also fills
// the value, and a join edited on the last row adds a row; a cell set here does neither, so tests
// can reach states an edit would not leave.
rt::ui::Action SetCell(int64_t row, std::string column, std::string value) {
  return {"set " + column,
          [=](Window& w) { SetDwFilterTest::Dialog(w).dw_set.SetItem(row, String(column), String(value)); }};
}

TEST_F(SetDwFilterTest, WindowControlsAndOpen) {
  user().When("w_set_dwfilter").Do("look", [](Window& w) {
    w_set_dwfilter& d = Dialog(w);
    EXPECT_TRUE(w.IsA("w_center"));
    EXPECT_EQ(w.Title.str(), "自定义查询过滤条件");
    EXPECT_EQ(d.is_key.str(), "FilterString");
    EXPECT_EQ(w.Width.value(), 2185);
    EXPECT_EQ(w.Height.value(), 1364);
    Strings controls;
    // Each control is condensed to class, x,y, width and visibility in ControlArray order, so one
    // comparison covers order and layout. Heights are not part of it and are checked apart.
    for (const auto& c : w.ControlArray())
      controls.push_back(c->ClassName().str() + " " + std::to_string(c->X.value()) + "," +
                         std::to_string(c->Y.value()) + " " + std::to_string(c->Width.value()) + " " +
                         (c->Visible.value() ? "shown" : "hidden"));
    EXPECT_EQ(controls,
              (Strings{"uo_del 942,1092 274 shown", "uo_add 603,1092 274 shown", "cbx_save 73,1112 411 shown",
                       "uob_add 645,1092 274 hidden", "uob_del 974,1092 274 hidden", "uob_ok 1417,1092 274 shown",
                       "uob_cancel 1801,1092 274 shown", "dw_set 27,32 2103 shown", "dw_vallist 1006,280 782 hidden"}));
    for (rt::ui::CommandButton* b :
         std::vector<rt::ui::CommandButton*>{&d.uo_del, &d.uo_add, &d.uob_add, &d.uob_del, &d.uob_ok, &d.uob_cancel})
      EXPECT_TRUE(b->IsA("u_button")) << b->ClassName().str();
    EXPECT_EQ(d.uo_del.Text.str() + d.uo_add.Text.str() + d.uob_ok.Text.str() + d.uob_cancel.Text.str(),
              "删除[&D]增加[&A]确认[&O]取消[&X]");
    EXPECT_EQ(std::vector<int>({d.uob_add.TabOrder.value(), d.uob_del.TabOrder.value(), d.dw_set.TabOrder.value(),
                                d.dw_vallist.TabOrder.value(), d.uob_ok.TabOrder.value(), d.uob_cancel.TabOrder.value(),
                                d.uo_add.TabOrder.value(), d.uo_del.TabOrder.value()}),
              (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(d.cbx_save.Text.str(), "保存查询条件");
    EXPECT_FALSE(d.cbx_save.Checked.value());
    EXPECT_EQ(d.cbx_save.FaceName.str(), "宋体");
    EXPECT_EQ(d.cbx_save.TextSize.value(), -9);
    EXPECT_EQ(d.cbx_save.TextColor.value(), 8388608);
    EXPECT_EQ(d.cbx_save.BackColor.value(), 67108864);
    EXPECT_EQ(d.cbx_save.Height.value(), 60);
    EXPECT_EQ(d.dw_set.Height.value(), 1004);
    EXPECT_EQ(d.dw_vallist.Height.value(), 728);
    EXPECT_TRUE(d.dw_set.HScrollBar.value() && d.dw_set.VScrollBar.value() && d.dw_set.LiveScroll.value());
    EXPECT_TRUE(d.dw_vallist.HScrollBar.value() && d.dw_vallist.VScrollBar.value());
    // The value list lies inside the grid's area: it spans x 1006 to 1788 and y 280 to 1008, the
    // grid x 27 to 2130 and y 32 to 1036. Its place in the z order therefore decides whether it
    // can be seen once shown.
    EXPECT_EQ(w.Controls()->z_order().front(), &d.dw_vallist);
    EXPECT_EQ(d.dw_set.GetDataObject().str(), "d_search_set");
    EXPECT_EQ(d.dw_vallist.GetDataObject().str(), "d_search_set_value");
    EXPECT_EQ(d.dw_set.Describe("DataWindow.Header.Color").str(), "12632256");
    // Describe answers a list of properties with one line for each, hence the 8 followed by names
    // and headings. The logic values pair the shown word with the stored one, split by a tab and
    // ended by a slash.
    EXPECT_EQ(d.dw_set
                  .Describe("DataWindow.Column.Count #1.name #2.name #3.name #4.name #5.name #6.name #7.name "
                            "#8.name col_t.text oper_t.text text_t.text logic_t.text b_set.text logic.values")
                  .str(),
              "8\ncol\noper\ntext\nlogic\ntype\nvalue\ncoltype\ndbname\n查询内容\n操作\n取值范围\n逻辑关系\n...\n"
              "并且\tAND/或者\tOR/");
    EXPECT_EQ(d.dw_set.Describe("col.dddw.name col.dddw.displaycolumn col.dddw.datacolumn").str(),
              "d_dd_dwcol\ncoltext\ncolname");
    EXPECT_EQ(d.dw_vallist.Describe("DataWindow.Column.Count #1.name #2.name").str(), "2\ntext\ndata");
    // The null tests are gone from the operators.
    EXPECT_EQ(d.dw_set.Describe("oper.values").str(),
              "等于\t=/不等于\t<>/大于\t>/大于等于\t>=/小于\t</小于等于\t<=/匹配\tLIKE/不匹配\tNOT LIKE/");
    EXPECT_EQ(Offered(d), kOffered);
    // Nothing saved: the hidden add button gave the grid its first row.
    EXPECT_EQ(Conditions(d.dw_set), Strings{kEmptyRow});
  });
  EXPECT_EQ(Open(), "");  // the close box
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, RefusesParametersItCannotWorkOn) {
  rt::dw::DataStore store;
  rt::dw::DataWindow bare;
  rt::dw::DataWindow empty;
  empty.SetDataObject("d_test_cars");
  struct Case {
    const char* what;
    Any parm;
    Strings boxes;
  };
  const std::vector<Case> cases = {
      {"a data store", Any(rt::RefOf<rt::PowerObject>(store)), {"系统错误|参数传递错误!"}},
      {"a text", Any(String("d_test_cars")), {"系统错误|参数传递错误!"}},
      {"a grid without columns", Any(rt::RefOf<rt::PowerObject>(bare)), {"系统错误|目标数据窗口无可用的列!"}},
      {"a grid without rows", Any(rt::RefOf<rt::PowerObject>(empty)), {"提示信息|没有任何数据用于过滤!"}},
  };
  // Boxes() keeps growing from one opening to the next, so shown remembers how many were there
  // before and each case compares just the tail that its own opening added.
  size_t shown = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(OpenOn(c.parm), "N") << c.what;
    const Strings boxes = Boxes();
    EXPECT_EQ(Strings(boxes.begin() + static_cast<std::ptrdiff_t>(shown), boxes.end()), c.boxes) << c.what;
    shown = boxes.size();
  }
  EXPECT_TRUE(Profile().empty());
}

// No visible rows is not the same as no data: the filtered cars are still in the grid, so the
// dialog must open here, while it refuses a grid that holds no rows at all.
TEST_F(SetDwFilterTest, OpensOnAGridWhoseRowsAreAllFilteredOut) {
  target.SetFilter("price > 1000000");
  target.Filter();
  ASSERT_EQ(target.RowCount().value(), 0);
  user().When("w_set_dwfilter").Do("look", [](Window& w) {
    EXPECT_EQ(Conditions(Dialog(w).dw_set), Strings{kEmptyRow});
  });
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SetDwFilterTest, AddAndDeleteRows) {
  const auto expect = [](std::string what, Strings rows) {
    return rt::ui::Action{what, [=](Window& w) { EXPECT_EQ(Conditions(Dialog(w).dw_set), rows) << what; }};
  };
  // Adding a row fills the join of the row above with AND and keeps an OR chosen there. Row 1 gets
  // the text "first" as a mark, then row 2 is deleted: old row 3 moves up and its AND is emptied,
  // because nothing follows it. Two more deletes empty the grid, and a further one changes
  // nothing.
  user()
      .When("w_set_dwfilter")
      .Click("uo_add")
      .Then(expect("second row", {"~|=|~|AND|~|~|~|~", kEmptyRow}))
      .Do("current cell",
          [](Window& w) {
            EXPECT_EQ(Dialog(w).dw_set.GetRow().value(), 2);
            EXPECT_EQ(Dialog(w).dw_set.GetColumnName().str(), "col");
          })
      .Then(SetCell(2, "logic", "OR"))
      .Click("uo_add")
      .Then(expect("an OR stays", {"~|=|~|AND|~|~|~|~", "~|=|~|OR|~|~|~|~", kEmptyRow}))
      .Then(SetCell(3, "logic", "AND"))
      .Then(SetCell(1, "text", "first"))
      .Do("row 2 current", [](Window& w) { Dialog(w).dw_set.SetRow(2); })
      .Click("uo_del")
      .Then(expect("the new last row joins nothing", {"~|=|first|AND|~|~|~|~", "~|=|~||~|~|~|~"}))
      .Click("uo_del")
      .Click("uo_del")
      .Then(expect("no rows", {}))
      .Click("uo_del")
      .Then(expect("still no rows", {}))
      .Click("uob_cancel");
  EXPECT_EQ(Open(), "N");
  EXPECT_TRUE(Filters().empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

// A stored line, an unsaved edit and a ticked save box are all in place before the cancel, so a
// write to the file or a filter sent to the grid would show.
TEST_F(SetDwFilterTest, CancelTouchesNothing) {
  WriteProfile("[d_test_cars]\r\nFilterString=price^t>^t5^t^t0^t5^tdeci^tCARS.PRICE\r\n");
  auto& s = user().When("w_set_dwfilter");
  Condition(s, 1, "note", "LIKE", "x");
  s.Click("cbx_save").Click("uob_cancel");
  EXPECT_EQ(Open(), "N");
  EXPECT_TRUE(Filters().empty());
  EXPECT_EQ(Profile(), "[d_test_cars]\r\nFilterString=price^t>^t5^t^t0^t5^tdeci^tCARS.PRICE\r\n");
}

// One condition row as the user fills it: column, operator, and the value
// typed or picked (text and value).
struct Row {
  // An empty field means no step for that cell, so whatever the dialog put there stays. {"", "="}
  // thus sets the operator and leaves the column unset.
  std::string col = "";
  std::string oper = "";
  std::string text = "";
  // A non-empty value makes the entry a picked one, with text as its shown form; without it, text
  // is typed in.
  std::string value = "";
  std::string logic = "";
};

// Steps for the rows: each row's logic chosen by hand asks for the next row.
void Fill(rt::ui::WindowScript& s, const std::vector<Row>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int64_t n = static_cast<int64_t>(i) + 1;
    if (!r.col.empty()) s.Then(GridEdit("dw_set", n, "col", r.col));
    if (!r.oper.empty()) s.Then(GridEdit("dw_set", n, "oper", r.oper));
    if (r.value.empty() && !r.text.empty()) s.Then(GridEdit("dw_set", n, "text", r.text));
    if (!r.value.empty()) s.Then(Pick(n, r.text, r.value));
    // This has to be the row's last step: on the last row it makes the next one appear, and the
    // following round edits that row by its number.
    if (!r.logic.empty()) s.Then(GridEdit("dw_set", n, "logic", r.logic));
  }
}

// Compares the exact filter text, spaces included, and the number of cars left. Numbers go in
// bare, texts in single quotes with a tilde before each quote or tilde, and dates are compared as
// YYYY-MM-DD text, so 2020-1-5 becomes 2020-01-05. LIKE wraps the value in %; for a value that is
// itself % or _ a Pos test takes its place, because LIKE would read it as a wildcard.
TEST_F(SetDwFilterTest, OkFiltersTheGrid) {
  struct Case {
    std::vector<Row> rows;
    std::string filter;
    int shown;
  };
  // One of the three cars has a null note, which passes neither <> nor NOT LIKE. So <> with a text
  // that no car has shows 2, not 3, and NOT LIKE e shows 0, since both other notes contain an e.
  const std::vector<Case> cases = {
      {{{"price", ">", "100000"}}, " ( price > 100000 )  ", 2},
      {{{"seats", "=", "7"}}, " ( seats = 7 )  ", 1},
      {{{"note", "LIKE", "Bri"}}, " ( note LIKE '%Bri%')  ", 1},
      {{{"note", "NOT LIKE", "e"}}, " ( note NOT LIKE '%e%')  ", 0},
      {{{"note", "LIKE", "%"}}, " ( Pos(note,'%') > 0 )  ", 0},
      {{{"note", "NOT LIKE", "_"}}, " ( not (Pos(note,'_') > 0) )  ", 2},
      {{{"note", "=", "O'Brien"}}, " ( note = 'O~'Brien')  ", 1},
      {{{"note", "<>", "a~b\"c"}}, " ( note <> 'a~~b~\"c')  ", 2},
      {{{"sold", "=", "2020-1-5"}}, " (STRING(sold,'YYYY-MM-DD') = '2020-01-05')  ", 1},
      {{{"made", ">=", "2020-01-05"}}, " (STRING(made,'YYYY-MM-DD') >= '2020-01-05')  ", 2},
      {{{"color", "=", "红色", "R"}}, " ( color = 'R')  ", 2},
      {{{"grade", "<>", "二类", "2"}}, " ( grade <> '2')  ", 2},
      {{{"model", "=", "PST"}}, " ( model = 'PST')  ", 1},
      {{{"note", "IS NULL"}}, " ( IsNull(note) )  ", 1},
      {{{"note", "IS NOT NULL"}}, " ( not IsNull(note) )  ", 2},
      {{{"sold", "IS NULL"}}, " ( IsNull(sold) )  ", 0},
      {{{"price", "IS NOT NULL", "", "", "AND"}, {"note", "IS NULL"}},
       " ( not IsNull(price) ) AND  ( IsNull(note) )  ",
       1},
      {{{"price", ">", "100000", "", "AND"}, {"seats", "=", "7", "", "OR"}, {"note", "=", "new"}},
       " ( price > 100000 ) AND  ( seats = 7 ) OR  ( note = 'new')  ",
       1},
  };
  for (const Case& c : cases) {
    // Empties the record of commands sent to the grid. The reset below then leaves the first entry
    // and the dialog the second, hence the expected pair of "" and the case's filter.
    rt::testing::TakeSent(target.engine());
    target.SetFilter("");
    target.Filter();
    auto& s = user().When("w_set_dwfilter");
    Fill(s, c.rows);
    s.Click("uob_ok");
    EXPECT_EQ(Open(), "Y") << c.filter;
    EXPECT_EQ(Filters(), (Strings{"", c.filter})) << c.filter;
    EXPECT_EQ(target.RowCount().value(), c.shown) << c.filter;
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(Profile().empty());
}

// A join on the last row connects nothing and is left out of the filter: row 1 with AND gives just
// ( price > 1 ). An empty list of conditions is accepted too and clears the filter, so all three
// cars show again.
TEST_F(SetDwFilterTest, OkAcceptsALastRowThatStillJoinsAndAnEmptyGrid) {
  target.SetFilter("price > 100000");
  target.Filter();
  rt::testing::TakeSent(target.engine());
  auto& s = user().When("w_set_dwfilter");
  Fill(s, {{"price", ">", "1"}});
  // The join is set and not edited, because an edit on the last row would add a second, empty row,
  // which OK refuses.
  s.Then(SetCell(1, "logic", "AND")).Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_EQ(Filters(), Strings{" ( price > 1 )  "});
  user().When("w_set_dwfilter").Click("uo_del").Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_EQ(Filters(), (Strings{" ( price > 1 )  ", ""}));
  EXPECT_EQ(target.RowCount().value(), 3);
}

// Each case breaks one rule and names the expected box and the cell where the cursor must land.
// The refused OK has to leave the window open, since the cursor step and the cancel still need it;
// the N shows that the cancel closed it.
TEST_F(SetDwFilterTest, OkRefusesAFaultyRowAndStaysOpen) {
  struct Case {
    std::vector<Row> rows;
    std::function<void(rt::ui::WindowScript&)> more;
    std::string box;
    int row;
    std::string column;
  };
  const auto none = [](rt::ui::WindowScript&) {};
  const std::vector<Case> cases = {
      {{{}}, none, "第[1]行项目为空，请重新输入!", 1, "col"},
      {{{"price"}},
       [](rt::ui::WindowScript& s) { s.Then(SetCell(1, "oper", "")); },
       "第[1]行操作符为空，请重新输入!",
       1,
       "oper"},
      {{{"price", "="}}, none, "第[1]行取值为空，请重新输入!", 1, "text"},
      // The text alone is not what goes into the filter.
      {{{"price", "="}},
       [](rt::ui::WindowScript& s) { s.Then(SetCell(1, "text", "5")); },
       "第[1]行取值为空，请重新输入!",
       1,
       "text"},
      {{{"price", "=", "5"}},
       [](rt::ui::WindowScript& s) {
         // The added row is what makes an empty join in row 1 a fault. The order matters, as
         // uo_add itself fills that join with AND.
         s.Click("uo_add");
         s.Then(SetCell(1, "logic", ""));
       },
       "第[1]行逻辑符为空，请重新输入!",
       1,
       "logic"},
      {{{"color", "LIKE", "红色", "R"}}, none, "第[1]行不能使用匹配操作符，请重新输入!", 1, "oper"},
      {{{"price", "=", "12a"}}, none, "第[1]行取值必须为数字类型，请重新输入!", 1, "text"},
      {{{"seats", "LIKE", "5"}}, none, "第[1]行为数字类型，故不能使用匹配操作符，请重新输入!", 1, "oper"},
      {{{"sold", "=", "2020-13-45"}}, none, "第[1]行取值必须为日期类型，请重新输入!", 1, "text"},
      {{{"made", "NOT LIKE", "2020-01-05"}}, none, "第[1]行为日期类型，故不能使用匹配操作符，请重新输入!", 1, "oper"},
      {{{"price", "=", "5", "", "AND"}, {"", "="}}, none, "第[2]行项目为空，请重新输入!", 2, "col"},
  };
  for (const Case& c : cases) {
    auto& s = user().When("w_set_dwfilter");
    Fill(s, c.rows);
    c.more(s);
    s.Click("cbx_save").Click("uob_ok").Do("cursor", [&c](Window& w) {
      EXPECT_EQ(Dialog(w).dw_set.GetRow().value(), c.row) << c.box;
      EXPECT_EQ(Dialog(w).dw_set.GetColumnName().str(), c.column) << c.box;
    });
    s.Click("uob_cancel");
    EXPECT_EQ(Open(), "N") << c.box;
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), "提示信息|" + c.box);
  }
  // Exactly one box for each case: a refusal stops at its first fault, and the cancel adds no
  // message.
  EXPECT_EQ(Boxes().size(), cases.size());
  EXPECT_TRUE(Filters().empty());
  EXPECT_TRUE(Profile().empty());
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, SavesTheRowsInTheProfileFile) {
  auto& s = user().When("w_set_dwfilter");
  // The join chosen on the last row brings the next row.
  Fill(s, {{"price", ">", "100000", "", "AND"}, {"color", "=", "红色", "R"}});
  s.Click("cbx_save").Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_EQ(Filters(), Strings{" ( price > 100000 ) AND  ( color = 'R')  "});
  // The fields of a row are joined by the two characters ^t and the rows by ^r^n, so everything
  // stays on one line of the file. Row 2 reads color, =, 红色, an empty join, type 1, value R, char,
  // CARS.COLOR. The section is named after the grid's data object.
  const std::string saved =
      "[d_test_cars]\r\n"
      "FilterString=price^t>^t100000^tAND^t0^t100000^tdeci^tCARS.PRICE^r^ncolor^t=^t红色^t^t1^tR^tchar^tCARS.COLOR\r\n";
  EXPECT_EQ(Profile(), saved);

  // The next opening on the same object starts with them, another object's
  // grid does not see them.
  rt::dw::DataWindow same, other;
  same.SetDataObject("d_test_cars");
  same.ImportString(kCarRows);
  other.SetDataObject("d_test_trucks");
  other.ImportString(kCarRows);
  const Strings loaded = {"price|>|100000|AND|0|100000|deci|CARS.PRICE", "color|=|红色|~|1|R|char|CARS.COLOR"};
  user().When("w_set_dwfilter").Do("loaded", [&](Window& w) { EXPECT_EQ(Conditions(Dialog(w).dw_set), loaded); });
  EXPECT_EQ(OpenOn(Any(rt::RefOf<rt::PowerObject>(same))), "");
  user().When("w_set_dwfilter").Do("not loaded", [](Window& w) {
    EXPECT_EQ(Conditions(Dialog(w).dw_set), Strings{kEmptyRow});
  });
  EXPECT_EQ(OpenOn(Any(rt::RefOf<rt::PowerObject>(other))), "");

  // Saving again keeps only the last conditions; the other grid's go in
  // their own section.
  auto& again = user().When("w_set_dwfilter");
  // Both loaded rows are deleted and a fresh one is added. Filling without that would change row 1
  // in place and save the old second row again.
  again.Click("uo_del").Click("uo_del").Click("uo_add");
  Fill(again, {{"note", "LIKE", "Bri"}});
  again.Click("cbx_save").Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  auto& others = user().When("w_set_dwfilter");
  others.Click("uo_del").Click("cbx_save").Click("uob_ok");
  EXPECT_EQ(OpenOn(Any(rt::RefOf<rt::PowerObject>(other))), "Y");
  EXPECT_EQ(Profile(),
            "[d_test_cars]\r\nFilterString=note^tLIKE^tBri^t^t0^tBri^tchar^tCARS.NOTE\r\n"
            "[d_test_trucks]\r\nFilterString=\r\n");
  // An empty saved value starts with one empty row.
  user().When("w_set_dwfilter").Do("empty", [](Window& w) {
    EXPECT_EQ(Conditions(Dialog(w).dw_set), Strings{kEmptyRow});
  });
  EXPECT_EQ(OpenOn(Any(rt::RefOf<rt::PowerObject>(other))), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, RefusesToSaveWhatTheStoredFormCannotCarry) {
  // Tabs, line ends and the markers ^t and ^r^n could be taken for separators when the line is
  // split again: a^tb would come back as two fields. A value that begins with a double quote is
  // refused as well. With the save box ticked, such a value must stop both the saving and the
  // filtering.
  const Strings values = {"a\tb", "a\r\nb", "a\nb", "a^tb", "x^r^ny", "\"x", "\"\""};
  for (const std::string& v : values) {
    auto& s = user().When("w_set_dwfilter");
    Fill(s, {{"note", "="}});
    s.Then(Pick(1, v, v)).Click("cbx_save").Click("uob_ok").Click("uob_cancel");
    EXPECT_EQ(Open(), "N") << v;
  }
  EXPECT_EQ(Boxes(), Strings(values.size(), "提示信息|第[1]行取值含有不能保存的字符，请重新输入!"));
  EXPECT_TRUE(Filters().empty());
  EXPECT_TRUE(Profile().empty());
  // Without saving, such a value filters.
  auto& s = user().When("w_set_dwfilter");
  Fill(s, {{"note", "="}});
  s.Then(Pick(1, "a\tb", "a\tb")).Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_EQ(Filters(), Strings{" ( note = 'a\tb')  "});
}

TEST_F(SetDwFilterTest, QuotesInsideAValueAreSavedAndReadBack) {
  auto& s = user().When("w_set_dwfilter");
  // A double quote inside the value can be stored, unlike one at its start. The filter gets a
  // tilde before each quote, the profile gets the bare value, and the next opening shows it
  // unchanged.
  Fill(s, {{"note", "=", "12\" O'Brien"}});
  s.Click("cbx_save").Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_EQ(Filters(), Strings{" ( note = '12~\" O~'Brien')  "});
  EXPECT_EQ(Profile(), "[d_test_cars]\r\nFilterString=note^t=^t12\" O'Brien^t^t0^t12\" O'Brien^tchar^tCARS.NOTE\r\n");
  user().When("w_set_dwfilter").Do("loaded", [](Window& w) {
    EXPECT_EQ(Conditions(Dialog(w).dw_set), Strings{"note|=|12\" O'Brien|~|0|12\" O'Brien|char|CARS.NOTE"});
  });
  EXPECT_EQ(Open(), "");
}

TEST_F(SetDwFilterTest, ReadsStoredRowsAsTheyStand) {
  // Old rows with the null operators the list no longer offers: they test
  // for null, and their values are cleared.
  const std::string stored =
      "[d_test_cars]\r\nFilterString=note^tIS NULL^t^tOR^t0^t^tchar^tCARS.NOTE^r^n"
      "price^tIS NOT NULL^t5^t^t0^t5^tdeci^tCARS.PRICE\r\n";
  WriteProfile(stored);
  target.SetFilter("price > 100000");
  target.Filter();
  rt::testing::TakeSent(target.engine());
  user()
      .When("w_set_dwfilter")
      .Do("loaded",
          [](Window& w) {
            // Loading shows the 5 of the second row although its operator takes no value. OK then
            // clears text and value, so the file written afterwards has two empty fields where 5
            // stood.
            EXPECT_EQ(Conditions(Dialog(w).dw_set),
                      (Strings{"note|IS NULL|~|OR|0|~|char|CARS.NOTE", "price|IS NOT NULL|5|~|0|5|deci|CARS.PRICE"}));
          })
      .Click("cbx_save")
      .Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Filters(), Strings{" ( IsNull(note) ) OR  ( not IsNull(price) )  "});
  EXPECT_EQ(target.RowCount().value(), 3);
  EXPECT_EQ(Profile(),
            "[d_test_cars]\r\nFilterString=note^tIS NULL^t^tOR^t0^t^tchar^tCARS.NOTE^r^n"
            "price^tIS NOT NULL^t^t^t0^t^tdeci^tCARS.PRICE\r\n");
}

// A very long stored line must load, build its filter and run. The first condition, price > 1000,
// is the widest and the rest join it with OR, so the three cars stay whatever the count.
TEST_F(SetDwFilterTest, AStoredFilterOfThousandsOfConditionsApplies) {
  for (int count : {300, 3000}) {
    std::string stored = "[d_test_cars]\r\nFilterString=";
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i * 1000);
      // The shortest condition takes 49 characters with its separators, so 3000 of them make a
      // line of more than 147,000. The last one has neither a join nor a row separator.
      stored += "price^t>^t" + n + "^t" + (i < count ? "OR" : "") + "^t0^t" + n + "^tdeci^tCARS.PRICE" +
                (i < count ? "^r^n" : "\r\n");
    }
    WriteProfile(stored);
    target.SetFilter("");
    target.Filter();
    user().When("w_set_dwfilter").Click("uob_ok");
    EXPECT_EQ(Open(), "Y") << count;
    EXPECT_EQ(target.RowCount().value(), 3) << count;
  }
  EXPECT_TRUE(Boxes().empty());
}

// OK holds a stored row to the same checks as an edited one. A column that is not offered, such as
// name, an unlisted operator or a join like AND 1=1 OR counts as empty, and a numeric value must
// be a number as a whole. The join case needs a second row, because the last row needs no join.
TEST_F(SetDwFilterTest, StoredRowsCannotChangeWhatTheFilterDoes) {
  struct Case {
    std::string stored;
    std::string box;
  };
  const std::vector<Case> cases = {
      {"1=1 or note^t=^tx^t^t0^tx^tchar^t", "第[1]行项目为空，请重新输入!"},
      {"name^t=^tx^t^t0^tx^tchar^t", "第[1]行项目为空，请重新输入!"},
      {"note^t= 'a' or note =^tx^t^t0^tx^tchar^t", "第[1]行操作符为空，请重新输入!"},
      {"note^t=^tx^tAND 1=1 OR^t0^tx^tchar^t^r^nnote^t=^ty^t^t0^ty^tchar^t", "第[1]行逻辑符为空，请重新输入!"},
      {"price^t=^t1^t^t0^t1 or 1=1^tdeci^t", "第[1]行取值必须为数字类型，请重新输入!"},
  };
  for (const Case& c : cases) {
    WriteProfile("[d_test_cars]\r\nFilterString=" + c.stored + "\r\n");
    user().When("w_set_dwfilter").Click("uob_ok").Click("uob_cancel");
    EXPECT_EQ(Open(), "N") << c.stored;
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), "提示信息|" + c.box) << c.stored;
  }
  EXPECT_TRUE(Filters().empty());
  // A value that quotes itself is only a value.
  WriteProfile("[d_test_cars]\r\nFilterString=note^t=^tx' or '1'='1^t^t0^tx' or '1'='1^tchar^t\r\n");
  user().When("w_set_dwfilter").Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  // Each quote in the value gets a tilde, so x' or '1'='1 stays one literal. No car has that note,
  // hence 0 rows; read as an OR it would keep all three.
  EXPECT_EQ(Filters(), Strings{" ( note = 'x~' or ~'1~'=~'1')  "});
  EXPECT_EQ(target.RowCount().value(), 0);
}

TEST_F(SetDwFilterTest, HostileProfileContentsOpenWithoutHarm) {
  const Strings contents = {
      "[d_test_cars]\r\nFilterString=\"\"\r\n",
      "[d_test_cars]\r\nFilterString=^t^t^t^t^t^t^t^t^t^t^t^t\r\n",
      "[d_test_cars]\r\nFilterString=^r^n^r^n^r^n\r\n",
      "[d_test_cars]\r\nFilterString=\"unclosed^tquote\r\n",
      "[d_test_cars\r\nFilterString=x\r\n",
      std::string("\xff\xfe[d_test_cars]\r\nFilterString=\x01\x02^t\r\n", 31),
  };
  for (const std::string& text : contents) {
    folder.Write("d/search.ini", text);
    // No particular rows are expected from these texts. The check is that the dialog opens, can be
    // asked for its row count, closes and raises no error.
    user().When("w_set_dwfilter").Do("open", [](Window& w) { EXPECT_GE(Dialog(w).dw_set.RowCount().value(), 0); });
    EXPECT_EQ(Open(), "") << text;
  }
  EXPECT_TRUE(user().errors().empty());
}

// Calls the two profile functions by name. Both return 1 on success and -1 when the file cannot be
// made or its name is null, and the failed writes leave the text stored first as it was.
TEST_F(SetDwFilterTest, ProfileFunctionsByName) {
  user().When("w_set_dwfilter").Do("calls", [](Window& w) {
    EXPECT_EQ(w.Call("wf_setdwstring", {Any(String("note^t=^tx^t^t0^tx^tchar^tCARS.NOTE"))}).as<rt::Integer>().value(),
              1);
    EXPECT_EQ(w.Call("wf_getdwstring").as<rt::Integer>().value(), 1);
    // Reading appends to the grid: the empty starting row is still first and the stored row
    // follows it.
    EXPECT_EQ(Conditions(Dialog(w).dw_set), (Strings{kEmptyRow, "note|=|x|~|0|x|char|CARS.NOTE"}));
    // A file that cannot be made: the write fails quietly.
    rt::Runtime::Get().SetGlobal("gs_searchfile", Any(String("D:\\missing\\search.ini")));
    EXPECT_EQ(w.Call("wf_setdwstring", {Any(String("x"))}).as<rt::Integer>().value(), -1);
    EXPECT_EQ(w.Call("wf_getdwstring").as<rt::Integer>().value(), -1);
    rt::Runtime::Get().SetGlobal("gs_searchfile", Any(String::Null()));
    EXPECT_EQ(w.Call("wf_setdwstring", {Any(String("x"))}).as<rt::Integer>().value(), -1);
    EXPECT_EQ(w.Call("wf_getdwstring").as<rt::Integer>().value(), -1);
  });
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(Profile(), "[d_test_cars]\r\nFilterString=note^t=^tx^t^t0^tx^tchar^tCARS.NOTE\r\n");
  EXPECT_TRUE(Boxes().empty());
}

// The filter is applied and Y returned although nothing could be stored, and no box tells the
// user. The attempt must not create the folder either.
TEST_F(SetDwFilterTest, AFailedSaveIsNotReported) {
  rt::Runtime::Get().SetGlobal("gs_searchfile", Any(String("D:\\missing\\search.ini")));
  auto& s = user().When("w_set_dwfilter");
  Fill(s, {{"note", "=", "x"}});
  s.Click("cbx_save").Click("uob_ok");
  EXPECT_EQ(Open(), "Y");
  EXPECT_EQ(Filters(), Strings{" ( note = 'x')  "});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "d/missing"));
}

}  // namespace
}  // namespace gridkit_test::setdwfilter
