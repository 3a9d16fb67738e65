/*
 * Tests toolbar buttons by laying them out, painting them and reading pixels back from the
 * toolbar's client area, and also checks tooltips, clicks, menu binding and bitmap lifetime. The
 * fixture builds one toolbar that counts its ue_open events, with helpers to add a button, force a
 * repaint and scan a row for ink. Tests that compare several bitmaps or text modes build a
 * separate toolbar per case. Clicks arrive through the posted queue, so their counts are read
 * after DrainPosted.
 */
#include <cairo.h>

#include <string>
#include <vector>

#include "qrn_nvo_toolbar_button.h"
#include "toolbar_fixture.h"
#include "ui/text_renderer.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;
using Button = rt::Ref<qrn_nvo_toolbar_button>;

constexpr ColorRef kBlue = Rgb(0, 0, 255);

// The first row the text renderer inks for `text` in the toolbar's font
// (宋体, 12-pixel em) drawn with its top at 0; -1 for none.
int RendererInkTop(const std::string& text) {
  // This format stores coverage alone, so any nonzero byte is ink.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 100, 40);
  cairo_t* cr = cairo_create(s);
  rt::ui::TextLook look;
  look.font.face = "宋体";
  look.font.size = 12;
  rt::ui::DrawTextLine(cr, 0, 0, text, look);
  cairo_destroy(cr);
  // Cairo must finish pending drawing before the bytes are read directly.
  cairo_surface_flush(s);
  int top = -1;
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < 40 && top < 0; ++y) {
    for (int x = 0; x < 100; ++x) {
      // Rows are addressed by stride, since cairo may pad them beyond 100 bytes.
      if (data[y * cairo_image_surface_get_stride(s) + x]) top = y;
    }
  }
  cairo_surface_destroy(s);
  return top;
}

// Counts clicks, to show whether a button reached its menu item.
class m_t_item : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_t_item)

 public:
  Long clicked() override {
    ++clicks;
    return Long(0);
  }
  int clicks = 0;
};
RT_DEFINE_CLASS(m_t_item, "menu") {}

// Counts ue_open. The event is registered by name below, because a button knows its event only as
// a string.
class t_click_toolbar : public qrn_vo_toolbar {
  RT_DECLARE_CLASS(t_click_toolbar)

 public:
  Long ue_open() {
    ++opens;
    return Long(0);
  }
  int opens = 0;
};
RT_DEFINE_CLASS(t_click_toolbar, "qrn_vo_toolbar") { c.Event("ue_open", &t_click_toolbar::ue_open); }

class ToolbarButton : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make<t_click_toolbar>();
    hwnd = rt::win32::HandleOf(*tb);
  }
  Button Add(const std::string& bmp, const std::string& text, const std::string& event = "", const std::string& tip = "") {
    // The result of of_add serves as the position from which the button is fetched back.
    const Long i = tb->of_add(String(bmp), String(text), String(event), String(tip));
    return ItemAt(*tb, i.value());
  }
  void Paint() {
    // Erasing has to be requested, because the toolbar draws its items in erasebkgnd. UpdateWindow
    // then paints at once instead of waiting for the message loop.
    rt::win32::InvalidateRect(hwnd, nullptr, true);
    rt::win32::UpdateWindow(hwnd);
  }
  // The first column, counting from x0, in which row y has a pixel other
  // than the button face between x0 and x1; -1 when none.
  int FirstInk(int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      if (Client(*tb, x, y) != Sys(15)) return x;
    }
    return -1;
  }
  rt::Ref<t_click_toolbar> tb;
  rt::win32::Handle hwnd = 0;
};

TEST_F(ToolbarButton, SizeFollowsImageCaptionAndTextMode) {
  const std::string icon = Icon();
  const std::string low = WriteBmp("low.bmp", 16, 10, [](int, int) { return Rgb(1, 1, 1); });
  struct Case {
    int mode;
    std::string bmp, text;
    int width, height;
  };
  // The sizes add up from a 7-pixel margin, 6 pixels per Latin letter, 12 per Chinese character
  // and a 12-pixel line. Mode 1 stacks image and caption: 10 x 6 + 7 = 67 wide, 16 + 12 + 7 = 35
  // high. Mode 2 puts them side by side: 16 + 4 x 6 + 7 = 47 wide, 16 + 7 = 23 high. Mode 0
  // ignores the caption, while modes 1 and 2 keep the line's height even when it is empty.
  for (const Case& c : std::vector<Case>{{1, icon, "abcdefghij", 67, 35},
                                         {2, icon, "abcd", 47, 23},
                                         {2, low, "", 23, 19},
                                         {0, icon, "abc", 23, 23},
                                         {1, "", "保存", 31, 19},
                                         {0, "", "", 7, 7},
                                         {1, "", "", 7, 19},
                                         {2, "", "", 7, 19}}) {
    // A fresh toolbar per case keeps the button at index 1 and its left edge at 10.
    auto bar = Make();
    bar->of_settextmode(Long(c.mode));
    bar->of_add(String(c.bmp), String(c.text), String(""), String(""));
    us_rect r;
    bar->h_button[1]->of_getrect(r);
    EXPECT_EQ(r.left.value(), 10);
    EXPECT_EQ(r.right.value() - r.left.value(), c.width) << c.mode << " " << c.text;
    EXPECT_EQ(r.bottom.value() - r.top.value(), c.height) << c.mode << " " << c.text;
    runtime().Destroy(bar);
  }
}

TEST_F(ToolbarButton, AnUnknownTextModeKeepsTheRectangle) {
  Button b = Add(Icon(), "abc");
  // Set directly on the field, so nothing is laid out again before of_calcsize runs.
  tb->hl_textmode = 3;
  EXPECT_EQ(b->of_calcsize().value(), -1);
  // The width of 25 is still that of mode 1: the caption's 3 x 6 = 18 exceeds the image's 16, plus
  // 7.
  EXPECT_EQ(b->hus_r.right.value(), 10 + 25);
}

TEST_F(ToolbarButton, CaptionUnderTheImageIsCentredByItsEstimatedWidth) {
  Button b = Add(Icon(), "abcdefghij");  // text mode 1: 67 x 35
  Paint();
  // The image offset of 25 used below is (67 - 16) / 2, rounded down.
  const int left = b->hus_r.left.value(), top = b->hus_r.top.value();
  // The blue square starts 4 pixels into the image, which starts at left + 25.
  EXPECT_EQ(FirstInk(top + 3 + 4, left, left + 67), left + 25 + 4);
  // The caption's cells start at left + 3, its line at top + 3 + 16.
  int first_text = 100000;
  for (int y = top + 19; y < top + 31; ++y) {
    // The leftmost ink may lie in any row of the letter, so the smallest x of all 12 rows is kept.
    const int x = FirstInk(y, left, left + 67);
    if (x >= 0) first_text = std::min(first_text, x);
  }
  EXPECT_EQ(first_text, left + 3);
  // Pressed: everything one pixel right and down, in a sunken edge.
  b->hl_status = -1;
  // Draws the button straight from the status set above, without a mouse event.
  tb->of_drawbutton(b);
  // The scan starts one pixel in, because the sunken edge itself differs from the face colour at
  // left.
  EXPECT_EQ(FirstInk(top + 3 + 4 + 1, left + 1, left + 67), left + 25 + 4 + 1);
  EXPECT_EQ(Client(*tb, left, top), Sys(16));
}

TEST_F(ToolbarButton, CaptionBesideTheImageIsCentredOnIt) {
  tb->of_settextmode(Long(2));
  Button b = Add(Icon(), "abcd");
  Paint();
  const int left = b->hus_r.left.value(), top = b->hus_r.top.value();
  // The scan stops at left + 19, the 3-pixel margin plus the 16-pixel image, so the caption cannot
  // be taken for the image.
  EXPECT_EQ(FirstInk(top + 3 + 4, left, left + 19), left + 3 + 4);
  int text_top = -1;
  // Scans only the columns right of the image. The expected line top is 3 + (16 - 12) / 2 = 5, a
  // 12-pixel line centred on a 16-pixel image.
  for (int y = top; y < top + 23 && text_top < 0; ++y) {
    if (FirstInk(y, left + 19, left + 47) >= 0) text_top = y;
  }
  // The line starts at top + 5; its ink as high as the renderer draws it.
  EXPECT_EQ(text_top, top + 5 + RendererInkTop("abcd"));
  // Rules out -1, which would mean that the renderer drew nothing to compare with.
  EXPECT_GE(RendererInkTop("abcd"), 0);
}

TEST_F(ToolbarButton, TransparentColourIsTheTopLeftPixel) {
  struct Case {
    std::string name;
    std::function<ColorRef(int, int)> image;
    std::function<ColorRef(int, int)> shown;  // what the client shows over the face colour
  };
  const ColorRef face = Sys(15), red = Rgb(255, 0, 0), green = Rgb(0, 255, 0);
  const std::vector<Case> cases = {
      {"magenta.bmp", [](int x, int y) { return x >= 4 && x < 12 && y >= 4 && y < 12 ? kBlue : Rgb(255, 0, 255); },
       [&](int x, int y) { return x >= 4 && x < 12 && y >= 4 && y < 12 ? kBlue : face; }},
      // Every black pixel is transparent when the corner is black.
      {"black.bmp", [&](int x, int y) { return x == 8 ? red : 0u; },
       [&](int x, int y) { return x == 8 ? red : face; }},
      // Only the corner has its colour: black elsewhere stays black.
      {"corner.bmp", [&](int x, int y) { return x == 0 && y == 0 ? green : 0u; },
       [&](int x, int y) { return x == 0 && y == 0 ? face : 0u; }}};
  for (const Case& c : cases) {
    auto bar = Make();
    bar->of_settextmode(Long(0));
    bar->of_add(String(WriteBmp(c.name, 16, 16, c.image)), "", "", "");
    const rt::win32::Handle h = rt::win32::HandleOf(*bar);
    rt::win32::UpdateWindow(h);
    const int x0 = 10 + (23 - 16) / 2, y0 = 3;  // mode 0 centres the image
    for (int y = 0; y < 16; ++y) {
      // ASSERT ends the test at the first wrong pixel instead of reporting up to 256 of them.
      for (int x = 0; x < 16; ++x) ASSERT_EQ(Client(*bar, x0 + x, y0 + y), c.shown(x, y)) << c.name << " " << x << "," << y;
    }
    runtime().Destroy(bar);
  }
}

TEST_F(ToolbarButton, DisabledButtonEmbossesItsMaskAndEtchesItsCaption) {
  tb->of_settextmode(Long(0));
  Button b = Add(Icon(), "");
  b->of_setenabled(false);  // repaints at once
  const int x0 = 10 + 3, y0 = 3;
  // The image's square spans 4 to 11 both ways and its highlight copy 5 to 12. The shadow covers
  // the overlap, so the highlight shows at 12,12, while 12,4 lies above the copy and keeps the
  // face colour.
  EXPECT_EQ(Client(*tb, x0 + 4, y0 + 4), Sys(16));    // shadow on the image
  EXPECT_EQ(Client(*tb, x0 + 11, y0 + 11), Sys(16));
  EXPECT_EQ(Client(*tb, x0 + 12, y0 + 12), Sys(20));  // highlight one pixel down and right
  EXPECT_EQ(Client(*tb, x0 + 3, y0 + 3), Sys(15));    // transparent part untouched
  EXPECT_EQ(Client(*tb, x0 + 12, y0 + 4), Sys(15));

  // Mode 0 shows no captions, so the mode changes before the caption is tested.
  tb->of_settextmode(Long(2));
  Button text_only = Add("", "ab");
  text_only->of_setenabled(false);
  // Antialiased edges blend into the face: the shadow's ink is darker than
  // the face, the highlight's lighter, and nothing is darker than the shadow.
  const ColorRef face = Sys(15), shade = Sys(16);
  // Pins the system colours, because the limits in the loop are written as numbers derived from
  // them.
  ASSERT_EQ(face, Rgb(212, 208, 200));
  ASSERT_EQ(shade, Rgb(128, 128, 128));
  ASSERT_EQ(Sys(20), Rgb(255, 255, 255));
  bool shadow = false, highlight = false, black = false;
  for (int y = text_only->hus_r.top.value(); y < text_only->hus_r.bottom.value(); ++y) {
    for (int x = text_only->hus_r.left.value(); x < text_only->hus_r.right.value(); ++x) {
      const ColorRef px = Client(*tb, x, y);
      // A colour keeps red in the low byte, then green, then blue.
      const int red = static_cast<int>(px & 0xFF), green = static_cast<int>(px >> 8 & 0xFF),
                blue = static_cast<int>(px >> 16);
      // Red below 172 lies between the shade's 128 and the face's 212, and red above 232 between
      // the face and white, so blended edge pixels still count if they are clearly darker or
      // lighter.
      shadow = shadow || (red < 212 - 40 && green < 208 - 40 && blue < 200 - 40);
      highlight = highlight || (red > 212 + 20 && green > 208 + 20 && blue > 200 + 20);
      black = black || red < 128 || green < 128 || blue < 128;
    }
  }
  EXPECT_TRUE(shadow);
  EXPECT_TRUE(highlight);
  EXPECT_FALSE(black);
}

TEST_F(ToolbarButton, EdgesShowHotPressedAndChecked) {
  Button b = Add(Icon(), "abc");
  const int l = b->hus_r.left.value(), t = b->hus_r.top.value();
  // Right and bottom are exclusive, so the last pixel of the button is one less.
  const int r = b->hus_r.right.value() - 1, bottom = b->hus_r.bottom.value() - 1;
  struct Case {
    int status;
    bool checked;
    ColorRef top_left, bottom_right;
  };
  // Light at the top left with dark at the bottom right is a raised edge, the reverse a sunken
  // one. Status 1 raises, -1 sinks, 0 and -2 draw no edge, and a checked button is sunken even at
  // status 1.
  for (const Case& c : std::vector<Case>{{0, false, Sys(15), Sys(15)},
                                         {1, false, Sys(20), Sys(16)},
                                         {-1, false, Sys(16), Sys(20)},
                                         {-2, false, Sys(15), Sys(15)},
                                         {1, true, Sys(16), Sys(20)}}) {
    b->hl_status = c.status;
    b->hb_checked = c.checked;
    tb->of_drawbutton(b);
    EXPECT_EQ(Client(*tb, l, t), c.top_left) << c.status << c.checked;
    EXPECT_EQ(Client(*tb, r, bottom), c.bottom_right) << c.status << c.checked;
  }
}

TEST_F(ToolbarButton, BlanksMeanNoneAndATipRegistersATool) {
  // Texts of blanks alone are stored as null, and without a tip no tool is registered, so the id
  // stays 0.
  Button plain = Add("", "  ", "  ", "   ");
  EXPECT_TRUE(plain->hs_text.IsNull());
  EXPECT_TRUE(plain->hs_event.IsNull());
  EXPECT_TRUE(plain->hs_tips.IsNull());
  EXPECT_EQ(plain->hl_tipsid.value(), 0);
  Button tipped = Add("", "a", "ue_open", " 打开 ");
  EXPECT_EQ(tipped->hl_tipsid.value(), 1);
  const auto* tips = rt::win32::TooltipOf(static_cast<rt::win32::Handle>(tb->hnvo_tooltip->hwndtt.value()));
  ASSERT_EQ(tips->tools().size(), 1u);
  // A tip that is not blank keeps its surrounding spaces.
  EXPECT_EQ(tips->tools()[0].text, " 打开 ");
  EXPECT_EQ(tips->tools()[0].hwnd, hwnd);
  // Both ways of placing a button must take the tool's rectangle along, or the tip would belong to
  // the old spot.
  tipped->of_move(Long(100), Long(1));
  EXPECT_EQ(tips->tools()[0].rect.left, tipped->hus_r.left.value());
  EXPECT_EQ(tips->tools()[0].rect.top, 1);
  tipped->of_setrect(us_rect(5, 6, 7, 8));
  EXPECT_EQ(tips->tools()[0].rect, (rt::win32::Rect{5, 6, 7, 8}));
  runtime().Destroy(tipped);
  // Destroying the button also removes its tool from the tooltip control.
  EXPECT_TRUE(tips->tools().empty());
}

TEST_F(ToolbarButton, ReleaseInsideClicksOnceReleaseOutsideDoesNot) {
  Button b = Add("", "a", "ue_open");
  const int inside_x = b->hus_r.left.value() + 1, y = 2;
  b->of_mouseenter(Long(inside_x), Long(y));
  b->of_lbuttondown(Long(inside_x), Long(y));
  EXPECT_EQ(b->hl_status.value(), -1);
  // x = 500 is outside the button, so the release resets the status but posts nothing.
  b->of_lbuttonup(Long(500), Long(y));
  EXPECT_EQ(b->hl_status.value(), 0);
  // Without draining first, a count of 0 would prove nothing: a posted event could still be
  // waiting.
  runtime().DrainPosted();
  EXPECT_EQ(tb->opens, 0);
  b->of_lbuttondown(Long(inside_x), Long(y));
  b->of_lbuttonup(Long(inside_x), Long(y));
  runtime().DrainPosted();
  EXPECT_EQ(tb->opens, 1);
}

TEST_F(ToolbarButton, AMenuItemTakesTheClickAndFollowsTheState) {
  // The button gets an event as well, to show that an attached menu item takes the click in its
  // place.
  Button b = Add("", "a", "ue_open");
  auto menu = runtime().Create<m_t_item>();
  EXPECT_EQ(b->of_setmenuitem(menu).value(), 0);
  menu->ToolbarItemOrder = rt::Integer(7);
  EXPECT_EQ(b->of_getorder().value(), 7);
  b->of_postevent();
  runtime().DrainPosted();
  EXPECT_EQ(menu->clicks, 1);
  EXPECT_EQ(tb->opens, 0);
  // State set on the button is passed on to the menu item.
  b->of_setenabled(false);
  b->of_setchecked(true);
  EXPECT_FALSE(menu->Enabled.value());
  EXPECT_TRUE(menu->Checked.value());
  // Set on the menu item again even when the button's state stays.
  menu->Enabled = true;
  b->of_setenabled(false);
  EXPECT_FALSE(menu->Enabled.value());
}

TEST_F(ToolbarButton, ImagesAreReplacedAndFreedWithoutLeaks) {
  Button b = Add(Icon(), "a");
  const LiveCounts with_image = LiveCounts::Now();
  EXPECT_EQ(b->of_setbmp(String((folder_ / "none.bmp").string())).value(), -1);
  EXPECT_EQ(b->hl_bmp.value(), 0u);
  EXPECT_EQ(b->hl_mask.value(), 0u);
  EXPECT_EQ(b->hl_w.value(), 0u);
  // Two bitmaps are gone, the image and its mask, although the new file could not be loaded.
  EXPECT_EQ(LiveCounts::Now().bitmaps, with_image.bitmaps - 2);
  // Freeing a button that holds no image still succeeds, while drawing it gives -1.
  EXPECT_EQ(b->of_free().value(), 0);
  EXPECT_EQ(b->of_drawbmp(rt::ULong(0u), Long(0), Long(0)).value(), -1);

  // A piece of a strip: its transparent colour is the piece's own corner.
  const std::string strip = WriteBmp("strip.bmp", 48, 16, [](int x, int y) {
    if (x >= 32) return x == 40 ? kBlue : Rgb(0, 255, 0);
    return Rgb(255, 0, 0);
  });
  rt::ULong w, h;
  // The strip is red at its own corner, but the piece from x = 32 is green there with a blue
  // column at 40. Green must therefore turn transparent, and the blue shows at 40 - 32 = 8 within
  // the piece.
  const rt::ULong bmp = g_api().of_loadbitmap(String(strip), w, h);
  EXPECT_EQ(b->of_copybmp(bmp, Long(32), Long(0), Long(16), Long(16)).value(), 0);
  EXPECT_EQ(b->hl_w.value(), 16u);
  EXPECT_EQ(b->hl_h.value(), 16u);
  EXPECT_EQ(b->hus_r.bottom.value() - b->hus_r.top.value(), 16 + 7 + 12);
  Paint();
  const int x0 = b->hus_r.left.value() + (b->hus_r.right.value() - b->hus_r.left.value() - 16) / 2;
  EXPECT_EQ(Client(*tb, x0 + 8, 5), kBlue);
  EXPECT_EQ(Client(*tb, x0 + 7, 5), Sys(15));
  // A zero handle is refused with -1, and the image already held stays in place.
  EXPECT_EQ(b->of_copybmp(rt::ULong(0u), Long(0), Long(0), Long(16), Long(16)).value(), -1);
  EXPECT_EQ(b->hl_w.value(), 16u);
  // Making the mask again replaces the old one.
  const size_t bitmaps = LiveCounts::Now().bitmaps;
  EXPECT_EQ(b->of_makemask().value(), 0);
  EXPECT_EQ(LiveCounts::Now().bitmaps, bitmaps);
  // The button keeps its own copy of the piece, so the strip is still the test's to delete.
  g_api().deleteobject(bmp);
  // Destroying the toolbar must release its button's bitmaps too, which brings the counts back to
  // the start.
  runtime().Destroy(tb);
  EXPECT_EQ(LiveCounts::Now(), start_);
}

}  // namespace
