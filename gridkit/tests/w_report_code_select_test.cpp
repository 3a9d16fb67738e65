/*
 * Drives the code picker window through scripted user actions against a temporary database and
 * checks the string it hands back. A test queues a script for the window's class name, then opens
 * the window with a parameter made of a SELECT statement, an ampersand and the column to answer
 * with. The script has to be queued first, because the opening call comes back only when the
 * window has closed. The answer travels through the global message object, where the next opening
 * replaces it.
 */
#include "w_report_code_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/grid_input.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/scripted_user.h"

namespace {

using rt::String;

// The picker with its grid traced from the start.
class w_t_code_select : public w_report_code_select {
  RT_DECLARE_CLASS(w_t_code_select)

 public:
  // Tracing starts in the constructor, so the commands sent while the window opens are recorded
  // too.
  w_t_code_select() { dw_1.engine().SetTrace(true); }
};
RT_DEFINE_CLASS(w_t_code_select, "w_report_code_select") {}

// Ordering by rowid keeps the insertion order, so rows 1, 2 and 3 are PST, TG and MT. The row
// numbers in the scripts depend on this.
constexpr const char* kCodes = "SELECT code, name, seats FROM model_codes ORDER BY rowid";

class CodeSelect : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper returns only from that helper; this wrapper stops the
    // setup as well.
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    ASSERT_TRUE(sqlca_db.Connect());
    sqlca_db.Exec("create table model_codes (code varchar(6), name varchar(20), seats integer)");
    // The rows serve particular cases: MT has a null name, TG alone has 7 seats, and no row has
    // more than 9.
    sqlca_db.Exec("insert into model_codes values ('PST', '帕萨特', 5), ('TG', '途观', 7), ('MT', NULL, 5)");
  }
  // A reference cast throws std::bad_cast for a window of another class, rather than yielding a
  // null to check.
  static w_report_code_select& Picker(rt::ui::Window& w) { return dynamic_cast<w_report_code_select&>(w); }
  // Opens the picker with `parm`; its string result, "<null>" for null.
  static std::string Open(const std::string& parm, const char* cls = "w_report_code_select") {
    rt::Ref<rt::ui::Window> w;
    rt::ui::OpenWithParm(w, String(parm), cls);
    const String& answer = rt::message().StringParm;
    // Null and the empty string are different answers: null is a chosen row whose value is null,
    // empty means nothing was chosen or found.
    return answer.IsNull() ? "<null>" : answer.str();
  }

  rt::testing::TempDatabase sqlca_db{rt::db::sqlca()};
};

TEST_F(CodeSelect, WindowAndControls) {
  user().When("w_report_code_select").Do("look", [](rt::ui::Window& w) {
    w_report_code_select& p = Picker(w);
    EXPECT_EQ(w.Title.str(), "通用选择");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kResponse);
    EXPECT_EQ(w.Width.value(), 2720);
    EXPECT_EQ(w.Height.value(), 1500);
    EXPECT_TRUE(w.IsA("w_response"));
    std::vector<std::string> names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    // Comparing whole vectors pins the order of the controls as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"tab_1", "cb_2", "cb_1", "dw_1", "st_1"}));
    EXPECT_EQ(p.st_1.Text.str(), "可以用“鼠标单击+确定”或“双击”的方法选择数据。");
    EXPECT_EQ(p.cb_1.Text.str(), "确定(Ent)");
    EXPECT_EQ(p.cb_2.Text.str(), "取消(Esc)");
    EXPECT_TRUE(p.cb_1.Default.value());
    EXPECT_TRUE(p.cb_2.Cancel.value());
    EXPECT_TRUE(p.dw_1.IsA("u_dw_grid"));
    EXPECT_TRUE(p.dw_1.HScrollBar.value());
    EXPECT_TRUE(p.dw_1.VScrollBar.value());
    // Hint on top, grid below it, OK left of Cancel at the bottom right.
    EXPECT_LT(p.st_1.Y.value(), p.dw_1.Y.value());
    EXPECT_LT(p.dw_1.Y.value() + p.dw_1.Height.value(), p.cb_1.Y.value());
    EXPECT_LT(p.cb_1.X.value(), p.cb_2.X.value());
    EXPECT_EQ(p.is_select.str(), "name");
  });
  EXPECT_EQ(Open(std::string(kCodes) + "&name"), "");  // the close box: no answer
}

TEST_F(CodeSelect, OpeningBuildsAReadOnlyGridOfTheStatement) {
  user().When("w_t_code_select").Do("look", [](rt::ui::Window& w) {
    w_report_code_select& p = Picker(w);
    // The full list is compared, so an additional or reordered command fails the test too.
    EXPECT_EQ(rt::testing::Sent(p.dw_1.engine()),
              (std::vector<std::string>{"Modify: datawindow.Font.Face = '宋体'", "Modify: datawindow.font.height='-9'",
                                        "Modify: datawindow.readOnly = yes"}));
    // Three properties asked in one call come back one per line: processing 1, read-only yes, 3
    // columns.
    EXPECT_EQ(p.dw_1.Describe("datawindow.processing\ndatawindow.readonly\ndatawindow.column.count").str(),
              "1\nyes\n3");
    EXPECT_EQ(p.dw_1.RowCount().value(), 3);
    EXPECT_EQ(p.dw_1.GetItemString(2, String("code")).str(), "TG");
    EXPECT_EQ(p.dw_1.GetSelectedRow(0).value(), 0);  // rows arriving move no focus
  });
  Open(std::string(kCodes) + "&code", "w_t_code_select");
}

TEST_F(CodeSelect, AnswersTheChosenRowsValue) {
  struct Case {
    const char* what;
    std::string parm;
    std::vector<rt::ui::Action> steps;
    const char* answer;
  };
  const std::string codes = kCodes;
  // The case with an ampersand inside the statement fixes where the parameter is split: at the
  // last one, leaving code as the column. The comparison with 'A&B' drops the null name, so PST
  // and TG remain and row 2 answers TG. The seats case shows that a number is answered as text,
  // "7".
  const std::vector<Case> cases = {
      {"click and OK",
       codes + "&name",
       {rt::dw::GridClick("dw_1", 2, "name"), {"ok", [](rt::ui::Window& w) { rt::ui::input::Click(Picker(w).cb_1); }}},
       "途观"},
      {"double-click", codes + "&code", {rt::dw::GridDoubleClick("dw_1", 3, "code")}, "MT"},
      {"Enter right after opening",
       codes + "&code",
       {{"enter", [](rt::ui::Window& w) { rt::ui::input::PressKey(w, rt::ui::Key::kEnter); }}},
       "PST"},
      {"a number column", codes + "&seats", {rt::dw::GridDoubleClick("dw_1", 2)}, "7"},
      {"a null value", codes + "&name", {rt::dw::GridDoubleClick("dw_1", 3)}, "<null>"},
      {"no such column", codes + "&na&me", {rt::dw::GridDoubleClick("dw_1", 1)}, ""},
      {"an & inside the statement",
       "SELECT code, name FROM model_codes WHERE name <> 'A&B' ORDER BY rowid&code",
       {rt::dw::GridDoubleClick("dw_1", 2)},
       "TG"},
      {"no row",
       "SELECT code FROM model_codes WHERE seats > 9&code",
       {{"ok", [](rt::ui::Window& w) { rt::ui::input::Click(Picker(w).cb_1); }}},
       ""},
      {"no grid built",
       "SELECT nothing FROM nowhere&code",
       {{"ok", [](rt::ui::Window& w) { rt::ui::input::Click(Picker(w).cb_1); }}},
       ""},
      {"no &",
       "SELECT code FROM model_codes",
       {{"ok", [](rt::ui::Window& w) { rt::ui::input::Click(Picker(w).cb_1); }}},
       ""},
  };
  for (const Case& c : cases) {
    // Each case queues its own script before opening, since every opening uses a new window.
    rt::ui::WindowScript& script = user().When("w_report_code_select");
    for (const rt::ui::Action& a : c.steps) script.Then(a);
    EXPECT_EQ(Open(c.parm), c.answer) << c.what;
  }
  // Checked after all cases, so even the statement that cannot build a grid must end without an
  // error or a message box.
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(user().message_boxes().empty());
}

TEST_F(CodeSelect, CancelEscapeAndClicksOutsideTheRowsAnswerNothing) {
  const std::string parm = std::string(kCodes) + "&code";
  // A row is clicked first, so the empty answer comes from cancelling and not from a lack of
  // choice.
  user().When("w_report_code_select").Then(rt::dw::GridClick("dw_1", 2)).Click("cb_2");
  EXPECT_EQ(Open(parm), "");
  user().When("w_report_code_select").Then(rt::dw::GridClick("dw_1", 2)).Press(rt::ui::Key::kEscape);
  EXPECT_EQ(Open(parm), "");
  // Row 0 stands for a place outside the rows. The double-click must leave the window open, so the
  // script closes it with cb_2.
  user()
      .When("w_report_code_select")
      .Then(rt::dw::GridDoubleClick("dw_1", 0))
      .Do("look", [](rt::ui::Window& w) { EXPECT_TRUE(w.IsOpen()); })
      .Click("cb_2");
  EXPECT_EQ(Open(parm), "");
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(CodeSelect, TheCurrentRowIsTheOnlyHighlightedOne) {
  user()
      .When("w_report_code_select")
      .Then(rt::dw::GridClick("dw_1", 3))
      .Then(rt::dw::GridClick("dw_1", 2))
      .Do("look", [](rt::ui::Window& w) {
        rt::dw::DataWindow& g = Picker(w).dw_1;
        EXPECT_EQ(g.GetRow().value(), 2);
        EXPECT_EQ(g.GetSelectedRow(0).value(), 2);
        EXPECT_EQ(g.GetSelectedRow(2).value(), 0);
        // No current row: nothing changes, and the handler answers 1.
        EXPECT_EQ(g.TriggerEvent("rowfocuschanged", {rt::Long(0)}).value.as<rt::Long>().value(), 1);
        EXPECT_EQ(g.GetSelectedRow(0).value(), 2);
      });
  Open(std::string(kCodes) + "&code");
}

TEST_F(CodeSelect, TheParameterNeverBecomesAnythingButTheStatement) {
  const std::vector<std::string> parms = {
      "DELETE FROM model_codes&code", "SELECT code FROM model_codes; DROP TABLE model_codes&code", "&code", "&", "",
  };
  for (const std::string& parm : parms) {
    std::string title;
    // The title is captured by reference and starts empty, so the comparison below also proves
    // that the window opened and ran the script.
    user().When("w_report_code_select").Do("look", [&](rt::ui::Window& w) { title = w.Title.str(); });
    Open(parm);
    EXPECT_EQ(title, "通用选择") << parm;
    // All three seeded rows must still be there after each parameter; a DELETE that ran would give
    // 0, and a dropped table could not be counted.
    EXPECT_EQ(sqlca_db.Query("select count(*) from model_codes"), "3") << parm;
  }
  EXPECT_TRUE(user().errors().empty());
}

}  // namespace
