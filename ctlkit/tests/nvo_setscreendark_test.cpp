/*
 * Checks a service that dims a window by painting black over every second pixel, and that undoes
 * this by having windows repaint themselves. The fixture opens two equal windows and paints them
 * before each test, so the tests can compare the dimmed surface with the plain background and see
 * whether the neighbour was touched. Counts of live bitmaps, brushes and device contexts, taken
 * before and after, show that a call leaves no GDI object behind. The last test reaches the
 * service's constants and declared Win32 functions by name.
 */
#include "nvo_setscreendark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "win32/gdi_objects.h"
#include "win32/handle_table.h"
#include "win32/window_painting.h"
#include "win32/window_record.h"

namespace {

using rt::Long;
using rt::Ref;
using rt::win32::Bitmap;
using rt::win32::ColorRef;
using rt::win32::Rgb;

constexpr ColorRef kBack = Rgb(10, 200, 30);

// Its size is given in layout units, 7/32 of a pixel across and 1/4 down: 320 * 7 / 32 = 70 and
// 200 / 4 = 50.
class w_t_dim : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_dim)

 public:
  w_t_dim() {
    Width = 320;  // 70 pixels
    Height = 200;  // 50 pixels
    BackColor = Long(static_cast<int32_t>(kBack));
  }
};
RT_DEFINE_CLASS(w_t_dim, "window") {}

// A snapshot of how many GDI handles of three kinds exist. Equal snapshots around a call mean that
// it released as many as it made.
struct LiveCounts {
  size_t bitmaps, brushes, dcs;
  static LiveCounts Now() {
    auto& t = rt::win32::HandleTable::Get();
    using K = rt::win32::HandleKind;
    return {t.Live(K::kBitmap), t.Live(K::kBrush), t.Live(K::kDC)};
  }
  friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

class ScreenDark : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
    ASSERT_EQ(rt::ui::Open(other).value(), 1);
    svc = runtime().Create("nvo_setscreendark");
    ASSERT_TRUE(svc.IsValid());
    surface = rt::win32::SurfaceOf(rt::win32::HandleOf(*w));
    ASSERT_NE(rt::win32::SurfaceOf(rt::win32::HandleOf(*other)), nullptr);
    // Pending painting is finished here, so the surfaces hold the background colour before a test
    // dims anything.
    rt::win32::UpdateAllWindows();
    ASSERT_NE(surface, nullptr);
  }
  // "b" for each black pixel, "." for the background, "?" for others.
  std::string Row(const Bitmap& s, int y) const {
    std::string out;
    for (int x = 0; x < s.width(); ++x) {
      const uint32_t p = s.Get(x, y);
      out += p == 0 ? 'b' : p == kBack ? '.' : '?';
    }
    return out;
  }
  // Whether exactly the pixels whose column plus row is even are black,
  // the others as `others` says.
  void ExpectCheckerboard(ColorRef others) {
    for (int y = 0; y < surface->height(); ++y) {
      for (int x = 0; x < surface->width(); ++x) {
        const ColorRef want = (x + y) % 2 == 0 ? 0 : others;
        // The check stops at the first wrong pixel, which keeps a shifted pattern from reporting
        // thousands of failures.
        if (surface->Get(x, y) != want) {
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << surface->Get(x, y);
          return;
        }
      }
    }
  }
  Ref<w_t_dim> w;
  Ref<w_t_dim> other;
  Ref<rt::PowerObject> svc;
  Bitmap* surface = nullptr;
};

TEST_F(ScreenDark, TheWindowTurnsToABlackCheckerboardFromItsCorner) {
  ASSERT_EQ(surface->width(), 70);
  ASSERT_EQ(surface->height(), 50);
  svc->Call("of_setwindark", {rt::Any(Ref<rt::PowerObject>(w.get()))});
  ExpectCheckerboard(kBack);
  EXPECT_EQ(Row(*surface, 0).substr(0, 6), "b.b.b.");
  EXPECT_EQ(Row(*surface, 1).substr(0, 6), ".b.b.b");
  // The other window is left alone.
  const Bitmap* beside = rt::win32::SurfaceOf(rt::win32::HandleOf(*other));
  EXPECT_EQ(beside->Get(0, 0), kBack);
}

TEST_F(ScreenDark, OtherColoursUnderTheWhiteBitsStay) {
  const ColorRef mark = Rgb(1, 2, 3);
  surface->Set(3, 0, mark);  // under a white bit
  surface->Set(4, 0, mark);  // under a black one
  surface->Set(69, 49, mark);  // the far corner, 118 even
  nvo_setscreendark dark;
  dark.of_setwindark(w);
  // Column 3 plus row 0 is odd, so the mark survives: the pixels in between keep whatever colour
  // they had and are not reset to the background.
  EXPECT_EQ(surface->Get(3, 0), mark);
  EXPECT_EQ(surface->Get(4, 0), 0u);
  EXPECT_EQ(surface->Get(69, 49), 0u);
  EXPECT_EQ(surface->Get(68, 49), kBack);
}

TEST_F(ScreenDark, DimmingTwiceChangesNothingMoreAndLeavesNoObjectBehind) {
  const LiveCounts before = LiveCounts::Now();
  nvo_setscreendark dark;
  dark.of_setwindark(w);
  EXPECT_EQ(LiveCounts::Now(), before);
  // The second pass blackens the same pixels again. The pattern starts at the window's corner both
  // times; an offset of one pixel would turn the window fully black.
  dark.of_setwindark(w);
  ExpectCheckerboard(kBack);
  EXPECT_EQ(LiveCounts::Now(), before);
}

TEST_F(ScreenDark, TheDimmedRectangleIsTheWindowsOuterSize) {
  w->Resize(rt::Integer(160), rt::Integer(100));  // 35 by 25 pixels
  rt::win32::UpdateAllWindows();
  // The surface is fetched again after the resize, and the width check makes sure that it has the
  // new size: 160 * 7 / 32 = 35.
  surface = rt::win32::SurfaceOf(rt::win32::HandleOf(*w));
  ASSERT_EQ(surface->width(), 35);
  nvo_setscreendark dark;
  dark.of_setwindark(w);
  ExpectCheckerboard(kBack);
}

TEST_F(ScreenDark, RestoringRepaintsEveryWindow) {
  nvo_setscreendark dark;
  dark.of_restoresrc();  // nothing dimmed yet
  dark.of_setwindark(w);
  const Bitmap* beside = rt::win32::SurfaceOf(rt::win32::HandleOf(*other));
  const rt::win32::Handle other_window = rt::win32::HandleOf(*other);
  // The restore goes through a different object than the dimming, so it must not depend on
  // anything remembered by the one that dimmed.
  svc->Call("of_restoresrc");
  // Restoring only marks windows for repainting, including this one that was never dimmed; the
  // pixels come back with the UpdateAllWindows call below.
  EXPECT_TRUE(rt::win32::ErasePending(other_window));
  rt::win32::UpdateAllWindows();
  EXPECT_EQ(Row(*surface, 0), std::string(70, '.'));
  EXPECT_EQ(Row(*surface, 49), std::string(70, '.'));
  EXPECT_EQ(beside->Get(5, 5), kBack);
}

TEST_F(ScreenDark, ANullWindowIsTheNullObjectError) {
  nvo_setscreendark dark;
  const LiveCounts before = LiveCounts::Now();
  try {
    dark.of_setwindark(Ref<rt::ui::Window>());
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNullObjectReference);
  }
  // The error must leave no handle behind either, so a null window may not cost a device context
  // or brush.
  EXPECT_EQ(LiveCounts::Now(), before);
}

TEST_F(ScreenDark, ConstantsAndDeclaredFunctions) {
  struct Case {
    const char* name;
    int32_t value;
  };
  for (const Case& c : std::vector<Case>{{"srccopy", 0x00CC0020}, {"patcopy", 0x00F00021}, {"blackness", 0x42},
                                         {"whiteness", 0x00FF0062}, {"dstinvert", 0x00550009},
                                         {"patinvert", 0x005A0049}, {"image_bitmap", 0}, {"lr_loadfromfile", 16}}) {
    EXPECT_EQ(svc->GetProperty(c.name).as<Long>().value(), c.value) << c.name;
  }
  // A declared function reaches its Win32 export.
  const rt::ULong dc = svc->Call("createcompatibledc", {rt::ULong(0u)}).as<rt::ULong>();
  EXPECT_NE(dc.value(), 0u);
  EXPECT_EQ(svc->Call("deletedc", {dc}).as<rt::ULong>().value(), 1u);
  auto bm = std::make_shared<str_bitmap>();
  // CreateBitmap pads each row to 16 bits: eight one-bit pixels take two bytes, and eight rows
  // make the 16 bytes passed.
  const rt::ULong bits = svc->Call("createbitmap", {rt::ULong(8u), rt::ULong(8u), rt::ULong(1u), rt::ULong(1u),
                                                    rt::Blob(std::string(16, '\0'))})
                             .as<rt::ULong>();
  // The arguments sit in a named vector because the structure is filled by reference and read back
  // from args[2]. 24 bytes is the size of the 32-bit BITMAP structure.
  std::vector<rt::Any> args = {bits, rt::ULong(24u), rt::Any::BoxValue(bm)};
  EXPECT_EQ(svc->Call("getobject", args).as<rt::ULong>().value(), 24u);
  const rt::PowerObject& filled = *args[2].object();
  EXPECT_EQ(filled.GetProperty("bmwidth").as<Long>().value(), 8);
  EXPECT_EQ(filled.GetProperty("bmbitspixel").as<rt::Integer>().value(), 1);
  EXPECT_EQ(svc->Call("deleteobject", {bits}).as<rt::ULong>().value(), 1u);
}

}  // namespace
