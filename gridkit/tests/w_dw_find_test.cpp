/*
 * Drives the find dialog w_dw_find with scripted user actions and checks its controls, the Find
 * expressions it runs on the grid, its message boxes, and the row, highlight and focus it leaves
 * behind. A test first queues steps on the script returned by When("w_dw_find"); those steps, with
 * the expectations inside their Do lambdas, run later, during Open(). The outcome is then read
 * from Boxes() or message_boxes() and from TakeFinds(), which also empties its log. Several
 * table-driven tests build a new ScriptedUser for each case but keep the same grid, so the grid's
 * current row, highlight and focus carry over unless a case resets them.
 */
#include "w_dw_find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "dw/grid_input.h"
#include "ui/input.h"
#include "w_dw_find_fixture.h"

namespace gridkit_test {

// The fixture's classes, shared with the replace dialog's tests.
RT_DEFINE_CLASS(t_find_grid, "datawindow") { c.Event("rowfocuschanging", &t_find_grid::rowfocuschanging); }
RT_DEFINE_CLASS(w_t_find_host, "window") {}

namespace {

using rt::String;
using Texts = std::vector<std::string>;

// The column list's items, in order: every column with a header object.
const Texts kListed = {"name",   "code",  "qty",   "price", "made",   "sold",  "start",  "model", "sex",
                       "weight", "spare", "alias", "units", "serial", "plate", "remark", "memo"};

// Turns a column name into its 1-based position in the list: "alias" sits at index 11 of kListed
// and gives 12. Choosing by position is what keeps name and alias apart, since both show the
// header "姓名". An unknown name fails the test but does not stop it, and 0 is returned, which is no
// item's position.
int64_t Item(const std::string& column) {
  for (size_t i = 0; i < kListed.size(); ++i)
    if (kListed[i] == column) return static_cast<int64_t>(i + 1);
  ADD_FAILURE() << column << " is not listed";
  return 0;
}

// The user's choice of column and text.
void Search(rt::ui::WindowScript& s, const std::string& column, const std::string& text) {
  // Only queues the two steps; nothing happens until Open(). Callers add their option clicks and
  // the find button afterwards, so that the column and text are in place when the search starts.
  s.ChooseItem("ddlb_column", Item(column)).Type("sle_value", text);
}

using FindDialog = FindDialogTest;

TEST_F(FindDialog, APopupWithTheSystemsControlsCentredOnTheScreen) {
  user().When("w_dw_find").Do("look", [this](rt::ui::Window& w) {
    w_dw_find& d = Find(w);
    EXPECT_EQ(w.Title.str(), "查找");
    EXPECT_EQ(w.WindowType, rt::ui::WindowType::kPopup);
    EXPECT_TRUE(w.TitleBar.value() && w.ControlMenu.value() && w.MinBox.value());
    EXPECT_FALSE(w.MaxBox.value() || w.Resizable.value());
    EXPECT_EQ(w.Width.value(), 1870);
    EXPECT_EQ(w.Height.value(), 620);
    // The lambda is called at once, so env can be const although GetEnvironment fills its argument
    // in place.
    const rt::ui::Environment env = [] {
      rt::ui::Environment e;
      rt::ui::GetEnvironment(e);
      return e;
    }();
    // The screen size comes in pixels while X, Y, Width and Height are in units, and each axis has
    // its own conversion. With a screen 4670 units wide, X would be (4670 - 1870) / 2 = 1400.
    const int sw = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(env.ScreenWidth.value())),
                                         rt::ui::ConvertType::kXPixelsToUnits)
                       .value();
    const int sh = rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(env.ScreenHeight.value())),
                                         rt::ui::ConvertType::kYPixelsToUnits)
                       .value();
    EXPECT_EQ(w.X.value(), (sw - 1870) / 2);
    EXPECT_EQ(w.Y.value(), (sh - 620) / 2);
    Texts names;
    for (const auto& c : w.ControlArray()) names.push_back(c->ClassName().str());
    // The order matters here as well as the names: a control added, removed or moved within
    // ControlArray() fails this comparison.
    EXPECT_EQ(names,
              (Texts{"cb_1", "cbx_1", "rb_3", "rb_2", "rb_1", "rb_all", "ddlb_column", "cbx_wholeword", "rb_down",
                     "rb_up", "cbx_matchcase", "cb_cancel", "cb_ok", "sle_value", "st_2", "st_1", "gb_2", "gb_1"}));
    struct Control {
      rt::ui::DragObject* c;
      const char* text;
      bool visible, enabled;
      int tab, x, y, width, height;
    };
    // Three states follow from the dialog having just opened: both find buttons are disabled
    // because sle_value is empty, the list already shows its first header, and the four controls
    // of the string replace group are invisible though enabled. A tab value of 0 is expected for
    // the labels, cbx_1 and the hidden radio buttons.
    const std::vector<Control> controls = {
        {&d.cb_1, "查找统计(&S)", true, false, 90, 1385, 140, 430, 92},
        {&d.cbx_1, "忽略无法编辑的字段", true, true, 0, 503, 428, 635, 76},
        {&d.rb_3, "所有匹配字符", false, true, 0, 928, 632, 411, 76},
        {&d.rb_2, "最先匹配字符", false, true, 0, 443, 632, 521, 76},
        {&d.rb_1, "顶头字符", false, true, 0, 78, 632, 411, 76},
        {&d.rb_all, "全部(&A)", true, true, 0, 1079, 312, 274, 76},
        {&d.ddlb_column, "姓名", true, true, 10, 507, 32, 832, 396},
        {&d.cbx_wholeword, "全字匹配(&W)", true, true, 40, 32, 344, 411, 76},
        {&d.rb_down, "向下(&D)", true, true, 70, 805, 312, 274, 76},
        {&d.rb_up, "向上(&U)", true, true, 50, 530, 312, 274, 76},
        {&d.cbx_matchcase, "区别大小写(&C)", true, true, 30, 32, 268, 466, 76},
        {&d.cb_cancel, "取消(&C)", true, true, 90, 1385, 248, 430, 92},
        {&d.cb_ok, "查找下一个(&F)", true, false, 80, 1385, 32, 430, 92},
        {&d.sle_value, "", true, true, 20, 507, 140, 827, 76},
        {&d.st_2, "查找内容(&N):", true, false, 0, 123, 144, 370, 76},
        {&d.st_1, "查找位置(&E):", true, false, 0, 123, 48, 370, 76},
        {&d.gb_2, "字符串高级替换", false, true, 60, 32, 576, 1339, 148},
        {&d.gb_1, "方向", true, true, 100, 512, 260, 859, 148},
    };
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
      EXPECT_EQ(c.c->TextSize.value(), -9) << name;
      EXPECT_EQ(c.c->Weight.value(), 400) << name;
    }
    EXPECT_TRUE(d.rb_all.Checked.value());
    EXPECT_FALSE(d.rb_up.Checked.value() || d.rb_down.Checked.value());
    EXPECT_TRUE(d.rb_2.Checked.value());
    EXPECT_FALSE(d.rb_1.Checked.value() || d.rb_3.Checked.value());
    EXPECT_FALSE(d.cbx_1.Checked.value() || d.cbx_matchcase.Checked.value() || d.cbx_wholeword.Checked.value());
    EXPECT_TRUE(d.cb_ok.Default.value());
    EXPECT_TRUE(d.cb_cancel.Cancel.value());
    EXPECT_FALSE(d.sle_value.AutoHScroll.value());
    EXPECT_TRUE(d.ddlb_column.VScrollBar.value());
    EXPECT_FALSE(d.ddlb_column.Sorted.value());
    // The search state as a fresh dialog has it.
    EXPECT_EQ(d.il_rowcur.value(), 0);
    EXPECT_EQ(d.ii_counter.value(), 0);
    EXPECT_EQ(d.ii_find.value(), 0);
    EXPECT_EQ(d.il_currrow.value(), 0);
    EXPECT_EQ(d.is_search.str(), "bad");
    EXPECT_EQ(d.il_replace.value(), 1);
    EXPECT_EQ(d.is_all_replace.str(), "no");
    EXPECT_EQ(d.idw_active.get(), &grid());
  });
  // Everything queued above runs inside this call; without it the expectations in the lambda would
  // never be evaluated and the test would pass without checking anything.
  Open();
}

TEST_F(FindDialog, ListsHeadedColumnsInColumnOrderAndClearsTheGridsSelection) {
  // Highlights a row beforehand so that the GetSelectedRow(0) check in the dialog proves that
  // opening it cleared the highlight.
  grid().SelectRow(2, true);
  user().When("w_dw_find").Do("look", [this](rt::ui::Window& w) {
    w_dw_find& d = Find(w);
    // One trailing ":" goes, a full-width colon stays; hidden, protected and
    // duplicate headers are all listed; note has no header.
    EXPECT_EQ(d.ddlb_column.items(),
              (std::vector<String>{"姓名", "代码", "数量", "价格", "日期", "售出", "时间", "车型", "性别", "重量：",
                                   "备用:", "姓名", "件数", "序号", "车牌", "说明", "备注"}));
    EXPECT_EQ(rt::testing::Strings(d.is_columnname), kListed);
    EXPECT_EQ(d.ddlb_column.Text.str(), "姓名");
    EXPECT_EQ(d.is_column.str(), "name");
    EXPECT_EQ(grid().GetSelectedRow(0).value(), 0);
  });
  // The second "姓名" is its own column.
  user().When("w_dw_find").ChooseItem("ddlb_column", Item("alias")).Do("alias", [](rt::ui::Window& w) {
    EXPECT_EQ(Find(w).is_column.str(), "alias");
  });
  // There are two scripts for the same window, and each opening uses up one of them: the first
  // Open() runs "look", the second runs "alias".
  Open();
  Open();
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(FindDialog, WithoutHeadersOrWithoutAGridTheListStaysEmpty) {
  rt::dw::DataWindow bare;
  // Defines a grid whose only column, a, has no header object, so there is nothing to list even
  // though the grid itself is valid and holds a row.
  ASSERT_TRUE(rt::testing::Define(bare.engine(), R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(20) name=a dbname="a" ) )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=a tabsequence=10 )
)src",
                                  "x\n"));
  // Two ways to end up without columns: a real grid that has no headers, and a parameter that is a
  // string instead of a grid. Typing "x" enables cb_ok in both, so the click reaches the search
  // and has to be answered with a message, after which the focus is back in the text box.
  for (const rt::Any& parm : {rt::Any(rt::RefOf<rt::dw::DataWindow>(bare)), rt::Any(String("no grid"))}) {
    rt::ui::ScriptedUser u;
    u.When("w_dw_find").Type("sle_value", "x").Click("cb_ok").Do("look", [](rt::ui::Window& w) {
      w_dw_find& d = Find(w);
      EXPECT_TRUE(d.ddlb_column.items().empty());
      EXPECT_EQ(d.is_column.str(), "");
      EXPECT_EQ(w.Focused(), &d.sle_value);
    });
    OpenOn(parm, "w_dw_find");
    // No column: the search cannot run.
    ASSERT_EQ(u.message_boxes().size(), 1u);
    EXPECT_EQ(u.message_boxes()[0].title, "查找");
    EXPECT_EQ(u.message_boxes()[0].text, kBadCondition);
  }
}

TEST_F(FindDialog, BothFindButtonsFollowTheTrimmedText) {
  struct Case {
    const char* typed;
    bool enabled;
  };
  // Trimming removes spaces but not tabs, so "   " disables both buttons while "\t" enables them.
  // The list alternates between the two results so that the buttons are seen switching in both
  // directions.
  const std::vector<Case> cases = {{"   ", false}, {"a", true}, {"", false}, {" 车 ", true}, {"\t", true}};
  rt::ui::WindowScript& s = user().When("w_dw_find");
  for (const Case& c : cases) {
    // The lambda copies c because it runs in Open(), after the loop has ended and its reference is
    // gone.
    s.Type("sle_value", c.typed).Do(std::string("after key ") + c.typed, [c](rt::ui::Window& w) {
      EXPECT_EQ(Find(w).cb_ok.Enabled.value(), c.enabled) << "[" << c.typed << "]";
      EXPECT_EQ(Find(w).cb_1.Enabled.value(), c.enabled) << "[" << c.typed << "]";
    });
  }
  // Losing the focus applies the same rule to a text set without typing.
  s.Do("set", [](rt::ui::Window& w) { Find(w).sle_value.Text = "   "; })
      .Click("cbx_matchcase")
      .Do("after losefocus", [](rt::ui::Window& w) {
        EXPECT_FALSE(Find(w).cb_ok.Enabled.value());
        EXPECT_FALSE(Find(w).cb_1.Enabled.value());
      });
  // Enter finds only while find next is enabled; Escape closes.
  s.Press(rt::ui::Key::kEnter).Type("sle_value", "apple").Press(rt::ui::Key::kEnter).Press(rt::ui::Key::kEscape);
  rt::Ref<rt::ui::Window> w = Open();
  // Enter was pressed twice but ran one Find: the first press came while the text was blank and
  // cb_ok disabled, the second after "apple" was typed.
  EXPECT_EQ(TakeFinds().size(), 1u);
  EXPECT_FALSE(w.IsValid() && w->IsOpen());
  EXPECT_TRUE(user().errors().empty());
}

TEST_F(FindDialog, TheFindExpressionFollowsColumnTypeAndOptions) {
  struct Case {
    const char* column;
    const char* text;
    bool match_case, whole;
    const char* expression;
  };
  // The column type picks the form. Text columns use Pos(...) > 0, or = for a whole match, and
  // both sides are lowered unless case matters: "ApPle" becomes 'apple' against Lower(name).
  // Columns with a code table are searched through LookUpDisplay, that is, by the text shown. For
  // the numeric, date and time forms the two options make no difference. A leading space is part
  // of the text, so " A" becomes ' a'.
  const std::vector<Case> cases = {
      {"name", "ApPle", false, false, "Pos(Lower(name),'apple') > 0"},
      {"name", "ApPle", true, false, "Pos(name,'ApPle') > 0"},
      {"name", "ApPle", false, true, "Lower(name)='apple'"},
      {"name", "ApPle", true, true, "name='ApPle'"},
      {"name", " A", false, false, "Pos(Lower(name),' a') > 0"},
      {"model", "帕萨特", false, false, "Pos(Lower(LookUpDisplay(model)),'帕萨特') > 0"},
      {"model", "Pa", true, false, "Pos(LookUpDisplay(model),'Pa') > 0"},
      {"model", "Pa", false, true, "Lower(LookUpDisplay(model))='pa'"},
      {"sex", "男", true, true, "LookUpDisplay(sex)='男'"},
      {"qty", "30", true, true, "qty = 30"},
      {"qty", "-2.5", false, false, "qty = -2.5"},
      {"price", "12.5", false, true, "price = 12.5"},
      {"units", "5", false, false, "units = 5"},
      {"made", "2020-01-05", false, false, "made = Date ('2020-01-05')"},
      {"sold", "2020-01-05", true, false, "sold = Date ('2020-01-05')"},
      {"start", "08:30:00", false, true, "start = Time ('08:30:00')"},
      // Other numeric types take the text forms.
      {"weight", "1.5", false, false, "Pos(Lower(weight),'1.5') > 0"},
      {"serial", "7", true, false, "Pos(serial,'7') > 0"},
  };
  for (const Case& c : cases) {
    // Built anew for each case so that message_boxes() and errors() hold this case's results
    // alone; the script on u is the one that Open() below plays, not one on the fixture's user().
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_find");
    Search(s, c.column, c.text);
    if (c.match_case) s.Click("cbx_matchcase");
    if (c.whole) s.Click("cbx_wholeword");
    s.Click("cb_ok").CloseBox();
    TakeFinds();
    Open();
    EXPECT_EQ(TakeFinds(), Texts{c.expression}) << c.column << " " << c.text;
    EXPECT_TRUE(u.errors().empty());
    // Some of these searches may match nothing, which is fine here; what must not appear is the
    // message for an expression that could not be built.
    for (const auto& b : u.message_boxes()) EXPECT_NE(b.text, kBadCondition) << c.column << " " << c.text;
  }
}

TEST_F(FindDialog, QuotesAndTildesAreEscapedInTheText) {
  struct Case {
    const char* text;
    const char* expression;
    int64_t row;
  };
  // Inside the quoted literal, ' becomes ~' and ~ becomes ~~, so the text cannot end the literal
  // early: in the fourth case the whole of x') > 0 or ('1 stays data and matches no row. Row 4
  // holds both special characters, yet the last case misses it because its tilde is not directly
  // followed by a quote. A row of 0 stands for no match.
  const std::vector<Case> cases = {
      {"O'Brien~x", "Pos(Lower(name),'o~'brien~~x') > 0", 4},
      {"'", "Pos(Lower(name),'~'') > 0", 4},
      {"~", "Pos(Lower(name),'~~') > 0", 4},
      {"x') > 0 or ('1", "Pos(Lower(name),'x~') > 0 or (~'1') > 0", 0},
      {"~'", "Pos(Lower(name),'~~~'') > 0", 0},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_find");
    Search(s, "name", c.text);
    s.Click("cb_ok").CloseBox();
    TakeFinds();
    // The grid is shared between cases and a match leaves it on row 4. Going back to row 1 gives
    // the cases without a match a known row to stay on.
    grid().SetRow(1);
    Open();
    EXPECT_EQ(TakeFinds(), Texts{c.expression}) << c.text;
    EXPECT_EQ(grid().GetRow().value(), c.row == 0 ? 1 : c.row) << c.text;
    ASSERT_EQ(u.message_boxes().size(), c.row == 0 ? 1u : 0u) << c.text;
    if (c.row == 0) {
      // The message shows the text as the user typed it, without the tildes added for the
      // expression.
      EXPECT_EQ(u.message_boxes()[0].text, std::string("在“姓名”中没有找到符合要求的“") + c.text + "”。");
    }
  }
}

TEST_F(FindDialog, AllRowsStepsFromRowOneToTheLastMatch) {
  // Starting on row 3 shows that the all-rows direction ignores the current row: the first click
  // still lands on row 1.
  grid().SetRow(3);
  rt::ui::WindowScript& s = user().When("w_dw_find");
  Search(s, "name", "apple");
  const std::vector<int64_t> rows = {1, 3, 5};
  for (int64_t row : rows) {
    s.Click("cb_ok").Do("at row " + std::to_string(row), [this, row](rt::ui::Window& w) {
      EXPECT_EQ(grid().GetRow().value(), row);
      EXPECT_EQ(grid().GetColumnName().str(), "name");
      EXPECT_EQ(grid().SelectedText().str(), row == 1 ? "Apple" : row == 3 ? "APPLE" : "apple");
      EXPECT_TRUE(grid().HasFocus());
      EXPECT_EQ(Find(w).is_search.str(), "ok");
      EXPECT_EQ(Find(w).il_currrow.value(), row);
      EXPECT_TRUE(Boxes().empty());
    });
  }
  // A fourth click after the last match on row 5. Having found something earlier, the pass ends
  // with the completion message instead of the not-found one.
  s.Click("cb_ok");
  Open();
  EXPECT_EQ(Boxes(), Texts{"查找完成|全部记录已经搜索完毕！"});
  EXPECT_EQ(user().message_boxes()[0].icon, rt::ui::Icon::kInformation);
  EXPECT_EQ(TakeFinds(), Texts(4, "Pos(Lower(name),'apple') > 0"));
  EXPECT_TRUE(grid().HasFocus());
}

TEST_F(FindDialog, UpAndDownIncludeTheCurrentRowAndStopAtTheEnd) {
  struct Case {
    const char* direction;
    int64_t from;
    std::vector<int64_t> rows;  // the current row after each find next
  };
  // The current row counts as a candidate, so down from 3 gives 3, then 5. A repeated last row is
  // the click that finds nothing: the grid stays put and the completion message appears, once per
  // case.
  const std::vector<Case> cases = {
      {"rb_down", 3, {3, 5, 5}},
      {"rb_down", 2, {3, 5, 5}},
      {"rb_up", 3, {3, 1, 1}},
      {"rb_up", 1, {1, 1}},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_find");
    Search(s, "name", "apple");
    s.Click(c.direction);
    for (size_t k = 0; k < c.rows.size(); ++k) {
      // k is copied because it changes before the step runs. c may be taken by reference, since
      // Open() is called within the same pass of the outer loop.
      s.Click("cb_ok").Do("step", [this, &c, k](rt::ui::Window&) {
        EXPECT_EQ(grid().GetRow().value(), c.rows[k]) << c.direction << " from " << c.from << " step " << k;
      });
    }
    s.CloseBox();
    grid().SetRow(c.from);
    Open();
    ASSERT_EQ(u.message_boxes().size(), 1u) << c.direction << " from " << c.from;
    EXPECT_EQ(u.message_boxes()[0].title + "|" + u.message_boxes()[0].text, "查找完成|全部记录已经搜索完毕！");
  }
}

TEST_F(FindDialog, MovingTheGridOrChangingTheSearchStartsAfresh) {
  grid().SetRow(1);
  rt::ui::WindowScript& s = user().When("w_dw_find");
  Search(s, "name", "apple");
  // Two clicks going down from row 1 reach rows 1 and 3. Without the user's move, a third would
  // continue after row 3.
  s.Click("rb_down").Click("cb_ok").Click("cb_ok");
  // The user clicks row 2 of the grid: the next step starts there.
  s.Do("the user moves", [this](rt::ui::Window&) { rt::dw::ClickGrid(grid(), 2, "name"); });
  s.Click("cb_ok").Do("from row 2", [this](rt::ui::Window&) { EXPECT_EQ(grid().GetRow().value(), 3); });
  // A new text, column or direction: a fresh pass from the current row.
  s.Type("sle_value", "APPLE").Click("cbx_matchcase").Click("cb_ok");
  s.Do("text changed", [this](rt::ui::Window&) { EXPECT_EQ(grid().GetRow().value(), 3); });
  // Case still matters here, and alias has no "Apple" from row 3 downwards. The failed pass leaves
  // the grid on row 3 and puts il_currrow and is_search back to their opening values, so the
  // upward search that follows starts from row 3 and reaches row 1.
  s.ChooseItem("ddlb_column", Item("alias")).Type("sle_value", "Apple").Click("cb_ok");
  s.Do("column changed", [this](rt::ui::Window& w) {
    EXPECT_EQ(grid().GetRow().value(), 3);
    EXPECT_EQ(Find(w).il_currrow.value(), 0);
    EXPECT_EQ(Find(w).is_search.str(), "bad");
  });
  s.Click("rb_up").Click("cb_ok").Do("direction changed", [this](rt::ui::Window&) {
    EXPECT_EQ(grid().GetRow().value(), 1);
    EXPECT_EQ(grid().GetColumnName().str(), "alias");
  });
  Open();
  EXPECT_EQ(Boxes(), Texts{"查找完成|在“姓名”中没有找到符合要求的“Apple”。"});
  EXPECT_EQ(TakeFinds(),
            (Texts{"Pos(Lower(name),'apple') > 0", "Pos(Lower(name),'apple') > 0", "Pos(Lower(name),'apple') > 0",
                   "Pos(name,'APPLE') > 0", "Pos(alias,'Apple') > 0", "Pos(alias,'Apple') > 0"}));
}

TEST_F(FindDialog, NotFoundAndBadConditionsAreReported) {
  struct Case {
    const char* column;
    const char* text;
    Texts boxes;
    Texts finds;
    bool focus_in_text;
  };
  // An empty finds list marks text that cannot be turned into the column's type: the dialog
  // reports it before running any Find. weight takes the text form, so its Find does run and the
  // case ends as not found instead of as a bad condition.
  const std::vector<Case> cases = {
      {"name", "zzz", {"查找完成|在“姓名”中没有找到符合要求的“zzz”。"}, {"Pos(Lower(name),'zzz') > 0"}, true},
      {"qty", "abc", {"查找|" + kBadCondition}, {}, true},
      {"made", "2020-13-45", {"查找|" + kBadCondition}, {}, true},
      {"start", "noon", {"查找|" + kBadCondition}, {}, true},
      {"weight", "1.5", {"查找完成|在“重量：”中没有找到符合要求的“1.5”。"}, {"Pos(Lower(weight),'1.5') > 0"}, true},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_find");
    Search(s, c.column, c.text);
    s.Click("cb_ok").Do("look", [&c](rt::ui::Window& w) {
      EXPECT_EQ(w.Focused() == &Find(w).sle_value, c.focus_in_text) << c.column;
      if (c.finds.empty()) {
        EXPECT_EQ(Find(w).ii_find.value(), 1);
        EXPECT_EQ(Find(w).il_currrow.value(), -1);
      }
    });
    s.CloseBox();
    TakeFinds();
    Open();
    Texts boxes;
    for (const auto& b : u.message_boxes()) boxes.push_back(b.title + "|" + b.text);
    EXPECT_EQ(boxes, c.boxes) << c.column;
    EXPECT_EQ(TakeFinds(), c.finds) << c.column;
  }
}

TEST_F(FindDialog, NoDirectionIsReportedAndSearchesNothing) {
  rt::ui::WindowScript& s = user().When("w_dw_find");
  Search(s, "name", "apple");
  // Unchecked from code because a click on a radio button always leaves one of the group selected.
  s.Do("no direction", [](rt::ui::Window& w) { Find(w).rb_all.Checked = false; })
      .Click("cb_ok")
      .Click("cb_1")
      .Do("result", [](rt::ui::Window& w) { EXPECT_EQ(Find(w).wf_cb_find(rt::RefOf(w)).value(), -9); });
  TakeFinds();
  Open();
  EXPECT_EQ(Boxes(), Texts(3, "提示|请选择查找方向!"));
  EXPECT_TRUE(TakeFinds().empty());
}

TEST_F(FindDialog, AMatchThatCannotBeEditedIsReportedOrSkipped) {
  // code (tab order 0) matches "a" on rows 1, 3 and 5.
  {
    rt::ui::WindowScript& s = user().When("w_dw_find");
    Search(s, "code", "a");
    // A match in a column that cannot be edited sets is_search to "ok1" instead of "ok": the row
    // becomes current and is highlighted, a message names it, and the focus does not go to the
    // grid. The highlight of row 1 is still there after the step to row 3.
    s.Click("cb_ok").Do("highlighted", [this](rt::ui::Window& w) {
      EXPECT_EQ(grid().GetRow().value(), 1);
      EXPECT_TRUE(grid().IsSelected(1).value());
      EXPECT_EQ(Find(w).is_search.str(), "ok1");
      EXPECT_FALSE(grid().HasFocus());
    });
    s.Click("cb_ok").Do("next", [this](rt::ui::Window&) {
      EXPECT_EQ(grid().GetRow().value(), 3);
      EXPECT_TRUE(grid().IsSelected(1).value() && grid().IsSelected(3).value());
    });
    s.CloseBox();
    Open();
    EXPECT_EQ(Boxes(), (Texts{"查找结果|第1条记录符合条件，但无法编辑!", "查找结果|第3条记录符合条件，但无法编辑!"}));
  }
  // Skipping: no message, the next match at once, to the end.
  grid().SelectRow(0, false);
  TakeFinds();
  rt::ui::ScriptedUser u;
  rt::ui::WindowScript& s = u.When("w_dw_find");
  Search(s, "code", "a");
  s.Click("cbx_1").Click("cb_ok").Do("past every match", [this](rt::ui::Window& w) {
    EXPECT_EQ(grid().GetRow().value(), 5);
    // Past the last row the pass is "ok": the focus goes to the grid.
    EXPECT_EQ(Find(w).is_search.str(), "ok");
    EXPECT_TRUE(grid().HasFocus());
  });
  s.CloseBox();
  Open();
  Texts boxes;
  for (const auto& b : u.message_boxes()) boxes.push_back(b.title + "|" + b.text);
  EXPECT_EQ(boxes, Texts{"查找完成|全部记录已经搜索完毕！"});
  // One click ran four Finds: rows 1, 3 and 5 were skipped in turn, and the fourth found nothing
  // more. The pass began at row 1 although the grid stood on row 3.
  EXPECT_EQ(TakeFinds().size(), 4u);
}

TEST_F(FindDialog, SkippingEndsWhenTheGridRefusesToMove) {
  grid().SetRow(2);
  // With the grid refusing row changes, the current row stays at 2 whatever is found, so skipping
  // ahead cannot rely on the grid having moved and has to notice the lack of progress to come to
  // an end.
  grid().refuse = true;
  rt::ui::WindowScript& s = user().When("w_dw_find");
  Search(s, "code", "a");
  s.Click("cbx_1").Click("cb_ok").Do("stays", [this](rt::ui::Window& w) {
    EXPECT_EQ(grid().GetRow().value(), 2);
    EXPECT_EQ(Find(w).is_search.str(), "ok1");
  });
  // Counting makes no progress either: it stops at the row that comes back
  // and counts it once.
  s.Click("cbx_1").Click("cb_1");
  TakeFinds();
  Open();
  // The total for both actions, the skipping search and the count. The exact number is what shows
  // that neither keeps looping on the same row.
  EXPECT_EQ(TakeFinds(), Texts(4, "Pos(Lower(code),'a') > 0"));
  EXPECT_EQ(Boxes(), Texts{"查找|查找完成，共找到了 1 条记录。"});
}

TEST_F(FindDialog, CountAllReportsTheNumberOfMatches) {
  struct Case {
    const char* column;
    const char* text;
    const char* direction;
    int64_t from;
    std::string box;
    bool focus_grid;
  };
  // "apple" is on rows 1, 3 and 5, so the count depends on direction and start: all rows give 3
  // even from row 4, down from 3 gives 2 (rows 3 and 5), and up from 4 gives 2 (rows 3 and 1).
  // After a count the focus goes to the grid; with no match it goes to the text box.
  const std::vector<Case> cases = {
      {"name", "apple", "rb_all", 4, "查找|查找完成，共找到了 3 条记录。", true},
      {"name", "apple", "rb_down", 3, "查找|查找完成，共找到了 2 条记录。", true},
      {"name", "apple", "rb_up", 4, "查找|查找完成，共找到了 2 条记录。", true},
      {"model", "途观", "rb_all", 1, "查找|查找完成，共找到了 2 条记录。", true},
      {"qty", "30", "rb_all", 1, "查找|查找完成，共找到了 1 条记录。", true},
      // Cells that cannot be edited count as well.
      {"code", "a", "rb_all", 1, "查找|查找完成，共找到了 3 条记录。", true},
      {"name", "zzz", "rb_all", 1, "查找完成|在“姓名”中没有找到符合要求的“zzz”。", false},
  };
  for (const Case& c : cases) {
    rt::ui::ScriptedUser u;
    rt::ui::WindowScript& s = u.When("w_dw_find");
    Search(s, c.column, c.text);
    // rb_all is already checked when the dialog opens, so only the other directions need a click.
    if (std::string(c.direction) != "rb_all") s.Click(c.direction);
    s.Click("cb_1").Do("look", [this, &c](rt::ui::Window& w) {
      EXPECT_EQ(grid().HasFocus(), c.focus_grid) << c.column << " " << c.direction;
      EXPECT_EQ(w.Focused() == &Find(w).sle_value, !c.focus_grid) << c.column << " " << c.direction;
      EXPECT_EQ(Find(w).is_all_replace.str(), "no");
      // Drawing must be on again once the count is over, or the grid would stay frozen on screen.
      EXPECT_TRUE(grid().redraw());
    });
    s.CloseBox();
    // Clears what the previous case left on the shared grid. The focus matters most: after a
    // successful count the grid has it, and the last case expects the grid not to.
    grid().SetRow(c.from);
    grid().SelectRow(0, false);
    host->FocusControl(nullptr);
    Open();
    Texts boxes;
    for (const auto& b : u.message_boxes()) boxes.push_back(b.title + "|" + b.text);
    EXPECT_EQ(boxes, Texts{c.box}) << c.column << " " << c.direction;
  }
}

TEST_F(FindDialog, CountAllEndsAtABadConditionWithOneMessage) {
  rt::ui::WindowScript& s = user().When("w_dw_find");
  Search(s, "qty", "many");
  // The counting loop has to stop at the first error, otherwise the same message would come up
  // again. Drawing must be on after this early end too.
  s.Click("cb_1");
  Open();
  EXPECT_EQ(Boxes(), Texts{"查找|" + kBadCondition});
  EXPECT_TRUE(grid().redraw());
}

TEST_F(FindDialog, AnEmptyGridIsAllSearched) {
  // With no rows, find next and count both report a completed search, not the message that the
  // text was not found.
  grid().Reset();
  rt::ui::WindowScript& s = user().When("w_dw_find");
  Search(s, "name", "apple");
  s.Click("cb_ok").Click("cb_1");
  Open();
  EXPECT_EQ(Boxes(), Texts(2, "查找完成|全部记录已经搜索完毕！"));
}

TEST_F(FindDialog, GlobalReplaceAndStripByName) {
  user().When("w_dw_find").Do("call", [](rt::ui::Window& w) {
    struct Case {
      std::vector<rt::Any> args;
      const char* result;  // nullptr for null
    };
    // The fourth argument means ignore case and defaults to true: replacing "a" in "aAbA" gives
    // "xxbx" without it and "xAbA" with false. Inserted text is not searched again, so "aaa" with
    // "a" to "aa" ends at six letters instead of growing without end. An empty search text returns
    // the source unchanged, and a null source or replacement gives null.
    const std::vector<Case> cases = {
        {{rt::Any(String("aAbA")), rt::Any(String("a")), rt::Any(String("x"))}, "xxbx"},
        {{rt::Any(String("aAbA")), rt::Any(String("a")), rt::Any(String("x")), rt::Any(rt::Boolean(false))}, "xAbA"},
        {{rt::Any(String("aAbA")), rt::Any(String("A")), rt::Any(String("Ab")), rt::Any(rt::Boolean(true))}, "AbAbbAb"},
        {{rt::Any(String("aaa")), rt::Any(String("a")), rt::Any(String("aa"))}, "aaaaaa"},
        {{rt::Any(String("车型车")), rt::Any(String("车")), rt::Any(String("~'"))}, "~'型~'"},
        {{rt::Any(String("abc")), rt::Any(String("")), rt::Any(String("x"))}, "abc"},
        {{rt::Any(String::Null()), rt::Any(String("a")), rt::Any(String("x"))}, nullptr},
        {{rt::Any(String("abc")), rt::Any(String("a")), rt::Any(String::Null()), rt::Any(rt::Boolean(true))}, nullptr},
    };
    for (const Case& c : cases) {
      std::vector<rt::Any> args = c.args;
      const String r = w.Call("of_globalreplace", args).as<String>();
      if (c.result == nullptr) {
        EXPECT_TRUE(r.IsNull());
      } else {
        EXPECT_EQ(r.str(), c.result);
      }
    }
    // wf_strip removes a single trailing ASCII colon, so "名称::" keeps one and the full-width colon
    // stays. It changes its argument in place, which is why the result is read from args[0] and
    // not from Call.
    for (auto [in, out] : std::vector<std::pair<const char*, const char*>>{
             {"名称:", "名称"}, {"名称::", "名称:"}, {"名称：", "名称："}, {":", ""}, {"", ""}}) {
      std::vector<rt::Any> args = {rt::Any(String(in))};
      w.Call("wf_strip", args);
      EXPECT_EQ(args[0].as<String>().str(), out) << in;
    }
  });
  Open();
}

TEST_F(FindDialog, CellValuesAsTextByColumnType) {
  user().When("w_dw_find").Do("call", [this](rt::ui::Window& w) {
    // Row 1 of the grid, one column per type. Dates come out as year-month-day, and a date with
    // time adds the time after a space. model yields its stored value PST, whereas the find
    // expressions search the displayed text.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"name", "Apple pie"},
        {"qty", "10"},
        {"price", "12.5"},
        {"made", "2020-01-05"},
        {"sold", "2020-01-05 08:30:00"},
        {"start", "08:30:00"},
        {"weight", "1.5"},
        {"units", "3"},
        {"serial", "7"},
        {"model", "PST"},
    };
    for (const auto& [column, text] : cases) {
      std::vector<rt::Any> args = {rt::Any(rt::RefOf<rt::dw::DataWindow>(grid())), rt::Any(rt::Long(1)),
                                   rt::Any(String(column))};
      EXPECT_EQ(w.Call("wf_getitemany", args).as<String>().str(), text) << column;
    }
    // A null cell has to come back as null, distinct from an empty string.
    grid().SetItem(1, rt::Any(String("name")), rt::Any(String::Null()));
    std::vector<rt::Any> args = {rt::Any(rt::RefOf<rt::dw::DataWindow>(grid())), rt::Any(rt::Long(1)),
                                 rt::Any(String("name"))};
    EXPECT_TRUE(w.Call("wf_getitemany", args).as<String>().IsNull());
  });
  Open();
}

}  // namespace
}  // namespace gridkit_test
