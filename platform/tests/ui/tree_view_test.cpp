// The tree view by name: every navigation code, the invisible top of the
// tree, its mask colours and font pitch, and the message object's return
// value reset before the control's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/journal.h"
#include "testing/runtime_fixture.h"
#include "ui/tree_view.h"

namespace rt::ui {
namespace {

using testing::Journal;

// Answers whatever the message object holds, as the application's scripts do.
RT_DESCENDANT("t_tv_message_answer", "treeview", [](ScriptClassBuilder& c) {
  // The three events share one body, which returns the message object's value as the event's
  // answer. A leftover 1 would therefore refuse the action.
  for (const char* event : {"itemexpanding", "itemcollapsing", "selectionchanging"}) {
    c.OverrideEvent(event, [event](PowerObject&, std::vector<Any>&) {
      testing::Note(std::string(event) + " sees " + std::to_string(message().ReturnValue.value()));
      return Any(message().ReturnValue);
    });
  }
})

class TreeViewByName : public testing::RuntimeTest {
 protected:
  // Two top-level items, with two children under the first. Handle 0 as the parent stands for the
  // invisible top of the tree. No item is expanded, which the visible-item codes in the tests rely
  // on.
  void SetUp() override {
    root = tv.InsertItemLast(Long(0), "root", Integer(1));
    first = tv.InsertItemLast(root, "first", Integer(2));
    second = tv.InsertItemLast(root, "second", Integer(2));
    other = tv.InsertItemLast(Long(0), "other", Integer(1));
  }
  // Goes through Call with a plain number, so the code is looked up as a script would pass it and
  // not through the TreeNavigation enum.
  Long Find(int code, Long from) { return tv.Call("finditem", {Any(Long(code)), Any(from)}).as<Long>(); }

  TreeView tv;
  Long root, first, second, other;
};

TEST_F(TreeViewByName, FindItemTakesTheRuntimesNavigationCodes) {
  // The selected item is what code 8 finds, and the drop highlight below is what code 9 finds; two
  // different items keep the codes apart.
  ASSERT_EQ(tv.SelectItem(second).value(), 1);
  ASSERT_EQ(tv.SetDropHighlight(other).value(), 1);
  struct Case {
    int code;
    Long from;
    Long expected;
  };
  // Codes 1 to 4 are next, previous, parent and child. Codes 6 and 7 step over visible items only:
  // root is collapsed, so 6 goes from root straight to other and 7 comes back. A missing neighbour
  // or an unknown handle gives -1.
  const std::vector<Case> cases = {
      {0, Long(0), root},     {1, first, second},      {2, second, first},   {3, first, root},
      {4, root, first},       {5, Long(0), root},      {6, root, other},     {7, other, root},
      {8, Long(0), second},   {9, Long(0), other},     {1, second, Long(-1)}, {3, root, Long(-1)},
      {4, first, Long(-1)},   {4, Long(999), Long(-1)}};
  for (const Case& c : cases) {
    EXPECT_EQ(Find(c.code, c.from).value(), c.expected.value()) << "code " << c.code << " from " << c.from.value();
  }
}

TEST_F(TreeViewByName, TheTopOfTheTreeHasTheRootItemsAsChildrenAndNothingElse) {
  // Handle 0 works as a starting point only towards its children; it has no sibling and no parent.
  EXPECT_EQ(tv.FindItem(TreeNavigation::kChild, Long(0)).value(), root.value());
  EXPECT_EQ(tv.FindItem(TreeNavigation::kNext, Long(0)).value(), -1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kParent, Long(0)).value(), -1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kParent, first).value(), root.value());
  // With no items at all, even the root lookup has to answer -1, not 0, since 0 is the handle of
  // the top.
  TreeView empty;
  EXPECT_EQ(empty.FindItem(TreeNavigation::kChild, Long(0)).value(), -1);
  EXPECT_EQ(empty.FindItem(TreeNavigation::kRoot, Long(0)).value(), -1);
}

TEST_F(TreeViewByName, MaskColoursAndFontPitchAreProperties) {
  tv.SetProperty("picturemaskcolor", Any(Long(553648127)));
  tv.SetProperty("statepicturemaskcolor", Any(Long(536870912)));
  tv.SetProperty("fontpitch", Any(Long(2)));
  EXPECT_EQ(tv.PictureMaskColor.value(), 553648127);
  EXPECT_EQ(tv.StatePictureMaskColor.value(), 536870912);
  // The number 2 set by name arrives as an enum value in the field, and reading it by name gives
  // the number again.
  EXPECT_EQ(tv.FontPitch, FontPitch::kVariable);
  EXPECT_EQ(tv.GetProperty("fontpitch").as<Long>().value(), 2);
}

// Each action must set the message object's return value to 0 before it raises its event. The
// handlers echo that value, so the journal shows what they saw, and the result of 1 shows the
// action was not refused.
TEST_F(TreeViewByName, AStaleReturnValueNeverReachesTheControlsEvents) {
  Ref<TreeView> answering = Ref<TreeView>::FromLife(Runtime::Get().Create("t_tv_message_answer").life());
  const Long a = answering->InsertItemLast(Long(0), "a", Integer(0));
  const Long b = answering->InsertItemLast(Long(0), "b", Integer(0));
  answering->InsertItemLast(a, "a1", Integer(0));
  // Drops whatever creating and filling the tree may have noted, so the journal holds just the
  // three actions below.
  Journal().clear();
  // Each time an earlier script left 1 behind, which would refuse.
  message().ReturnValue = Long(1);
  EXPECT_EQ(answering->ExpandItem(a).value(), 1);
  message().ReturnValue = Long(1);
  EXPECT_EQ(answering->CollapseItem(a).value(), 1);
  message().ReturnValue = Long(1);
  EXPECT_EQ(answering->SelectItem(b).value(), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"itemexpanding sees 0", "itemcollapsing sees 0",
                                                "selectionchanging sees 0"}));
  EXPECT_EQ(answering->FindItem(TreeNavigation::kCurrent, Long(0)).value(), b.value());
}

// Notes each expansion and refuses the item labelled "refuse".
RT_DESCENDANT("t_tv_expand_journal", "treeview", [](ScriptClassBuilder& c) {
  c.OverrideEvent("itemexpanding", [](PowerObject& self, std::vector<Any>& args) {
    // The event's first argument is the item's handle; the label is looked up from it so that the
    // journal reads by name.
    const String label = dynamic_cast<TreeView&>(self).Label(args[0].as<Long>());
    testing::Note("itemexpanding " + label.str());
    return Any(Long(label.str() == "refuse" ? 1 : 0));
  });
})

using TreeViewExpandAll = testing::RuntimeTest;

// The expected order is depth first, parent before child: a, a1, a11, refuse, a2. Refusing skips
// that item's subtree, so r1 never appears, but the walk goes on to the next sibling and the call
// still succeeds.
TEST_F(TreeViewExpandAll, ExpandsEachItemBeforeItsChildrenAndSkipsARefusedOnesTree) {
  Ref<TreeView> tv = Ref<TreeView>::FromLife(Runtime::Get().Create("t_tv_expand_journal").life());
  const Long a = tv->InsertItemLast(Long(0), "a", Integer(0));
  const Long a1 = tv->InsertItemLast(a, "a1", Integer(0));
  tv->InsertItemLast(a1, "a11", Integer(0));
  const Long refuse = tv->InsertItemLast(a, "refuse", Integer(0));
  const Long r1 = tv->InsertItemLast(refuse, "r1", Integer(0));
  tv->InsertItemLast(a, "a2", Integer(0));
  Journal().clear();
  EXPECT_EQ(tv->ExpandAll(a).value(), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"itemexpanding a", "itemexpanding a1", "itemexpanding a11",
                                                "itemexpanding refuse", "itemexpanding a2"}));
  TreeViewItem item;
  ASSERT_EQ(tv->GetItem(r1, item).value(), 1);
  EXPECT_FALSE(item.Expanded.value());
  // A refusal counts as failure only when it comes from the item the call started at.
  EXPECT_EQ(tv->ExpandAll(refuse).value(), -1);
  EXPECT_EQ(tv->ExpandAll(Long(999)).value(), -1);
  EXPECT_EQ(tv->Call("expandall", {Any(a1)}).as<Integer>().value(), 1);
}

// One recursive call per level would overflow the stack at this depth, so the expansion must keep
// its pending items elsewhere.
TEST_F(TreeViewExpandAll, AChainDeeperThanTheStackExpandsWhole) {
  TreeView tv;
  Long last(0);
  constexpr int kDepth = 200000;
  // Each new item becomes the child of the one before, giving a single chain with no siblings.
  for (int i = 0; i < kDepth; ++i) last = tv.InsertItemLast(last, "x", Integer(0));
  // Handles count up from 1 in a new tree, so 1 is the top of the chain.
  EXPECT_EQ(tv.Call("expandall", {Any(Long(1))}).as<Integer>().value(), 1);
  TreeViewItem item;
  ASSERT_EQ(tv.GetItem(last, item).value(), 1);
  EXPECT_TRUE(item.Expanded.value());
}

// Each insertion walks past labels that are smaller or equal, so the second "c" lands behind the
// first.
TEST(TreeViewInsertItemSort, EachLabelGoesAfterTheLastOneNotGreater) {
  TreeView tv;
  const Long parent = tv.InsertItemLast(Long(0), "p", Integer(0));
  std::vector<std::string> order;
  for (const char* label : {"m", "c", "x", "c", "a", "客车", "z", "m", "卡车", "b", "轿车", ""}) {
    ASSERT_GT(tv.InsertItemSort(parent, label, Integer(0)).value(), 0);
  }
  // Follows sibling links from the first child until FindItem answers -1.
  for (Long h = tv.FindItem(TreeNavigation::kChild, parent); h.value() > 0; h = tv.FindItem(TreeNavigation::kNext, h)) {
    // The handle shows the order of insertion: the parent took 1, so "m" is 2 and the final empty
    // label is 13. In code page 936 the three Chinese labels sort as 12, 10, 7; by Unicode value
    // 轿车 would come last.
    order.push_back(tv.Label(h).str() + "#" + std::to_string(h.value()));
  }
  // Equal labels keep the order they came in; Chinese labels by code page 936.
  EXPECT_EQ(order, (std::vector<std::string>{"#13", "a#6", "b#11", "c#3", "c#5", "m#2", "m#9", "x#4", "z#8",
                                             "轿车#12", "卡车#10", "客车#7"}));
  EXPECT_EQ(tv.InsertItemSort(Long(999), "x", Integer(0)).value(), -1);
}

}  // namespace
}  // namespace rt::ui
