#include <string>
#include <vector>

#include "qrn_nvo_toolbar_btnmenu.h"
#include "qrn_nvo_toolbar_menu.h"
#include "toolbar_fixture.h"

namespace {

using namespace toolbar_testing;
using rt::Long;
using rt::String;

// Image k (from 1) of a strip has the colour k at its pixel (1, 1); every
// other pixel is magenta, the transparent colour.
ColorRef StripPixel(int x, int y, int w) { return x % w == 1 && y == 1 ? Rgb(0, 0, x / w + 1) : Rgb(255, 0, 255); }

class ToolbarImageList : public ToolbarTest {
 protected:
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    tb->hl_textmode = 0;
  }
  std::string Strip(const std::string& name, int w, int images) {
    const int each = w / images;
    return WriteBmp(name, w, 16, [each](int x, int y) { return StripPixel(x, y, each); });
  }
  // The blue of the button's image at (1, 1): the strip image it took.
  int ImageNumber(int index) {
    auto* bmp = rt::win32::HandleTable::Get().Find<rt::win32::Bitmap>(
        static_cast<rt::win32::Handle>(ItemAt(*tb, index)->hl_bmp.value()));
    return bmp ? static_cast<int>(bmp->Get(1, 1) >> 16 & 0xFF) : 0;
  }
  rt::Ref<qrn_vo_toolbar> tb;
};

TEST_F(ToolbarImageList, LoadingDividesTheStripAmongItsImages) {
  struct Case {
    int width, images, result;
    unsigned imagew, imageh;
  };
  for (const Case& c : std::vector<Case>{{160, 10, 0, 16, 16}, {100, 3, 0, 33, 16}}) {
    EXPECT_EQ(tb->of_loadimagelist(Strip("s.bmp", c.width, c.images), c.images).value(), c.result);
    EXPECT_NE(tb->hl_imagelist.value(), 0u);
    EXPECT_EQ(tb->hl_imagew.value(), c.imagew);
    EXPECT_EQ(tb->hl_imageh.value(), c.imageh);
  }
  // Zero images keep the strip; a failed load leaves none and no sizes.
  const rt::ULong kept = tb->hl_imagelist;
  EXPECT_EQ(tb->of_loadimagelist(Strip("s.bmp", 160, 10), 0).value(), -1);
  EXPECT_EQ(tb->hl_imagelist, kept);
  EXPECT_EQ(tb->hl_imagew.value(), 33u);
  EXPECT_EQ(tb->of_loadimagelist((folder_ / "missing.bmp").string(), 4).value(), -1);
  EXPECT_EQ(tb->hl_imagelist.value(), 0u);
  EXPECT_EQ(tb->hl_imagew.value(), 0u);
  EXPECT_EQ(tb->hl_imageh.value(), 0u);
  tb->of_freeimagelist();
  EXPECT_EQ(LiveCounts::Now().bitmaps, start_.bitmaps);
}

TEST_F(ToolbarImageList, ButtonsTakeTheirImageByNumberAndKeepItWhenTheStripGoes) {
  ASSERT_EQ(tb->of_loadimagelist(Strip("s.bmp", 160, 10), 10).value(), 0);
  rt::Ref<rt::ui::Menu> menu = rt::Ref<rt::ui::Menu>::FromLife(runtime().Create("menu").life());
  EXPECT_EQ(tb->of_add(Long(3), "a", "ue_a", "").value(), 1);
  tb->of_add();
  EXPECT_EQ(tb->of_add(Long(5), "b", "", menu).value(), 3);
  EXPECT_EQ(tb->of_add(Long(10), "c", "ue_c", "", menu).value(), 4);
  EXPECT_EQ(ImageNumber(1), 3);
  EXPECT_EQ(ImageNumber(3), 5);
  EXPECT_EQ(ImageNumber(4), 10);
  EXPECT_NE(dynamic_cast<qrn_nvo_toolbar_menu*>(tb->h_button[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<qrn_nvo_toolbar_btnmenu*>(tb->h_button[4].get()), nullptr);
  EXPECT_EQ(ItemAt(*tb, 1)->hl_w.value(), 16u);
  // Button number 2 is the item at index 3, after the separator.
  EXPECT_EQ(tb->of_setimagelist(Long(2), Long(7)).value(), 0);
  EXPECT_EQ(ImageNumber(3), 7);
  struct Case {
    long button, image;
  };
  for (const Case& c : std::vector<Case>{{9, 1}, {1, 0}, {1, 11}, {1, -2}}) {
    EXPECT_EQ(tb->of_setimagelist(Long(c.button), Long(c.image)).value(), -1) << c.button << "/" << c.image;
  }
  EXPECT_EQ(ImageNumber(1), 3);
  // A new strip replaces the old bitmap; the buttons keep their copies.
  const size_t before = LiveCounts::Now().bitmaps;
  ASSERT_EQ(tb->of_loadimagelist(Strip("t.bmp", 64, 4), 4).value(), 0);
  EXPECT_EQ(LiveCounts::Now().bitmaps, before);
  tb->of_freeimagelist();
  EXPECT_EQ(ImageNumber(4), 10);
  // Without a strip an item is still added, without image.
  EXPECT_EQ(tb->of_add(Long(1), "d", "", "").value(), 5);
  EXPECT_EQ(ItemAt(*tb, 5)->hl_bmp.value(), 0u);
}

}  // namespace
