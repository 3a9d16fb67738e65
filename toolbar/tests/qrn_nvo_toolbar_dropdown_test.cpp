/*
 * Drives toolbar items that carry a menu: one whose whole face opens it, and one split into a face
 * that fires an event and a 13-pixel strip that opens the menu. The fixture opens a window, since
 * popup positions, painting and mouse input go through it, and creates one menu shared by the
 * items. A scripted user picks the entry while the press is still being handled, and the entry
 * writes the item's state to the journal. The tests then compare the journal, the recorded popups,
 * rectangles and painted pixels.
 */
#include <string>
#include <vector>

#include "qrn_nvo_toolbar_btnmenu.h"
#include "qrn_nvo_toolbar_menu.h"
#include "testing/journal.h"
#include "toolbar_fixture.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/scripted_user.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;
using rt::testing::Journal;
using rt::testing::Note;
namespace input = rt::ui::input;

// The menu entry's only route to the toolbar. SetUp points it at the open window's control, which
// must happen before an entry is chosen.
qrn_vo_toolbar* g_toolbar = nullptr;

// A menu entry that notes the state its toolbar item is in while it runs.
class m_t_drop_item : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_t_drop_item)

 public:
  Long clicked() override {
    // Slot 1 is fixed here, so a test that checks the journal must have the item it presses as the
    // first one on the toolbar.
    auto item = rt::Ref<qrn_nvo_toolbar_button>::FromLife(g_toolbar->h_button[1].life());
    Note(Text.str() + " status " + std::to_string(item->hl_status.value()) + " current " +
         std::to_string(g_toolbar->hl_current.value()));
    return Long(0);
  }
};
RT_DEFINE_CLASS(m_t_drop_item, "menu") {}

class m_t_drop : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_t_drop)

 public:
  // The caption does double duty: the scripted user chooses the entry by it, and clicked() puts it
  // at the start of its note.
  m_t_drop_item& m_new = AddItem<m_t_drop_item>("m_new", "新建");
};
RT_DEFINE_CLASS(m_t_drop, "menu") {}

class t_drop_toolbar : public qrn_vo_toolbar {
  RT_DECLARE_CLASS(t_drop_toolbar)

 public:
  Long ue_fire() {
    Note("fired");
    return Long(0);
  }
};
RT_DEFINE_CLASS(t_drop_toolbar, "qrn_vo_toolbar") { c.Event("ue_fire", &t_drop_toolbar::ue_fire); }

// The toolbar lies 64 x 40 units (14 x 10 pixels) into the window.
class w_t_drop : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_drop)

 public:
  w_t_drop() {
    tb.Move(rt::Integer(64), rt::Integer(40));
    tb.Resize(rt::Integer(1200), rt::Integer(120));
  }
  t_drop_toolbar& tb = AddControl<t_drop_toolbar>("tb");
};
RT_DEFINE_CLASS(w_t_drop, "window") {}

class ToolbarDropDown : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    // The window must be open before tb is used, because tb is a plain pointer to a control inside
    // it and is good only while w holds the window.
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
    tb = &w->tb;
    g_toolbar = tb;
    menu = rt::Ref<rt::ui::Menu>::FromLife(runtime().Create("m_t_drop").life());
  }
  static std::vector<int> Rect(const us_rect& r) {
    return {r.left.value(), r.top.value(), r.right.value(), r.bottom.value()};
  }
  rt::Ref<w_t_drop> w;
  t_drop_toolbar* tb = nullptr;
  rt::Ref<rt::ui::Menu> menu;
};

TEST_F(ToolbarDropDown, MenuItemIsSizedForItsArrowInEveryTextMode) {
  struct Case {
    int mode;
    std::string text;
    int w, h, result;
  };
  const std::string icon = Icon();
  // The sizes fit a 16-pixel image, a 7-pixel arrow column, 6 pixels a character, a 12-pixel text
  // line and 7 pixels of padding. Mode 0 gives 16 + 7 + 7 = 30. Mode 1 takes the wider of image
  // with arrow (23) and text (24), so 24 + 7 = 31, and its height is 16 + 12 + 7 = 35. Mode 2 puts
  // the text beside them: 30 + 24 = 54.
  for (const Case& c : std::vector<Case>{{0, "abcd", 30, 23, 0},
                                         {1, "abcd", 31, 35, 0},
                                         {1, "abcdefghij", 67, 35, 0},
                                         {2, "abcd", 54, 23, 0},
                                         {3, "abcd", 10, 0, -1}}) {
    // The field is set directly because of_settextmode turns down 3, which the last case needs.
    tb->hl_textmode = c.mode;
    const int index = tb->of_add(icon, c.text, "", menu).value();
    auto item = ItemAt<qrn_nvo_toolbar_menu>(*tb, index);
    us_rect r;
    item->of_getrect(r);
    // Spoils the size that of_add worked out, so a right answer can only come from the call below.
    // Mode 3 must fail and leave this 10 x 0 rectangle as it is.
    r.left = 10;
    r.right = 20;
    r.bottom = r.top;
    item->of_setrect(r);
    EXPECT_EQ(item->of_calcsize().value(), c.result) << c.mode;
    item->of_getrect(r);
    EXPECT_EQ(r.right.value() - r.left.value(), c.w) << c.mode << c.text;
    EXPECT_EQ(r.bottom.value() - r.top.value(), c.h) << c.mode << c.text;
  }
  // An 8-pixel image in mode 2 still gets a full caption line.
  tb->hl_textmode = 2;
  const std::string small = WriteBmp("small.bmp", 8, 8, [](int, int) { return Rgb(255, 0, 255); });
  auto item = ItemAt<qrn_nvo_toolbar_menu>(*tb, tb->of_add(small, "ab", "", menu).value());
  // The 12-pixel text line outgrows the 8-pixel image, so the height is 12 + 7 = 19 and not 8 + 7.
  EXPECT_EQ(item->hus_r.bottom.value() - item->hus_r.top.value(), 19);
}

TEST_F(ToolbarDropDown, ArrowsAreDrawnWhereTheFacesPutThem) {
  tb->hl_textmode = 0;
  auto drop = ItemAt<qrn_nvo_toolbar_menu>(*tb, tb->of_add(Icon(), "", "", menu).value());
  auto split = ItemAt<qrn_nvo_toolbar_btnmenu>(*tb, tb->of_add(Icon(), "", "ue_fire", "", menu).value());
  const rt::win32::Handle h = rt::win32::HandleOf(*tb);
  // Forces a full paint now, so that the pixels read below show both items.
  rt::win32::InvalidateRect(h, nullptr, true);
  rt::win32::UpdateWindow(h);
  // The image is centred with the arrow column; the arrow sits at half its height.
  const int ax = (drop->hus_r.left.value() + drop->hus_r.right.value() - 23) / 2 + 16;
  // For an item from 10 to 40, ax is (50 - 23) / 2 + 16 = 29, so the top row of the arrow covers
  // 29 to 33 and 34 is already background. Here 3 is the margin above the image and 8 half its
  // height.
  const int ay = drop->hus_r.top.value() + 3 + 8;
  EXPECT_EQ(Client(*tb, ax, ay), 0u);
  EXPECT_EQ(Client(*tb, ax + 4, ay), 0u);
  EXPECT_NE(Client(*tb, ax + 5, ay), 0u);
  // The split button's arrow is centred in the 13-pixel strip right of hus_r.
  us_rect whole;
  split->of_getrect(whole);
  EXPECT_EQ(whole.right.value(), split->hus_r.right.value() + 13);
  // A 5-pixel arrow with 4 pixels on each side fills the 13-pixel strip.
  const int bx = split->hus_r.right.value() + 4;
  // The arrow is three rows high. With a top of 0 and a bottom of 23 it starts at row 10, and its
  // last row, 12, holds only the tip at bx + 2.
  const int by = static_cast<int>((split->hus_r.top.value() + split->hus_r.bottom.value() - 3) / 2.0);
  EXPECT_EQ(Client(*tb, bx, by), 0u);
  EXPECT_EQ(Client(*tb, bx + 2, by + 2), 0u);
  EXPECT_NE(Client(*tb, bx + 1, by + 2), 0u);
}

TEST_F(ToolbarDropDown, PressingTheMenuItemPopsItsMenuBelowTheItemAndReleasesAfterwards) {
  auto drop = ItemAt<qrn_nvo_toolbar_menu>(*tb, tb->of_add(Icon(), "新", "", menu).value());
  const int x = drop->hus_r.left.value() + 3, y = drop->hus_r.top.value() + 3;
  rt::ui::ScriptedUser user;
  // The choice has to be queued before the press, because the popup opens and closes within
  // MouseDown.
  user.ChoosePopupItems({"新建"});
  Journal().clear();
  ASSERT_TRUE(input::MouseMove(*tb, x, y));
  ASSERT_TRUE(input::MouseDown(*tb, x, y));
  ASSERT_EQ(user.popups().size(), 1u);
  // Pixel (10, bottom + 1) of the control, 14 x 10 pixels into the window.
  const int px = 10 + 14, py = drop->hus_r.bottom.value() + 1 + 10;
  EXPECT_EQ(user.popups()[0].x, UnitsX(px).value());
  // A pixel is 4 units high, the same scale that makes the toolbar's offset of 40 units 10 pixels.
  EXPECT_EQ(user.popups()[0].y, py * 4);
  // While the menu ran the item was pressed and the control's state cleared.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"新建 status -1 current 0"}));
  // Checked before the button is let go: closing the menu must itself reset the item and give up
  // the capture.
  EXPECT_EQ(drop->hl_status.value(), 0);
  EXPECT_EQ(rt::win32::GetCapture(), 0u);
  ASSERT_TRUE(input::MouseUp(*tb, x, y));
  EXPECT_EQ(Journal().size(), 1u);  // the item itself fires nothing
}

TEST_F(ToolbarDropDown, SplitButtonFiresFromItsFaceAndPopsFromItsStrip) {
  struct Case {
    // Negative offsets lie on the face, 0 to 12 in the strip, and 13 is the first column off the
    // item. A press on the face fires if it is released anywhere on the item, strip included.
    int down_dx;  // from hus_r.right
    int up_dx;
    bool with_menu;
    size_t popups;
    std::vector<std::string> journal;
    int status;  // at the end; the pointer back over the strip makes it hot again
  };
  // The strip leaves the button's hot look alone while its menu is open.
  for (const Case& c : std::vector<Case>{{-1, -1, true, 0, {"fired"}, 0},
                                         {-1, 5, true, 0, {"fired"}, 0},  // released over the strip
                                         {-1, 13, true, 0, {}, 0},        // released off the item
                                         {0, 0, true, 1, {"新建 status 1 current 0"}, 1},
                                         {12, 12, false, 0, {}, 1}}) {
    // Empties the toolbar so that the new item lands in slot 1 again, where the menu entry looks.
    // Resetting hl_max alone would leave the old item alive.
    if (tb->hl_max > Long(0)) rt::runtime().Destroy(tb->h_button[1]);
    tb->hl_max = 0;
    auto split = ItemAt<qrn_nvo_toolbar_btnmenu>(
        *tb, tb->of_add(Icon(), "", "ue_fire", "", c.with_menu ? menu : rt::Ref<rt::ui::Menu>()).value());
    const int right = split->hus_r.right.value(), y = split->hus_r.top.value() + 3;
    rt::ui::ScriptedUser user;
    user.ChoosePopupItems({"新建"});
    Journal().clear();
    ASSERT_TRUE(input::MouseMove(*tb, right + c.down_dx, y));
    ASSERT_TRUE(input::MouseDown(*tb, right + c.down_dx, y));
    if (c.down_dx >= 0) {
      EXPECT_EQ(split->hl_menubarstatus.value(), 0);  // the posted release has run
    }
    ASSERT_TRUE(input::MouseMove(*tb, right + c.up_dx, y));
    ASSERT_TRUE(input::MouseUp(*tb, right + c.up_dx, y));
    EXPECT_EQ(user.popups().size(), c.popups) << c.down_dx;
    EXPECT_EQ(Journal(), c.journal) << c.down_dx << " " << c.up_dx;
    EXPECT_EQ(split->hl_status.value(), c.status);
  }
}

TEST_F(ToolbarDropDown, SplitButtonHitTestCoversTheStrip) {
  auto split = ItemAt<qrn_nvo_toolbar_btnmenu>(*tb, tb->of_add("", "", "ue_fire", "", menu).value());
  us_rect r;
  r.left = 10;
  r.top = 2;
  r.right = 33;
  r.bottom = 25;
  // Set by hand, so the expected numbers don't depend on the layout. The strip is added on
  // reading: 33 + 13 = 46.
  split->hus_r = r;
  split->of_getrect(r);
  EXPECT_EQ(Rect(r), (std::vector<int>{10, 2, 46, 25}));
  struct Case {
    int x, y;
    bool in;
  };
  for (const Case& c : std::vector<Case>{{10, 2, true}, {45, 24, true}, {46, 10, false}, {9, 10, false},
                                         {20, 25, false}, {20, 1, false}}) {
    EXPECT_EQ(split->of_mousein(c.x, c.y).value(), c.in) << c.x << "," << c.y;
  }
  // A null coordinate must give false, not null.
  EXPECT_FALSE(split->of_mousein(Long::Null(), 5).value());
}

TEST_F(ToolbarDropDown, PopupPositionNeedsAWindow) {
  auto loose = Make();
  Long x = 5, y = 7;
  // A toolbar without a window fails and must leave both arguments alone; the successful call
  // below converts the same 5 and 7 in place.
  EXPECT_EQ(loose->of_getpopuppos(x, y).value(), -1);
  EXPECT_EQ(x.value(), 5);
  EXPECT_EQ(y.value(), 7);
  // A frame window set explicitly takes the place of the parent.
  tb->hw_frame = w;
  EXPECT_EQ(tb->of_getpopuppos(x, y).value(), 0);
  EXPECT_EQ(y.value(), (7 + 10) * 4);
}

}  // namespace
