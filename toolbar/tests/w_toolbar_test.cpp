/*
 * Opens the toolbar test window and drives it through named events and a resize, checking that the
 * toolbar's height follows its first button while its width follows the window.
 */
#include <vector>

#include "toolbar_fixture.h"
#include "ui/desktop.h"
#include "w_toolbar.h"

namespace {

using namespace toolbar_testing;
using rt::Long;

class ToolbarWindow : public ToolbarTest {};

TEST_F(ToolbarWindow, TextModeCyclesAndTheToolbarFitsItsFirstButton) {
  rt::Ref<w_toolbar> w;
  ASSERT_EQ(rt::ui::Open(w).value(), 1);
  EXPECT_EQ(w->Title.str(), "工具条测试");
  qrn_vo_toolbar& tb = w->dw_toolbar;
  tb.of_add(Icon(), "保存", "ue_save", "");
  const long start = tb.hl_textmode.value();
  std::vector<long> modes;
  for (int i = 0; i < 3; ++i) {
    w->TriggerEvent("ue_textmode");
    modes.push_back(tb.hl_textmode.value());
    us_rect r;
    tb.of_getrect(Long(1), r);
    // Both sides are pixels: a button from 2 to 40 needs a toolbar height of 42.
    EXPECT_EQ(qrn_vo_toolbar::PixelsY(tb.Height), r.bottom.value() - r.top.value() + 4) << i;
  }
  // Three steps make a full cycle, so a start of 1 gives 2, 0, 1.
  EXPECT_EQ(modes, (std::vector<long>{(start + 1) % 3, (start + 2) % 3, start}));
  // The toolbar follows the window's width and keeps its height.
  const rt::Integer height = tb.Height;
  w->Resize(rt::Integer(3000), rt::Integer(1200));
  EXPECT_EQ(tb.Height, height);
  EXPECT_GT(qrn_vo_toolbar::PixelsX(tb.Width), 500);
  for (const char* e : {"ue_add", "ue_insertrow", "ue_modifyrow"}) EXPECT_TRUE(w->TriggerEvent(e).ran) << e;
}

}  // namespace
