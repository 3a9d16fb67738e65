/*
 * Paints controls into in-memory window surfaces and checks single pixels, or the extent of the
 * ink, against the expected colours. The tests give places in pixels, which the helpers turn into
 * layout units before they reach a control. Painted then forces a repaint and hands back the
 * control's surface, while ScreenImage joins a holder and its child windows into one picture.
 * Surface coordinates count from the window's outer corner, so tests with a bordered holder add 1
 * to each client coordinate.
 */
#include "win32/control_painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "ui/buttons.h"
#include "ui/display.h"
#include "ui/draw_objects.h"
#include "ui/edits.h"
#include "ui/static_controls.h"
#include "ui/user_object.h"
#include "win32/png_file.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

constexpr ColorRef kBack = Rgb(1, 2, 3);
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// The pixel count is narrowed to 16 bits before the conversion, so it has to fit an int16_t.
int16_t UX(int px) {
  return ui::PixelsToUnits(Integer(static_cast<int16_t>(px)), ui::ConvertType::kXPixelsToUnits).value();
}
int16_t UY(int px) {
  return ui::PixelsToUnits(Integer(static_cast<int16_t>(px)), ui::ConvertType::kYPixelsToUnits).value();
}
// Colour properties hold a signed 32-bit number; a plain colour keeps its bits in the cast.
Long Code(ColorRef c) { return Long(static_cast<int32_t>(c)); }

// Places in pixels, converted to layout units.
void PlacePx(ui::WindowObject& o, int x, int y, int w, int h) { ui::Place(o, UX(x), UY(y), UX(w), UY(h)); }

// Both ends are given in pixels of the holder's client area. The returned reference lets a test
// change Visible or LineStyle afterwards, which has to happen before the holder is painted.
ui::Line& AddLine(ui::UserObject& holder, const char* name, int x1, int y1, int x2, int y2, ColorRef color,
                  int thickness_px) {
  ui::Line& l = holder.AddControl<ui::Line>(name);
  l.BeginX = UX(x1);
  l.BeginY = UY(y1);
  l.EndX = UX(x2);
  l.EndY = UY(y2);
  l.LineColor = Code(color);
  // Thickness is converted with the horizontal scale whatever the line's direction, so a
  // horizontal line uses UX here as well.
  l.LineThickness = UX(thickness_px);
  return l;
}

class ControlPainting : public testing::RuntimeTest {
 protected:
  // Without a border, client pixel (x, y) is also surface pixel (x, y). With one, the client area
  // starts at (1, 1) and the lookups must be shifted.
  Ref<ui::UserObject> Holder(int w, int h, bool border = false) {
    auto o = runtime().Create<ui::UserObject>();
    o->Border = border;
    o->BackColor = Code(kBack);
    PlacePx(*o, 0, 0, w, h);
    return o;
  }
  // Invalidating first gives UpdateWindow something to paint. The result refers to the window's
  // own surface and is no copy, so read it before the control is destroyed, and keep measured
  // values rather than the reference across a repaint.
  static const Bitmap& Painted(ui::GraphicObject& o) {
    const Handle h = HandleOf(o);
    InvalidateWindow(h);
    UpdateWindow(h);
    return *SurfaceOf(h);
  }
  // The columns and rows holding pixels other than `back`.
  struct Ink {
    // The starting values are inverted so that the first pixel found replaces all four. With no
    // ink, right stays -1, which is what any() tests.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
  };
  // The right and bottom of `inside` are exclusive, but the resulting extent is inclusive: a lone
  // pixel at (5, 7) gives left = right = 5 and top = bottom = 7.
  static Ink InkOf(const Bitmap& b, ColorRef back, const Rect& inside) {
    Ink ink;
    for (int y = inside.top; y < inside.bottom; ++y) {
      for (int x = inside.left; x < inside.right; ++x) {
        if (b.Get(x, y) == back) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }
};

// Codes up to 16777215 are plain colours with red in the low byte. From 134217728 on, the excess
// is a system colour index: 134217750 - 134217728 = 22. The pairs 33554432 and 41943040, and
// 67108864 and 78682240, differ only in their low 24 bits and must give the same colour. An
// unknown code such as -1 falls back to the button face.
TEST_F(ControlPainting, ColourCodes) {
  struct Case {
    int32_t code;
    ColorRef want;
  };
  const std::vector<Case> cases = {
      {255, kRed},
      {0, 0},
      {16777215, 0xFFFFFF},
      {33554432, GetSysColor(8)},
      {41943040, GetSysColor(8)},
      {67108864, GetSysColor(kColorBtnFace)},
      {78682240, GetSysColor(kColorBtnFace)},
      {1073741824, GetSysColor(kColorWindow)},
      {268435456, GetSysColor(12)},
      {134217728, GetSysColor(0)},
      {134217729, GetSysColor(1)},
      {134217750, GetSysColor(22)},
      {134217752, GetSysColor(24)},
      {134217753, GetSysColor(kColorBtnFace)},  // no system colour 25
      {-1, GetSysColor(kColorBtnFace)},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorOfCode(c.code), c.want) << c.code;
}

TEST_F(ControlPainting, LinesAreDrawnEndToEndInTheirThickness) {
  auto o = Holder(100, 50);
  AddLine(*o, "ln_thin", 10, 10, 40, 10, kRed, 1);
  // Three pixels centred on x = 60 cover columns 59 to 61. The square end also reaches one row
  // past y = 30, so row 31 is still blue and row 32 is not.
  AddLine(*o, "ln_thick", 60, 5, 60, 30, kBlue, 3);
  AddLine(*o, "ln_hidden", 10, 20, 40, 20, kRed, 1).Visible = false;
  AddLine(*o, "ln_clear", 10, 25, 40, 25, kRed, 1).LineStyle = ui::LineStyle::kTransparent;
  AddLine(*o, "ln_wild", -30000, -30000, 30000, 30000, kRed, 1);  // clipped
  o->AddControl<ui::Line>("ln_wild").Visible = false;
  const Bitmap& s = Painted(*o);
  struct Case {
    const char* what;
    int x, y;
    ColorRef want;
  };
  // A line includes both of its end points: the thin one from 10 to 40 colours pixel 40 but not
  // pixel 41.
  const std::vector<Case> cases = {
      {"thin begin", 10, 10, kRed},        {"thin middle", 25, 10, kRed},     {"thin end", 40, 10, kRed},
      {"past thin end", 41, 10, kBack},    {"below thin", 25, 11, kBack},     {"thick centre", 60, 20, kBlue},
      {"thick left", 59, 20, kBlue},       {"thick right", 61, 20, kBlue},    {"beside thick", 62, 20, kBack},
      {"thick end square", 61, 31, kBlue}, {"past thick end", 60, 32, kBack}, {"invisible", 25, 20, kBack},
      {"transparent", 25, 25, kBack},
  };
  for (const Case& c : cases) EXPECT_EQ(s.Get(c.x, c.y), c.want) << c.what;
}

TEST_F(ControlPainting, RectanglesAreOutlinedAndFilledAndTheFirstMadeLiesOnTop) {
  auto o = Holder(100, 50, true);  // a 1-pixel box border: client from (1, 1)
  // The line is added before the rectangle, and the first one made must end up on top where they
  // cross.
  AddLine(*o, "ln_over", 70, 40, 95, 40, kRed, 1);
  ui::Rectangle& r = o->AddControl<ui::Rectangle>("r_box");
  // The box covers columns 70 to 89 and rows 30 to 44, so its last corner is (70 + 20 - 1, 30 + 15
  // - 1) = (89, 44), and column 90 is already background.
  PlacePx(r, 70, 30, 20, 15);
  r.LineColor = Code(kBlue);
  r.LineThickness = UX(1);
  r.FillColor = Code(Rgb(9, 9, 9));
  const Bitmap& s = Painted(*o);
  EXPECT_EQ(s.Get(1 + 70, 1 + 30), kBlue);
  EXPECT_EQ(s.Get(1 + 89, 1 + 44), kBlue);
  EXPECT_EQ(s.Get(1 + 80, 1 + 35), Rgb(9, 9, 9));
  EXPECT_EQ(s.Get(1 + 90, 1 + 35), kBack);
  EXPECT_EQ(s.Get(1 + 80, 1 + 40), kRed);  // the line crosses over the box
  EXPECT_EQ(s.Get(1 + 95, 1 + 40), kRed);
}

TEST_F(ControlPainting, StaticTextsFollowTheirAlignment) {
  struct Case {
    ui::Alignment alignment;
    int left_at_most, right_at_least;  // where the ink may start and end
    int centre_from, centre_to;
  };
  // A bound of 100 on the left or 0 on the right leaves that side open. Left-aligned text is held
  // by where its ink starts, right-aligned text by where it ends, and centred text by its
  // midpoint, within 5 pixels of 50.
  const std::vector<Case> cases = {
      {ui::Alignment::kLeft, 3, 0, 0, 40},
      {ui::Alignment::kCenter, 100, 0, 45, 55},
      {ui::Alignment::kRight, 100, 96, 60, 100},
  };
  for (const Case& c : cases) {
    auto st = runtime().Create<ui::StaticText>();
    PlacePx(*st, 0, 0, 100, 20);
    st->Text = "Ab&c";
    st->FaceName = "Arial";
    st->TextSize = Integer(-10);
    st->TextColor = Code(kRed);
    st->BackColor = Code(kBack);
    st->Alignment = c.alignment;
    const Bitmap& s = Painted(*st);
    const Ink ink = InkOf(s, kBack, Rect{0, 0, 100, 20});
    // Without ink the extent still holds its starting values, and the checks below would compare
    // meaningless numbers.
    ASSERT_TRUE(ink.any());
    EXPECT_LE(ink.left, c.left_at_most);
    EXPECT_GE(ink.right, c.right_at_least);
    const int centre = (ink.left + ink.right) / 2;
    EXPECT_GE(centre, c.centre_from);
    EXPECT_LE(centre, c.centre_to);
    EXPECT_LT(ink.top, 8);  // from the top
    runtime().Destroy(st);
  }
}

TEST_F(ControlPainting, ButtonsCentreTheirTextOnARaisedFaceAndEditsStartAtTheLeft) {
  auto b = runtime().Create<ui::CommandButton>();
  PlacePx(*b, 0, 0, 100, 40);
  b->Text = "OK";
  b->BackColor = Code(kBack);
  const Bitmap& bs = Painted(*b);
  EXPECT_EQ(bs.Get(0, 0), GetSysColor(22));  // the raised edge's light outer line
  EXPECT_EQ(bs.Get(99, 39), GetSysColor(21));
  // Three pixels are left out on each side so that the lines of the raised edge don't count as ink
  // and only the text is measured.
  const Ink bi = InkOf(bs, kBack, Rect{3, 3, 97, 37});
  ASSERT_TRUE(bi.any());
  EXPECT_NEAR((bi.left + bi.right) / 2, 50, 4);
  EXPECT_NEAR((bi.top + bi.bottom) / 2, 20, 4);

  auto e = runtime().Create<ui::SingleLineEdit>();
  // A border would itself differ from the background and count as ink.
  e->Border = false;
  PlacePx(*e, 0, 0, 100, 20);
  e->Text = "12:30";
  e->BackColor = Code(kBack);
  // The extent is stored by value, so it still describes the plain text after the password repaint
  // below.
  const Ink ei = InkOf(Painted(*e), kBack, Rect{0, 0, 100, 20});
  ASSERT_TRUE(ei.any());
  EXPECT_LE(ei.left, 4);
  EXPECT_LT(ei.right, 60);
  // A password shows as asterisks: other ink.
  e->Password = true;
  const Bitmap& ps = Painted(*e);
  const Ink pi = InkOf(ps, kBack, Rect{0, 0, 100, 20});
  ASSERT_TRUE(pi.any());
  // Rows are compared because asterisks fill a different height from digits, wherever they stand
  // horizontally.
  EXPECT_NE(std::make_pair(pi.top, pi.bottom), std::make_pair(ei.top, ei.bottom));
}

TEST_F(ControlPainting, TheScreenImageLaysTheVisibleControlsOverTheirHolder) {
  auto o = Holder(100, 50, true);
  ui::StaticText& a = o->AddControl<ui::StaticText>("st_a");
  PlacePx(a, 20, 10, 30, 10);
  a.BackColor = Code(Rgb(0, 255, 0));
  ui::StaticText& hidden = o->AddControl<ui::StaticText>("st_hidden");
  PlacePx(hidden, 60, 10, 10, 10);
  hidden.BackColor = Code(kRed);
  hidden.Visible = false;
  ui::UserObject& inner = o->AddControl<ui::UserObject>("uo_inner");
  PlacePx(inner, 80, 30, 40, 30);  // reaches past the holder: clipped
  inner.BackColor = Code(kBlue);
  ui::StaticText& deep = inner.AddControl<ui::StaticText>("st_deep");
  // Places are relative to the direct parent: (2, 2) inside uo_inner is (82, 32) in the holder's
  // client area, so the sample at (84, 34) falls inside this text.
  PlacePx(deep, 2, 2, 5, 5);
  deep.BackColor = Code(kRed);
  // Although added last, the line belongs to the holder's own surface and so lies beneath the
  // child windows. It shows at x = 15 and is covered at x = 25, where st_a stands.
  AddLine(*o, "ln_under", 10, 12, 90, 12, Rgb(7, 7, 7), 1);

  const std::unique_ptr<Bitmap> image = ScreenImage(HandleOf(*o));
  ASSERT_NE(image, nullptr);
  // The image has the holder's full window size, border included; uo_inner, which would reach to
  // 120 by 70, doesn't enlarge it.
  EXPECT_EQ(image->width(), 100);
  EXPECT_EQ(image->height(), 50);
  EXPECT_EQ(image->Get(1 + 25, 1 + 15), Rgb(0, 255, 0));
  EXPECT_EQ(image->Get(1 + 25, 1 + 12), Rgb(0, 255, 0));  // over the holder's line
  EXPECT_EQ(image->Get(1 + 15, 1 + 12), Rgb(7, 7, 7));
  EXPECT_EQ(image->Get(1 + 65, 1 + 15), kBack);  // not visible
  EXPECT_EQ(image->Get(1 + 90, 1 + 40), kBlue);
  EXPECT_EQ(image->Get(1 + 84, 1 + 34), kRed);
  // The holder's border is not overdrawn, and its own surface is unchanged.
  const Bitmap& own = *SurfaceOf(HandleOf(*o));
  // Column 99 is the right border. Clipping uo_inner to the client area is what keeps this pixel
  // from turning blue.
  EXPECT_EQ(image->Get(99, 40), own.Get(99, 40));
  EXPECT_NE(own.Get(99, 40), kBlue);
  // Each control has a surface of its own, so the holder's surface shows plain background where
  // st_a stands in the joined image.
  EXPECT_EQ(own.Get(1 + 25, 1 + 15), kBack);

  testing::TempFolder temp("rt_screen");
  EXPECT_TRUE(SaveScreenPng(HandleOf(*o), temp / "screen.png"));
  // A PNG file starts with the byte 0x89, followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(temp.Read("screen.png").substr(1, 3), "PNG");
  // Folders on the way to the target are not created, so the save fails.
  EXPECT_FALSE(SaveScreenPng(HandleOf(*o), temp / "no" / "such" / "x.png"));
  EXPECT_EQ(ScreenImage(0), nullptr);
  EXPECT_FALSE(SaveScreenPng(0x999, temp / "none.png"));
}

}  // namespace
}  // namespace rt::win32
