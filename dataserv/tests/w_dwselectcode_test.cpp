/*
 * Runs the code selection window w_dwselectcode under a scripted user and checks its controls, its
 * queries and the result it closes with. Each test first lines up the user's steps and then opens
 * the window; the steps run while it is open, and the result is read from the global message
 * object afterwards. The window takes either a text of bracketed parameters or a
 * u_xsv_dwselectcodeattrib record naming a grid, a column and a row. Results are compared as
 * "text|number", where the number is 0 or a negative failure code.
 */
#include "w_dwselectcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/strings.h"
#include "dw/grid_input.h"
#include "selectcode_fixture.h"
#include "testing/grid.h"
#include "u_xsv_dwselectcodeattrib.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace dataserv_test {
namespace {

using rt::Any;
using rt::String;

class SelectCodeDialog : public rt::testing::OnEveryDatabase<SelectCodeTest> {
 protected:
  // Opens the dialog with a parameter text and answers what it closed with.
  std::string OpenWithText(const std::string& value, const char* column = "code") {
    rt::Ref<rt::ui::Window> w;
    // Column and value are pasted between the brackets as they are, with no escaping.
    rt::ui::OpenWithParm(
        w, String("[dataobject=d_code_list][valuecolumn=" + std::string(column) + "][value=" + value + "]"),
        "w_dwselectcode");
    return Result();
  }
  // Joins the two message fields, so "MT" with 0 becomes "MT|0". The message object is shared by
  // the whole program, so read it before another window is opened.
  static std::string Result() {
    const rt::MessageObject& m = rt::message();
    return m.StringParm.str() + "|" + std::to_string(static_cast<int>(m.DoubleParm.value()));
  }
  // The cast to a reference throws std::bad_cast when the window is of another class, so a wrong
  // window cannot pass unnoticed.
  static w_dwselectcode& Dialog(rt::ui::Window& w) { return dynamic_cast<w_dwselectcode&>(w); }
  static std::vector<std::string> Codes(w_dwselectcode& d) {
    std::vector<std::string> out;
    // Rows count from 1. An empty list gives an empty vector, which the queries without a match
    // rely on.
    for (int32_t r = 1; r <= d.dw_source.RowCount().value(); ++r) out.push_back(d.CodeOf(r).str());
    return out;
  }
};

RT_ON_EVERY_DATABASE(SelectCodeDialog);

TEST_P(SelectCodeDialog, WindowAndControls) {
  rt::ui::ScriptedUser user;
  user.When("w_dwselectcode").Do("look", [](rt::ui::Window& w) {
    w_dwselectcode& d = Dialog(w);
    EXPECT_EQ(w.Title.str(), "选择数据");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_EQ(w.Width.value(), 1952);
    EXPECT_EQ(w.BackColor.value(), 12632256);
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    // The comparison includes the order, so moving a control within the window's control array
    // fails here too.
    EXPECT_EQ(names, (std::vector<std::string>{"st_3", "st_2", "cb_query", "cb_cancel", "cb_ok", "st_1", "dw_source",
                                               "st_value", "sle_curr", "ddlb_col"}));
    EXPECT_EQ(d.st_2.Text.str(), "查询列：");
    EXPECT_EQ(d.cb_query.Text.str(), "检索(&Q)");
    EXPECT_EQ(d.cb_cancel.Text.str(), "取消(&N)");
    EXPECT_EQ(d.cb_ok.Text.str(), "确定(&Y)");
    EXPECT_TRUE(static_cast<bool>(d.cb_cancel.Cancel));
    EXPECT_TRUE(static_cast<bool>(d.cb_ok.Default));  // the list took the focus
    EXPECT_FALSE(static_cast<bool>(d.cb_query.Default));
    EXPECT_FALSE(static_cast<bool>(d.st_value.Enabled));
    // Only character columns are offered, by their headers; the code column chosen.
    EXPECT_EQ(d.ddlb_col.items(), (std::vector<String>{"编码", "名称"}));
    EXPECT_EQ(d.ddlb_col.SelectedIndex().value(), 1);
    // Describe answers one line for each property asked. A tab sequence of 0 keeps the user from
    // entering the column, so the list cannot be edited.
    EXPECT_EQ(d.dw_source.Describe("code.tabsequence\nseats.tabsequence").str(), "0\n0");
    // No current value: every row in its loaded order, row 1 current, nothing chosen yet.
    EXPECT_EQ(Codes(d), (std::vector<std::string>{"PST", "TG", "MT", "tgx"}));
    EXPECT_EQ(d.dw_source.GetRow().value(), 1);
    EXPECT_TRUE(d.dw_source.HasFocus());
    EXPECT_EQ(d.st_value.Text.str(), "");
  });
  EXPECT_EQ(OpenWithText(""), "|0");  // the close box: no result
  EXPECT_TRUE(user.errors().empty());
}

// The value passed in is searched as part of a code, ignoring case: "T" finds all four codes, "mt"
// only MT.
TEST_P(SelectCodeDialog, CurrentValueSearchedWhenOpening) {
  struct Case {
    const char* value;
    std::vector<std::string> rows;
    int selected;  // 0: none
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"mt", {"MT"}, 1, "MT"},                    // exactly one: chosen
      {"T", {"MT", "PST", "TG", "tgx"}, 0, "T"},  // several: sorted, none chosen, the value kept
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser user;
    user.When("w_dwselectcode")
        .Do("look",
            [&](rt::ui::Window& w) {
              w_dwselectcode& d = Dialog(w);
              EXPECT_EQ(Codes(d), c.rows) << c.value;
              // The search for a selected row starts after row 0, and an answer of 0 means that no
              // row is selected.
              EXPECT_EQ(d.dw_source.GetSelectedRow(0).value(), c.selected) << c.value;
              EXPECT_EQ(d.st_value.Text.str(), c.shown) << c.value;
              // The edit keeps the text as it was passed, "mt", while st_value takes the spelling
              // of the row found, "MT".
              EXPECT_EQ(d.sle_curr.Text.str(), c.value) << c.value;
            })
        .Click("cb_ok");
    // OK answers what st_value shows. "mt" therefore comes back as "MT|0", and "T" as "T|0"
    // although no row was chosen.
    EXPECT_EQ(OpenWithText(c.value), std::string(c.shown) + "|0") << c.value;
  }
  rt::ui::ScriptedUser user;
  // The window needs no scripted step here, because it closes itself. The code -3 tells a value
  // without a match from the close box, which gives 0.
  EXPECT_EQ(OpenWithText("ZZ"), "|-3");  // in no row: closed at once
  EXPECT_TRUE(user.message_boxes().empty());
}

TEST_P(SelectCodeDialog, QueryTextsSentToTheList) {
  struct Case {
    const char* typed;
    const char* filter;
    std::vector<std::string> rows;
  };
  // The typed text is lowered, and a quote, an apostrophe or a tilde gets a tilde in front. Text
  // holding % or _ is searched with Pos, because like would take these as wildcards: "_" would
  // then match every code instead of none. Empty text leaves a single %, which keeps all rows.
  const std::vector<Case> cases = {
      {"tG", "lower(code) like \"%tg%\"", {"TG", "tgx"}},
      {"", "lower(code) like \"%\"", {"MT", "PST", "TG", "tgx"}},
      {"a\"b'c~d", "lower(code) like \"%a~\"b~'c~~d%\"", {}},
      {"_", "Pos(lower(code),'_') > 0", {}},
      {"T%", "Pos(lower(code),'t%') > 0", {}},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser user;
    // Tracing starts once the window is open, so calls made while opening stay out of the list
    // compared below.
    user.When("w_dwselectcode")
        .Do("trace", [](rt::ui::Window& w) { Dialog(w).dw_source.engine().SetTrace(true); })
        .Type("sle_curr", c.typed)
        .Click("cb_query")
        .Do("look",
            [&](rt::ui::Window& w) {
              w_dwselectcode& d = Dialog(w);
              const std::vector<std::string> sent = rt::testing::Sent(d.dw_source.engine());
              // The whole trace is compared: one filter, then one sort, and nothing else sent.
              EXPECT_EQ(sent, (std::vector<std::string>{std::string("SetFilter: ") + c.filter, "SetSort: code A"}))
                  << c.typed;
              EXPECT_EQ(Codes(d), c.rows) << c.typed;
              EXPECT_EQ(d.dw_source.GetSelectedRow(0).value(), 0) << c.typed;
              EXPECT_TRUE(d.sle_curr.HasFocus()) << c.typed;
              // Positions count from 1, so length plus one puts the caret behind the last
              // character: 3 for "tG", 1 for empty text.
              EXPECT_EQ(d.sle_curr.SelectedStart().value(), rt::Len(d.sle_curr.Text).value() + 1) << c.typed;
              // Typing made the query the default button.
              EXPECT_TRUE(static_cast<bool>(d.cb_query.Default)) << c.typed;
              EXPECT_FALSE(static_cast<bool>(d.cb_ok.Default)) << c.typed;
            })
        .Click("cb_cancel");
    EXPECT_EQ(OpenWithText(""), "|0") << c.typed;
    EXPECT_TRUE(user.errors().empty()) << c.typed;
  }
}

TEST_P(SelectCodeDialog, ChoosingInTheList) {
  rt::ui::ScriptedUser user;
  // The steps build on each other: OK before any choice must leave the window open, or the later
  // clicks would have no list to act on.
  user.When("w_dwselectcode")
      .Then(rt::dw::GridClick("dw_source", 0))  // the header: nothing happens
      .Do("look", [](rt::ui::Window& w) { EXPECT_EQ(Dialog(w).st_value.Text.str(), ""); })
      .Click("cb_ok")  // no code yet: the window stays
      .ChooseItem("ddlb_col", 2)
      .Do("look",
          [](rt::ui::Window& w) {
            w_dwselectcode& d = Dialog(w);
            EXPECT_EQ(d.ii_currsele.value(), 2);
            EXPECT_EQ(d.dw_source.RowCount().value(), 4);  // no query ran
            EXPECT_TRUE(d.sle_curr.HasFocus());
          })
      .Then(rt::dw::GridClick("dw_source", 2))
      .Do("look",
          [](rt::ui::Window& w) {
            w_dwselectcode& d = Dialog(w);
            // Opening without a value leaves the loaded order PST, TG, MT, tgx, so row 2 is TG and
            // row 4, double-clicked below, is tgx.
            EXPECT_EQ(d.st_value.Text.str(), "TG");
            EXPECT_EQ(d.dw_source.GetSelectedRow(0).value(), 2);
            EXPECT_TRUE(static_cast<bool>(d.cb_ok.Default));  // the list has the focus
            EXPECT_FALSE(static_cast<bool>(d.cb_query.Default));
          })
      .Then(rt::dw::GridDoubleClick("dw_source", 4));
  // The double click both chooses and closes: its row replaces the TG chosen before, with no click
  // on OK.
  EXPECT_EQ(OpenWithText(""), "tgx|0");
  ASSERT_EQ(user.message_boxes().size(), 1u);
  EXPECT_EQ(user.message_boxes()[0].title, "提示");
  EXPECT_EQ(user.message_boxes()[0].text, "请选择编码后，再确定");
  EXPECT_TRUE(user.errors().empty());
}

TEST_P(SelectCodeDialog, FailuresWhileOpening) {
  rt::ui::ScriptedUser user;
  EXPECT_EQ(OpenWithText("", "seats"), "|-1");  // a number column is never offered
  ASSERT_EQ(user.message_boxes().size(), 1u);
  EXPECT_EQ(user.message_boxes()[0].text, "数据窗口发生错误");
  rt::Ref<rt::ui::Window> w;
  // The value column is left out of the text, which gives the same code -1 as a column that cannot
  // be offered.
  rt::ui::OpenWithParm(w, String("[dataobject=d_code_list][value=x]"), "w_dwselectcode");
  EXPECT_EQ(Result(), "|-1");
  rt::ui::Open(w, "w_dwselectcode");  // neither a text nor a record
  EXPECT_EQ(Result(), "|-1");

  // Record mode: a column the grid will not make current, a column without drop-down.
  for (const char* column : {"nothing", "vin"}) {
    u_xsv_dwselectcodeattrib record;
    record.adw = grid;
    record.dwo = Object(column);
    record.row = 1;
    rt::ui::OpenWithParm(w, Any(rt::RefOf(record)), "w_dwselectcode");
    EXPECT_EQ(Result(), "|-1") << column;
  }
  // The same user watched all the openings above, so a count still at 1 shows that only the first
  // failure put up a message box.
  EXPECT_EQ(user.message_boxes().size(), 1u);
}

// The changed code exists only in the drop-down's own rows. Were the list retrieved from the
// database again, row 1 would read PST and not PST2.
TEST_P(SelectCodeDialog, RecordModeCopiesTheChildRows) {
  rt::Ref<rt::dw::DataWindowChild> child;
  dw.GetChild("model", child);
  child->SetItem(1, String("code"), String("PST2"));  // only in the child, not in the database
  rt::ui::ScriptedUser user;
  user.When("w_dwselectcode").Do("look", [](rt::ui::Window& w) {
    EXPECT_EQ(Codes(Dialog(w)), (std::vector<std::string>{"PST2", "TG", "MT", "tgx"}));
  });
  u_xsv_dwselectcodeattrib record;
  record.adw = grid;
  record.dwo = Object("model");
  record.row = 1;
  rt::Ref<rt::ui::Window> w;
  rt::ui::OpenWithParm(w, Any(rt::RefOf(record)), "w_dwselectcode");
  EXPECT_EQ(Result(), "|0");
  // Opening in record mode also makes the record's column the grid's current one.
  EXPECT_EQ(dw.GetColumnName().str(), "model");
  EXPECT_TRUE(user.errors().empty());
}

}  // namespace
}  // namespace dataserv_test
