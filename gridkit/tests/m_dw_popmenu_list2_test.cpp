/*
 * Checks the popup menu m_dw_popmenu_list2: its items, the request each command raises on the
 * window that owns the menu, and what happens when a request is missing or fails. The owner
 * windows are small script classes whose events write to a shared journal. Each test queues a
 * choice with the scripted user, pops the menu up and compares the journal with the expected
 * notes. Errors are read from the runtime's list and message boxes from the user, since the menu
 * should show none.
 */
#include "m_dw_popmenu_list2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "core/library.h"
#include "core/runtime.h"
#include "testing/journal.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"

namespace {

using rt::Any;
using rt::Long;
using rt::PowerObject;
using rt::Ref;
using rt::ScriptClassBuilder;
using rt::testing::Journal;
using rt::testing::Note;
using rt::ui::Menu;
using rt::ui::Window;

// Defined above the classes that read it, because objects in one source file are initialised in
// the order of their definitions.
const std::vector<std::string> kRequests = {"ue_sort",      "ue_filter",  "ue_find",  "ue_replace",
                                            "ue_statistic", "ue_visible", "ue_daochu", "ue_graph",
                                            "ue_abc_graph", "ue_print",   "ue_print_setup"};

// Each request the owner answers notes its name and the owner's class.
rt::Script Noting(const std::string& request) {
  // The request is captured by copy, as the script is run long after Noting has returned. A note
  // reads "w_t_popmenu_every.ue_sort with 0", the number being the count of arguments passed.
  return [request](PowerObject& self, std::vector<Any>& args) {
    Note(self.ClassName().str() + "." + request + " with " + std::to_string(args.size()));
    return Any(Long(1));
  };
}

// Answers every request in the list, so a command that raised the wrong one would leave the wrong
// name in the journal.
RT_DESCENDANT("w_t_popmenu_every", "window", [](ScriptClassBuilder& c) {
  for (const std::string& request : kRequests) c.OverrideEvent(request, Noting(request));
})
RT_DESCENDANT("w_t_popmenu_sort", "window", [](ScriptClassBuilder& c) { c.OverrideEvent("ue_sort", Noting("ue_sort")); })
RT_DESCENDANT("w_t_popmenu_none", "window")
// Its sort opens a modal dialog; its filter fails.
RT_DESCENDANT("w_t_popmenu_busy", "window", [](ScriptClassBuilder& c) {
  c.OverrideEvent("ue_sort", [](PowerObject&, std::vector<Any>&) {
    Ref<Window> dialog;
    // The dialog is a response window, so Open returns only once it has closed, and the note after
    // it marks that moment.
    rt::ui::Open(dialog, "w_t_popmenu_dialog");
    Note("dialog closed");
    return Any(Long(0));
  });
  // The return type is spelled out because the body only throws; otherwise it would be deduced as
  // void.
  c.OverrideEvent("ue_filter", [](PowerObject&, std::vector<Any>&) -> Any {
    Note("filter fails");
    throw rt::RuntimeError(rt::ErrorCode::kDivideByZero);
  });
})

class w_t_popmenu_dialog : public Window {
  RT_DECLARE_CLASS(w_t_popmenu_dialog)

 public:
  w_t_popmenu_dialog() { WindowType = rt::ui::WindowType::kResponse; }
};
RT_DEFINE_CLASS(w_t_popmenu_dialog, "window") {}

// Gives each test a fresh menu, created by class name, and an empty journal.
class PopMenuList2 : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    // The journal is shared by the tests, so notes left by an earlier one must go.
    Journal().clear();
    menu = Ref<Menu>::FromLife(runtime().Create("m_dw_popmenu_list2").life());
    ASSERT_TRUE(menu.IsValid());
  }
  // Opens the owner, pops the menu over it and chooses `items` in turn.
  void ChooseOver(const char* owner, const std::vector<std::string>& items) {
    Ref<Window> w;
    ASSERT_EQ(rt::ui::Open(w, owner).value(), 1);
    for (const std::string& item : items) {
      // The choice is queued first because PopMenu uses it up before returning.
      user().ChoosePopupItems({item});
      EXPECT_EQ(menu->PopMenu(100, 200).value(), 1) << item;
      // PopMenu is not told an owner; this checks that it took the window just opened, also when
      // an earlier owner is still open.
      EXPECT_EQ(menu->ParentWindow().get(), w.get()) << item;
    }
  }
  Ref<Menu> menu;
};

// Pins down the order, names and texts as well as the plain state of the items: no submenus,
// shortcuts, help texts or toolbar entries, and all of them enabled, visible and unchecked.
TEST_F(PopMenuList2, SixteenTopLevelItemsInOrder) {
  struct Item {
    const char* name;
    const char* text;
  };
  const std::vector<Item> expected = {
      {"m_sort", "综合排序"},    {"m_filter", "条件过滤"},   {"m_-3", "-"},          {"m_find", "字符查找"},
      {"m_replace", "字符替换"}, {"m_-4", "-"},              {"m_count", "统计指标"}, {"m_visible", "字段显示"},
      {"m_-5", "-"},             {"m_导出数据", "导出数据"}, {"m_-", "-"},           {"m_图形分析", "图形分析"},
      {"m_abc分析", "ABC分析"},  {"m_-6", "-"},              {"m_preview", "打印预览"}, {"m_print", "打印设置"},
  };
  EXPECT_EQ(menu->ClassName().str(), "m_dw_popmenu_list2");
  const rt::Array<Ref<Menu>> items = menu->Item();
  // Has to be fatal, since the loop indexes the items by the expected count and would run past the
  // end of a shorter list.
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Ref<Menu>& item = items.items()[i];
    const Item& e = expected[i];
    EXPECT_EQ(item->ClassName().str(), e.name) << i;
    EXPECT_TRUE(item->IsA("menu")) << e.name;
    EXPECT_EQ(item->Text.str(), e.text) << e.name;
    EXPECT_TRUE(item->Item().empty()) << e.name;
    EXPECT_TRUE(static_cast<bool>(item->Enabled)) << e.name;
    EXPECT_TRUE(static_cast<bool>(item->Visible)) << e.name;
    EXPECT_FALSE(static_cast<bool>(item->Checked)) << e.name;
    EXPECT_EQ(item->Shortcut.str(), "") << e.name;
    EXPECT_EQ(item->MicroHelp.str(), "") << e.name;
    EXPECT_EQ(item->ToolbarItemName.str(), "") << e.name;
    EXPECT_EQ(item->ToolbarItemText.str(), "") << e.name;
    // The menu holds it in an instance variable of its name.
    EXPECT_EQ(menu->GetProperty(e.name).object().get(), item.get()) << e.name;
  }
}

TEST_F(PopMenuList2, EachCommandRaisesItsRequestOnTheOwningWindow) {
  struct Case {
    const char* chosen;  // the item's text, or its name for a separator
    const char* request;
  };
  // Separators share the text "-", so they are chosen by name. They have no request, and the
  // journal must stay empty after them.
  const std::vector<Case> cases = {
      {"综合排序", "ue_sort"},      {"条件过滤", "ue_filter"},   {"字符查找", "ue_find"},
      {"字符替换", "ue_replace"},   {"统计指标", "ue_statistic"}, {"字段显示", "ue_visible"},
      {"导出数据", "ue_daochu"},    {"图形分析", "ue_graph"},     {"ABC分析", "ue_abc_graph"},
      {"打印预览", "ue_print"},     {"打印设置", "ue_print_setup"}, {"m_-3", nullptr},
      {"m_-4", nullptr},            {"m_-5", nullptr},            {"m_-", nullptr},
      {"m_-6", nullptr},
  };
  Ref<Window> w;
  ASSERT_EQ(rt::ui::Open(w, "w_t_popmenu_every").value(), 1);
  for (const Case& c : cases) {
    // Cleared for each choice, so that a second note or a late one from the choice before would be
    // noticed.
    Journal().clear();
    user().ChoosePopupItems({c.chosen});
    EXPECT_EQ(menu->PopMenu(0, 0).value(), 1);
    const std::vector<std::string> expected =
        c.request ? std::vector<std::string>{std::string("w_t_popmenu_every.") + c.request + " with 0"}
                  : std::vector<std::string>{};
    EXPECT_EQ(Journal(), expected) << c.chosen;
  }
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(PopMenuList2, AWindowAnswersOnlyTheRequestsItHas) {
  std::vector<std::string> texts = {"综合排序", "条件过滤", "字符查找", "字符替换", "统计指标", "字段显示",
                                    "导出数据", "图形分析", "ABC分析",  "打印预览", "打印设置"};
  // The window without any of the events receives all eleven commands; each must pass silently,
  // with no note, error or message box.
  ChooseOver("w_t_popmenu_none", texts);
  EXPECT_TRUE(Journal().empty());
  // The same menu now belongs to a second window, and of the eleven choices only the sort leaves a
  // note.
  ChooseOver("w_t_popmenu_sort", texts);
  EXPECT_EQ(Journal(), std::vector<std::string>{"w_t_popmenu_sort.ue_sort with 0"});
  EXPECT_TRUE(user().errors().empty());
  EXPECT_TRUE(runtime().Errors().empty());
  EXPECT_TRUE(user().message_boxes().empty());
}

TEST_F(PopMenuList2, TheSameItemTwiceRaisesTwice) {
  // Choosing by text and by item name may be mixed; the last choice uses the name.
  ChooseOver("w_t_popmenu_every", {"打印预览", "打印预览", "m_print"});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"w_t_popmenu_every.ue_print with 0",
                                                 "w_t_popmenu_every.ue_print with 0",
                                                 "w_t_popmenu_every.ue_print_setup with 0"}));
}

TEST_F(PopMenuList2, TheRequestRunsBeforeTheChoiceReturns) {
  Ref<Window> w;
  ASSERT_EQ(rt::ui::Open(w, "w_t_popmenu_busy").value(), 1);
  // The step on the dialog must be in place before the menu is popped up, because the dialog opens
  // and closes within PopMenu.
  user().When("w_t_popmenu_dialog").Do("look", [](Window&) { Note("dialog open"); });
  user().ChoosePopupItems({"综合排序"});
  menu->PopMenu(0, 0);
  Note("menu returned");
  // Had the request merely been posted, "menu returned" would come before the two dialog notes.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"dialog open", "dialog closed", "menu returned"}));
}

TEST_F(PopMenuList2, FailuresGoToTheRuntimeWithoutAMessage) {
  Ref<Window> w;
  ASSERT_EQ(rt::ui::Open(w, "w_t_popmenu_busy").value(), 1);
  user().ChoosePopupItems({"条件过滤"});
  // The choice still counts as made: PopMenu returns 1 although the script behind it threw.
  EXPECT_EQ(menu->PopMenu(0, 0).value(), 1);
  EXPECT_EQ(Journal(), std::vector<std::string>{"filter fails"});
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kDivideByZero);
  EXPECT_TRUE(user().message_boxes().empty());
  // Emptied so that the single error expected below can only come from the second half.
  runtime().ClearErrors();
  Journal().clear();

  // A menu never popped up has no parent window: choosing an item is the
  // null-object error, and no request goes anywhere.
  const Ref<Menu> unowned = Ref<Menu>::FromLife(runtime().Create("m_dw_popmenu_list2").life());
  Menu* sort = unowned->FindItem("m_sort");
  ASSERT_NE(sort, nullptr);
  ASSERT_FALSE(sort->ParentWindow().IsValid());
  // Runs the item's clicked script directly, since popping the menu up would give it a parent
  // window.
  runtime().Deliver(*sort, "clicked");
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, rt::ErrorCode::kNullObjectReference);
  EXPECT_EQ(runtime().Errors()[0].script, "clicked");
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(user().message_boxes().empty());
  // A separator has nothing to run.
  runtime().ClearErrors();
  runtime().Deliver(*unowned->FindItem("m_-3"), "clicked");
  EXPECT_TRUE(runtime().Errors().empty());
}

TEST_F(PopMenuList2, DestroyedWithItsItems) {
  // The concrete class is needed to reach the items through their own fields, which the plain Menu
  // reference does not offer.
  auto* popmenu = dynamic_cast<m_dw_popmenu_list2*>(menu.get());
  ASSERT_NE(popmenu, nullptr);
  const std::vector<Ref<Menu>> held = {popmenu->m_sort, popmenu->m_sep_3, popmenu->m_daochu, popmenu->m_print};
  for (const Ref<Menu>& item : held) EXPECT_TRUE(item.IsValid());
  EXPECT_EQ(runtime().Destroy(menu), 1);
  // Holding a reference does not keep an item alive: once the menu is destroyed, the references
  // taken beforehand turn invalid, for the separator as well as the commands.
  for (const Ref<Menu>& item : held) EXPECT_FALSE(item.IsValid());
}

}  // namespace
