/*
 * Checks text widths and line wrapping against the font library's real glyphs. Expected widths are
 * given in ems or as comparisons between fonts, not as fixed pixel counts.
 */
#include "ui/text_metrics.h"

#include <gtest/gtest.h>

#include "ui/display.h"
#include "ui/text_measurer.h"
#include "ui/text_renderer.h"

namespace {

using rt::ui::FontSpec;

TEST(FontLibraryMeasurer, MeasuresRealGlyphs) {
  const rt::ui::TextMeasurer& m = rt::ui::FontLibraryTextMeasurer();
  // Without the font library the built-in measurer would be returned, and the checks below would
  // say nothing about real glyphs, so the test stops here.
  ASSERT_NE(&m, &rt::ui::BuiltInTextMeasurer()) << "the font library did not start";
  const FontSpec song{"宋体", -9, 400, false};
  const FontSpec arial{"Arial", -9, 400, false};
  // A Chinese character is an em wide at the display's resolution.
  EXPECT_EQ(m.Width("一", song), rt::ui::EmPixels(song));
  EXPECT_EQ(m.Width("一二三", song), 3 * rt::ui::EmPixels(song));
  // Proportional Latin glyphs: narrow and wide letters differ.
  EXPECT_LT(m.Width("iiii", arial), m.Width("WWWW", arial));
  // Only "not narrower" is required of the heavier weight, while the doubled size below must be
  // strictly wider.
  EXPECT_GE(m.Width("WWWW", FontSpec{"Arial", -9, 700, false}), m.Width("WWWW", arial));
  EXPECT_GT(m.Width("WWWW", FontSpec{"Arial", -18, 400, false}), m.Width("WWWW", arial));
  EXPECT_EQ(m.Width("", arial), 0);
  EXPECT_EQ(&rt::ui::CurrentTextMeasurer(), &m);  // the default
}

TEST(FontLibraryMeasurer, WrapsWithTheMeasuredWidths) {
  const FontSpec song{"宋体", -9, 400, false};
  const int em = rt::ui::EmPixels(song);
  // Ten characters fill ten ems exactly and still fit; the eleventh starts a second line.
  EXPECT_EQ(rt::ui::WrappedLineCount("一二三四五六七八九十", song, 10 * em), 1);
  EXPECT_EQ(rt::ui::WrappedLineCount("一二三四五六七八九十一", song, 10 * em), 2);
  // The trailing line break opens an empty third line.
  EXPECT_EQ(rt::ui::WrappedLineCount("甲\r\n乙\r\n", song, 10 * em), 3);
}

}  // namespace
