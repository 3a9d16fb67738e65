// The saved-filter editor's condition grid events and its value list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dw/expr/quoted_text.h"
#include "w_set_dwfilter_fixture.h"

namespace gridkit_test::setdwfilter {
namespace {

using rt::Any;
using rt::String;
using rt::dw::GridButton;
using rt::dw::GridEdit;
using rt::ui::Window;

// Row 1's value-cell protection and button visibility, as the grid
// evaluates their expressions.
std::string ProtectAndButton(rt::dw::DataWindow &grid) {
  // Returns two lines, protection first. A typed column such as note gives "0\n0", color "1\n1",
  // model "0\n1", and a null test on note "1\n0".
  std::string out;
  for (const char *property : {"text.protect", "b_set.visible"}) {
    // Without a tab, find() gives npos, and adding 1 wraps it to 0, so a plain value is kept
    // whole. With one, the default before it is dropped and only the closing quote remains to be
    // cut off.
    const std::string described = grid.Describe(property).str();
    // Described as "default<TAB>expression", in quotes.
    std::string expression = described.substr(described.find('\t') + 1);
    if (!expression.empty() && expression.back() == '"') expression.pop_back();
    if (!out.empty()) out += "\n";
    // The expression goes inside a quoted argument of Evaluate, so its own quotes have to be
    // escaped first. The 1 is the row it is evaluated for.
    out += grid.Describe("Evaluate('" + rt::dw::QuotedText(expression).str() + "', 1)").str();
  }
  return out;
}

// Wraps a check on the editor as a script step. Name and function are captured by copy because the
// step runs later, inside Open(), when the arguments are gone.
rt::ui::Action Check(std::string what, std::function<void(w_set_dwfilter &)> fn) {
  return {what, [=](Window &w) { fn(SetDwFilterTest::Dialog(w)); }};
}

TEST_F(SetDwFilterTest, ChoosingAColumnFillsTheSupportingCells) {
  struct Case {
    std::string col;
    std::string row;
  };
  // The fifth cell is 1 for color and grade, which carry a values text, 2 for model, which has a
  // drop-down grid, and 0 for the rest. Types are at most four letters long: decimal(2) gives
  // "deci", and datetime gives "date" like a plain date. The computed field shows "?" and "!" for
  // type and database name.
  const std::vector<Case> cases = {
      {"price", "price|=||~|0||deci|CARS.PRICE"}, {"seats", "seats|=||~|0||long|CARS.SEATS"},
      {"sold", "sold|=||~|0||date|CARS.SOLD"},    {"made", "made|=||~|0||date|CARS.MADE"},
      {"start", "start|=||~|0||time|CARS.START"}, {"color", "color|=||~|1||char|CARS.COLOR"},
      {"model", "model|=||~|2||char|CARS.MODEL"}, {"grade", "grade|=||~|1||char|CARS.GRADE"},
      {"note", "note|=||~|0||char|CARS.NOTE"},    {"TOTAL_AMT", "TOTAL_AMT|=||~|0||?|!"},
  };
  auto &s = user().When("w_set_dwfilter");
  for (const Case &c : cases) {
    // Leaves a text behind in every round, so the empty third and sixth cells expected below prove
    // that choosing a column clears both text and value.
    s.Then(GridEdit("dw_set", 1, "text", "old"));
    s.Then(GridEdit("dw_set", 1, "col", c.col));
    // The case is copied into the step, which runs after this loop has ended.
    s.Then(Check(c.col, [c](w_set_dwfilter &d) { EXPECT_EQ(Conditions(d.dw_set), Strings{c.row}); }));
  }
  // An empty or unknown choice is refused; the row keeps its column.
  s.Then(GridEdit("dw_set", 1, "col", ""));
  // name is a real column of the grid, yet it is refused just like the empty and the unknown
  // choice around it.
  s.Then(GridEdit("dw_set", 1, "col", "name"));
  s.Then(GridEdit("dw_set", 1, "col", "note.x"));
  s.Then(Check("kept", [](w_set_dwfilter &d) { EXPECT_EQ(Conditions(d.dw_set), Strings{"TOTAL_AMT|=||~|0||?|!"}); }));
  EXPECT_EQ(Open(), "");
  // Three copies of one text, one box per refused choice. The parentheses call the count
  // constructor; braces would not.
  EXPECT_EQ(Boxes(), Strings(3, "提示信息|请必须选择查询字段!"));
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, OperatorTextAndJoinKeepTheRowConsistent) {
  user()
      .When("w_set_dwfilter")
      .Then(GridEdit("dw_set", 1, "col", "note"))
      .Then(GridEdit("dw_set", 1, "text", "abc"))
      .Then(Check(
          "typed",
          [](w_set_dwfilter &d) { EXPECT_EQ(Conditions(d.dw_set), Strings{"note|=|abc|~|0|abc|char|CARS.NOTE"}); }))
      .Then(GridEdit("dw_set", 1, "oper", "LIKE"))
      .Then(Check("like keeps",
                  [](w_set_dwfilter &d) {
                    // Going from "=" to LIKE keeps both the typed text and the value that was
                    // filled in from it.
                    EXPECT_EQ(Conditions(d.dw_set), Strings{"note|LIKE|abc|~|0|abc|char|CARS.NOTE"});
                    // The value can be typed and the button is hidden for a
                    // typed value.
                    EXPECT_EQ(ProtectAndButton(d.dw_set), "0\n0");
                  }))
      .Do("null test",
          [](Window &w) {
            // The null tests are no longer offered; an old row may hold one.
            auto &d = Dialog(w);
            // Triggering the event runs only the handler and does not store the cell, so SetItem()
            // follows to put the operator in the row.
            d.dw_set.TriggerEvent("itemchanged",
                                  {Any(rt::Long(1)), Any(d.dw_set.ObjectOf("oper")), Any(String("IS NULL"))});
            d.dw_set.SetItem(1, "oper", String("IS NULL"));
            // A null test takes no operand, so the handler has emptied text and value, and the
            // cell is protected below.
            EXPECT_EQ(Conditions(d.dw_set), Strings{"note|IS NULL||~|0||char|CARS.NOTE"});
            EXPECT_EQ(ProtectAndButton(d.dw_set), "1\n0");
          })
      .Then(GridEdit("dw_set", 1, "col", "color"))
      .Then(GridEdit("dw_set", 1, "oper", "="))
      .Then(Check("picked kind", [](w_set_dwfilter &d) { EXPECT_EQ(ProtectAndButton(d.dw_set), "1\n1"); }))
      .Then(GridEdit("dw_set", 1, "col", "model"))
      .Then(GridEdit("dw_set", 1, "text", "TG"))
      .Then(Check("drop-down kind",
                  [](w_set_dwfilter &d) {
                    // A code typed into a drop-down column lands in text and value alike; no title
                    // is looked up for it.
                    EXPECT_EQ(Conditions(d.dw_set), Strings{"model|=|TG|~|2|TG|char|CARS.MODEL"});
                    EXPECT_EQ(ProtectAndButton(d.dw_set), "0\n1");
                  }))
      // A join on the last row asks for the next row; elsewhere, or
      // emptied, it does not.
      .Then(GridEdit("dw_set", 1, "logic", "OR"))
      .Then(Check("next row",
                  [](w_set_dwfilter &d) {
                    // The added row starts with "=" as its operator and null in the other seven
                    // cells.
                    EXPECT_EQ(Conditions(d.dw_set), (Strings{"model|=|TG|OR|2|TG|char|CARS.MODEL", "~|=|~|~|~|~|~|~"}));
                  }))
      .Then(GridEdit("dw_set", 1, "logic", "AND"))
      .Do("emptied",
          [](Window &w) {
            auto &d = Dialog(w);
            d.dw_set.TriggerEvent("itemchanged", {Any(rt::Long(2)), Any(d.dw_set.ObjectOf("logic")), Any(String(""))});
            // Two changes are covered: the join of row 1 set to AND while row 2 already follows,
            // and an empty join on the last row. Neither may add a third row.
            EXPECT_EQ(d.dw_set.RowCount().value(), 2);
            EXPECT_EQ(d.dw_set.GetItemString(1, "logic").str(), "AND");
          })
      .Do("errors are silent", [](Window &w) {
        // Both handlers must return 1, which tells the DataWindow to show no message of its own.
        // The arguments are passed by position, in the order the events declare them.
        auto &d = Dialog(w);
        EXPECT_EQ(rt::ToWholeValue(d.dw_set
                                       .TriggerEvent("dberror", {Any(rt::Long(1)), Any(String("x")), Any(String("")),
                                                                 Any(rt::Long(0)), Any(rt::Long(1))})
                                       .value),
                  1);
        EXPECT_EQ(
            rt::ToWholeValue(
                d.dw_set.TriggerEvent("itemerror", {Any(rt::Long(1)), Any(d.dw_set.ObjectOf("text")), Any(String("x"))})
                    .value),
            1);
      });
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, TheButtonOpensTheValueListOfTheColumn) {
  // The doubled quote is SQL for a single one, so the code is O'K. Its empty title shows up as
  // "|O'K" in the list, between MT and PST.
  db.Exec("INSERT INTO models VALUES ('O''K', '')");
  // The grid's own drop-down rows, which the list must leave alone.
  rt::Ref<rt::dw::DataWindowChild> child;
  // One made-up row goes into the target's own drop-down. If the list retrieved into this child
  // instead of its own copy, the row count and title checked after the loop would change.
  ASSERT_EQ(target.GetChild("model", child).value(), 1);
  child->ImportString("PST\t帕萨特旧\n");
  struct Case {
    std::string col;
    Strings rows;
  };
  const std::vector<Case> cases = {
      {"color", {"红色|R", "蓝色|B"}},
      {"grade", {"一类|1", "二类|2"}},
      {"model", {"迈腾|MT", "|O'K", "帕萨特|PST", "途观|TG"}},
      {"note", {}},
  };
  for (const Case &c : cases) {
    // Each case is an opening of its own and starts with a fresh condition row.
    user()
        .When("w_set_dwfilter")
        .Then(GridEdit("dw_set", 1, "col", c.col))
        .Then(GridButton("dw_set", 1, "b_set"))
        .Then(Check(c.col, [c](w_set_dwfilter &d) {
          EXPECT_TRUE(d.dw_vallist.Visible.value()) << c.col;
          EXPECT_TRUE(d.dw_vallist.HasFocus()) << c.col;
          EXPECT_EQ(ListRows(d.dw_vallist), c.rows) << c.col;
          // Pressing the button also moves the current column on to the join.
          EXPECT_EQ(d.dw_set.GetColumnName().str(), "logic");
          // The height follows the number of rows: 68 * 2 + 16 = 152 for color, 68 * 4 + 16 = 288
          // for model, and 16 for note, whose list opens empty. For row 1 the top is at 32 + 80 +
          // 84 + 8 = 204.
          const int shown = static_cast<int>(c.rows.size());
          EXPECT_EQ(std::vector<int>({d.dw_vallist.X.value(), d.dw_vallist.Y.value(), d.dw_vallist.Width.value(),
                                      d.dw_vallist.Height.value()}),
                    (std::vector<int>{27 + 974, 32 + 80 + 84 + 8, 768 + 78 + 16, 68 * shown + 16}))
              << c.col;
        }));
    EXPECT_EQ(Open(), "") << c.col;
  }
  EXPECT_EQ(child->RowCount().value(), 1);
  EXPECT_EQ(child->GetItemString(1, "title").str(), "帕萨特旧");
  // A drop-down whose rows cannot be retrieved shows an empty list.
  db.Exec("DROP TABLE models");
  user()
      .When("w_set_dwfilter")
      .Then(GridEdit("dw_set", 1, "col", "model"))
      .Then(GridButton("dw_set", 1, "b_set"))
      .Then(Check("no rows", [](w_set_dwfilter &d) {
        // The failed retrieve still opens the list, at the height of an empty one. It must also
        // stay silent: no box and no error are expected at the end of the test.
        EXPECT_TRUE(d.dw_vallist.Visible.value());
        EXPECT_EQ(d.dw_vallist.RowCount().value(), 0);
        EXPECT_EQ(d.dw_vallist.Height.value(), 16);
      }));
  EXPECT_EQ(Open(), "");
  // Nothing to show: a row without a column, and a computed field.
  user()
      .When("w_set_dwfilter")
      .Do("no column",
          [](Window &w) {
            auto &d = Dialog(w);
            // The handler is called directly, with row 1 and the button object. It must return 1
            // and leave the list closed, as there is no column to take values from.
            EXPECT_EQ(rt::ToWholeValue(d.dw_set
                                           .TriggerEvent("buttonclicked", {Any(rt::Long(1)), Any(rt::Long(0)),
                                                                           Any(d.dw_set.ObjectOf("b_set"))})
                                           .value),
                      1);
            EXPECT_FALSE(d.dw_vallist.Visible.value());
          })
      .Then(GridEdit("dw_set", 1, "col", "TOTAL_AMT"))
      .Then(GridButton("dw_set", 1, "b_set"))
      .Then(Check("computed", [](w_set_dwfilter &d) {
        EXPECT_FALSE(d.dw_vallist.Visible.value());
        EXPECT_EQ(d.dw_vallist.RowCount().value(), 0);
      }));
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, ValuesTextsAreReadPairByPair) {
  struct Case {
    std::string values;
    Strings rows;
  };
  // A text runs up to the next tab and its data up to the next slash, so in "A/B\t2/C\t" the first
  // slash belongs to the text "A/B", and C ends up with empty data. The closing slash is optional,
  // an empty text shows its data instead ("1|1"), and without a tab there are no rows.
  const std::vector<Case> cases = {
      {"no tabs here", {}},          {"A\t1/B\t2", {"A|1", "B|2"}},   {"A\t1/B\t2/", {"A|1", "B|2"}},
      {"\t1/B\t2/", {"1|1", "B|2"}}, {"A/B\t2/C\t", {"A/B|2", "C|"}},
  };
  for (const Case &c : cases) {
    // Modify() returns an empty string on success; anything else would mean the case never reached
    // the column.
    ASSERT_EQ(target.Modify("color.values='" + c.values + "'").str(), "") << c.values;
    user()
        .When("w_set_dwfilter")
        .Then(GridEdit("dw_set", 1, "col", "color"))
        .Then(GridButton("dw_set", 1, "b_set"))
        .Then(Check(c.values, [c](w_set_dwfilter &d) { EXPECT_EQ(ListRows(d.dw_vallist), c.rows) << c.values; }));
    EXPECT_EQ(Open(), "") << c.values;
  }
  // At most ten rows show; the list scrolls for more.
  std::string many;
  // Builds "V1<TAB>1/V2<TAB>2/" and so on up to 25.
  for (int i = 1; i <= 25; ++i) many += "V" + std::to_string(i) + "\t" + std::to_string(i) + "/";
  ASSERT_EQ(target.Modify("color.values='" + many + "'").str(), "");
  user()
      .When("w_set_dwfilter")
      .Then(GridEdit("dw_set", 1, "col", "color"))
      .Then(GridButton("dw_set", 1, "b_set"))
      .Then(Check("25", [](w_set_dwfilter &d) {
        EXPECT_EQ(d.dw_vallist.RowCount().value(), 25);
        // All 25 rows are loaded, but the height stops at ten: 68 * 10 + 16 = 696.
        EXPECT_EQ(d.dw_vallist.Height.value(), 68 * 10 + 16);
      }));
  EXPECT_EQ(Open(), "");
}

TEST_F(SetDwFilterTest, TheListDropsBelowTheRowOfAScrolledGrid) {
  auto &s = user().When("w_set_dwfilter");
  // Nineteen clicks on top of the row the editor opens with make row 20 the last one.
  for (int i = 0; i < 19; ++i) s.Click("uo_add");
  s.Then(GridEdit("dw_set", 20, "col", "color"))
      .Then(GridButton("dw_set", 20, "b_set"))
      .Then(Check("placed", [](w_set_dwfilter &d) {
        const int first = static_cast<int>(rt::ToLong(d.dw_set.Describe("DataWindow.FirstRowOnPage")).value());
        // Proves that the grid really scrolled; on an unscrolled grid the position below would not
        // depend on the first visible row.
        EXPECT_GT(first, 1);
        // The top follows the row's place on the page, not its number. If row 11 were the first
        // one visible, row 20 would be the tenth: 32 + 80 + 840 + 8 = 960.
        EXPECT_EQ(d.dw_vallist.Y.value(), 32 + 80 + 84 * (20 - first + 1) + 8);
      }));
  EXPECT_EQ(Open(), "");
}

TEST_F(SetDwFilterTest, TheListPreselectsTheRowsValue) {
  db.Exec("INSERT INTO models VALUES ('O''K', '奥克')");
  struct Case {
    std::string col, text, value;
    Strings rows;
  };
  // The second case holds a value the list does not offer, so no row is marked and the condition
  // must keep its own pair. The third has a quote in the value that is looked up.
  const std::vector<Case> cases = {
      {"color", "蓝色", "B", {"红色|R", "*蓝色|B"}},
      {"color", "绿色", "G", {"红色|R", "蓝色|B"}},
      {"model", "奥克", "O'K", {"迈腾|MT", "*奥克|O'K", "帕萨特|PST", "途观|TG"}},
  };
  for (const Case &c : cases) {
    user()
        .When("w_set_dwfilter")
        .Then(GridEdit("dw_set", 1, "col", c.col))
        .Do("picked before",
            [c](Window &w) {
              // SetItem() does not raise itemchanged, so text and value can differ as they do
              // after a pick. Typing "蓝色" would have put that text in the value too.
              Dialog(w).dw_set.SetItem(1, "text", String(c.text));
              Dialog(w).dw_set.SetItem(1, "value", String(c.value));
            })
        .Then(GridButton("dw_set", 1, "b_set"))
        .Then(Check(c.value, [c](w_set_dwfilter &d) {
          EXPECT_EQ(ListRows(d.dw_vallist), c.rows) << c.value;
          // Filling the list wrote nothing back.
          EXPECT_EQ(d.dw_set.GetItemString(1, "text").str(), c.text);
          EXPECT_EQ(d.dw_set.GetItemString(1, "value").str(), c.value);
        }));
    EXPECT_EQ(Open(), "") << c.value;
  }
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(SetDwFilterTest, TheListFollowsThePointerAndTheKeyboard) {
  const auto open = [](rt::ui::WindowScript &s) {
    s.Then(GridEdit("dw_set", 1, "col", "model")).Then(GridButton("dw_set", 1, "b_set"));
  };
  // A pointer move at height y. At 68 per row, 10, 80 and 150 fall in rows 1, 2 and 3, while 600
  // is below the last row.
  const auto move = [](int y) {
    return rt::ui::Action{"move to " + std::to_string(y), [y](Window &w) {
                            rt::dw::PointGrid(Dialog(w).dw_vallist, rt::dw::PointAction::kMouseMove, 10, y);
                          }};
  };
  auto &s = user().When("w_set_dwfilter");
  open(s);
  s.Then(move(10))
      .Then(Check("row 1",
                  [](w_set_dwfilter &d) {
                    EXPECT_EQ(ListRows(d.dw_vallist), (Strings{"*迈腾|MT", "帕萨特|PST", "途观|TG"}));
                  }))
      .Then(move(80))
      .Then(move(150))
      .Then(move(600))
      .Then(Check("row 3 stays",
                  [](w_set_dwfilter &d) {
                    // The move to 600 hits no row, so the highlight stays on the last one passed
                    // instead of being cleared.
                    EXPECT_EQ(ListRows(d.dw_vallist), (Strings{"迈腾|MT", "帕萨特|PST", "*途观|TG"}));
                    // Moving the pointer only highlights; the condition is still empty at this
                    // point.
                    EXPECT_EQ(d.dw_set.GetItemString(1, "value").str(), "");
                  }))
      // The current row moving writes it into the condition at once.
      .Do("down arrow", [](Window &w) { Dialog(w).dw_vallist.SetRow(2); })
      .Then(Check("written",
                  [](w_set_dwfilter &d) {
                    EXPECT_EQ(ListRows(d.dw_vallist), (Strings{"迈腾|MT", "*帕萨特|PST", "途观|TG"}));
                    EXPECT_EQ(Conditions(d.dw_set), Strings{"model|=|帕萨特|~|2|PST|char|CARS.MODEL"});
                    EXPECT_TRUE(d.dw_vallist.Visible.value());
                  }))
      .Do("row 3", [](Window &w) { Dialog(w).dw_vallist.SetRow(3); })
      .MouseDown("dw_vallist", 10, 10)
      .Then(Check("pressed",
                  [](w_set_dwfilter &d) {
                    // The press at y 10 is over row 1, but a press alone moves neither the
                    // highlight nor the current row away from row 3.
                    EXPECT_EQ(ListRows(d.dw_vallist), (Strings{"迈腾|MT", "帕萨特|PST", "*途观|TG"}));
                  }))
      .MouseUp("dw_vallist", 10, 10)
      .Then(Check("released", [](w_set_dwfilter &d) {
        // The release writes the list's current row, row 3, and not the row under the pointer. It
        // then hides and empties the list and returns the focus to the conditions.
        EXPECT_EQ(Conditions(d.dw_set), Strings{"model|=|途观|~|2|TG|char|CARS.MODEL"});
        EXPECT_FALSE(d.dw_vallist.Visible.value());
        EXPECT_EQ(d.dw_vallist.RowCount().value(), 0);
        EXPECT_TRUE(d.dw_set.HasFocus());
      }));
  // Leaving the list closes it and writes nothing.
  open(s);
  // The click takes the focus away from the list, which is enough to close it. The condition keeps
  // the pair written by the release before.
  s.Click("cbx_save").Then(Check("left", [](w_set_dwfilter &d) {
    EXPECT_FALSE(d.dw_vallist.Visible.value());
    EXPECT_EQ(d.dw_vallist.RowCount().value(), 0);
    EXPECT_EQ(Conditions(d.dw_set), Strings{"model|=|途观|~|2|TG|char|CARS.MODEL"});
  }));
  // The condition grid taking the focus back closes it too, and so do the
  // add and delete buttons.
  for (const char *closer : {"dw_set", "uo_add", "uo_del"}) {
    // Each closer needs a list that is open again, since the round before has closed it.
    open(s);
    s.Do(closer, [closer](Window &w) {
      auto &d = Dialog(w);
      // A fatal assertion leaves only this lambda; the remaining steps of the script still run.
      ASSERT_TRUE(d.dw_vallist.Visible.value());
      if (std::string(closer) == "dw_set") {
        d.dw_set.SetFocus();
      } else {
        // Pressed from the keyboard, so the list keeps the focus until then.
        dynamic_cast<rt::ui::CommandButton *>(w.FindControl(closer))->TriggerEvent("clicked");
      }
      EXPECT_FALSE(d.dw_vallist.Visible.value()) << closer;
      EXPECT_EQ(d.dw_vallist.RowCount().value(), 0) << closer;
    });
    s.Do("one row again", [](Window &w) {
      // The add and delete buttons change the number of rows, so the next round is brought back to
      // exactly one. InsertRow(0) appends a row to the emptied grid.
      auto &d = Dialog(w);
      while (d.dw_set.RowCount().value() > 1) d.dw_set.DeleteRow(d.dw_set.RowCount().value());
      if (d.dw_set.RowCount().value() == 0) d.dw_set.InsertRow(0);
    });
  }
  // A release over an empty list writes nothing.
  s.Then(GridEdit("dw_set", 1, "col", "note"))
      .Then(GridButton("dw_set", 1, "b_set"))
      .Then(GridEdit("dw_set", 1, "text", "kept"));
  // Typing the text in the step before gave the focus back to the condition grid and closed the
  // list, so it has to be opened again for the release.
  s.Then(GridButton("dw_set", 1, "b_set"))
      .MouseUp("dw_vallist", 10, 10)
      .Then(Check("empty release", [](w_set_dwfilter &d) {
        // The operator is null because this row came from the plain InsertRow(0) above and not
        // from the editor, whose own rows start with "="; choosing a column does not fill it in.
        EXPECT_EQ(Conditions(d.dw_set), Strings{"note|~|kept|~|0|kept|char|CARS.NOTE"});
        EXPECT_FALSE(d.dw_vallist.Visible.value());
      }));
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

// A user who clicks an entry of the list, or moves to it with the arrow
// keys, gets that entry, not the one the list opened on.
TEST_F(SetDwFilterTest, AClickOrAnArrowKeyChoosesThatEntry) {
  using rt::ui::Key;
  // Reopens the list on a condition that already holds PST, so it starts on row 2 and a choice of
  // another entry can be told from the one it opened on.
  const auto open = [](rt::ui::WindowScript &s) {
    s.Then(GridEdit("dw_set", 1, "col", "model"))
        .Do("picked before",
            [](Window &w) {
              Dialog(w).dw_set.SetItem(1, "text", String("帕萨特"));
              Dialog(w).dw_set.SetItem(1, "value", String("PST"));
            })
        .Then(GridButton("dw_set", 1, "b_set"));
  };
  // The list must still be up after each key: arrow keys write the entry at once but do not close
  // it.
  const auto shows = [](const char *what, Strings list, std::string condition) {
    return Check(what, [=](w_set_dwfilter &d) {
      EXPECT_EQ(ListRows(d.dw_vallist), list) << what;
      EXPECT_EQ(Conditions(d.dw_set), Strings{condition}) << what;
      EXPECT_TRUE(d.dw_vallist.Visible.value()) << what;
    });
  };
  auto &s = user().When("w_set_dwfilter");
  open(s);
  // Down goes from row 2 to TG in row 3, Ctrl+Home to MT in row 1, and Down again to PST. Each
  // step expects highlight and condition to have moved together.
  s.Then(shows("opened", {"迈腾|MT", "*帕萨特|PST", "途观|TG"}, "model|=|帕萨特|~|2|PST|char|CARS.MODEL"))
      .Press(Key::kDown)
      .Then(shows("down", {"迈腾|MT", "帕萨特|PST", "*途观|TG"}, "model|=|途观|~|2|TG|char|CARS.MODEL"))
      .Press(Key::kHome, rt::ui::input::kControlKey)
      .Then(shows("first", {"*迈腾|MT", "帕萨特|PST", "途观|TG"}, "model|=|迈腾|~|2|MT|char|CARS.MODEL"))
      .Press(Key::kDown)
      .Then(shows("down again", {"迈腾|MT", "*帕萨特|PST", "途观|TG"}, "model|=|帕萨特|~|2|PST|char|CARS.MODEL"))
      .MouseUp("dw_vallist", 10, 10)
      .Then(Check("released", [](w_set_dwfilter &d) {
        // The pointer is over row 1 at the release, yet PST from row 2 stays, as no click moved
        // the current row.
        EXPECT_EQ(Conditions(d.dw_set), Strings{"model|=|帕萨特|~|2|PST|char|CARS.MODEL"});
        EXPECT_FALSE(d.dw_vallist.Visible.value());
      }));
  // A click on the first entry: pressed, clicked, released.
  open(s);
  // The same release as before, but with a click event ahead of it. The click makes row 1 current,
  // so the release then closes the list on MT instead of PST.
  s.MouseDown("dw_vallist", 10, 10)
      .Then(rt::dw::GridPoint("dw_vallist", rt::dw::PointAction::kClick, 10, 10))
      .MouseUp("dw_vallist", 10, 10)
      .Then(Check("clicked", [](w_set_dwfilter &d) {
        EXPECT_EQ(Conditions(d.dw_set), Strings{"model|=|迈腾|~|2|MT|char|CARS.MODEL"});
        EXPECT_FALSE(d.dw_vallist.Visible.value());
        EXPECT_EQ(d.dw_vallist.RowCount().value(), 0);
        EXPECT_TRUE(d.dw_set.HasFocus());
      }));
  EXPECT_EQ(Open(), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(user().errors().empty());
}

}  // namespace
}  // namespace gridkit_test::setdwfilter
