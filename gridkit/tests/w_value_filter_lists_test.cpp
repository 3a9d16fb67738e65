/*
 * Opens the value filter dialog over a small grid and checks the two lists behind its drop-downs:
 * the catalogue of columns and the distinct values of the chosen column. Each test queues a script
 * on the fixture's user and then calls Open(), which plays the script while the dialog is up, so
 * expectations about the dialog sit inside the script's lambdas. What the grid was asked is read
 * from its trace once Open() has returned. Lists are compared as flattened strings in order, so a
 * changed order fails like changed content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dw/grid_input.h"
#include "testing/grid.h"
#include "value_filter_fixture.h"

namespace value_filter_test {
namespace {

using rt::String;
using rt::dw::GridChoose;
using rt::ui::Window;

// The catalogue as "name|label|type|style|format|display column|data column|code table", "~" for null.
Strings Catalogue(w_value_filter& d) {
  // The order of these names is the field order of the flattened rows; moving one changes the
  // expected strings of the catalogue test.
  static const char* kColumns[] = {"col_name",        "col_label",       "col_type",       "col_editstyle",
                                   "col_editformat",  "col_dddwdispcol", "col_dddwdatacol", "col_ddlbvalues"};
  Strings out;
  rt::dw::DataWindowChild& list = *d.idw_collabel;
  // DataWindow rows count from 1, hence the inclusive bound; an empty catalogue gives an empty
  // list.
  for (int32_t r = 1; r <= list.RowCount().value(); ++r) {
    std::string row;
    for (const char* c : kColumns) {
      const String v = list.GetItemString(r, String(c));
      // This compares pointers, not text: c is a copy of an array element, so it equals
      // kColumns[0] in the first round only and the first field gets no bar.
      if (c != kColumns[0]) row += "|";
      // Null and empty stay apart: a column without a format but also without a drop-down ends in
      // "edit||~|~|~".
      row += v.IsNull() ? "~" : v.str();
    }
    out.push_back(row);
  }
  return out;
}

// Builds the code table expected for the first count operators, with the label serving as both
// display and data value: Operators(2) gives "等于\t等于/大于\t大于". Six stops after 不等于; nine, the most
// the table holds, adds the three text matches.
std::string Operators(int count) {
  static const char* kLabels[] = {"等于", "大于", "大于等于", "小于", "小于等于", "不等于", "左匹配", "右匹配", "包含"};
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(i ? "/" : "") + kLabels[i] + "\t" + kLabels[i];
  return out;
}

class ValueFilterLists : public ValueFilterTest {};

TEST_F(ValueFilterLists, TheCatalogueListsColumnsWithAHeaderInColumnOrder) {
  // Tracing has to be on before Open(), because the catalogue is read while the dialog opens.
  grid.engine().SetTrace(true);
  user().When("w_value_filter").Do("catalogue", [](Window& w) {
    EXPECT_EQ(Catalogue(Dialog(w)), (Strings{
                                        "name|名称|char(20)|edit||~|~|~",
                                        "price|价格|decimal(0)|edit||~|~|~",
                                        "sold|销售日期|date|edit||~|~|~",
                                        "made|生产|datetime|edit||~|~|~",
                                        "brand|品牌|char(10)|ddlb||~|~|本田\tHVW/大众\tVW/丰田\tTY/",
                                        "model|车型|char(10)|dddw||model_name|model_code|~",
                                        "note|备注|char(20)|edit||~|~|~",  // hidden; an empty tag
                                        "qty|数量|long|edit|#,##0|~|~|~",
                                    }));
  });
  Open();
  const Strings sent = rt::testing::Sent(grid.engine());
  // Stops the test here if the trace is short, since begin() + 10 below would otherwise run past
  // the end.
  ASSERT_GE(sent.size(), 10u);
  // After the open's filter read and removal: the count, then each column.
  EXPECT_EQ(Strings(sent.begin() + 2, sent.begin() + 10),
            (Strings{"Describe: datawindow.column.count", "Describe: #1.name", "Describe: name_t.tag",
                     "Describe: name_t.text", "Describe: name.coltype", "Describe: name.edit.style",
                     "Describe: name.format", "Describe: #2.name"}));
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Describe: model.dddw.displaycolumn"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Describe: brand.values"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Describe: vin_t.tag"), sent.end());  // "!": no header
  // The "!" answer for the tag ends the work on that column, so neither its header text nor its
  // type may be asked for.
  EXPECT_EQ(std::find(sent.begin(), sent.end(), "Describe: vin_t.text"), sent.end());
  EXPECT_EQ(std::find(sent.begin(), sent.end(), "Describe: vin.coltype"), sent.end());
  EXPECT_EQ(std::find(sent.begin(), sent.end(), "Describe: total_t.tag"), sent.end());  // computed: no column
}

// Walks through the column types and edit styles, with a fresh dialog for each. Entries are told
// apart by the shown text: 生产 keeps 08:30 and 17:45 of 2024-01-05 as two entries although both
// compare as 2024-01-05.
TEST_F(ValueFilterLists, EachColumnListsItsDistinctValuesAsShownAndAsCompared) {
  struct Case {
    // The header label as the user sees it in the drop-down, not the column's name.
    const char* column;
    Strings values;  // shown=compared
  };
  const std::vector<Case> cases = {
      {"名称", {"jetta=jetta", "santana=santana", "passat=passat", "bora=bora"}},
      {"价格", {"80000=80000", "120000=120000", "200000=200000", "95000=95000"}},
      {"销售日期", {"2024-01-05 00:00:00=2024-01-05", "2024-02-10 00:00:00=2024-02-10", "2023-12-24 00:00:00=2023-12-24"}},
      {"生产",
       {"2024-01-05 08:30:00=2024-01-05", "2024-02-10 09:00:00=2024-02-10", "2024-01-05 17:45:00=2024-01-05",
        "2023-12-24 10:00:00=2023-12-24"}},
      // Whole data values: "VW" is not the end of "HVW"; XX has no entry.
      {"品牌", {"大众=VW", "丰田=TY", "XX=XX", "本田=HVW"}},
      // M9 has no row in the drop-down; two codes share one display text.
      {"车型", {"宝来款=M1", "志俊款=M2", "M9=M9"}},
      {"备注", {"x=x"}},
      {"数量", {"1,200=1,200", "800=800", "50=50"}},
  };
  for (const Case& c : cases) {
    user()
        .When("w_value_filter")
        .Then(GridChoose("dw_filter", 1, "filter_colname", c.column))
        .Do("list", [&](Window& w) { EXPECT_EQ(ValueList(Dialog(w)), c.values) << c.column; });
    // The script holds c by reference, so it has to be played within the same round of the loop.
    Open();
  }
  EXPECT_TRUE(user().errors().empty());
}

// M1 and M3 both show 宝来款, so they collapse into one entry, and M1 wins because its row comes
// first. 志俊款 leaves the list because row 2 was the only one holding M2.
TEST_F(ValueFilterLists, TheSameDisplayTextKeepsTheFirstComparisonText) {
  ASSERT_EQ(grid.engine().GetChild("model")->ImportString("M7\t宝来款\n"), 1);
  ASSERT_EQ(grid.SetItem(2, String("model"), String("M3")).value(), 1);  // also 宝来款
  user()
      .When("w_value_filter")
      .Then(GridChoose("dw_filter", 1, "filter_colname", "车型"))
      .Do("list", [](Window& w) { EXPECT_EQ(ValueList(Dialog(w)), (Strings{"宝来款=M1", "M9=M9"})); });
  Open();
}

// The nine operators go to a char column with a plain edit style. 品牌 and 车型 are char(10) too, but
// they pick from a drop-down and get six, like numbers and dates.
TEST_F(ValueFilterLists, ChoosingAColumnCopiesItsFactsAndOffersItsOperators) {
  struct Case {
    const char* column;
    const char* facts;  // coltype|format|collabel
    int operators;
  };
  const std::vector<Case> cases = {
      {"名称", "char(20)||名称", 9}, {"价格", "decimal(0)||价格", 6}, {"销售日期", "date||销售日期", 6},
      {"品牌", "char(10)||品牌", 6}, {"车型", "char(10)||车型", 6},   {"数量", "long|#,##0|数量", 6},
  };
  for (const Case& c : cases) {
    grid.engine().SetTrace(false);
    user()
        .When("w_value_filter")
        .Do("trace", [](Window& w) { Dialog(w).dw_filter.engine().SetTrace(true); })
        .Then(GridChoose("dw_filter", 1, "filter_colname", c.column))
        .Do("chosen", [&](Window& w) {
          w_value_filter& d = Dialog(w);
          const std::string row = ConditionRows(d)[0];
          // Value, comparison text and connector must still be null, which puts "|~|~|~|" in the
          // row. Skipping its seven characters leaves type, format and label, such as
          // "char(20)||名称".
          EXPECT_EQ(row.substr(row.find("|~|~|~|") + 7), c.facts) << c.column;
          EXPECT_EQ(d.dw_filter.Describe("filter_eq.values").str(), Operators(c.operators)) << c.column;
          EXPECT_EQ(d.dw_filter.GetColumnName().str(), "filter_eq") << c.column;
          Strings modifies;
          for (const std::string& sent : rt::testing::Sent(d.dw_filter.engine()))
            if (sent.rfind("Modify", 0) == 0) modifies.push_back(sent);
          // Exactly one Modify may result from the choice; touching any other property of the
          // condition grid would fail here.
          EXPECT_EQ(modifies, Strings{"Modify: filter_eq.Values='" + Operators(c.operators) + "'"}) << c.column;
        });
    Open();
  }
  EXPECT_TRUE(user().errors().empty());
}

// Follows one row through the choices: the caret goes from column to operator, value and
// connector. A listed value stores a separate comparison text, while a typed one is stored twice
// as it stands.
TEST_F(ValueFilterLists, TheCaretMovesOnAndTheValueGetsItsComparisonText) {
  user()
      .When("w_value_filter")
      .Then(GridChoose("dw_filter", 1, "filter_colname", "销售日期"))
      .Then(GridChoose("dw_filter", 1, "filter_eq", "大于"))
      .Do("on the value", [](Window& w) { EXPECT_EQ(Dialog(w).dw_filter.GetColumnName().str(), "filter_coldata"); })
      .Then(GridChoose("dw_filter", 1, "filter_coldata", "2024-02-10 00:00:00"))
      .Do("chosen",
          [](Window& w) {
            w_value_filter& d = Dialog(w);
            EXPECT_EQ(d.dw_filter.GetColumnName().str(), "filter_logic");
            // The shown text keeps its time part, and the comparison text beside it has only the
            // date.
            EXPECT_EQ(ConditionRows(d)[0], "sold|大于|2024-02-10 00:00:00|2024-02-10|~|date||销售日期");
          })
      .Then(rt::dw::GridEdit("dw_filter", 1, "filter_coldata", "2024-3-1"))  // not in the list: as typed
      .Do("typed",
          [](Window& w) {
            EXPECT_EQ(ConditionRows(Dialog(w))[0], "sold|大于|2024-3-1|2024-3-1|~|date||销售日期");
          })
      // Another column keeps the operator and the value, and offers its own operators.
      .Then(GridChoose("dw_filter", 1, "filter_colname", "名称"))
      .Do("new column", [](Window& w) {
        w_value_filter& d = Dialog(w);
        // Only the name, type, format and label change; the date stays as the value of a char
        // column.
        EXPECT_EQ(ConditionRows(d)[0], "name|大于|2024-3-1|2024-3-1|~|char(20)||名称");
        EXPECT_EQ(d.dw_filter.Describe("filter_eq.values").str(), Operators(9));
      });
  Open();
  EXPECT_TRUE(user().errors().empty());
}

// One value list serves all condition rows, so it has to be refilled when the current row changes.
TEST_F(ValueFilterLists, TheValueListFollowsTheCurrentRow) {
  user()
      .When("w_value_filter")
      .Then(GridChoose("dw_filter", 1, "filter_colname", "名称"))
      .Then(GridChoose("dw_filter", 1, "filter_logic", "且"))  // row 2, without a column
      .Do("row 2",
          [](Window& w) {
            w_value_filter& d = Dialog(w);
            EXPECT_EQ(d.dw_filter.GetRow().value(), 2);
            // Row 2 was appended by the connector and has no column yet, so the values of 名称 must
            // be gone.
            EXPECT_TRUE(ValueList(d).empty());
            EXPECT_TRUE(d.cb_del.Enabled.value());
          })
      .Then(GridChoose("dw_filter", 2, "filter_colname", "数量"))
      .Do("row 2's column",
          [](Window& w) { EXPECT_EQ(ValueList(Dialog(w)), (Strings{"1,200=1,200", "800=800", "50=50"})); })
      .Then(rt::dw::GridClick("dw_filter", 1, "filter_eq"))
      .Do("row 1 again",
          [](Window& w) {
            w_value_filter& d = Dialog(w);
            EXPECT_EQ(ValueList(d), (Strings{"jetta=jetta", "santana=santana", "passat=passat", "bora=bora"}));
            // The operators are the last chosen column's, on every row.
            EXPECT_EQ(d.dw_filter.Describe("filter_eq.values").str(), Operators(6));
          })
      .Click("cb_del")
      .Click("cb_del")
      .Do("no row", [](Window& w) {
        w_value_filter& d = Dialog(w);
        EXPECT_FALSE(d.cb_del.Enabled.value());
        // The first delete removes row 1 and makes the 数量 row current, which refills the list. The
        // second leaves no row to fill it from, so the 数量 values stay.
        EXPECT_EQ(ValueList(d), (Strings{"1,200=1,200", "800=800", "50=50"}));  // kept
      });
  Open();
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(ValueFilterLists, AGridWithoutRowsOrWithoutHeaders) {
  // No rows are passed, so the columns are still catalogued but there is nothing to list as
  // values.
  ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars));
  user()
      .When("w_value_filter")
      .Then(GridChoose("dw_filter", 1, "filter_colname", "名称"))
      .Do("no values", [](Window& w) {
        w_value_filter& d = Dialog(w);
        EXPECT_EQ(d.idw_collabel->RowCount().value(), 8);
        EXPECT_TRUE(ValueList(d).empty());
      });
  Open();
  // The column has no name_t header here, so it stays out of the catalogue even though the grid
  // holds a row.
  ASSERT_TRUE(rt::testing::Define(grid.engine(),
                                  "release 9;\ndatawindow(units=0 )\ndetail(height=80 )\n"
                                  "table(column=(type=char(20) name=name dbname=\"cars.name\" ) )\n"
                                  "column(band=detail id=1 x=\"9\" y=\"8\" height=\"64\" width=\"200\" name=name )\n",
                                  "jetta\n"));
  user().When("w_value_filter").Do("nothing catalogued", [](Window& w) {
    w_value_filter& d = Dialog(w);
    EXPECT_EQ(d.idw_collabel->RowCount().value(), 0);
    // With an empty catalogue there is nothing to pick, so the name is set directly and the refill
    // is called by hand.
    d.dw_filter.SetItem(1, String("filter_colname"), String("name"));
    d.of_getdata();
    EXPECT_TRUE(ValueList(d).empty());
  });
  Open();
  EXPECT_TRUE(user().errors().empty());
}

}  // namespace
}  // namespace value_filter_test
