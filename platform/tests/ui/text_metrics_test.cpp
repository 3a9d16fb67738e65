#include "ui/text_metrics.h"

#include <gtest/gtest.h>

#include "ui/display.h"

namespace {

using pb::ui::FontSpec;

TEST(FontLibraryMeasurer, MeasuresRealGlyphs) {
  const pb::ui::TextMeasurer& m = pb::ui::FontLibraryTextMeasurer();
  ASSERT_NE(&m, &pb::ui::BuiltInTextMeasurer()) << "the font library did not start";
  const FontSpec song{"宋体", -9, 400, false};
  const FontSpec arial{"Arial", -9, 400, false};
  // A Chinese character is an em wide at the display's resolution.
  EXPECT_EQ(m.Width("一", song), pb::ui::EmPixels(song));
  EXPECT_EQ(m.Width("一二三", song), 3 * pb::ui::EmPixels(song));
  // Proportional Latin glyphs: narrow and wide letters differ.
  EXPECT_LT(m.Width("iiii", arial), m.Width("WWWW", arial));
  EXPECT_GE(m.Width("WWWW", FontSpec{"Arial", -9, 700, false}), m.Width("WWWW", arial));
  EXPECT_GT(m.Width("WWWW", FontSpec{"Arial", -18, 400, false}), m.Width("WWWW", arial));
  EXPECT_EQ(m.Width("", arial), 0);
  EXPECT_EQ(&pb::ui::CurrentTextMeasurer(), &m);  // the default
}

TEST(FontLibraryMeasurer, WrapsWithTheMeasuredWidths) {
  const FontSpec song{"宋体", -9, 400, false};
  const int em = pb::ui::EmPixels(song);
  EXPECT_EQ(pb::ui::WrappedLineCount("一二三四五六七八九十", song, 10 * em), 1);
  EXPECT_EQ(pb::ui::WrappedLineCount("一二三四五六七八九十一", song, 10 * em), 2);
  EXPECT_EQ(pb::ui::WrappedLineCount("甲\r\n乙\r\n", song, 10 * em), 3);
}

}  // namespace
