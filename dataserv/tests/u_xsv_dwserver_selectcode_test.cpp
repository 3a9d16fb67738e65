/*
 * Opens the code dialog on a grid cell through uf_selectcode, with a scripted user playing the
 * person at the screen. Each test first puts the column or cell into a given state, then scripts
 * the clicks, makes the call and checks the return code. After that it checks what remains: the
 * cell, the change notes gathered in dw.changes and the redraw state. The script must be in place
 * before the call, because the dialog is answered while uf_selectcode is still running. The suite
 * is instantiated for every database the macro supplies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/grid_input.h"
#include "selectcode_fixture.h"
#include "u_xsv_dwselectcodeattrib.h"
#include "ui/scripted_user.h"
#include "w_dwselectcode.h"

namespace dataserv_test {

RT_DEFINE_CLASS(g_t_orders, "datawindow") { c.Event("itemchanged", &g_t_orders::itemchanged); }

namespace {

using rt::Long;
using rt::String;

class SelectCode : public rt::testing::OnEveryDatabase<SelectCodeTest> {};
RT_ON_EVERY_DATABASE(SelectCode);

TEST_P(SelectCode, ColumnsThatDoNotQualifyOpenNothing) {
  struct Case {
    const char* object;
    const char* modify;
    int rc;
  };
  const std::vector<Case> cases = {
      {"model_t", "", 0},
      {"model", "model.protect=1", 0},
      {"model", "model.protect='0~tif(1 = 1, 1, 0)'", 0},  // an expression is not "0"
      {"model", "model.tabsequence=0", 0},
      {"model", "model.tabsequence=30001", 0},
      {"price", "", 1},  // not a character column
      {"vin", "", 0},    // no drop-down grid
      {"model", "model.dddw.datacolumn=''", 0},
  };
  for (const Case& c : cases) {
    // Modify changes the grid's own column, so each case starts from a reloaded one. Otherwise the
    // protect setting of the second case would still disqualify model in the later ones.
    Reload();
    ASSERT_EQ(dw.Modify(c.modify).str(), "") << c.modify;
    rt::ui::ScriptedUser user;
    EXPECT_EQ(svc.uf_selectcode(grid, Object(c.object), 1).value(), c.rc) << c.object << " " << c.modify;
    // The return code alone cannot show this: a dialog that was opened and cancelled gives 0 as
    // well.
    EXPECT_TRUE(user.windows().empty()) << c.object << " " << c.modify;
  }
  EXPECT_TRUE(dw.GetItemString(1, String("model")).IsNull());
  EXPECT_TRUE(dw.changes.empty());
}

TEST_P(SelectCode, TheParameterRecordAndText) {
  struct Case {
    String value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{String::Null(), "[dataobject=d_code_list][valuecolumn=code][value=]"},
                                         {"A]B", "[dataobject=d_code_list][valuecolumn=code][value=A]B]"}}) {
    rt::Ref<rt::dw::DataWindowChild> child;
    dw.GetChild("model", child);
    // The cell's value narrows the list. Without a row containing A]B the call would end with -3
    // and the record would never be read.
    child->SetItem(child->InsertRow(0), String("code"), String("A]B"));  // so the dialog stays open
    dw.SetItem(1, String("model"), c.value);
    ASSERT_EQ(dw.Modify("model.tabsequence=30000").str(), "");  // the highest that qualifies
    rt::ui::ScriptedUser user;
    std::string seen;
    // The record is read while the dialog is open, and its text is copied out for the check after
    // the call. A failed ASSERT inside the lambda leaves only the lambda, not the test.
    user.When("w_dwselectcode").Do("read the record", [&](rt::ui::Window&) {
      const auto* record = dynamic_cast<const u_xsv_dwselectcodeattrib*>(rt::message().PowerObjectParm.get());
      ASSERT_NE(record, nullptr);
      seen = record->stringparm.str();
      EXPECT_EQ(record->adw.get(), &dw);
      EXPECT_EQ(record->dwo->name(), "model");
      EXPECT_EQ(record->row.value(), 1);
    });
    EXPECT_EQ(svc.uf_selectcode(grid, Object("model"), 1).value(), 0);  // closed by its box
    EXPECT_EQ(seen, c.text);
  }
}

TEST_P(SelectCode, ACodeChosenIsWrittenAndRaisesItemChanged) {
  // The first round picks row 3 and writes MT. In the second the cell already holds MT and the
  // same code comes back, yet itemchanged is raised again, hence two equal entries in dw.changes.
  for (int round = 0; round < 2; ++round) {
    rt::ui::ScriptedUser user;
    if (round == 0) {
      user.When("w_dwselectcode").Then(rt::dw::GridClick("dw_source", 3)).Click("cb_ok");
    } else {
      user.When("w_dwselectcode").Click("cb_ok");  // the one row found shows the old value
    }
    EXPECT_EQ(svc.uf_selectcode(grid, Object("model"), 1).value(), 1);
    EXPECT_EQ(dw.GetItemString(1, String("model")).str(), "MT");
    EXPECT_TRUE(dw.redraw());
    EXPECT_TRUE(user.errors().empty());
  }
  EXPECT_EQ(dw.changes, (std::vector<std::string>{"1 model MT", "1 model MT"}));
  EXPECT_EQ(dw.GetColumnName().str(), "model");  // the dialog made it current
}

TEST_P(SelectCode, CancelAndFailuresLeaveTheCell) {
  dw.SetItem(1, String("model"), String("TG"));
  dw.ResetUpdate();
  {
    rt::ui::ScriptedUser user;
    user.When("w_dwselectcode").Click("cb_cancel");
    EXPECT_EQ(svc.uf_selectcode(grid, Object("model"), 1).value(), 0);
  }
  {
    rt::ui::ScriptedUser user;  // no row contains the cell's value
    // SetItem itself adds nothing to dw.changes, so the empty list at the end speaks for
    // uf_selectcode alone. A value without a match ends in -3 silently, with no message box.
    dw.SetItem(1, String("model"), String("ZZ"));
    EXPECT_EQ(svc.uf_selectcode(grid, Object("model"), 1).value(), -3);
    EXPECT_TRUE(user.message_boxes().empty());
  }
  {
    rt::ui::ScriptedUser user;  // the data column is no character column of the list
    // This failure, unlike the one before, is reported to the user: -1 comes with exactly one
    // message box.
    ASSERT_EQ(dw.Modify("model.dddw.datacolumn='seats'").str(), "");
    EXPECT_EQ(svc.uf_selectcode(grid, Object("model"), 1).value(), -1);
    ASSERT_EQ(user.message_boxes().size(), 1u);
    EXPECT_EQ(user.message_boxes()[0].title, "错误");
    EXPECT_EQ(user.message_boxes()[0].text, "数据窗口发生错误");
  }
  // ZZ was put there by the test, so neither failing call wrote to the cell.
  EXPECT_EQ(dw.GetItemString(1, String("model")).str(), "ZZ");
  EXPECT_TRUE(dw.changes.empty());
  EXPECT_TRUE(dw.redraw());
}

}  // namespace
}  // namespace dataserv_test
