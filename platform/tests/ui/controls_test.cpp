/*
 * Drives windows and their controls through simulated user input and checks what follows: property
 * values, return codes and the order of events. The test control classes write events they receive
 * to a shared Journal, which ControlsTest clears once its form is open and which tests clear again
 * before a part they measure. Test windows are classes whose members call AddControl; they are
 * registered with the class macros and opened by the fixture's Open. Other tests cover access to
 * tree and list items by name, line wrapping, z-order and queued clicks.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/library.h"
#include "tests/ui/ui_fixture.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/list_view.h"
#include "ui/static_controls.h"
#include "ui/text_measurer.h"

namespace rt::ui {
namespace {

using testing::Journal;
using testing::t_button;
using testing::t_check;
using testing::t_ddlb;
using testing::t_edit;
using testing::t_mle;
using testing::t_radio;
using testing::t_tree;

// The form most tests share. Member initialisers run AddControl in declaration order before the
// constructor body, so the body can set properties on finished controls. That order also sets the
// z-order, and a later test relies on sle_1 being at the front.
class w_t_form : public Window {
  RT_DECLARE_CLASS(w_t_form)

 public:
  w_t_form() {
    cb_ok.Default = true;
    cb_ok.Text = "确定[&O]";
    cb_cancel.Cancel = true;
    cb_cancel.Text = "取消[&X]";
    // Two radio buttons in a group box, two outside it.
    gb_1.Move(Integer(0), Integer(0));
    gb_1.Resize(Integer(500), Integer(400));
    // All four buttons are added to the window itself, so grouping can only come from position: 50
    // to 110 and 150 to 210 lie inside the box, which ends at 400. The first element is written as
    // std::pair to fix the type of the braced one after it.
    for (auto [rb, y] : {std::pair{&rb_1, 50}, {&rb_2, 150}}) {
      rb->Move(Integer(20), Integer(static_cast<int16_t>(y)));
      rb->Resize(Integer(200), Integer(60));
    }
    for (auto [rb, y] : {std::pair{&rb_3, 500}, {&rb_4, 600}}) {
      rb->Move(Integer(20), Integer(static_cast<int16_t>(y)));
      rb->Resize(Integer(200), Integer(60));
    }
    sle_1.TabOrder = 10;
    cb_other.TabOrder = 20;
    ddlb_1.TabOrder = 30;
    for (const char* item : {"甲", "乙", "丙"}) ddlb_1.AddItem(item);
  }
  t_edit& sle_1 = AddControl<t_edit>("sle_1");
  t_mle& mle_1 = AddControl<t_mle>("mle_1");
  t_button& cb_ok = AddControl<t_button>("cb_ok");
  t_button& cb_cancel = AddControl<t_button>("cb_cancel");
  t_button& cb_other = AddControl<t_button>("cb_other");
  GroupBox& gb_1 = AddControl<GroupBox>("gb_1");
  t_radio& rb_1 = AddControl<t_radio>("rb_1");
  t_radio& rb_2 = AddControl<t_radio>("rb_2");
  t_radio& rb_3 = AddControl<t_radio>("rb_3");
  t_radio& rb_4 = AddControl<t_radio>("rb_4");
  t_check& cbx_1 = AddControl<t_check>("cbx_1");
  t_ddlb& ddlb_1 = AddControl<t_ddlb>("ddlb_1");
  StaticText& st_1 = AddControl<StaticText>("st_1");
};
RT_DEFINE_CLASS(w_t_form, "window") {}

class ControlsTest : public testing::UiTest {
 protected:
  // The base fixture must be ready before Open, and the journal is cleared last so that events
  // from opening the form do not reach a test's expected list.
  void SetUp() override {
    UiTest::SetUp();
    Open(w);
    Journal().clear();
  }
  Ref<w_t_form> w;
};

TEST_F(ControlsTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  struct Case {
    const char* name;
    const char* focus;
    Key key;
    bool disable_default;
    std::vector<std::string> journal;
  };
  // Enter commits the edit before pressing the default button, while Escape presses the cancel
  // button without a commit, so its case has no sle_1.modified.
  const std::vector<Case> cases = {
      {"enter in an edit: the default button", "sle_1", Key::kEnter, false, {"sle_1.modified", "cb_ok.clicked"}},
      {"enter on a button: that button", "cb_other", Key::kEnter, false, {"cb_other.clicked"}},
      {"escape: the cancel button", "sle_1", Key::kEscape, false, {"cb_cancel.clicked"}},
      {"enter in a multi-line edit: a new line", "mle_1", Key::kEnter, false, {}},
      {"a disabled default button is not pressed", "sle_1", Key::kEnter, true, {"sle_1.modified"}},
      {"space presses the focused button", "cb_other", Key::kSpace, false, {"cb_other.clicked"}},
      {"tab moves on in tab order", "sle_1", Key::kTab, false,
       {"sle_1.modified", "sle_1.losefocus", "cb_other.getfocus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->cb_ok.Enabled = !c.disable_default;
    auto* focus = dynamic_cast<DragObject*>(w->FindControl(c.focus));
    ASSERT_NE(focus, nullptr);
    // Dropping the focus ends the previous case. Typing then leaves uncommitted text in sle_1, so
    // a case that starts there can show modified; for the others the move to their own control
    // commits it before the journal is cleared.
    w->FocusControl(nullptr);
    input::Type(w->sle_1, String("typed"));
    focus->SetFocus();
    Journal().clear();
    EXPECT_TRUE(input::PressKey(*w, c.key));
    // Focus moving away from the edit commits it first; drop that part.
    std::vector<std::string> seen;
    for (const std::string& e : Journal()) {
      if (e != "sle_1.losefocus" || c.key == Key::kTab) seen.push_back(e);
    }
    if (c.key != Key::kTab) std::erase(seen, std::string("cb_other.losefocus"));
    std::erase(seen, std::string("mle_1.losefocus"));
    EXPECT_EQ(seen, c.journal);
  }
  EXPECT_EQ(w->mle_1.Text.str(), "\r\n");
}

TEST_F(ControlsTest, TypingRaisesModifiedWhenTheFocusLeaves) {
  EXPECT_TRUE(input::Type(w->sle_1, String("车架号")));
  EXPECT_TRUE(input::Click(w->cb_other));
  // The edit is committed and loses the focus before the button gets it, so a click handler
  // already sees the final text.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"sle_1.getfocus", "sle_1.modified", "sle_1.losefocus",
                                                "cb_other.getfocus", "cb_other.clicked"}));
  EXPECT_EQ(w->sle_1.Text.str(), "车架号");
  // Setting the text from a script raises nothing.
  Journal().clear();
  w->sle_1.Text = "x";
  w->sle_1.SetFocus();
  w->cb_other.SetFocus();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"cb_other.losefocus", "sle_1.getfocus", "sle_1.losefocus",
                                                "cb_other.getfocus"}));
  // A display-only edit takes no typing; a limit cuts it, never inside a character.
  w->sle_1.DisplayOnly = true;
  EXPECT_FALSE(input::Type(w->sle_1, String("y")));
  w->sle_1.DisplayOnly = false;
  // The limit counts bytes of the code page, two for each of these characters: 5 leaves room for
  // two characters, 4 bytes, and not for half of the third. The old x does not count, because Type
  // replaces the text.
  w->sle_1.Limit = 5;
  input::Type(w->sle_1, String("车架号"));
  EXPECT_EQ(w->sle_1.Text.str(), "车架");
}

TEST_F(ControlsTest, RadioButtonsExcludeTheirGroupInsideAGroupBoxAndOnTheWindow) {
  struct Case {
    std::vector<t_radio*> clicks;
    std::vector<bool> checked;  // rb_1 .. rb_4
  };
  const std::vector<Case> cases = {
      {{&w->rb_1}, {true, false, true, false}},
      {{&w->rb_1, &w->rb_2}, {false, true, true, false}},
      {{&w->rb_2, &w->rb_4}, {false, true, false, true}},
      {{&w->rb_4, &w->rb_4}, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    // Each case starts with only rb_3 checked, which shows whether a click in the box leaves a
    // button outside it alone.
    for (t_radio* r : {&w->rb_1, &w->rb_2, &w->rb_4}) r->Checked = false;
    w->rb_3.Checked = true;
    for (t_radio* r : c.clicks) EXPECT_TRUE(input::Click(*r));
    std::vector<bool> checked;
    for (t_radio* r : {&w->rb_1, &w->rb_2, &w->rb_3, &w->rb_4}) checked.push_back(r->Checked.value());
    EXPECT_EQ(checked, c.checked);
  }
  // The last case left rb_1 unchecked, so its staying false means that a click no longer checks it
  // once Automatic is off.
  w->rb_1.Automatic = false;
  input::Click(w->rb_1);
  EXPECT_FALSE(w->rb_1.Checked.value());
}

TEST_F(ControlsTest, CheckBoxesToggleAndCycleThroughThreeStates) {
  input::Click(w->cbx_1);
  EXPECT_TRUE(w->cbx_1.Checked.value());
  input::Click(w->cbx_1);
  EXPECT_FALSE(w->cbx_1.Checked.value());
  w->cbx_1.ThreeState = true;
  std::vector<std::pair<bool, bool>> states;
  // The cycle goes from unchecked to checked to the third state and back. In the third state
  // Checked is false, so both properties are needed to tell it from unchecked.
  for (int i = 0; i < 3; ++i) {
    input::Click(w->cbx_1);
    states.emplace_back(w->cbx_1.Checked.value(), w->cbx_1.ThirdState.value());
  }
  EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

TEST_F(ControlsTest, AccessKeysDoubleClicksAndUnreachableControls) {
  EXPECT_TRUE(input::PressAccessKey(*w, 'o'));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"cb_ok.getfocus", "cb_ok.clicked"}));
  EXPECT_FALSE(input::PressAccessKey(*w, 'q'));
  Journal().clear();
  // A double click is an ordinary click first: it moves the focus and raises clicked before
  // doubleclicked.
  input::DoubleClick(w->cb_other);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"cb_ok.losefocus", "cb_other.getfocus", "cb_other.clicked",
                                                "cb_other.doubleclicked"}));
  Journal().clear();
  w->cb_other.Visible = false;
  EXPECT_FALSE(input::Click(w->cb_other));
  w->cb_other.Visible = true;
  w->Enabled = false;
  EXPECT_FALSE(input::Click(w->cb_other));
  EXPECT_TRUE(Journal().empty());
  // A static text takes no focus but is still clicked.
  w->Enabled = true;
  EXPECT_TRUE(input::Click(w->st_1));
  EXPECT_EQ(w->Focused(), &w->cb_other);
}

TEST_F(ControlsTest, ListsSelectAndFindItemsAndReportTheUsersChoice) {
  t_ddlb& d = w->ddlb_1;
  EXPECT_TRUE(input::ChooseItem(d, 2));
  EXPECT_EQ(d.Text.str(), "乙");
  EXPECT_EQ(d.SelectedIndex().value(), 2);
  EXPECT_FALSE(input::ChooseItem(d, 9));
  input::Click(w->cb_other);
  // selectionchanged comes at the choice, modified only when the focus leaves, like typed text in
  // an edit.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"ddlb_1.getfocus", "ddlb_1.selectionchanged 2", "ddlb_1.modified",
                                                "ddlb_1.losefocus", "cb_other.getfocus", "cb_other.clicked"}));
  EXPECT_EQ(d.FindItem(String("丙"), Integer(0)).value(), 3);
  // The search starts after the given index and does not wrap round: 甲 is item 1, so starting from
  // 1 misses it.
  EXPECT_EQ(d.FindItem(String("甲"), Integer(1)).value(), -1);
  EXPECT_EQ(d.SelectItem(String("丙"), Integer(0)).value(), 3);
  EXPECT_EQ(d.Text.str(), "丙");
  // Deleting returns the number of items left, here 2, and the later items move down by one, so 乙
  // becomes item 1.
  EXPECT_EQ(d.DeleteItem(Integer(1)).value(), 2);
  EXPECT_EQ(d.ItemText(Integer(1)).str(), "乙");
  EXPECT_EQ(d.DeleteItem(Integer(5)).value(), -1);

  ListBox& lb = w->AddControl<ListBox>("lb_1");
  lb.Sorted = true;
  for (const char* item : {"pear", "Apple", "fig"}) lb.AddItem(item);
  EXPECT_EQ(lb.ItemText(Integer(1)).str(), "Apple");
  lb.MultiSelect = true;
  input::ChooseItem(lb, 1);
  input::ChooseItem(lb, 3);
  EXPECT_EQ(lb.TotalSelected().value(), 2);
  // With MultiSelect on, choosing a selected item again clears it, which leaves pear, item 3, as
  // the only selection.
  input::ChooseItem(lb, 1);
  EXPECT_EQ(lb.State(Integer(1)).value(), 0);
  EXPECT_EQ(lb.SelectedItem().str(), "pear");
}

TEST_F(ControlsTest, MultiLineEditCountsItsWrappedLines) {
  SetTextMeasurer(&BuiltInTextMeasurer());  // fixed metrics pin the wrapping
  MultiLineEdit& mle = w->mle_1;
  mle.Border = true;
  mle.Width = 576;  // 126 pixels: 120 inside the edge and margins
  struct Case {
    std::string text;
    bool autohscroll;
    int lines;
  };
  // At 6 pixels a letter, two ten-letter words and the space between need 126 pixels and do not
  // fit into 120, so each word takes a line. A closing line break starts a third, empty line. With
  // AutoHScroll on the text does not wrap, so 132 pixels still make one line.
  const std::vector<Case> cases = {
      {"", false, 1},
      {"一二三四五六七八九十", false, 1},  // ten 12-pixel characters fill 120 pixels
      {"一二三四五六七八九十一", false, 2},
      {"abc\r\ndef\r\n", false, 3},
      {"aaaaaaaaaa bbbbbbbbbb cccccccccc", false, 3},  // words of 60 pixels
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false, 3},
      {"一二三四五六七八九十一", true, 1},
  };
  for (const Case& c : cases) {
    mle.Text = c.text;
    mle.AutoHScroll = c.autohscroll;
    EXPECT_EQ(mle.LineCount().value(), c.lines) << c.text;
  }
}

// tab_1 must be declared above its pages and page_b above cb_inner, because members are
// initialised in declaration order.
class w_t_tree : public Window {
  RT_DECLARE_CLASS(w_t_tree)

 public:
  t_tree& tv_1 = AddControl<t_tree>("tv_1");
  Tab& tab_1 = AddControl<Tab>("tab_1");
  UserObject& page_a = tab_1.AddPage("tabpage_a", "甲");
  UserObject& page_b = tab_1.AddPage("tabpage_b", "乙");
  t_button& cb_inner = page_b.AddControl<t_button>("cb_inner");
};
RT_DEFINE_CLASS(w_t_tree, "window") {}

TEST_F(ControlsTest, TreeViewNavigatesExpandsEditsLabelsAndTakesDrops) {
  Ref<w_t_tree> tw;
  Open(tw);
  t_tree& tv = tw->tv_1;
  const Long root = tv.InsertItemLast(Long(0), "车辆", Integer(1));
  const Long car = tv.InsertItemLast(root, "轿车", Integer(2));
  const Long truck = tv.InsertItemLast(root, "卡车", Integer(2));
  const Long bus = tv.InsertItemSort(root, "客车", Integer(2));
  const Long other = tv.InsertItemLast(Long(0), "其他", Integer(1));
  EXPECT_EQ(tv.InsertItemLast(Long(999), "x", Integer(0)).value(), -1);
  struct Case {
    TreeNavigation nav;
    Long from;
    Long expected;
  };
  // Sorted among its siblings by the code-page 936 order: 轿 < 卡 < 客.
  const std::vector<Case> cases = {
      {TreeNavigation::kRoot, Long(0), root},       {TreeNavigation::kChild, root, car},
      {TreeNavigation::kNext, car, truck},          {TreeNavigation::kNext, truck, bus},
      {TreeNavigation::kPrevious, car, Long(-1)},   {TreeNavigation::kParent, truck, root},
      {TreeNavigation::kNext, root, other},         {TreeNavigation::kNextVisible, root, other},
      {TreeNavigation::kParent, root, Long(-1)},    {TreeNavigation::kCurrent, Long(0), Long(-1)},
  };
  // An expected -1 means that there is no such item. Root is still collapsed here, so the next
  // visible item after it is other; once it is expanded below, the answer is car.
  for (const Case& c : cases) EXPECT_EQ(tv.FindItem(c.nav, c.from).value(), c.expected.value());

  TreeViewItem item;
  tv.GetItem(root, item);
  // other gets a copy of root's data that claims children it does not have. Expanding it therefore
  // asks for them with itempopulate first, while root, whose children exist, goes straight to
  // itemexpanding.
  item.Children = true;
  tv.SetItem(other, item);
  Journal().clear();
  EXPECT_EQ(tv.ExpandItem(other).value(), 1);
  EXPECT_EQ(tv.ExpandItem(root).value(), 1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kNextVisible, root).value(), car.value());
  EXPECT_EQ(tv.FindItem(TreeNavigation::kPreviousVisible, other).value(), bus.value());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"tv_1.itempopulate " + std::to_string(other.value()),
                                                "tv_1.itemexpanding " + std::to_string(other.value()),
                                                "tv_1.itemexpanded " + std::to_string(other.value()),
                                                "tv_1.itemexpanding " + std::to_string(root.value()),
                                                "tv_1.itemexpanded " + std::to_string(root.value())}));

  // A refused selection change keeps the old item.
  input::ChooseItem(tv, car.value());
  // The handler's answer of 1 refuses the change, so truck is chosen but car stays current.
  tv.answer["selectionchanging"] = 1;
  input::ChooseItem(tv, truck.value());
  EXPECT_EQ(tv.FindItem(TreeNavigation::kCurrent, Long(0)).value(), car.value());

  tv.EditLabels = true;
  // An answer of 1 discards the typed label although EditLabel still returns true; 0 accepts it.
  tv.answer["endlabeledit"] = 1;
  EXPECT_TRUE(input::EditLabel(tv, car.value(), String("小轿车")));
  EXPECT_EQ(tv.Label(car).str(), "轿车");
  tv.answer["endlabeledit"] = 0;
  input::EditLabel(tv, car.value(), String("小轿车"));
  EXPECT_EQ(tv.Label(car).str(), "小轿车");

  Journal().clear();
  // A drop only raises events and marks the target: truck is not moved, so it still goes with root
  // when that is deleted.
  EXPECT_TRUE(input::DragDrop(tv, tv, truck.value(), other.value()));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"tv_1.begindrag " + std::to_string(truck.value()),
                                                "tv_1.dragdrop from tv_1"}));
  EXPECT_EQ(tv.FindItem(TreeNavigation::kDropHighlight, Long(0)).value(), other.value());

  // Root takes its three children with it, four of the five items. car was current, so no current
  // item remains.
  EXPECT_EQ(tv.DeleteItem(root).value(), 1);
  EXPECT_EQ(tv.ItemCount().value(), 1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kCurrent, Long(0)).value(), -1);
}

TEST_F(ControlsTest, TreeViewDeletesAChainDeeperThanTheStack) {
  Ref<w_t_tree> tw;
  Open(tw);
  t_tree& tv = tw->tv_1;
  const Long keep = tv.InsertItemLast(Long(0), "keep", Integer(0));
  const Long root = tv.InsertItemLast(Long(0), "root", Integer(0));
  // Each item becomes the child of the one before, 200000 levels deep, and the deepest handle is
  // returned. Deleting by recursion, one call per level, could exhaust the stack.
  const auto chain = [&](Long from) {
    for (int i = 0; i < 200000; ++i) from = tv.InsertItemLast(from, "x", Integer(0));
    return from;
  };
  // The highlight sits on the deepest item, so deleting root must also clear a handle far below
  // it.
  EXPECT_EQ(tv.SetDropHighlight(chain(root)).value(), 1);
  EXPECT_EQ(tv.DeleteItem(root).value(), 1);
  EXPECT_EQ(tv.ItemCount().value(), 1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kRoot, Long(0)).value(), keep.value());
  EXPECT_EQ(tv.FindItem(TreeNavigation::kDropHighlight, Long(0)).value(), -1);
  // Another such chain goes with its window.
  chain(keep);
  EXPECT_EQ(Close(*tw).value(), 1);
  EXPECT_FALSE(tw.IsValid());
}

TEST_F(ControlsTest, TreeAndListViewItemsAndViewsAreReachableByName) {
  TreeView tv;
  TreeViewItem first;
  first.Label = "车辆";
  first.Children = true;
  std::vector<Any> args = {Long(0), ArgTraits<TreeViewItem>::To(first)};
  const Long root = tv.Call("insertitemlast", args).as<Long>();
  const Long car = tv.Call("insertitemlast", {root, String("轿车"), Integer(2)}).as<Long>();
  // Handle 0 as the item to insert after puts bus first, ahead of car, as the lookups below show.
  args = {root, Long(0), ArgTraits<TreeViewItem>::To(first)};
  const Long bus = tv.Call("insertitem", args).as<Long>();
  struct Case {
    int32_t code;
    Long from;
    Long expected;
  };
  // The navigation codes, as the enumeration counts them.
  for (const Case& c : std::vector<Case>{{0, Long(0), root}, {4, root, bus}, {1, bus, car}, {3, car, root}}) {
    EXPECT_EQ(tv.Call("finditem", {Long(c.code), c.from}).as<Long>().value(), c.expected.value()) << c.code;
  }

  // The empty second argument is an output slot, so the arguments sit in a named vector from which
  // the filled item can be read after the call.
  args = {car, Any()};
  EXPECT_EQ(tv.Call("GetItem", args).as<Integer>().value(), 1);
  PowerObject& item = *args[1].object();
  EXPECT_EQ(item.GetProperty("label").as<String>().str(), "轿车");
  EXPECT_EQ(item.GetProperty("level").as<Integer>().value(), 2);
  item.SetProperty("label", String("小轿车"));
  EXPECT_EQ(tv.Call("setitem", {car, args[1]}).as<Integer>().value(), 1);
  EXPECT_EQ(tv.Label(car).str(), "小轿车");

  ListView lv;
  const struct {
    int32_t code;
    ListViewView view;
  } views[] = {{0, ListViewView::kLargeIcon},
               {1, ListViewView::kReport},
               {2, ListViewView::kSmallIcon},
               {3, ListViewView::kList}};
  for (const auto& v : views) {
    // Property names are matched without regard to case, and the enumeration travels as a plain
    // Long in both directions.
    lv.SetProperty("view", Long(v.code));
    EXPECT_EQ(lv.View, v.view) << v.code;
    EXPECT_EQ(lv.GetProperty("View").as<Long>().value(), v.code);
  }
  lv.AddItem(String("一"), Integer(1));
  args = {Integer(1), Any()};
  EXPECT_EQ(lv.Call("getitem", args).as<Integer>().value(), 1);
  ListViewItem row = ArgTraits<ListViewItem>::From(args[1]);
  EXPECT_EQ(row.Label.str(), "一");
  row.Label = "二";
  EXPECT_EQ(lv.Call("setitem", {Integer(1), ArgTraits<ListViewItem>::To(row)}).as<Integer>().value(), 1);
  args = {Integer(1), Integer(1), String()};
  lv.Call("getitem", args);
  EXPECT_EQ(args[2].as<String>().str(), "二");
}

TEST_F(ControlsTest, TabPagesAreSelectedAndTheirControlsFoundByPath) {
  Ref<w_t_tree> tw;
  Open(tw);
  Tab& tab = tw->tab_1;
  EXPECT_EQ(tab.SelectedTab().value(), 1);
  EXPECT_TRUE(input::ChooseItem(tab, 2));
  EXPECT_EQ(tab.SelectedTab().value(), 2);
  EXPECT_EQ(tab.SelectTab(String("tabpage_a")).value(), 1);
  EXPECT_EQ(tab.SelectTab(Integer(3)).value(), -1);
  // Each part of the dotted path must match in turn, so a wrong page name gives null even though
  // cb_inner exists.
  EXPECT_EQ(tw->FindControl("tab_1.tabpage_b.cb_inner"), &tw->cb_inner);
  EXPECT_EQ(tw->FindControl("tab_1.nothing.cb_inner"), nullptr);
  EXPECT_EQ(tw->cb_inner.ParentWindow(), tw.get());
  EXPECT_EQ(tw->page_b.TypeOf().str(), "UserObject!");
  EXPECT_EQ(tw->cb_inner.GetParent().get(), &tw->page_b);
}

// A drawn control that takes the mouse itself, as a toolbar does.
RT_DESCENDANT("u_t_drawn", "userobject", [](ScriptClassBuilder& c) {
  // Each handler captures its event name by value because it runs after the loop has ended. The
  // second and third arguments are the position, noted beside the pointer position that the
  // control reports itself.
  for (const char* event : {"mousemove", "lbuttondown", "lbuttonup"}) {
    c.OverrideEvent(event, [event](PowerObject& self, std::vector<Any>& args) {
      const auto& control = Deref<WindowObject>(RefOf(self));
      testing::Note(std::string(event) + " " + std::to_string(args[1].as<Integer>().value()) + "," +
                    std::to_string(args[2].as<Integer>().value()) + " pointer " +
                    std::to_string(control.PointerX().value()) + "," + std::to_string(control.PointerY().value()));
      return Any(Long(0));
    });
  }
})

TEST_F(ControlsTest, MouseInputInPixelsArrivesInLayoutUnitsRelativeToTheControl) {
  w->Move(Integer(1000), Integer(500));
  auto& drawn = dynamic_cast<UserObject&>(w->AddControl("uo_bar", "u_t_drawn"));
  drawn.Move(Integer(100), Integer(40));
  // Pixels become layout units, 32 for every 7 across and 4 for each one down: 14,4 arrives as
  // 64,16. The window's own place at 1000,500 must not show in the result.
  EXPECT_TRUE(input::MouseMove(drawn, 7, 2));
  EXPECT_TRUE(input::MouseDown(drawn, 14, 4));
  EXPECT_TRUE(input::MouseUp(drawn, 14, 4));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"mousemove 32,8 pointer 32,8", "lbuttondown 64,16 pointer 64,16",
                                                "lbuttonup 64,16 pointer 64,16"}));
  EXPECT_EQ(w->PointerX().value(), 164);  // relative to the window: the control's 100 and its 64
  EXPECT_EQ(w->PointerY().value(), 56);
}

class w_t_centered : public Window {
  RT_DECLARE_CLASS(w_t_centered)

 public:
  w_t_centered() {
    Center = true;
    Width = 2001;
    Height = 1000;
  }
};
RT_DEFINE_CLASS(w_t_centered, "window") {}

TEST_F(ControlsTest, ACenteredWindowOpensInTheMiddleOfTheScreen) {
  Ref<w_t_centered> c;
  Open(c);
  // The screen measures 4681 by 3072 units, so the window lands at 1340,1036.
  EXPECT_EQ(c->X.value(), (4681 - 2001) / 2);
  EXPECT_EQ(c->Y.value(), (3072 - 1000) / 2);
}

// A button made in one fixed slot of memory while the slot is free, so that
// the next one made lies where the last one died.
class t_slot_button : public CommandButton {
  RT_DECLARE_CLASS(t_slot_button)

 public:
  static void* operator new(std::size_t size);
  static void operator delete(void* p);
};
RT_DEFINE_CLASS(t_slot_button, "commandbutton") {}

// Raw bytes have no suitable alignment of their own, so alignas is needed before an object may be
// built in them.
alignas(t_slot_button) unsigned char slot[sizeof(t_slot_button)];
bool slot_used = false;

void* t_slot_button::operator new(std::size_t size) {
  // The slot serves one object at a time; a second one, or a larger derived class, goes to the
  // heap.
  if (slot_used || size > sizeof(slot)) return ::operator new(size);
  slot_used = true;
  return slot;
}

void t_slot_button::operator delete(void* p) {
  // Memory from the slot must not reach the global delete, so its address tells the two sources
  // apart; freeing it only reopens the slot.
  if (p == slot) {
    slot_used = false;
  } else {
    ::operator delete(p);
  }
}

TEST_F(ControlsTest, AControlMadeWhereAClosedOneDiedStartsAtTheBottomOfTheZOrder) {
  Ref<DragObject> first;
  ASSERT_EQ(w->OpenUserObject(first, "t_slot_button", Integer(0), Integer(0)).value(), 1);
  // The first button is raised to the top so that z-order data left behind under its address would
  // put the second there too.
  ASSERT_EQ(first->SetPosition(WindowObject::ZPosition::kToTop).value(), 1);
  ASSERT_EQ(w->Controls()->z_order().front(), first.get());
  DragObject* where = first.get();
  ASSERT_EQ(w->CloseUserObject(first).value(), 1);
  Ref<DragObject> second;
  ASSERT_EQ(w->OpenUserObject(second, "t_slot_button", Integer(0), Integer(0)).value(), 1);
  ASSERT_EQ(second.get(), where);  // the same address
  const std::vector<WindowObject*> z = w->Controls()->z_order();
  EXPECT_EQ(z.size(), w->Controls()->size());
  EXPECT_EQ(z.front(), &w->sle_1);
  EXPECT_EQ(z.back(), second.get());
}

// An edit that notes its key releases with the text it holds then.
class t_keyed_edit : public SingleLineEdit {
  RT_DECLARE_CLASS(t_keyed_edit)

 public:
  Long keyup(Integer key, ULong keyflags) {
    Journal().push_back("keyup " + std::to_string(key.value()) + " " + std::to_string(keyflags.value()) + " " +
                        Text.str());
    return Long(0);
  }
};
RT_DEFINE_CLASS(t_keyed_edit, "singlelineedit") { c.Event("keyup", &t_keyed_edit::keyup); }

class w_t_keys : public Window {
  RT_DECLARE_CLASS(w_t_keys)

 public:
  t_keyed_edit& sle_k = AddControl<t_keyed_edit>("sle_k");
};
RT_DEFINE_CLASS(w_t_keys, "window") {}

TEST_F(ControlsTest, TypingEndsWithTheReleaseOfItsLastKey) {
  Ref<w_t_keys> k;
  ASSERT_EQ(Open(k).value(), 1);
  struct Case {
    const char* typed;
    std::string seen;
  };
  // Letters give the code of their capital, so c is 67, while digits and space give their own, 49
  // for 1 and 32. The other characters here give 0, and so does empty text, which still raises one
  // release.
  const std::vector<Case> cases = {
      {"abc", "keyup 67 0 abc"}, {"A1", "keyup 49 0 A1"}, {"x ", "keyup 32 0 x "},
      {"车型", "keyup 0 0 车型"},  {"a-", "keyup 0 0 a-"},  {"", "keyup 0 0 "},
  };
  for (const Case& c : cases) {
    Journal().clear();
    EXPECT_TRUE(input::Type(k->sle_k, String(c.typed)));
    EXPECT_EQ(Journal(), std::vector<std::string>{c.seen}) << c.typed;
  }
  // Typing that the edit refuses releases nothing there.
  k->sle_k.DisplayOnly = true;
  Journal().clear();
  EXPECT_FALSE(input::Type(k->sle_k, String("y")));
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace rt::ui

namespace rt::ui {
namespace {

TEST_F(ControlsTest, QueuedClicksWaitForTheRunningScriptAndCanBeDropped) {
  Ref<w_t_form> other;
  Open(other);
  // cb_ok and cb_cancel exist in both windows and note the same name, so an extra entry marks the
  // clicks that belong to the other one.
  other->cb_ok.on["clicked"] = [] { Journal().push_back("other window"); };
  other->cb_cancel.on["clicked"] = [] { Journal().push_back("other window"); };
  const auto clicks = [] {
    std::vector<std::string> seen;
    for (const std::string& e : Journal()) {
      if (e.find("focus") == std::string::npos) seen.push_back(e);
    }
    return seen;
  };
  // Clicks arriving while cb_other's handler holds the thread.
  w->cb_other.on["clicked"] = [&] {
    // Queued clicks do not run inside the handler: they follow in their order of arrival across
    // both windows, after it has noted its end.
    input::QueueClick(w->cb_ok);
    input::QueueClick(other->cb_ok);
    input::QueueClick(w->cb_cancel);
    Journal().push_back("handler ends");
  };
  Journal().clear();
  input::Click(w->cb_other);
  EXPECT_EQ(clicks(), (std::vector<std::string>{"cb_other.clicked", "handler ends", "cb_ok.clicked", "cb_ok.clicked",
                                                "other window", "cb_cancel.clicked"}));

  // Dropped for one window, the other's still come.
  w->cb_other.on["clicked"] = [&] {
    input::QueueClick(w->cb_ok);
    input::QueueClick(other->cb_cancel);
    input::QueueClick(w->cb_cancel);
    // The count covers only clicks for the given window, 2 of the 3 queued; the second call finds
    // none left.
    EXPECT_EQ(input::DiscardQueuedClicks(*w), 2);
    EXPECT_EQ(input::DiscardQueuedClicks(*w), 0);
  };
  Journal().clear();
  input::Click(w->cb_other);
  EXPECT_EQ(clicks(), (std::vector<std::string>{"cb_other.clicked", "cb_cancel.clicked", "other window"}));
}

}  // namespace
}  // namespace rt::ui
