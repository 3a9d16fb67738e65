/*
 * Calls the tooltip wrapper and then reads the tooltip control behind its window, because several
 * of the wrapper's results are the same whether or not a tool was found. The fixture supplies a
 * toolbar as owner window, creates the wrapper and looks up the control from the wrapper's handle.
 * The tests cover numbering, editing and removing tools, relayed mouse messages, tracking, and the
 * window's lifetime.
 */
#include <vector>

#include "toolbar_fixture.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;

class TooltipWrapper : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    owner = Long(static_cast<int32_t>(rt::win32::HandleOf(*tb)));
    tip = runtime().Create<qrn_nvo_tooltip>();
    // The pointer belongs to the tooltip window, so it must not be used once tip is destroyed.
    model = rt::win32::TooltipOf(static_cast<rt::win32::Handle>(tip->hwndtt.value()));
    ASSERT_NE(model, nullptr);
  }
  rt::Ref<qrn_vo_toolbar> tb;
  Long owner;
  rt::Ref<qrn_nvo_tooltip> tip;
  rt::win32::TooltipControl* model = nullptr;
};

TEST_F(TooltipWrapper, IdentifiersGrowAndRefusedToolsUseTheirNumber) {
  const us_rect r(1, 2, 3, 4);
  EXPECT_EQ(tip->of_add(owner, r, "one").value(), 1);
  EXPECT_EQ(tip->of_add(owner, r, "two").value(), 2);
  // Blank and null texts are turned away before a number is taken, but a tool refused by the
  // control uses up 3. That is why the next one gets 4 although it is only the third tool.
  EXPECT_EQ(tip->of_add(owner, r, "   ").value(), 0);
  EXPECT_EQ(tip->of_add(owner, r, String::Null()).value(), 0);
  EXPECT_EQ(tip->of_add(Long(12345), r, "nobody's").value(), 0);  // no such window: refused
  EXPECT_EQ(tip->of_add(owner, r, " three ").value(), 4);
  ASSERT_EQ(model->tools().size(), 3u);
  // The text is stored with its blanks; they matter only for deciding whether it is empty.
  EXPECT_EQ(model->tools()[2].text, " three ");
  EXPECT_EQ(model->tools()[2].rect, (rt::win32::Rect{1, 2, 3, 4}));
  EXPECT_EQ(tip->toolid.value(), 4);
}

TEST_F(TooltipWrapper, ToolsAreMovedRetitledReadAndRemoved) {
  const Long id = tip->of_add(owner, us_rect(0, 0, 5, 5), "打开文件");
  tip->of_setrect(owner, id, us_rect(10, 0, 30, 20));
  EXPECT_EQ(model->tools()[0].rect, (rt::win32::Rect{10, 0, 30, 20}));
  EXPECT_EQ(tip->of_gettext(owner, id).str(), "打开文件");
  EXPECT_TRUE(tip->of_settext(owner, id, "保存全部文件").value());
  EXPECT_EQ(tip->of_gettext(owner, id).str(), "保存全部文件");  // the buffer grew with the tip
  // An unknown tool still gives true here and 0 from of_del, so only the tool count shows that
  // nothing was changed.
  EXPECT_TRUE(tip->of_settext(owner, Long(99), "x").value());
  EXPECT_EQ(tip->of_del(owner, Long(99)).value(), 0);
  EXPECT_EQ(model->tools().size(), 1u);
  EXPECT_EQ(tip->of_del(owner, id).value(), 0);
  EXPECT_TRUE(model->tools().empty());
  // The control forwards with the same results.
  EXPECT_EQ(tb->of_resettooltiprect(rt::ULong(static_cast<uint32_t>(owner.value())), Long(99), us_rect()).value(), 0);
  EXPECT_EQ(tb->of_deltooltip(rt::ULong(static_cast<uint32_t>(owner.value())), Long(99)).value(), 0);
}

TEST_F(TooltipWrapper, RelayTrackPositionAndFont) {
  const Long id = tip->of_add(owner, us_rect(0, 0, 50, 20), "tip");
  // of_show takes the mouse data from the global message, so it has to be filled in first.
  rt::message().WordParm = rt::ULong(1u);
  rt::message().LongParm = Long(rt::win32::MakeLParam(7, 9));
  tip->of_show(owner, true);
  EXPECT_EQ(model->last_relayed().message, 0x200u);
  EXPECT_EQ(model->last_relayed().wparam, 1u);
  EXPECT_EQ(model->last_relayed().lparam, rt::win32::MakeLParam(7, 9));
  EXPECT_EQ(model->ShownText(), "tip");
  // Null acts like false: a message with both parameters zero is relayed in place of the real
  // mouse data.
  for (rt::Boolean show : {rt::Boolean(false), rt::Boolean::Null()}) {
    tip->of_show(owner, show);
    EXPECT_EQ(model->last_relayed().wparam, 0u);
    EXPECT_EQ(model->last_relayed().lparam, 0);
  }
  tip->of_settrack(owner, id, true);
  EXPECT_TRUE(model->tracking());
  tip->of_settrack(owner, id, rt::Boolean::Null());
  EXPECT_FALSE(model->tracking());
  // The negative coordinate must come through with its sign.
  tip->of_setposition(rt::Integer(30), rt::Integer(-4));
  EXPECT_EQ(model->track_position(), (rt::win32::Point{30, -4}));
  tip->of_setfont(Long(static_cast<int32_t>(tb->hl_font.value())));
  EXPECT_EQ(model->font(), tb->hl_font.value());
}

TEST_F(TooltipWrapper, TheWindowGoesWithTheWrapper) {
  // The handle is copied out first, because the wrapper can't be asked for it after it is
  // destroyed.
  const rt::win32::Handle window = static_cast<rt::win32::Handle>(tip->hwndtt.value());
  EXPECT_TRUE(rt::win32::IsWindow(window));
  runtime().Destroy(tip);
  EXPECT_FALSE(rt::win32::IsWindow(window));
  // Constants by name.
  auto other = runtime().Create<qrn_nvo_tooltip>();
  EXPECT_EQ(other->GetProperty("tooltips_class").as<String>().str(), "tooltips_class32");
  EXPECT_EQ(other->GetProperty("ttm_addtool").as<Long>().value(), 1028);
  EXPECT_EQ(other->GetProperty("cw_usedefault").as<rt::ULong>().value(), 0x80000000u);
}

}  // namespace
