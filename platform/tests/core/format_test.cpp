/*
 * Checks how ToString renders values under a format string, and how string masks are applied and
 * taken off again. The type of the value decides how the format is read: placeholders for numbers,
 * date and time parts, or @ slots for text; a format that does not fit gives the plain text
 * instead. Rounding comes before the choice of section and sign. Null stays null unless the format
 * has a section for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/convert.h"

namespace rt {
namespace {

Decimal D(const char* text) { return Decimal::Parse(text).value(); }

struct Case {
  Any v;
  const char* format;
  const char* text;
};

// Formats each case and compares the text; the failure message shows the plain value next to the
// format.
void Check(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(ToString(c.v, c.format).str(), c.text) << ToString(c.v).str() << " | " << c.format;
}

TEST(Format, NumberPlacesAndRounding) {
  // A 0 forces a digit and a # shows one only if needed, so zero under #,### is empty and 5 under
  // #.## keeps its bare point. Extra whole digits are never cut. Literals between digit places
  // stay put while digits fill from the right.
  Check({
      {D("0.748") * Decimal(96), "#,##0.000", "71.808"},
      {D("0.748") * Decimal(96), "0.00", "71.81"},
      {D("2.5"), "0", "3"},
      {D("-2.5"), "0", "-3"},
      {D("0.125"), "0.00", "0.13"},
      {D("-0.125"), "0.00", "-0.13"},
      {1.005, "0.00", "1.01"},  // the double's shortest text, not its binary value
      {0.1, "0.0000", "0.1000"},
      {9.996, "0.00", "10.00"},
      {-0.004, "0.00", "0.00"},  // rounds to zero: no minus
      {Integer(12), "0000", "0012"},
      {Long(123456), "00", "123456"},
      {D("5"), "#.##", "5."},
      {D("0.5"), "#.##", ".5"},
      {D("0.5"), "0.##", "0.5"},
      {D("1.5"), "0.0#", "1.5"},
      {D("1.567"), "0.0#", "1.57"},
      {D("12.5"), ".00", "12.50"},
      {Long(0), "#,###", ""},
      {Long(5551234), "000-0000", "555-1234"},
  });
}

TEST(Format, NumberGroupingPercentAndLiterals) {
  // An active % multiplies by 100, an escaped one is plain text, and the minus goes before a
  // leading currency sign. With ##0 before the point the exponent moves in steps of three: 12345
  // gives 12.3E+3. If rounding reaches the next step the exponent follows, so 999.96 becomes
  // 1.0E+3, not 1000.0E+0.
  Check({
      {Long(123456789), "#,##0", "123,456,789"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {Long(999), "#,##0", "999"},
      {1e20, "#,##0", "100,000,000,000,000,000,000"},
      {D("1234.5"), "$#,##0.00", "$1,234.50"},
      {D("1234.5"), "￥#,##0.00", "￥1,234.50"},
      {D("-5"), "$#,##0.00", "-$5.00"},
      {D("0.256"), "0.0%", "25.6%"},
      {0.5, "0%", "50%"},
      {Integer(5), "0\\%", "5%"},  // escaped: no scaling
      {Integer(5), "0 \"pcs\"", "5 pcs"},
      {Integer(5), "\"#\"0", "#5"},
      {D("12345.678"), "0.00E+00", "1.23E+04"},
      {D("0.00012"), "0.0e+00", "1.2e-04"},
      {D("9.999"), "0.00E+00", "1.00E+01"},
      {D("12345"), "0.0E0", "1.2E4"},
      {D("12345"), "##0.0E+0", "12.3E+3"},
      {D("999.96"), "##0.0E+0", "1.0E+3"},
      {D("0.00012"), "##0.0E+0", "120.0E-6"},
      {D("12345"), "00.0E+0", "12.3E+3"},
  });
}

TEST(Format, NumberSections) {
  const char* money = "#,##0.00;(#,##0.00)";
  // The sections are positive, negative, zero and null, in that order.
  const char* four = "#,##0.00;(#,##0.00);\"zero\";\"n/a\"";
  // The rounded value picks the section, so -0.004 at two places counts as zero. The negative
  // section adds no minus of its own, and [RED] leaves no trace in the text.
  Check({
      {D("1234.5"), money, "1,234.50"},
      {D("-1234.5"), money, "(1,234.50)"},
      {D("-1234.5"), "$#,##0;[RED]($#,##0)", "($1,235)"},
      {D("-0.001"), money, "0.00"},
      {Long(0), four, "zero"},
      {D("0.004"), four, "zero"},
      {D("-0.004"), four, "zero"},
      {Long(-3), four, "(3.00)"},
      {Long::Null(), four, "n/a"},
      {Decimal::Null(), "0;-0;0;[none]", "[none]"},
  });
  EXPECT_TRUE(ToString(Any(Long::Null()), "#,##0").IsNull());
  EXPECT_TRUE(ToString(Any(Long(1)), String::Null()).IsNull());
}

TEST(Format, DateAndTime) {
  const DateTime dt(Date(2024, 1, 5), Time(13, 7, 9, 123456));  // a Friday
  // The meaning of m depends on its neighbours: minutes after an hour or before seconds, otherwise
  // the month. An AM/PM marker switches hours to the 12-hour clock, and its letter case is kept. A
  // Time shows 1900-01-01 for its missing date, and a Date shows midnight. For dates the null text
  // is the second section.
  Check({
      {dt, "yyyy-mm-dd", "2024-01-05"},
      {dt, "yy/m/d", "24/1/5"},
      {dt, "mmmm d, yyyy", "January 5, 2024"},
      {dt, "ddd mmm dd", "Fri Jan 05"},
      {dt, "dddd", "Friday"},
      {dt, "hh:mm:ss", "13:07:09"},
      {dt, "h:m", "13:7"},
      {dt, "m:ss", "7:09"},
      {dt, "h:mm AM/PM", "1:07 PM"},
      {dt, "h:mm am/pm", "1:07 pm"},
      {dt, "hh:mm a/p", "01:07 p"},
      {dt, "hh:mm:ss.fff", "13:07:09.123"},
      {dt, "ffffff", "123456"},
      {dt, "[shortdate] [time]", "2024-01-05 13:07:09"},
      {dt, "[longdate]", "2024年1月5日"},
      {dt, "yyyy\"年\"mm\"月\"", "2024年01月"},
      {dt, "dd\\d", "05d"},
      {Time(0, 30, 0), "h:mm AM/PM", "12:30 AM"},
      {Time(12, 0, 0), "h:mm AM/PM", "12:00 PM"},
      {Time(8, 0, 0), "[shortdate] hh", "1900-01-01 08"},
      {Date(2024, 12, 25), "dddd, mmmm d", "Wednesday, December 25"},
      {Date(2024, 12, 25), "yyyy-mm-dd hh:mm", "2024-12-25 00:00"},
      {Date::Null(), "yyyy-mm-dd;\"no date\"", "no date"},
  });
  EXPECT_TRUE(ToString(Any(Date::Null()), "yyyy").IsNull());
}

TEST(Format, MismatchedFormatGivesPlainText) {
  // An empty format and [General] also give plain text. The string "1234" is not treated as a
  // number, so it gets no grouping.
  Check({
      {Long(5), "yyyy-mm-dd", "5"},
      {0.1, "[shortdate]", "0.1"},
      {Date(2024, 1, 5), "#,##0.00", "2024-01-05"},
      {true, "0.00", "true"},
      {"1234", "#,##0", "1234"},
      {0.1, "", "0.1"},
      {D("71.808"), "[General]", "71.808"},
  });
}

TEST(Format, Text) {
  const char* phone = "(@@@) @@@-@@@@";
  // Each @ takes one whole character, not one byte, so the Chinese text is split correctly.
  Check({
      {"5551234567", phone, "(555) 123-4567"},
      {"55512345678901", phone, "(555) 123-4567"},  // the rest is dropped
      {"55512", phone, "(555) 12 -    "},            // missing characters are blanks
      {"中文字", "@-@-@", "中-文-字"},
      {"ab", "\"@\"@@", "@ab"},
  });
  EXPECT_TRUE(ToString(Any(String::Null()), "@@@").IsNull());
}

TEST(Format, StringMask) {
  struct MaskCase {
    const char* text;
    const char* mask;
    const char* shown;
  };
  // Characters a slot cannot take are skipped, wherever they stand: 55-51234 still gives 555-1234.
  // # takes digits, a letters or digits, and x also takes Chinese characters; ! turns letters to
  // upper case and ^ to lower. Unfilled slots become blanks while literals stay.
  const std::vector<MaskCase> cases = {
      {"5551234", "###-####", "555-1234"},
      {"555-1234", "###-####", "555-1234"},
      {"55-51234", "###-####", "555-1234"},
      {"ab12", "!!##", "AB12"},
      {"AB", "^^", "ab"},
      {"a1-b2", "####", "12  "},
      {"a-1_b", "aaa", "a1b"},
      {"12", "###-####", "12 -    "},
      {"x中y", "xxx", "x中y"},
      {"中1", "#", "1"},
      {"", "(##)", "(  )"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyStringMask(c.text, c.mask).str(), c.shown) << c.text << " | " << c.mask;
  EXPECT_TRUE(ApplyStringMask(String::Null(), "###").IsNull());
}

TEST(Format, StringMaskDataDropsTheLiterals) {
  struct DataCase {
    const char* shown;
    const char* mask;
    const char* data;
  };
  // Literals are removed by position, counted in characters. Blanks in unfilled slots are kept:
  // two digits and five blanks still make up the seven slots of the phone mask. The text may be
  // shorter than its mask.
  const std::vector<DataCase> cases = {
      {"555-1234", "###-####", "5551234"},
      {"12 -    ", "###-####", "12     "},
      {"中文-12", "xx-##", "中文12"},
      {"2026年05", "####年##", "202605"},
      {"AB", "!!##", "AB"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringMaskData(c.shown, c.mask).str(), c.data) << c.shown << " | " << c.mask;
  EXPECT_TRUE(StringMaskData(String::Null(), "###").IsNull());
}

}  // namespace
}  // namespace rt
