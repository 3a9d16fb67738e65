/*
 * Drives the m_view_pop popup menu against a window with two list views. A test hands the menu its
 * target through mf_setparent, then lets the scripted user choose an item, whose clicked script
 * acts on the list view in ilv_parent; the second list view shows that the choice stays with the
 * target. The marks on the view items are set by the clicked script of their submenu, which a test
 * runs through OpenViewSubmenu or by choosing the submenu itself. Errors raised by the scripts
 * collect in the runtime and are read back there.
 */
#include "m_view_pop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace {

using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::ui::ListView;
using rt::ui::ListViewView;
using rt::ui::Menu;

// Notes the column of each columnclick; fails after noting when asked.
class t_listview : public ListView {
  RT_DECLARE_CLASS(t_listview)

 public:
  Long columnclick(Integer column) override {
    columns.push_back(column.value());
    if (fail) throw rt::RuntimeError(rt::ErrorCode::kDivideByZero);
    return Long(0);
  }
  std::vector<int> columns;
  bool fail = false;
};
RT_DEFINE_CLASS(t_listview, "listview") {}

class w_t_viewpop : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_viewpop)

 public:
  // The member initializers run before this body, so lv exists here although it is declared below.
  // It gets three columns, fewer than the menu's ten column items, and one test relies on that.
  w_t_viewpop() {
    for (const char* label : {"名称", "大小", "类型"}) lv.AddColumn(label, rt::ui::Alignment::kLeft, Integer(300));
  }
  t_listview& lv = AddControl<t_listview>("lv_1");
  t_listview& other = AddControl<t_listview>("lv_2");
};
RT_DEFINE_CLASS(w_t_viewpop, "window") {}

// Builds a new window and menu for each test, so marks, visibility and the target do not carry
// over from one test to the next.
class ViewPop : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    // The library has to be loaded first, because the menu is created by its class name below.
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
    menu = Ref<m_view_pop>::FromLife(runtime().Create("m_view_pop").life());
    ASSERT_TRUE(menu.IsValid());
  }
  void TearDown() override {
    // Looks at the scripted user's errors alone. Script errors are kept in the runtime's own list,
    // and the tests that provoke them clear it themselves.
    EXPECT_TRUE(user().errors().empty());
    rt::testing::ScriptedUserTest::TearDown();
  }
  // Finds an item by its dotted path from the menu's root. A wrong path throws with the path in
  // the message instead of handing back a null reference.
  Menu& Item(const char* path) {
    Menu* item = menu->FindItem(path);
    if (!item) throw std::runtime_error(std::string("no item ") + path);
    return *item;
  }
  // The choice is queued before PopMenu, which takes it while the menu is up. PopMenu has to
  // answer 1 even if the chosen item's script fails. A failed assertion leaves this helper but not
  // the calling test.
  void Choose(const std::string& item) {
    user().ChoosePopupItems({item});
    ASSERT_EQ(menu->PopMenu(Integer(10), Integer(10)).value(), 1) << item;
  }
  // The runtime raises the item's clicked as its submenu opens.
  void OpenViewSubmenu() { rt::Runtime::Get().Deliver(Item("m_viewitem.m_viewdisplay"), "clicked"); }
  // The four view items that bear a mark, in menu order.
  std::vector<std::string> Marked() {
    std::vector<std::string> out;
    for (Menu* item : Item("m_viewitem.m_viewdisplay").items()) {
      if (item->Checked.value()) out.push_back(item->ClassName().str());
    }
    return out;
  }
  Ref<w_t_viewpop> w;
  Ref<m_view_pop> menu;
};

// Looks at the menu as created, before a target is set or an item chosen. Of the column items the
// table holds the first and the last; the texts of all ten are compared further down.
TEST_F(ViewPop, TheItemTree) {
  struct Expected {
    const char* path;
    const char* text;
    const char* microhelp;
    bool enabled, visible, shift;
  };
  const std::vector<Expected> tree = {
      {"m_viewitem", "浏览 &V", "", true, true, false},
      {"m_viewitem.m_viewdisplay", "浏览 &V", "Contains commands for customizing display of items", true, true, false},
      {"m_viewitem.m_viewdisplay.m_largeicon", "大图标 &g", "Displays items by using large icons", true, true, false},
      {"m_viewitem.m_viewdisplay.m_smallicon", "小图标 &s", "Displays items by using small icons", true, true, false},
      {"m_viewitem.m_viewdisplay.m_list", "列表 &L", "Displays items in a list", true, true, false},
      {"m_viewitem.m_viewdisplay.m_details", "详细资料 &D", "Displays information about each item", false, true, false},
      {"m_viewitem.m_dash11", "-", "", true, true, false},
      {"m_viewitem.m_arrangeicons", "排列图标 &I", "Contains commands for arranging items", true, true, false},
      {"m_viewitem.m_arrangeicons.m_1", "1", "", true, false, false},
      {"m_viewitem.m_arrangeicons.m_10", "10", "", true, false, false},
      {"m_viewitem.m_arrangeicons.m_dash12", "-", "", true, true, true},
      {"m_viewitem.m_arrangeicons.m_autoarrange", "自动排列 &A", "Arranges the icons automatically", true, true, true},
  };
  for (const Expected& e : tree) {
    Menu& item = Item(e.path);
    EXPECT_EQ(item.Text.str(), e.text) << e.path;
    EXPECT_EQ(item.MicroHelp.str(), e.microhelp) << e.path;
    EXPECT_EQ(item.Enabled.value(), e.enabled) << e.path;
    EXPECT_EQ(item.Visible.value(), e.visible) << e.path;
    EXPECT_EQ(item.ShiftToRight.value(), e.shift) << e.path;
    EXPECT_FALSE(item.Checked.value()) << e.path;
    EXPECT_EQ(item.Shortcut.str(), "") << e.path;
    EXPECT_EQ(item.ToolbarItemName.str(), "") << e.path;
  }
  // Lists the children in order, which also reveals an extra or misplaced item that a lookup by
  // path would miss.
  const auto names = [](const Menu& m) {
    std::vector<std::string> out;
    for (const Menu* item : m.items()) out.push_back(item->ClassName().str());
    return out;
  };
  EXPECT_EQ(names(*menu), (std::vector<std::string>{"m_viewitem"}));
  EXPECT_EQ(names(Item("m_viewitem")), (std::vector<std::string>{"m_viewdisplay", "m_dash11", "m_arrangeicons"}));
  std::vector<std::string> arrange;
  for (int n = 1; n <= 10; ++n) arrange.push_back("m_" + std::to_string(n));
  arrange.insert(arrange.end(), {"m_dash12", "m_autoarrange"});
  EXPECT_EQ(names(Item("m_viewitem.m_arrangeicons")), arrange);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(Item(("m_viewitem.m_arrangeicons.m_" + std::to_string(n)).c_str()).Text.str(), std::to_string(n));
  }
  // The member and the path must lead to one and the same object.
  EXPECT_EQ(menu->m_viewitem.get(), &Item("m_viewitem"));
  EXPECT_FALSE(menu->ilv_parent.IsValid());
}

TEST_F(ViewPop, TheArrangeSubmenuShowsOnlyTheSeparatorAndAutoArrange) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  // An empty name matches no item; the call is made for the popup it records.
  Choose("");
  ASSERT_EQ(user().popups().size(), 1u);
  // Two spaces of indent stand for one level, and the & is gone from the texts. The hidden items
  // m_1 to m_10 are left out, while the disabled details item is listed.
  EXPECT_EQ(user().popups()[0].items,
            (std::vector<std::string>{"浏览 V", "  浏览 V", "    大图标 g", "    小图标 s", "    列表 L", "    详细资料 D",
                                      "  -", "  排列图标 I", "    -", "    自动排列 A"}));
}

// A null target is refused with -1 and the earlier one stays in force, so the next choice still
// reaches lv.
TEST_F(ViewPop, SetParentTakesAListViewAndKeepsItAgainstNull) {
  EXPECT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  EXPECT_EQ(menu->mf_setparent(Ref<ListView>()).value(), -1);
  EXPECT_EQ(menu->ilv_parent.get(), &w->lv);
  Choose("m_list");
  EXPECT_EQ(w->lv.View, ListViewView::kList);
  EXPECT_EQ(w->other.View, ListViewView::kLargeIcon);
  // By name, and pointed at another list view.
  EXPECT_EQ(menu->Call("mf_setparent", {rt::Any(Ref<rt::PowerObject>(rt::RefOf(w->other)))}).as<Integer>().value(), 1);
  Choose("m_smallicon");
  EXPECT_EQ(w->other.View, ListViewView::kSmallIcon);
  // Changing the target does not reset the former one: lv keeps the list mode.
  EXPECT_EQ(w->lv.View, ListViewView::kList);
}

TEST_F(ViewPop, EachViewItemSetsItsMode) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  struct Case {
    const char* item;
    ListViewView view;
  };
  // Large icons come last because a list view starts in that mode; as the first case it would pass
  // even if the item did nothing.
  for (const Case& c : std::vector<Case>{{"m_smallicon", ListViewView::kSmallIcon},
                                         {"m_list", ListViewView::kList},
                                         {"m_largeicon", ListViewView::kLargeIcon}}) {
    Choose(c.item);
    EXPECT_EQ(w->lv.View, c.view) << c.item;
  }
  // The disabled details item, enabled by the application.
  Item("m_viewitem.m_viewdisplay.m_details").Enabled = true;
  Choose("m_details");
  EXPECT_EQ(w->lv.View, ListViewView::kReport);
  EXPECT_EQ(w->lv.GetProperty("view").as<Long>().value(), 1);
}

TEST_F(ViewPop, OpeningTheViewSubmenuMarksThePresentMode) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  struct Case {
    ListViewView view;
    const char* marked;
  };
  // The passes share one menu, so each opening must also clear the mark of the pass before; a
  // leftover would make Marked return two names.
  for (const Case& c : std::vector<Case>{{ListViewView::kReport, "m_details"},
                                         {ListViewView::kLargeIcon, "m_largeicon"},
                                         {ListViewView::kList, "m_list"},
                                         {ListViewView::kSmallIcon, "m_smallicon"}}) {
    w->lv.View = c.view;
    OpenViewSubmenu();
    EXPECT_EQ(Marked(), std::vector<std::string>{c.marked}) << c.marked;
  }
  // Marking the details item does not enable it.
  EXPECT_FALSE(Item("m_viewitem.m_viewdisplay.m_details").Enabled.value());
}

TEST_F(ViewPop, TheMarksFollowTheModeWhenTheSubmenuOpensAgain) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  w->lv.View = ListViewView::kReport;
  OpenViewSubmenu();
  EXPECT_EQ(Marked(), std::vector<std::string>{"m_details"});
  Choose("m_smallicon");
  EXPECT_EQ(w->lv.View, ListViewView::kSmallIcon);
  // Choosing moves no mark; the next opening does.
  EXPECT_EQ(Marked(), std::vector<std::string>{"m_details"});
  OpenViewSubmenu();
  EXPECT_EQ(Marked(), std::vector<std::string>{"m_smallicon"});
  // Chosen as an item of its own, it does the same.
  w->lv.View = ListViewView::kList;
  Choose("m_viewdisplay");
  EXPECT_EQ(Marked(), std::vector<std::string>{"m_list"});
}

TEST_F(ViewPop, AColumnItemRaisesColumnClickWithItsNumber) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  // Column items start hidden, so the ones to be chosen are shown first.
  for (int n : {1, 3, 10}) Item(("m_viewitem.m_arrangeicons.m_" + std::to_string(n)).c_str()).Visible = true;
  // Ten on a list view of three columns goes through as well.
  for (const char* item : {"m_10", "m_1", "m_3"}) Choose(item);
  // The numbers arrive in the order of choosing, each item passing its own; the menu does not hold
  // them against the column count.
  EXPECT_EQ(w->lv.columns, (std::vector<int>{10, 1, 3}));
  EXPECT_TRUE(w->other.columns.empty());
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(ViewPop, AColumnClickHandlerThatFailsEndsTheItem) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  Item("m_viewitem.m_arrangeicons.m_2").Visible = true;
  w->lv.fail = true;
  // The handler notes 2 and then throws. The error ends up in the runtime's list, and the popup
  // call still returns 1, as Choose asserts.
  Choose("m_2");
  EXPECT_EQ(w->lv.columns, std::vector<int>{2});
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kDivideByZero);
  runtime().ClearErrors();
}

TEST_F(ViewPop, AutoArrangeTogglesItsOwnMark) {
  ASSERT_EQ(menu->mf_setparent(rt::RefOf<ListView>(w->lv)).value(), 1);
  Menu& item = Item("m_viewitem.m_arrangeicons.m_autoarrange");
  // The mark is never read back: the first choice turns it on whatever the
  // list view had.
  w->lv.AutoArrange = true;
  struct Step {
    bool mark;
  };
  // The item inverts its own mark and copies the result to the list view. The mark starts off, so
  // the steps give on, off, on; inverting the list view's own value, true at the start, would have
  // given false first.
  for (const Step& s : std::vector<Step>{{true}, {false}, {true}}) {
    Choose("m_autoarrange");
    EXPECT_EQ(item.Checked.value(), s.mark);
    EXPECT_EQ(w->lv.AutoArrange.value(), s.mark);
    EXPECT_EQ(w->lv.GetProperty("autoarrange").as<rt::Boolean>().value(), s.mark);
  }
}

TEST_F(ViewPop, WithoutATargetTheActionsStopAtTheNullReference) {
  struct Case {
    const char* item;
    const char* script;
  };
  // This mark is set by hand so that the first case, m_viewdisplay, has something to clear. Marked
  // being empty after it shows that the marks are taken off before the missing target stops the
  // script.
  Item("m_viewitem.m_viewdisplay.m_list").Checked = true;
  Item("m_viewitem.m_arrangeicons.m_5").Visible = true;
  for (const Case& c : std::vector<Case>{{"m_viewdisplay", "m_viewdisplay.clicked"},
                                         {"m_largeicon", "m_largeicon.clicked"},
                                         {"m_5", "m_5.clicked"},
                                         {"m_autoarrange", "m_autoarrange.clicked"}}) {
    // Emptied in each pass, so that the single error counted below belongs to this item.
    runtime().ClearErrors();
    Choose(c.item);
    ASSERT_EQ(runtime().Errors().size(), 1u) << c.item;
    EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference) << c.item;
    EXPECT_EQ(runtime().Errors()[0].object + "." + runtime().Errors()[0].script, c.script) << c.item;
    EXPECT_TRUE(Marked().empty()) << c.item;
  }
  // The mark was inverted before the list view was reached.
  EXPECT_TRUE(Item("m_viewitem.m_arrangeicons.m_autoarrange").Checked.value());
  // The menu was never given a target, so the window's list view is still in its starting mode.
  EXPECT_EQ(w->lv.View, ListViewView::kLargeIcon);
  runtime().ClearErrors();
}

}  // namespace
