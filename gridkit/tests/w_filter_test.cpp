/*
 * Drives the filter dialog the way a user would and checks the filter texts it sends to a target
 * grid and the rows that remain visible. The fixture builds that grid and a parameter object
 * offering its columns; a test may change the parameter, queues steps for the window, and then
 * opens it, which plays the steps. Traffic to the target is recorded, so a test can compare the
 * exact texts as well as their effect. A second fixture adds a database table for the window in
 * which a code is picked. Between the cases of a table-driven test the target is put back to its
 * first rows or left untouched by the case.
 */
#include "w_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/grid_input.h"
#include "testing/database.h"
#include "testing/demo_files.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/scripted_user.h"

namespace {

using rt::Long;
using rt::String;

using rt::testing::DemoObject;

// The dialog with its column list traced from the start.
class w_t_filter : public w_filter {
  RT_DECLARE_CLASS(w_t_filter)

 public:
  w_t_filter() { dw_1.engine().SetTrace(true); }
};
// The class is defined under its own name so that it can be opened by that name, as the column
// list test does.
RT_DEFINE_CLASS(w_t_filter, "w_filter") {}

// Two char columns and two numeric ones, because the dialog quotes values for the first kind and
// writes bare numbers for the second.
constexpr const char* kTarget = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(2) name=dept dbname="cars.dept" )
 column=(type=char(20) name=name dbname="cars.name" )
 column=(type=decimal(2) name=amount dbname="cars.amount" )
 column=(type=long name=qty dbname="cars.qty" ) )
)src";

// dept, name, amount, qty.
constexpr const char* kTargetRows =
    "01\tWang\t100\t3\n"
    "02\tWangfang\t250.5\t7\n"
    "01\tLi\t99\t5\n"
    "03\tO'Brien\t0\t1\n"
    "02\tWang~x\t12.5\t-2\n"
    "01\t他说\"好\"\t300\t9\n";
// Visible and filtered rows together must come to this number, which shows that filtering has
// moved rows and not dropped them.
constexpr int kTargetRowCount = 6;

// The picker must receive exactly this text, and a new condition for dept carries it in its sql
// column.
constexpr const char* kDeptSql = "SELECT code, title FROM depts ORDER BY rowid&code";

// For comparing which rows are shown where their order after repeated filtering is not the point.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// One condition made by the user: the column row of dw_1 it is added from,
// then what is typed into its operator, value and link word (nullopt: left
// as the new row has it).
struct Typed {
  // A row number in the list of offered columns, counted from 1: 1 is dept, 2 name, 3 amount, 4
  // qty.
  int column;
  // nullopt and an empty text are different cases for these parts: an empty text is typed into the
  // cell as an edit, while nullopt makes no edit and leaves "=", null or "and" there.
  std::optional<std::string> op;
  std::optional<std::string> value;
  std::optional<std::string> logic;
};

// Owns the target grid and the parameter object for one test. The dialog reaches the target
// through the parameter, so a test that wants another grid or other columns changes the parameter
// before it calls Open.
class TwoListFilter : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    // An ASSERT inside a helper returns from the helper alone. This wrapper makes such a failure
    // stop SetUp as well.
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    // The two lists of the dialog are built on these objects, so they have to be defined before a
    // dialog is opened.
    for (const char* object : {"rpt_d_column", "rpt_d_filter"}) {
      runtime().DefineObject(object, DemoObject(object));
    }
    ASSERT_TRUE(rt::testing::Define(target.engine(), kTarget, kTargetRows));
    // Traced only after the grid is defined, so the record begins with what the tests and the
    // dialog send.
    target.engine().SetTrace(true);
    parm = runtime().Create("rpt_s_column");
    rt::rpt_s_column& s = Columns();
    // Code, shown name, SQL for the picker and flag of each offered column. Only dept has SQL and
    // the flag Y; the last two flags are empty, not null.
    const std::vector<std::vector<const char*>> fields = {
        {"dept", "部门（编码）", kDeptSql, "Y"},
        {"name", "姓名", "", "N"},
        {"amount", "金额", "", ""},
        {"qty", "数量", "", ""},
    };
    for (size_t i = 0; i < fields.size(); ++i) {
      // The parameter's arrays count from 1 and the vector from 0.
      const int64_t n = static_cast<int64_t>(i) + 1;
      s.code[n] = fields[i][0];
      s.name[n] = fields[i][1];
      s.sql[n] = fields[i][2];
      s.sqlflag[n] = fields[i][3];
    }
    // The dialog gets a reference to the fixture's own grid, so filtering done there can be read
    // directly from target.
    s.adw = rt::RefOf(target);
  }
  void TearDown() override {
    // The parameter object is destroyed before the base fixture is torn down, while the runtime it
    // was created in is still in use.
    runtime().Destroy(parm);
    ScriptedUserTest::TearDown();
  }

  // Gives access to the live parameter object and not to a copy, so a change made here is what the
  // next Open passes on.
  rt::rpt_s_column& Columns() { return rt::Deref<rt::rpt_s_column>(parm); }
  static w_filter& Dialog(rt::ui::Window& w) { return dynamic_cast<w_filter&>(w); }

  // Opens the dialog on `p` by class name and lets the user play its script.
  rt::Ref<rt::ui::Window> Open(const rt::Any& p, const char* cls = "w_filter") {
    rt::Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::OpenWithParm(w, p, cls).value(), 1);
    rt::ui::RunEventLoop();
    return w;
  }
  rt::Ref<rt::ui::Window> Open() { return Open(rt::Any(parm)); }

  // Steps that add each condition with ">" and type its parts.
  static void AddConditions(rt::ui::WindowScript& script, const std::vector<Typed>& conditions) {
    int64_t row = 0;
    for (const Typed& c : conditions) {
      ++row;
      // The click makes the wanted column current first, since ">" adds whichever row of dw_1 is
      // current.
      script.Then(rt::dw::GridClick("dw_1", c.column, "name")).Click("cb_1");
      if (c.op) script.Then(rt::dw::GridEdit("dw_2", row, "operator", *c.op));
      if (c.value) script.Then(rt::dw::GridEdit("dw_2", row, "values", *c.value));
      if (c.logic) script.Then(rt::dw::GridEdit("dw_2", row, "logic", *c.logic));
    }
  }

  // The filter texts the target received.
  std::vector<std::string> Filters() {
    std::vector<std::string> out;
    for (const std::string& s : rt::testing::TakeSent(target.engine())) {
      // The prefix "SetFilter: " is 11 characters long, so the rest is the bare filter text.
      // Clearing the filter shows up as an empty entry.
      if (s.rfind("SetFilter: ", 0) == 0) out.push_back(s.substr(11));
    }
    return out;
  }
  // The target's rows, one column as text.
  std::vector<std::string> Column(const char* column) {
    std::vector<std::string> out;
    // Only the visible rows are counted here; rows that the filter has moved away do not appear.
    for (int32_t r = 1; r <= target.RowCount().value(); ++r)
      out.push_back(target.GetItemString(r, String(column)).str());
    return out;
  }
  // The target back to its rows in their first order, unfiltered.
  void FreshTarget() {
    target.Reset();
    target.SetFilter("");
    target.ImportString(kTargetRows);
    rt::testing::TakeSent(target.engine());
  }
  // Column `column` of the condition list, "<null>" for null.
  static std::vector<std::string> Conditions(w_filter& d, const char* column) {
    std::vector<std::string> out;
    for (int32_t r = 1; r <= d.dw_2.RowCount().value(); ++r) {
      // Null is made visible as a text of its own, so a value never typed can be told from an
      // empty one.
      const String v = d.dw_2.GetItemString(r, String(column));
      out.push_back(v.IsNull() ? "<null>" : v.str());
    }
    return out;
  }

  // Declared before parm and owned by the fixture, so it is still there when the parameter object
  // that refers to it is destroyed.
  rt::dw::DataWindow target;
  rt::Ref<rt::PowerObject> parm;
};

TEST_F(TwoListFilter, APopupWithTheSystemsTextsAndArrangement) {
  rt::Ref<rt::ui::Window> w = Open();
  ASSERT_TRUE(w.IsValid() && w->IsOpen());
  w_filter& d = Dialog(*w);
  EXPECT_EQ(d.Title.str(), "过滤条件设置");
  EXPECT_EQ(d.WindowType, rt::ui::WindowType::kPopup);
  EXPECT_TRUE(d.IsA("w_popup"));
  EXPECT_FALSE(static_cast<bool>(d.MinBox));
  EXPECT_EQ(d.Width.value(), 2857);
  EXPECT_EQ(d.Height.value(), 1808);
  std::vector<std::string> names;
  for (const auto& c : d.ControlArray()) names.push_back(c->ClassName().str());
  // The order of the control array is compared too, not just which controls there are.
  EXPECT_EQ(names, (std::vector<std::string>{"st_2", "st_1", "cb_app", "cb_esc", "cb_sure", "cb_4", "cb_3", "cb_2",
                                             "cb_1", "dw_2", "dw_1", "gb_1", "gb_2"}));
  EXPECT_EQ(d.st_1.Text.str(), "注：列名特殊说明为编码的，则显示为名称，实际过滤则为编码。");
  EXPECT_EQ(d.st_2.Text.str(), "例：列名为‘部门（编码）’，显示为部门名称，但过滤设置时必须为部门编码。");
  EXPECT_EQ(d.st_1.TextColor.value(), 8388736);  // purple
  EXPECT_EQ(d.st_2.TextColor.value(), 8388736);
  EXPECT_EQ(d.gb_1.Text.str(), "可供选择的列");
  EXPECT_EQ(d.gb_2.Text.str(), "组合条件");
  const std::vector<std::pair<rt::ui::CommandButton*, const char*>> buttons = {
      {&d.cb_1, ">"},          {&d.cb_2, "<"},           {&d.cb_3, ">>"},         {&d.cb_4, "<<"},
      {&d.cb_app, "应用(&A)"}, {&d.cb_sure, "确定(&O)"}, {&d.cb_esc, "取消(Esc)"}};
  for (const auto& [button, text] : buttons) EXPECT_EQ(button->Text.str(), text);
  for (rt::ui::CommandButton* b : std::vector<rt::ui::CommandButton*>{&d.cb_app, &d.cb_sure, &d.cb_esc}) {
    EXPECT_TRUE(b->IsA("u_command"));
  }
  EXPECT_TRUE(static_cast<bool>(d.cb_esc.Cancel));
  EXPECT_FALSE(static_cast<bool>(d.cb_app.Cancel) || static_cast<bool>(d.cb_sure.Cancel));
  EXPECT_TRUE(d.dw_1.IsA("u_dw_grid"));
  EXPECT_TRUE(d.dw_2.IsA("uo_dw_free"));
  EXPECT_EQ(d.dw_1.GetDataObject().str(), "rpt_d_column");
  EXPECT_EQ(d.dw_2.GetDataObject().str(), "rpt_d_filter");
  EXPECT_TRUE(static_cast<bool>(d.dw_1.VScrollBar) && static_cast<bool>(d.dw_2.VScrollBar));
  // Notes on top; the column list left, the arrows between, conditions right.
  EXPECT_LT(d.st_1.Y.value(), d.st_2.Y.value());
  EXPECT_LT(d.st_2.Y.value(), d.dw_1.Y.value());
  // Positions are compared with one another instead of with fixed numbers, so controls may move as
  // long as the arrangement holds.
  EXPECT_LT(d.dw_1.X.value() + d.dw_1.Width.value(), d.cb_1.X.value());
  EXPECT_LT(d.cb_1.X.value() + d.cb_1.Width.value(), d.dw_2.X.value());
  EXPECT_EQ(d.cb_1.X.value(), d.cb_4.X.value());
  EXPECT_LT(d.cb_1.Y.value() + d.cb_1.Height.value(), d.cb_2.Y.value());
  // The gap between the second and third button must be wider than the one between the first and
  // second, which keeps the arrows for one row apart from those for all rows.
  const int pair_gap = d.cb_3.Y.value() - (d.cb_2.Y.value() + d.cb_2.Height.value());
  EXPECT_GT(pair_gap, d.cb_2.Y.value() - (d.cb_1.Y.value() + d.cb_1.Height.value()));
  EXPECT_LT(d.cb_3.Y.value() + d.cb_3.Height.value(), d.cb_4.Y.value());
  EXPECT_LT(d.cb_app.X.value(), d.cb_sure.X.value());
  EXPECT_LT(d.cb_sure.X.value(), d.cb_esc.X.value());
  EXPECT_GT(d.cb_app.Y.value(), d.dw_2.Y.value() + d.dw_2.Height.value());
  // The dialog must hold the same grid and the same parameter object it was given, hence the
  // comparison of addresses.
  EXPECT_EQ(d.idw_filter.get(), &target);
  EXPECT_EQ(d.istru_column.get(), parm.get());
  EXPECT_TRUE(user().errors().empty());
}

// The number of rows follows the codes. With three names for four codes and no SQL at all, the
// missing entries come out as null, while the empty flags stay empty texts.
TEST_F(TwoListFilter, ListsTheOfferedColumnsInOrderAndReadOnly) {
  Columns().name = rt::Array<String>();
  // Writing to the place one past the end makes the array grow by one, so the names land at 1, 2
  // and 3.
  for (const char* n : {"部门（编码）", "姓名", "金额"}) Columns().name[Columns().name.size() + 1] = n;  // one short
  Columns().sql = rt::Array<String>();                                                                   // none at all
  rt::Ref<rt::ui::Window> w = Open(rt::Any(parm), "w_t_filter");
  w_filter& d = Dialog(*w);
  // Setting the list read-only is the one text its engine may be sent during opening.
  EXPECT_EQ(rt::testing::Sent(d.dw_1.engine()), std::vector<std::string>{"Modify: datawindow.readonly = yes"});
  EXPECT_EQ(d.dw_1.Describe("datawindow.readonly").str(), "yes");
  std::vector<std::vector<std::string>> rows;
  for (int32_t r = 1; r <= d.dw_1.RowCount().value(); ++r) {
    std::vector<std::string> row;
    for (const char* c : {"code", "name", "sql", "sqlflag"}) {
      const String v = d.dw_1.GetItemString(r, String(c));
      row.push_back(v.IsNull() ? "<null>" : v.str());
    }
    rows.push_back(row);
  }
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"dept", "部门（编码）", "<null>", "Y"},
                                                         {"name", "姓名", "<null>", "N"},
                                                         {"amount", "金额", "<null>", ""},
                                                         {"qty", "<null>", "<null>", ""}}));
  EXPECT_EQ(d.dw_2.RowCount().value(), 0);
  // The user cannot type into the column list.
  EXPECT_EQ(rt::dw::EditGridCell(d.dw_1, 2, "name", "x"), -1);
  EXPECT_EQ(d.dw_1.GetItemString(2, String("name")).str(), "姓名");
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(TwoListFilter, ArrowsAndDoubleClicksEditTheConditionList) {
  struct Case {
    const char* what;
    std::vector<rt::ui::Action> steps;
    std::vector<std::string> codes;  // the condition list afterwards
  };
  using rt::dw::GridClick;
  using rt::dw::GridDoubleClick;
  // The captured name is copied into the step, because the step runs long after this helper has
  // returned.
  const auto press = [](const char* button) {
    return rt::ui::Action{std::string("press ") + button, [=](rt::ui::Window& w) {
                            rt::ui::input::Click(rt::ui::ScriptTarget<rt::ui::CommandButton>(w, button));
                          }};
  };
  // ">>" puts dept, name, amount and qty into rows 1 to 4 of the condition list. Deleting with row
  // 2 current therefore removes name, and a double-click on row 3 removes amount. A double-click
  // in dw_1 at row 0 hits no row and adds the column that was already current.
  const std::vector<Case> cases = {
      {"> adds the current column", {GridClick("dw_1", 3, "name"), press("cb_1")}, {"amount"}},
      {"> right after opening adds the first", {press("cb_1")}, {"dept"}},
      {">> twice lists every column twice",
       {press("cb_3"), press("cb_3")},
       {"dept", "name", "amount", "qty", "dept", "name", "amount", "qty"}},
      {"a column can be added twice", {GridClick("dw_1", 2, "name"), press("cb_1"), press("cb_1")}, {"name", "name"}},
      {"a double-click adds", {GridDoubleClick("dw_1", 4, "name")}, {"qty"}},
      {"a double-click outside the rows adds the current column",
       {GridClick("dw_1", 2, "name"), GridDoubleClick("dw_1", 0)},
       {"name"}},
      {"< deletes the current condition",
       {press("cb_3"), GridClick("dw_2", 2, "values"), press("cb_2")},
       {"dept", "amount", "qty"}},
      {"a double-click deletes the current condition",
       {press("cb_3"), GridDoubleClick("dw_2", 3, "values")},
       {"dept", "name", "qty"}},
      {"<< deletes them all", {press("cb_3"), press("cb_4")}, {}},
      {"<< and < on an empty list do nothing", {press("cb_4"), press("cb_2"), GridDoubleClick("dw_2", 0)}, {}},
  };
  // Each case opens its own dialog and closes it after the check, so no condition is carried over
  // to the next case.
  for (const Case& c : cases) {
    rt::ui::WindowScript& script = user().When("w_filter");
    for (const rt::ui::Action& a : c.steps) script.Then(a);
    rt::Ref<rt::ui::Window> w = Open();
    EXPECT_EQ(Conditions(Dialog(*w), "code"), c.codes) << c.what;
    rt::ui::Close(*w);
  }
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
  EXPECT_TRUE(Filters().empty());  // editing never touches the target
}

// The first four cells are copied from the offered column. The operator starts as "=", the link
// word as "and", and the value as null, not as an empty text.
TEST_F(TwoListFilter, ANewConditionCarriesItsColumnAndTheInitialValues) {
  user().When("w_filter").Then(rt::dw::GridClick("dw_1", 1, "name")).Click("cb_1");
  w_filter& d = Dialog(*Open());
  // The reads below take element 0, which exists only if exactly this one row was added.
  ASSERT_EQ(d.dw_2.RowCount().value(), 1);
  std::vector<std::string> row;
  for (const char* c : {"code", "name", "sql", "sqlflag", "operator", "values", "logic"}) {
    row.push_back(Conditions(d, c)[0]);
  }
  EXPECT_EQ(row, (std::vector<std::string>{"dept", "部门（编码）", kDeptSql, "Y", "=", "<null>", "and"}));
}

// The codes of a code table "label<TAB>code/...".
std::vector<std::string> Codes(const std::string& values) {
  // A "/" ends each entry, and the code is what follows the tab. An entry without a tab gives npos
  // + 1, which is 0, so the whole entry is taken as its code.
  std::vector<std::string> out;
  std::stringstream in(values);
  for (std::string entry; std::getline(in, entry, '/');) out.push_back(entry.substr(entry.find('\t') + 1));
  return out;
}

// The choices are read from the dialog's own lists, so a newly added operator is tried here too,
// once its name is in the expected list. Nine operators and two link words make 18 filters.
TEST_F(TwoListFilter, EveryOperatorAndLinkWordOfTheListMakesAFilterTheGridTakes) {
  std::vector<std::string> ops, logics;
  user().When("w_filter").Do("read the choices", [&](rt::ui::Window& w) {
    ops = Codes(Dialog(w).dw_2.Describe("operator.values").str());
    logics = Codes(Dialog(w).dw_2.Describe("logic.values").str());
  });
  rt::ui::Close(*Open());
  EXPECT_EQ(ops, (std::vector<std::string>{"=", "<>", ">", ">=", "<", "<=", "like", "leftlike", "rightlike"}));
  EXPECT_EQ(logics, (std::vector<std::string>{"and", "or"}));
  for (const std::string& op : ops) {
    for (const std::string& logic : logics) {
      rt::ui::WindowScript& script = user().When("w_filter");
      // Qty gets the text "3" because a numeric column refuses anything that is not a number, even
      // with a pattern operator.
      AddConditions(script, {{2, op, "Wang", logic}, {4, op, "3", logic}});
      script.Click("cb_app");
      rt::ui::Close(*Open());
      const std::vector<std::string> sent = Filters();
      // One press sends two texts, the filter itself and then the empty one that clears the
      // criteria.
      ASSERT_EQ(sent.size(), 2u) << op << " " << logic;
      // The recorded text is given to the grid once more, and 1 means that the grid accepts its
      // syntax.
      EXPECT_EQ(target.SetFilter(sent[0]).value(), 1) << sent[0];
      FreshTarget();
    }
  }
}

// A link word joins its row to the next one, so the last row's word is dropped. With "and" binding
// tighter than "or", the three conditions select Li, who has dept 01, and O'Brien from dept 03.
TEST_F(TwoListFilter, ApplyWritesOneParenthesisedConditionPerRow) {
  struct Case {
    const char* what;
    std::vector<Typed> conditions;
    std::string filter;
    std::vector<std::string> names;  // the target's rows afterwards
  };
  // The names of the rows in their first order, expected wherever a filter lets every row through.
  const std::vector<std::string> all = {"Wang", "Wangfang", "Li", "O'Brien", "Wang~x", "他说\"好\""};
  // The like operators add "%" around the value, but a value holding "%" or "_" is searched with
  // Pos or Right so that the sign matches itself. Quotes and tildes get a tilde in front, so
  // "O'Brien" is written O~'Brien and stays one text. Numeric values lose surrounding blanks and
  // get no quotes: " 12.5 " becomes 12.5, while +0.0 keeps its sign. The capital LIKE is passed on
  // without a pattern, so 'Wang' matches just that one name.
  const std::vector<Case> cases = {
      {"no condition", {}, "", all},
      {"two conditions",
       {{1, "=", "01", "and"}, {2, "leftlike", "Wang", "or"}},
       "(dept = '01')and(name like 'Wang%')",
       {"Wang"}},
      {"one condition drops its link word",
       {{1, "<>", "01", "or"}},
       "(dept <> '01')",
       {"Wangfang", "O'Brien", "Wang~x"}},
      {"three conditions",
       {{1, "=", "01", "and"}, {2, "=", "Li", "or"}, {1, "=", "03", "and"}},
       "(dept = '01')and(name = 'Li')or(dept = '03')",
       {"Li", "O'Brien"}},
      {"like", {{2, "like", "ang", {}}}, "(name like '%ang%')", {"Wang", "Wangfang", "Wang~x"}},
      {"leftlike", {{2, "leftlike", "Wang", {}}}, "(name like 'Wang%')", {"Wang", "Wangfang", "Wang~x"}},
      {"rightlike", {{2, "rightlike", "ng", {}}}, "(name like '%ng')", {"Wang", "Wangfang"}},
      {"a wildcard matches itself", {{2, "like", "_", {}}}, "(Pos(name,'_') > 0)", {}},
      {"a wildcard at the start", {{2, "leftlike", "W%", {}}}, "(Pos(name,'W%') = 1)", {}},
      {"a wildcard at the end", {{2, "rightlike", "_x", {}}}, "(Right(name,Len('_x')) = '_x')", {}},
      {"like with no value", {{2, "like", "", {}}}, "(name like '%')", all},
      {"leftlike with no value", {{2, "leftlike", {}, {}}}, "(name like '%')", all},
      {"rightlike with no value", {{2, "rightlike", "", {}}}, "(name like '%')", all},
      {"= with an empty value", {{2, "=", "", {}}}, "(name = '')", {}},
      {"= with no value typed", {{2, {}, {}, {}}}, "(name = '')", {}},
      {"capitals get no pattern", {{2, "LIKE", "Wang", {}}}, "(name LIKE 'Wang')", {"Wang"}},
      {"a quote is escaped", {{2, "=", "O'Brien", {}}}, "(name = 'O~'Brien')", {"O'Brien"}},
      {"a tilde is escaped", {{2, "=", "Wang~x", {}}}, "(name = 'Wang~~x')", {"Wang~x"}},
      {"double quotes are escaped", {{2, "=", "他说\"好\"", {}}}, "(name = '他说~\"好~\"')", {"他说\"好\""}},
      {"a quote in a pattern", {{2, "leftlike", "O'B", {}}}, "(name like 'O~'B%')", {"O'Brien"}},
      {"a value that tries to close the condition",
       {{2, "=", "x') or (dept <> '", {}}},
       "(name = 'x~') or (dept <> ~'')",
       {}},
      {"a number column gets the number", {{3, ">", "100", {}}}, "(amount > 100)", {"Wangfang", "他说\"好\""}},
      {"a number in blanks",
       {{3, ">=", " 12.5 ", "and"}, {4, "<", "-1", {}}},
       "(amount >= 12.5)and(qty < -1)",
       {"Wang~x"}},
      {"a signed decimal",
       {{3, "<>", "+0.0", {}}},
       "(amount <> +0.0)",
       {"Wang", "Wangfang", "Li", "Wang~x", "他说\"好\""}},
  };
  for (const Case& c : cases) {
    rt::ui::WindowScript& script = user().When("w_filter");
    AddConditions(script, c.conditions);
    script.Click("cb_app");
    rt::Ref<rt::ui::Window> w = Open();
    // The filter text is followed by an empty one: after filtering, the criteria are taken back
    // from the target.
    EXPECT_EQ(Filters(), (std::vector<std::string>{c.filter, ""})) << c.what;
    // The rows stay filtered although the criteria are gone, because clearing the text does not
    // filter again by itself.
    EXPECT_EQ(Column("name"), c.names) << c.what;
    EXPECT_EQ(static_cast<int>(target.RowCount().value() + target.FilteredCount().value()), kTargetRowCount);
    // "?" is the grid's answer when it holds no filter text.
    EXPECT_EQ(target.Describe("datawindow.table.filter").str(), "?") << c.what;
    // Applying must leave both the window and its conditions as they were, so that the user can go
    // on changing them.
    EXPECT_EQ(Dialog(*w).dw_2.RowCount().value(), static_cast<int32_t>(c.conditions.size())) << c.what;
    EXPECT_TRUE(w->IsOpen()) << c.what;
    rt::ui::Close(*w);
    FreshTarget();
  }
  EXPECT_TRUE(user().message_boxes().empty());
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
}

// Adding and deleting conditions sends the target nothing. Row 4 is still current after ">>" and
// "<<", so ">" adds qty, and qty = 5 is true for Li alone.
TEST_F(TwoListFilter, ApplyAsksTheTargetOnlyForTheColumnTypesThenFiltersAndClears) {
  user()
      .When("w_filter")
      .Then(rt::dw::GridClick("dw_1", 4, "name"))
      .Click("cb_3")
      .Click("cb_4")
      .Click("cb_1")
      .Then(rt::dw::GridEdit("dw_2", 1, "values", "5"))
      .Click("cb_app");
  Open();
  EXPECT_EQ(rt::testing::Sent(target.engine()),
            (std::vector<std::string>{"Describe: qty.coltype", "SetFilter: (qty = 5)", "SetFilter: "}));
  EXPECT_EQ(Column("name"), std::vector<std::string>{"Li"});
}

// The value is in the edit of the cell and not yet in the row when the button is pressed, so
// applying has to accept it first. Otherwise the filter would compare dept with an empty text.
TEST_F(TwoListFilter, AValueStillBeingTypedCounts) {
  user()
      .When("w_filter")
      .Then(rt::dw::GridClick("dw_1", 1, "name"))
      .Click("cb_1")
      .Do("type without leaving the cell",
          [](rt::ui::Window& w) {
            rt::dw::DataWindow& conditions = Dialog(w).dw_2;
            // The row and column come first because SetText writes into the edit of the current
            // cell.
            conditions.SetRow(1);
            conditions.SetColumn(String("values"));
            conditions.SetText("02");
          })
      .Click("cb_app");
  Open();
  EXPECT_EQ(Filters(), (std::vector<std::string>{"(dept = '02')", ""}));
  EXPECT_EQ(Column("name"), (std::vector<std::string>{"Wangfang", "Wang~x"}));
}

// The first condition is valid, but one bad number holds back the entire filter, so the target
// receives nothing. OK is refused in the same way and the dialog stays open.
TEST_F(TwoListFilter, ANumberColumnRefusesAValueThatIsNoNumber) {
  // Exponents, a decimal comma, a second point, a lone sign and a full-width digit are all
  // refused, as is an empty value.
  const std::vector<std::string> values = {"abc", "", "1e3", "12,5", "1.2.3", "-", "100) or (qty > 0", "５"};
  for (const std::string& value : values) {
    user()
        .When("w_filter")
        .Then(rt::dw::GridClick("dw_1", 1, "name"))
        .Click("cb_1")
        .Then(rt::dw::GridClick("dw_1", 3, "name"))
        .Click("cb_1")
        .Then(rt::dw::GridEdit("dw_2", 2, "operator", ">"))
        .Then(rt::dw::GridEdit("dw_2", 2, "values", value))
        .Click("cb_app")
        .Click("cb_sure");
    rt::Ref<rt::ui::Window> w = Open();
    EXPECT_TRUE(w.IsValid() && w->IsOpen()) << value;  // OK refused too
    EXPECT_EQ(Filters(), std::vector<std::string>{}) << value;
    EXPECT_EQ(static_cast<int>(target.RowCount().value()), kTargetRowCount) << value;
    if (w.IsValid()) rt::ui::Close(*w);
  }
  // Apply and OK each show a box, which makes two for every value, 16 in all.
  ASSERT_EQ(user().message_boxes().size(), 2 * values.size());
  for (const rt::ui::ShownMessageBox& box : user().message_boxes()) {
    EXPECT_EQ(box.title, "警告");
    // The message counts condition rows from 1 and gives the shown name of the column, so the
    // second condition, amount, is named as row 2.
    EXPECT_EQ(box.text, "第2行“金额”是数字列，值必须是数字！");
    EXPECT_EQ(box.icon, rt::ui::Icon::kStopSign);
    EXPECT_EQ(box.buttons, rt::ui::Buttons::kOK);
  }
}

// Without a shown name the message falls back to the code, qty. Applying with no value brings the
// one box; after 5 is typed, OK sends the filter and closes the window.
TEST_F(TwoListFilter, ARefusedNumberNamesTheColumnByItsCodeWhenItHasNoName) {
  // Set before opening, since the dialog fills its list from the parameter when it opens.
  Columns().name[4].SetNull();
  user()
      .When("w_filter")
      .Then(rt::dw::GridClick("dw_1", 4, "name"))
      .Click("cb_1")
      .Then(rt::dw::GridEdit("dw_2", 1, "operator", "like"))
      .Click("cb_app")
      .Then(rt::dw::GridEdit("dw_2", 1, "values", "5"))
      .Click("cb_sure");
  rt::Ref<rt::ui::Window> w = Open();
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].text, "第1行“qty”是数字列，值必须是数字！");
  // A number with a pattern operator keeps the pattern's quotes.
  EXPECT_EQ(Filters(), (std::vector<std::string>{"(qty like '%5%')", ""}));
  EXPECT_FALSE(w.IsValid() && w->IsOpen());
}

// The earlier filter on qty left only the rows with 7 and 9. Wang with 3 and Li with 5 must come
// back for dept 01, so the new filter has to work on all rows and not just on the visible ones.
TEST_F(TwoListFilter, EachApplyReplacesTheTargetsFiltering) {
  target.SetFilter("qty > 5");
  target.Filter();
  // Discards the record of the filter set by the test itself, which would otherwise lead the list
  // of texts expected below.
  rt::testing::TakeSent(target.engine());
  const std::vector<std::string> dept_01 = Sorted({"Wang", "Li", "他说\"好\""});
  user()
      .When("w_filter")
      .Then(rt::dw::GridClick("dw_1", 1, "name"))
      .Click("cb_1")
      .Then(rt::dw::GridEdit("dw_2", 1, "values", "01"))
      .Click("cb_app")
      .Do("look", [&](rt::ui::Window&) { EXPECT_EQ(Sorted(Column("name")), dept_01); })
      .Click("cb_app");
  Open();
  EXPECT_EQ(Filters(), (std::vector<std::string>{"(dept = '01')", "", "(dept = '01')", ""}));
  EXPECT_EQ(Sorted(Column("name")), dept_01);
  // The criteria are gone: the grid's next Filter shows every row.
  EXPECT_EQ(target.Describe("datawindow.table.filter").str(), "?");
  // With no criteria left, filtering brings all six rows back. A leftover text would keep some of
  // them hidden.
  target.Filter();
  EXPECT_EQ(static_cast<int>(target.RowCount().value()), kTargetRowCount);
}

// OK sends the filter and the clearing text a second time, while the other three ways out send
// nothing more. In each case the rows with qty 7, 5 and 9 remain, so cancelling does not undo an
// earlier apply.
TEST_F(TwoListFilter, OkAppliesAgainAndClosesCancelLeavesTheFiltering) {
  struct Case {
    const char* what;
    // Adds the closing step to a script that has already applied the filter.
    std::function<void(rt::ui::WindowScript&)> end;
    std::vector<std::string> filters;
  };
  const std::vector<Case> cases = {
      {"OK", [](rt::ui::WindowScript& s) { s.Click("cb_sure"); }, {"(qty > 4)", "", "(qty > 4)", ""}},
      {"Cancel", [](rt::ui::WindowScript& s) { s.Click("cb_esc"); }, {"(qty > 4)", ""}},
      {"Esc", [](rt::ui::WindowScript& s) { s.Press(rt::ui::Key::kEscape); }, {"(qty > 4)", ""}},
      {"the close box", [](rt::ui::WindowScript& s) { s.CloseBox(); }, {"(qty > 4)", ""}},
  };
  for (const Case& c : cases) {
    rt::ui::WindowScript& script = user().When("w_filter");
    AddConditions(script, {{4, ">", "4", {}}});
    script.Click("cb_app");
    c.end(script);
    rt::Ref<rt::ui::Window> w = Open();
    EXPECT_FALSE(w.IsValid() && w->IsOpen()) << c.what;
    EXPECT_EQ(Filters(), c.filters) << c.what;
    EXPECT_EQ(Column("name"), (std::vector<std::string>{"Wangfang", "Li", "他说\"好\""})) << c.what;
    FreshTarget();
  }
  EXPECT_TRUE(user().errors().empty());
}

// Adds the table that the dept SQL reads, so that the picker has codes to show. It keeps the
// target grid and parameter of the base fixture.
class FilterDialogPicker : public TwoListFilter {
 protected:
  void SetUp() override {
    TwoListFilter::SetUp();
    // The connection has to stand before the statements run, and a failure here stops the test
    // before the body.
    ASSERT_TRUE(sqlca_db.Connect());
    sqlca_db.Exec("create table depts (code varchar(4), title varchar(20))");
    // The tests pick these as rows 1 to 4 of the picker: a plain code, one with a leading space,
    // one of spaces only and a null code.
    sqlca_db.Exec("insert into depts values ('01', '销售部'), (' 02', '维修部'), ('   ', '空'), (NULL, '无')");
  }
  // The dialog with the dept column added and "99" typed as its value;
  // `steps` then run on it.
  rt::ui::WindowScript& Script() {
    // The typed "99" is none of the codes in the table, so the value tells afterwards whether a
    // pick replaced it. The script is returned by reference, and further steps added to it run
    // after these.
    return user()
        .When("w_filter")
        .Then(rt::dw::GridClick("dw_1", 1, "name"))
        .Click("cb_1")
        .Then(rt::dw::GridEdit("dw_2", 1, "values", "99"));
  }
  rt::testing::TempDatabase sqlca_db{rt::db::sqlca()};
};

TEST_F(FilterDialogPicker, APickedCodeReplacesTheValue) {
  struct Case {
    const char* what;
    rt::ui::Action choice;  // in the picker
    const char* value;      // the condition's value afterwards
  };
  // The choices run in the picker, so "dw_1" means its list here and not the dialog's. A code of
  // spaces or a null code counts as no choice and leaves 99, while the leading space of " 02" is
  // kept because it is part of the code.
  const std::vector<Case> cases = {
      {"a double-click", rt::dw::GridDoubleClick("dw_1", 1), "01"},
      {"a leading space kept", rt::dw::GridDoubleClick("dw_1", 2), " 02"},
      {"spaces only", rt::dw::GridDoubleClick("dw_1", 3), "99"},
      {"a null code", rt::dw::GridDoubleClick("dw_1", 4, "title"), "99"},
      {"Cancel",
       {"cancel",
        [](rt::ui::Window& w) { rt::ui::input::Click(rt::ui::ScriptTarget<rt::ui::CommandButton>(w, "cb_2")); }},
       "99"},
  };
  for (const Case& c : cases) {
    // Two scripts are queued, one for each window. The button step in the dialog opens the picker,
    // whose own script then plays.
    Script().Then(rt::dw::GridButton("dw_2", 1, "cb_select"));
    std::string parm;
    user()
        .When("w_report_code_select")
        .Do("look", [&](rt::ui::Window&) { parm = rt::message().StringParm.str(); })
        .Then(c.choice);
    rt::Ref<rt::ui::Window> w = Open();
    EXPECT_EQ(parm, kDeptSql) << c.what;
    EXPECT_EQ(Conditions(Dialog(*w), "values"), std::vector<std::string>{c.value}) << c.what;
    rt::ui::Close(*w);
  }
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
}

// The picked value must reach the filter text without any further edit: 01 takes the place of 99,
// and the three rows of dept 01 remain.
TEST_F(FilterDialogPicker, ThePickedCodeIsWhatTheFilterUses) {
  Script().Then(rt::dw::GridButton("dw_2", 1, "cb_select")).Click("cb_sure");
  user().When("w_report_code_select").Then(rt::dw::GridDoubleClick("dw_1", 1));
  Open();
  EXPECT_EQ(Filters(), (std::vector<std::string>{"(dept = '01')", ""}));
  EXPECT_EQ(Column("name"), (std::vector<std::string>{"Wang", "Li", "他说\"好\""}));
}

// A null flag opens the picker just as "Y" does, but an empty text or a small "y" does not. The
// click must also be on cb_select and inside a row.
TEST_F(FilterDialogPicker, OnlyTheButtonOfAFlaggedOrUnflaggedRowOpensThePicker) {
  struct Case {
    const char* what;
    std::optional<std::string> flag;
    const char* object;
    int64_t row;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"flag Y", "Y", "cb_select", 1, true},
      {"no flag", std::nullopt, "cb_select", 1, true},
      {"flag N", "N", "cb_select", 1, false},
      {"flag y", "y", "cb_select", 1, false},
      {"an empty flag", "", "cb_select", 1, false},
      {"another object", "Y", "values", 1, false},
      {"outside the rows", "Y", "cb_select", 0, false},
  };
  for (const Case& c : cases) {
    Script()
        .Do("flag",
            [&](rt::ui::Window& w) {
              // The flag is changed in the condition row while the offered column keeps its "Y",
              // so the test shows that the button goes by the condition's own copy.
              Dialog(w).dw_2.SetItem(1, String("sqlflag"), c.flag ? String(*c.flag) : String::Null());
            })
        .Then(rt::dw::GridButton("dw_2", c.row, c.object));
    // Queued only where the picker should appear, so no steps are left waiting for a window that
    // does not open.
    if (c.opens) user().When("w_report_code_select").Then(rt::dw::GridDoubleClick("dw_1", 1));
    // The list of shown windows grows over the cases, so the difference is what counts: 2 for the
    // dialog and the picker, 1 for the dialog alone.
    const size_t shown = user().windows().size();
    rt::Ref<rt::ui::Window> w = Open();
    EXPECT_EQ(user().windows().size() - shown, c.opens ? 2u : 1u) << c.what;
    EXPECT_EQ(Conditions(Dialog(*w), "values"), std::vector<std::string>{c.opens ? "01" : "99"}) << c.what;
    rt::ui::Close(*w);
  }
  EXPECT_TRUE(runtime().Errors().empty());
}

// Both a grid and a null reference in place of the column parameter give one recorded error. In
// the first case the error is tied to the open script, and the window still exists with an empty
// column list.
TEST_F(TwoListFilter, AParameterOfAnotherKindEndsInTheRuntimesErrorHandling) {
  rt::dw::DataWindow other;
  rt::Ref<rt::ui::Window> w = Open(rt::Any(rt::RefOf<rt::PowerObject>(other)));
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].script, "open");
  ASSERT_TRUE(w.IsValid());
  EXPECT_EQ(Dialog(*w).dw_1.RowCount().value(), 0);
  // Cleared so that the second opening is counted from zero.
  runtime().ClearErrors();
  Open(rt::Any(rt::Ref<rt::PowerObject>()));
  EXPECT_EQ(runtime().Errors().size(), 1u);
  runtime().ClearErrors();
  EXPECT_TRUE(Filters().empty());
}

// With no codes there are no rows, so neither the arrows nor double-clicks have a column to add.
// OK then sends an empty filter, which removes the effect of the earlier one on qty and shows all
// six rows.
TEST_F(TwoListFilter, WithNoColumnsNothingIsAddedAndApplyShowsEveryRow) {
  target.SetFilter("qty > 5");
  target.Filter();
  rt::testing::TakeSent(target.engine());
  Columns().code = rt::Array<String>();
  user()
      .When("w_filter")
      .Click("cb_1")
      .Click("cb_3")
      .Then(rt::dw::GridDoubleClick("dw_1", 0))
      .Then(rt::dw::GridDoubleClick("dw_1", 1))
      .Click("cb_sure");
  rt::Ref<rt::ui::Window> w = Open();
  EXPECT_FALSE(w.IsValid() && w->IsOpen());
  // Both texts are empty here: the first is the filter built from no conditions, the second the
  // usual clearing.
  EXPECT_EQ(Filters(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(static_cast<int>(target.RowCount().value()), kTargetRowCount);
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(TwoListFilter, ATargetDestroyedWhileTheDialogIsOpenEndsInTheRuntimesErrorHandling) {
  // Created through the runtime, and not as a member of the fixture, so that the test can destroy
  // it while the dialog still refers to it.
  rt::Ref<rt::PowerObject> grid = runtime().Create("datawindow");
  Columns().adw = rt::Ref<rt::dw::DataWindow>::FromLife(grid.life());
  user()
      .When("w_filter")
      .Do("the grid goes", [&](rt::ui::Window&) { runtime().Destroy(grid); })
      .Click("cb_1")
      .Click("cb_app");
  rt::Ref<rt::ui::Window> w = Open();
  // Adding a condition works without the grid and records no error; the single error comes from
  // applying.
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  EXPECT_TRUE(w.IsValid() && w->IsOpen());
  runtime().ClearErrors();
}

// The first press has no condition and the last has one, and both end in a null object error. The
// error also keeps OK from closing the window.
TEST_F(TwoListFilter, ApplyWithoutATargetGridEndsInTheRuntimesErrorHandling) {
  Columns().adw = nullptr;
  user().When("w_filter").Click("cb_app").Click("cb_1").Click("cb_sure");
  rt::Ref<rt::ui::Window> w = Open();
  ASSERT_EQ(runtime().Errors().size(), 2u);
  for (const rt::ErrorInfo& e : runtime().Errors()) EXPECT_EQ(e.code, rt::ErrorCode::kNullObjectReference);
  EXPECT_TRUE(w.IsValid() && w->IsOpen());
  runtime().ClearErrors();
}

}  // namespace
