// The worksheet model of the Excel writers: date formats in Excel's code
// and texts as Excel keeps them.
#include "dw/save/excel_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace rt::dw {
namespace {

TEST(ExcelSheet, DisplayFormatsOfDatesBecomeExcelCodes) {
  struct Case {
    const char* display;
    const char* excel;
  };
  const Case kCases[] = {
      {"yyyy/mm/dd", "yyyy/mm/dd"},
      {"YYYY-MM-DD HH:MM:SS", "yyyy-mm-dd hh:mm:ss"},
      {"[shortdate]", "yyyy-mm-dd"},
      {"[longdate]", "yyyy\"年\"m\"月\"d\"日\""},
      {"[shortdate] [time]", "yyyy-mm-dd hh:mm:ss"},
      {"hh:mm:ss.ffffff", "hh:mm:ss.000"},
      {"hh:mm:ss f", "hh:mm:ss "},  // digits only after a point
      {"h:mm am/pm", "h:mm AM/PM"},
      {"h:mm a/p", "h:mm A/P"},
      {"[red]dd/mm/yy", "dd/mm/yy"},
      {"d mmmm yyyy;'none'", "d mmmm yyyy"},
      {"ddddd mmmmmm yyy", "dddd mmmm yyyy"},
      {"yyyy年m月d日", "yyyy\"年\"m\"月\"d\"日\""},
      {"\"Q\"yyyy", "\"Q\"yyyy"},
      {"yyyy \"open", "yyyy \"open\""},
      {"yyyy\\\"mm", "yyyy\\\"mm"},
      {"yyyy\\年", "yyyy\"年\""},
      {"[general]", ""},
      {"", ""},
      {"#,##0.00", ""},
      {"[yyyy", "\"[\"yyyy"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ExcelSheet::DateFormatCode(c.display), c.excel) << c.display;
}

TEST(ExcelSheet, AFormatCodePastExcelsLengthIsDropped) {
  std::string display = "yyyy";
  for (int i = 0; i < 60; ++i) display += " \"文字\"";
  EXPECT_EQ(ExcelSheet::DateFormatCode(display), "");
}

TEST(ExcelSheet, TextsAreKeptAsExcelKeepsThem) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case kCases[] = {
      {"plain", "plain"},
      {"奔驰", "奔驰"},
      {std::string("a\0b", 3), "ab"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE5\xA5", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : kCases) {
    std::string scratch;
    EXPECT_EQ(ExcelSheet::CleanText(c.in, &scratch), c.out);
  }
  // A clean text comes back as it is, without a copy.
  std::string scratch;
  const std::string clean = "unchanged";
  EXPECT_EQ(ExcelSheet::CleanText(clean, &scratch).data(), clean.data());
  // 32,767 UTF-16 units at most: a character past U+FFFF takes two and is
  // never cut in half.
  const std::string longest(ExcelSheet::kMaxTextUnits - 1, 'x');
  EXPECT_EQ(ExcelSheet::CleanText(longest + "\xF0\x9F\x98\x80", &scratch), longest);
  EXPECT_EQ(ExcelSheet::CleanText(longest + "汉字", &scratch), longest + "汉");
}

}  // namespace
}  // namespace rt::dw
