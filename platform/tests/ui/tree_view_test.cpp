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
  for (const char* event : {"itemexpanding", "itemcollapsing", "selectionchanging"}) {
    c.OverrideEvent(event, [event](PowerObject&, std::vector<Any>&) {
      testing::Note(std::string(event) + " sees " + std::to_string(message().ReturnValue.value()));
      return Any(message().ReturnValue);
    });
  }
})

class TreeViewByName : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    root = tv.InsertItemLast(Long(0), "root", Integer(1));
    first = tv.InsertItemLast(root, "first", Integer(2));
    second = tv.InsertItemLast(root, "second", Integer(2));
    other = tv.InsertItemLast(Long(0), "other", Integer(1));
  }
  Long Find(int code, Long from) { return tv.Call("finditem", {Any(Long(code)), Any(from)}).as<Long>(); }

  TreeView tv;
  Long root, first, second, other;
};

TEST_F(TreeViewByName, FindItemTakesTheRuntimesNavigationCodes) {
  ASSERT_EQ(tv.SelectItem(second).value(), 1);
  ASSERT_EQ(tv.SetDropHighlight(other).value(), 1);
  struct Case {
    int code;
    Long from;
    Long expected;
  };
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
  EXPECT_EQ(tv.FindItem(TreeNavigation::kChild, Long(0)).value(), root.value());
  EXPECT_EQ(tv.FindItem(TreeNavigation::kNext, Long(0)).value(), -1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kParent, Long(0)).value(), -1);
  EXPECT_EQ(tv.FindItem(TreeNavigation::kParent, first).value(), root.value());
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
  EXPECT_EQ(tv.FontPitch, FontPitch::kVariable);
  EXPECT_EQ(tv.GetProperty("fontpitch").as<Long>().value(), 2);
}

TEST_F(TreeViewByName, AStaleReturnValueNeverReachesTheControlsEvents) {
  Ref<TreeView> answering = Ref<TreeView>::FromLife(Runtime::Get().Create("t_tv_message_answer").life());
  const Long a = answering->InsertItemLast(Long(0), "a", Integer(0));
  const Long b = answering->InsertItemLast(Long(0), "b", Integer(0));
  answering->InsertItemLast(a, "a1", Integer(0));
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

}  // namespace
}  // namespace rt::ui
