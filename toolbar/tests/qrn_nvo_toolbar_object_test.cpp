/*
 * Checks what toolbar items share: hit testing, moving, the checked, enabled and visible flags,
 * the base class's empty hooks, and the separator. The items report to a toolbar subclass that
 * counts repaints and records group messages before passing each call on, so a test can tell a
 * real change from a call that should have been ignored. The separator tests cover the difference
 * between the thin line it stores and the wider slot it reports, and then its painted pixels.
 */
#include <vector>

#include "qrn_nvo_toolbar_line.h"
#include "toolbar_fixture.h"

namespace {

using namespace toolbar_testing;
using rt::Long;

// Counts the repaints and group messages its items send.
class t_counting_toolbar : public qrn_vo_toolbar {
  RT_DECLARE_CLASS(t_counting_toolbar)

 public:
  // Counts and then forwards, so the toolbar still behaves as usual. Both overrides rely on items
  // reaching their toolbar through these virtual methods.
  Long of_drawbutton(Item abutton) override {
    ++repaints;
    return qrn_vo_toolbar::of_drawbutton(abutton);
  }
  Long of_message(Item sender, Long msgid, Long lparm) override {
    messages.push_back({msgid.value(), lparm.value()});
    return qrn_vo_toolbar::of_message(sender, msgid, lparm);
  }
  int repaints = 0;
  std::vector<std::pair<int, int>> messages;
};
RT_DEFINE_CLASS(t_counting_toolbar, "qrn_vo_toolbar") {}

class ToolbarItem : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make<t_counting_toolbar>();
    // Adding an item must not go through of_drawbutton, since the tests expect the first change to
    // bring the count to exactly 1.
    tb->of_add("", "a", "", "");
    item = tb->h_button[1];
    // Replaces the computed rectangle with a fixed one of 24 x 22, so no test depends on the text
    // size.
    item->hus_r = us_rect(10, 0, 34, 22);
  }
  rt::Ref<t_counting_toolbar> tb;
  qrn_vo_toolbar::Item item;
};

TEST_F(ToolbarItem, HitTestIncludesLeftAndTopOnly) {
  struct Case {
    int x, y;
    bool in;
  };
  for (const Case& c : std::vector<Case>{{10, 0, true}, {33, 21, true}, {34, 5, false}, {20, 22, false}, {9, 5, false}}) {
    EXPECT_EQ(item->of_mousein(Long(c.x), Long(c.y)).value(), c.in) << c.x << "," << c.y;
  }
}

TEST_F(ToolbarItem, MoveShiftsAndMoveToPlaces) {
  // of_move adds to the position, 10 + 5 = 15 and 0 - 2 = -2, while of_moveto sets it. Both keep
  // the size at 24 x 22.
  item->of_move(Long(5), Long(-2));
  us_rect r;
  item->of_getrect(r);
  EXPECT_EQ((std::vector<int>{r.left.value(), r.top.value(), r.right.value(), r.bottom.value()}),
            (std::vector<int>{15, -2, 39, 20}));
  item->of_moveto(Long(0), Long(0));
  item->of_getrect(r);
  EXPECT_EQ((std::vector<int>{r.left.value(), r.top.value(), r.right.value(), r.bottom.value()}),
            (std::vector<int>{0, 0, 24, 22}));
}

TEST_F(ToolbarItem, CheckedChangesRepaintAndReportToTheGroup) {
  item->of_setchecked(true);
  EXPECT_EQ(tb->repaints, 1);
  EXPECT_TRUE(tb->messages.empty());  // group 0 sends nothing
  // Setting the value it already has must neither repaint nor send anything.
  item->of_setchecked(true);
  EXPECT_EQ(tb->repaints, 1);
  EXPECT_EQ(item->of_setgroup(Long(2)).value(), 2);
  item->of_setchecked(false);
  EXPECT_EQ(tb->repaints, 2);
  // The group was joined after the first change, so only the second one is reported, as message 1
  // with parameter 2.
  EXPECT_EQ(tb->messages, (std::vector<std::pair<int, int>>{{1, 2}}));
  // Null counts as no change: no repaint, and the flag keeps its last value.
  item->of_setchecked(rt::Boolean::Null());
  EXPECT_EQ(tb->repaints, 2);
  EXPECT_FALSE(item->hb_checked.value());
  EXPECT_EQ(item->of_setgroup(Long(3)).value(), 3);
}

TEST_F(ToolbarItem, EnabledLeavesTheCaptionFlag) {
  // There are two separate flags, and this setter may change only hb_enabled. The repeated and the
  // null call further down must not repaint.
  item->of_setenabled(false);
  EXPECT_FALSE(item->hb_enabled.value());
  EXPECT_TRUE(item->lb_enabled.value());
  EXPECT_EQ(tb->repaints, 1);
  item->of_setenabled(false);
  item->of_setenabled(rt::Boolean::Null());
  EXPECT_EQ(tb->repaints, 1);
  item->of_setvisible(false);
  EXPECT_FALSE(item->lb_visible.value());
}

TEST_F(ToolbarItem, BaseHooksDoNothing) {
  // Made without a toolbar, so none of these hooks may reach for one. The rectangle is read again
  // at the end to show that of_calcsize left it alone.
  auto base = runtime().Create<qrn_nvo_toolbar_object>();
  base->hus_r = us_rect(1, 2, 3, 4);
  EXPECT_EQ(base->of_calcsize().value(), 0);
  EXPECT_EQ(base->of_copybmp(rt::ULong(1u), Long(0), Long(0), Long(1), Long(1)).value(), 0);
  EXPECT_EQ(base->of_getorder().value(), 0);
  EXPECT_EQ(base->of_lbuttondown(Long(1), Long(1)).value(), 0);
  EXPECT_EQ(base->of_lbuttonup(Long(1), Long(1)).value(), 0);
  EXPECT_EQ(base->of_mouseenter(Long(1), Long(1)).value(), 0);
  EXPECT_EQ(base->of_mouseleave(Long(1), Long(1)).value(), 0);
  EXPECT_EQ(base->of_paint(rt::ULong(0u)).value(), 0);
  EXPECT_EQ(base->of_postevent().value(), 0);
  EXPECT_EQ(base->of_setmenuitem(nullptr).value(), 0);
  EXPECT_EQ(base->of_setdropdownmenu(nullptr).value(), 0);
  EXPECT_TRUE(base->of_isbutton().value());
  EXPECT_EQ(base->hus_r.right.value(), 3);
}

TEST_F(ToolbarItem, SeparatorKeepsTheLineAndReportsTheSlot) {
  auto line = runtime().Create<qrn_nvo_toolbar_line>();
  // The line is cut from the slot: left 100 + 2, top 2 + 3, width 2, bottom 24 - 3. The slot's own
  // right edge, 110, is not used, so of_getrect gives back 104 + 2 = 106, always 6 pixels wide.
  line->of_init(rt::RefOf<qrn_vo_toolbar>(*tb), us_rect(100, 2, 110, 24));
  EXPECT_EQ((std::vector<int>{line->hus_r.left.value(), line->hus_r.top.value(), line->hus_r.right.value(),
                              line->hus_r.bottom.value()}),
            (std::vector<int>{102, 5, 104, 21}));
  us_rect r;
  line->of_getrect(r);
  EXPECT_EQ((std::vector<int>{r.left.value(), r.top.value(), r.right.value(), r.bottom.value()}),
            (std::vector<int>{100, 2, 106, 24}));
  EXPECT_FALSE(line->of_isbutton().value());
  // Without a point the separator never counts as hit, but with one it is tested against the
  // 2-pixel line and not the slot.
  EXPECT_FALSE(line->of_mousein().value());
  EXPECT_TRUE(line->of_mousein(Long(103), Long(20)).value());
  EXPECT_FALSE(line->of_mousein(Long(104), Long(10)).value());
  EXPECT_FALSE(line->of_mousein(Long(102), Long(21)).value());
  // By name the hit test with a point is the base one.
  EXPECT_TRUE(line->Call("of_mousein", {Long(102), Long(5)}).as<rt::Boolean>().value());
  EXPECT_FALSE(line->Call("of_mousein").as<rt::Boolean>().value());
}

TEST_F(ToolbarItem, SeparatorPaintsOnlyItsLine) {
  auto line = runtime().Create<qrn_nvo_toolbar_line>();
  line->of_init(rt::RefOf<qrn_vo_toolbar>(*tb), us_rect(100, 2, 106, 24));
  const rt::win32::Handle h = rt::win32::HandleOf(*tb);
  // Finishes any pending paint first, so the background is in place and nothing later covers the
  // line drawn directly below.
  rt::win32::UpdateWindow(h);
  const rt::win32::Handle dc = rt::win32::GetDC(h);
  line->of_paint(rt::ULong(dc));
  rt::win32::ReleaseDC(h, dc);
  // The scan goes beyond the slot on every side, so a stray pixel anywhere around the line fails
  // too. At x = 102 the shadow runs from row 5 to 19, and row 20 already belongs to the highlight.
  for (int y = 0; y < 30; ++y) {
    for (int x = 95; x < 110; ++x) {
      ColorRef want = Sys(15);
      // Shadow at the left and top, highlight at the right and bottom,
      // which are drawn last and so take the two far corners.
      if (y >= 5 && y < 21 && x == 102) want = y < 20 ? Sys(16) : Sys(20);
      if (y >= 5 && y < 21 && x == 103) want = Sys(20);
      EXPECT_EQ(Client(*tb, x, y), want) << x << "," << y;
    }
  }
}

}  // namespace
