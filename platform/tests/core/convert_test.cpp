/*
 * Checks how values change type: text to numbers, dates and times, dynamic values to plain text,
 * and dynamic values to a requested type. Three outcomes recur and must stay apart: null input
 * gives null, text that cannot be read gives an initial value such as 0 or 1900-01-01, and a
 * refused conversion raises RuntimeError. Most tests walk a table of cases. Many results are
 * compared through ToString, so a change to the plain text form also breaks tests of other
 * conversions.
 */
#include "core/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rt {
namespace {

// Builds an exact Decimal, where a double literal would bring in its binary error. The text must
// parse, since value() is called without a check.
Decimal D(const char* text) { return Decimal::Parse(text).value(); }

TEST(Convert, TextToNumber) {
  struct Case {
    const char* text;
    int16_t integer;
    int32_t whole;
    double dbl;
  };
  // Halves round away from zero, so -1.5 gives -2 and 2.5 gives 3. The long 0.4999... text becomes
  // 0.5 as a double and would then round to 1; rounding its digits gives 0. ToInteger keeps 16
  // bits: 40000 - 65536 = -25536. 1e400 is infinite as a double yet 0 as a whole number.
  const std::vector<Case> cases = {
      {"12", 12, 12, 12},
      {"  -1.5 ", -2, -2, -1.5},
      {"+2.5", 3, 3, 2.5},
      {"1e3", 1000, 1000, 1000},
      {".5", 1, 1, 0.5},
      {"0.49999999999999999", 0, 0, 0.5},  // whole numbers round the exact text
      {"40000", -25536, 40000, 40000},     // wraps like the C++ type
      {"$1,234.5", 0, 0, 0},
      {"12abc", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"", 0, 0, 0},
      {"1e400", 0, 0, HUGE_VAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToInteger(c.text).value(), c.integer);
    EXPECT_EQ(ToLong(c.text).value(), c.whole);
    EXPECT_EQ(ToLongLong(c.text).value(), c.whole);
    EXPECT_EQ(ToDouble(c.text).value(), c.dbl);
  }
  EXPECT_EQ(ToDec("0.748").ToString(), "0.748");
  EXPECT_EQ(ToDec(" -12.50 ").ToString(), "-12.5");
  EXPECT_EQ(ToDec("abc").ToString(), "0");
  // The expected value needs its f suffix: 0.1f and the double 0.1 are different numbers.
  EXPECT_EQ(ToReal("0.1").value(), 0.1f);
  // A well-formed number too large for a Decimal raises, whereas text that is no number gives 0.
  EXPECT_THROW(ToDec("1e40"), RuntimeError);
}

TEST(Convert, IsNumber) {
  struct Case {
    const char* text;
    bool number;
  };
  // The form decides, not the range: 1e400 passes although no finite double holds it. Blanks may
  // surround the number but not split it, and currency signs, thousands commas and hex are
  // refused.
  const std::vector<Case> cases = {
      {"12", true},     {" -1.5 ", true}, {"1e3", true},  {"1.5E-3", true}, {".5", true},    {"5.", true},
      {"+7", true},     {"1e400", true},  {"$1,234.5", false}, {"1,234", false}, {"", false}, {" ", false},
      {"-", false},     {".", false},     {"1e", false},  {"1.2.3", false}, {"0x10", false}, {"1 2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumber(c.text).value(), c.number) << c.text;
}

TEST(Convert, TextToDate) {
  struct Case {
    const char* text;
    const char* date;  // 1900-01-01 when the text is no date
  };
  // With slashes and the year last, the month comes first: 01/05/2024 is January 5. Both
  // separators must match, and a two-digit year is refused. A time part is dropped from the result
  // but must still be valid, so 25:00 spoils the whole text.
  const std::vector<Case> cases = {
      {"2024-01-05", "2024-01-05"},          {"2024/1/5", "2024-01-05"},   {"2024.12.31", "2024-12-31"},
      {"20240229", "2024-02-29"},            {"01/05/2024", "2024-01-05"}, {" 2024-01-05 ", "2024-01-05"},
      {"2024-01-05 10:30:00", "2024-01-05"}, {"2024-01-05T10:30", "2024-01-05"},
      {"2023-02-29", "1900-01-01"},          {"2024-13-01", "1900-01-01"}, {"2024-01/05", "1900-01-01"},
      {"2024-01-05 25:00", "1900-01-01"},    {"202401051", "1900-01-01"},  {"05/01/24", "1900-01-01"},
      {"abc", "1900-01-01"},                 {"", "1900-01-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToString(ToDate(c.text)).str(), c.date);
    // The expected flag is derived from the date column, so the real date 1900-01-01 cannot be a
    // case here: it would be taken for a failure.
    EXPECT_EQ(IsDate(c.text).value(), std::string(c.date) != "1900-01-01");
  }
}

TEST(Convert, TextToTime) {
  struct Case {
    const char* text;
    const char* time;  // nullptr when the text is no time
  };
  // Failure is marked by nullptr because midnight is also a genuine result, as 12:00AM shows.
  // Hours and minutes are the least a time needs, a fraction may have up to six digits, and an
  // hour of 13 does not go with pm.
  const std::vector<Case> cases = {
      {"10:30", "10:30:00"},
      {"9:05:07", "09:05:07"},
      {"10:30:15.5", "10:30:15.500000"},
      {"23:59:59.999999", "23:59:59.999999"},
      {"1:05 pm", "13:05:00"},
      {"12:00AM", "00:00:00"},
      {"12:00 PM", "12:00:00"},
      {"2024-01-05 08:00:01", "08:00:01"},
      {"25:00", nullptr},
      {"10:60", nullptr},
      {"13:00 pm", nullptr},
      {"10:30:15.1234567", nullptr},
      {"10", nullptr},
      {"2024-01-05", nullptr},
      {"abc", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToString(ToTime(c.text)).str(), c.time ? c.time : "00:00:00");
    EXPECT_EQ(IsTime(c.text).value(), c.time != nullptr);
  }
}

TEST(Convert, TextToDateTime) {
  EXPECT_EQ(ToString(ToDateTime("2024-01-05 10:30:15")).str(), "2024-01-05 10:30:15");
  EXPECT_EQ(ToString(ToDateTime("2024/1/5 1:30 pm")).str(), "2024-01-05 13:30:00");
  EXPECT_EQ(ToString(ToDateTime("2024-01-05")).str(), "2024-01-05 00:00:00");
  // A time without a date is not a date-time, so the 10:30 is lost too and the full initial value
  // comes back.
  EXPECT_EQ(ToString(ToDateTime("10:30")).str(), "1900-01-01 00:00:00");
  EXPECT_EQ(ToString(ToDateTime(Date(2024, 1, 5), Time(1, 2, 3))).str(), "2024-01-05 01:02:03");
  const DateTime dt(Date(2024, 1, 5), Time(1, 2, 3));
  EXPECT_EQ(ToString(ToDate(dt)).str(), "2024-01-05");
  EXPECT_EQ(ToString(ToTime(dt)).str(), "01:02:03");
}

// Null is not the same as unreadable: "abc" converts to 0, but a null string stays null. The Is
// functions also answer null here rather than false.
TEST(Convert, NullInNullOut) {
  const String n = String::Null();
  EXPECT_TRUE(ToInteger(n).IsNull());
  EXPECT_TRUE(ToLong(n).IsNull());
  EXPECT_TRUE(ToLongLong(n).IsNull());
  EXPECT_TRUE(ToDec(n).IsNull());
  EXPECT_TRUE(ToDouble(n).IsNull());
  EXPECT_TRUE(ToReal(n).IsNull());
  EXPECT_TRUE(ToDate(n).IsNull());
  EXPECT_TRUE(ToTime(n).IsNull());
  EXPECT_TRUE(ToDateTime(n).IsNull());
  EXPECT_TRUE(IsNumber(n).IsNull());
  EXPECT_TRUE(IsDate(n).IsNull());
  EXPECT_TRUE(IsTime(n).IsNull());
  EXPECT_TRUE(ToDate(DateTime::Null()).IsNull());
  EXPECT_TRUE(ToTime(DateTime::Null()).IsNull());
  // One null half is enough to make the combined value null.
  EXPECT_TRUE(ToDateTime(Date::Null(), Time()).IsNull());
  EXPECT_TRUE(ToString(Any()).IsNull());
  EXPECT_TRUE(ToString(Any(Long::Null())).IsNull());
  EXPECT_TRUE(ToDecimalValue(Any(Double::Null())).IsNull());
}

TEST(Convert, PlainText) {
  struct Case {
    Any v;
    const char* text;
  };
  // Floating values print the shortest digits that read back as the same value, in their own
  // width: 0.1f gives 0.1, not the longer digits of its double. Trailing zeros go, negative zero
  // loses its sign, and very large or small values switch to an exponent. Microseconds appear with
  // six digits, and not at all when zero.
  const std::vector<Case> cases = {
      {Integer(-5), "-5"},
      {ULong(4000000000u), "4000000000"},
      {LongLong(int64_t{-9000000000}), "-9000000000"},
      {D("0.748") * Decimal(96), "71.808"},
      {D("1.50"), "1.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0, "1"},
      {-0.0, "0"},
      {123456789012345.6, "123456789012345.6"},
      {1e15, "1e+15"},
      {0.0001, "0.0001"},
      {0.00001234, "1.234e-05"},
      {0.1f, "0.1"},
      {16777216.0f, "16777216"},
      {true, "true"},
      {Boolean(false), "false"},
      {"text", "text"},
      {Date(2024, 1, 5), "2024-01-05"},
      {Time(9, 5, 7), "09:05:07"},
      {Time(9, 5, 7, 1500), "09:05:07.001500"},
      {DateTime(Date(2024, 1, 5), Time(23, 0, 0)), "2024-01-05 23:00:00"},
      {Blob("bytes"), "bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.v).str(), c.text) << c.v.TypeName();
}

TEST(Convert, NumericValues) {
  EXPECT_EQ(ToWholeValue(Any(2.5)), 3);
  EXPECT_EQ(ToWholeValue(Any(-2.5)), -3);
  EXPECT_EQ(ToWholeValue(Any(D("-2.5"))), -3);
  EXPECT_EQ(ToWholeValue(Any(1.5f)), 2);
  EXPECT_EQ(ToWholeValue(Any("7.5")), 8);
  EXPECT_EQ(ToDecimalValue(Any(0.1)).ToString(), "0.1");
  // Widening the float to double first would give 0.10000000149011612.
  EXPECT_EQ(ToDecimalValue(Any(0.1f)).ToString(), "0.1");
  EXPECT_EQ(ToDecimalValue(Any(int16_t{-3})).ToString(), "-3");
  EXPECT_DOUBLE_EQ(ToDoubleValue(Any(D("71.808"))), 71.808);
  // Null turns into 0.0 here, while ToDecimalValue keeps it null.
  EXPECT_EQ(ToDoubleValue(Any(Long::Null())), 0.0);
  EXPECT_THROW(ToDecimalValue(Any(true)), RuntimeError);
}

TEST(Convert, ConvertTo) {
  struct Case {
    Any v;
    Type t;
    const char* text;  // of the result; nullptr for null
  };
  // Whole targets round first and then wrap to their width: 70000 - 65536 = 4464, and 1e19 - 2^64
  // = -8446744073709551616.
  const std::vector<Case> cases = {
      {2.5, Type::kInteger, "3"},
      {D("-2.5"), Type::kLong, "-3"},
      {Long(70000), Type::kInteger, "4464"},
      {Long(-1), Type::kULong, "4294967295"},
      {1e19, Type::kLongLong, "-8446744073709551616"},
      {Integer(7), Type::kDecimal, "7"},
      {0.1, Type::kDecimal, "0.1"},
      {D("71.808"), Type::kDouble, "71.808"},
      {D("0.5"), Type::kReal, "0.5"},
      {Long::Null(), Type::kInteger, nullptr},
      {Any(), Type::kString, nullptr},
      {"same", Type::kString, "same"},
      {DateTime(Date(2024, 1, 5), Time(1, 2, 3)), Type::kDate, "2024-01-05"},
      {DateTime(Date(2024, 1, 5), Time(1, 2, 3)), Type::kTime, "01:02:03"},
      {Date(2024, 1, 5), Type::kDateTime, "2024-01-05 00:00:00"},
      {Date::Null(), Type::kDateTime, nullptr},
      {Integer(1), Type::kUnset, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.v.TypeName()) + " to " + TypeName(c.t));
    const Any r = ConvertTo(c.v, c.t);
    // The result carries the target type even when it is null; kUnset leaves the value's own type
    // in place.
    EXPECT_EQ(r.type(), c.t == Type::kUnset ? c.v.type() : c.t);
    if (c.text) {
      EXPECT_EQ(ToString(r).str(), c.text);
    } else {
      EXPECT_TRUE(r.IsNull());
    }
  }
  // ConvertTo is stricter than the named functions: ToLong reads "12" and ToString prints an
  // Integer, yet both pairs are refused here. A Date can become a DateTime, but a Time cannot.
  for (const auto& [v, t] : std::vector<std::pair<Any, Type>>{
           {Any("12"), Type::kLong}, {Any(true), Type::kInteger}, {Any(Integer(1)), Type::kString},
           {Any(Date()), Type::kTime}, {Any(Time()), Type::kDateTime}}) {
    // Caught by hand rather than with EXPECT_THROW, so that the error code can be checked as well.
    try {
      ConvertTo(v, t);
      ADD_FAILURE() << v.TypeName() << " to " << TypeName(t);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::kTypeMismatch);
    }
  }
}

}  // namespace
}  // namespace rt
