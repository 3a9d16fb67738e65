// The function library: one table of cases per kind of function.
#include <gtest/gtest.h>

#include "core/datetime.h"
#include "dw/expr/expression.h"
#include "tests/dw/expr_test_table.h"

namespace rt::dw {
namespace {

using testing::ExpectAll;
using testing::MakeTable;

// Lengths and positions count a Chinese character as two, as in its GBK code, although the source
// text is UTF-8; asc gives that two-byte code, 0xD6D0 for 中. Pattern matching instead goes by
// whole characters, so two dots match 中文.
TEST(ExpressionFunctions, Text) {
  const TableContext t = MakeTable();
  // A cut that would split a character drops it: left with 3 keeps 中 and leaves out 文, and fill to
  // 5 stops after two characters, at 4. In a中b中 the second 中 starts at 1 + 2 + 1 + 1 = 5. A null
  // argument gives null, while a bad pattern or an excessive length gives an error.
  ExpectAll(t, {
                   {"len('中文ab')", "long:6"},
                   {"len(name)", "long:4", 2},
                   {"left('中文ab', 3)", "string:中"},  // never half a character
                   {"right(name, 2)", "string:三", 2},
                   {"mid('a中文b', 2, 2)", "string:中"},
                   {"mid('abcdef', 3)", "string:cdef"},
                   {"pos('a中b中', '中')", "long:2"},
                   {"pos('a中b中', '中', 3)", "long:5"},
                   {"lastpos('abcabc', 'bc')", "long:5"},
                   {"lastpos('abcabc', 'bc', 4)", "long:2"},
                   {"trim('  x ')", "string:x"},
                   {"lefttrim('  x ')", "string:x "},
                   {"righttrim('  x ')", "string:  x"},
                   {"upper('abc中')", "string:ABC中"},
                   {"lower(name)", "string:banana", 3},
                   {"replace('abcdef', 2, 3, 'XY')", "string:aXYef"},
                   {"fill('ab', 5)", "string:ababa"},
                   {"fill('中', 5)", "string:中中"},
                   {"space(3) + '|'", "string:   |"},
                   {"string(12.5)", "string:12.5"},
                   {"string(price, '0.00')", "string:0.75", 2},
                   {"string(born, 'yyyy/mm/dd')", "string:1990/05/17"},
                   {"string(note)", "null"},
                   {"char(65)", "string:A"},
                   {"asc('A')", "long:65"},
                   {"asc('中')", "long:54992"},
                   {"reverse('ab中c')", "string:c中ba"},
                   {"wordcap('hello wORLD-again')", "string:Hello World-Again"},
                   {"match('abc123', '^[a-z]+[0-9]+$')", "boolean:true"},
                   {"match('abc', '^b')", "boolean:false"},
                   {"match('xxabyy', 'a.?b')", "boolean:true"},
                   {"match('aaa', '^a*$')", "boolean:true"},
                   {"match('a1', '[^0-9]$')", "boolean:false"},
                   {"match('a+b', 'a\\+b')", "boolean:true"},
                   {"match('中文', '^..$')", "boolean:true"},
                   {"match('x', '[a-')", "error: match: [ without ]"},
                   {"match('x', '*')", "error: match: nothing to repeat"},
                   {"fill('a', 100000000)", "error: fill: text too long"},
                   {"left(note, 1)", "null"},
               });
}

// The expected type is part of each case: abs keeps the type of its argument, while sqrt and the
// other transcendental functions give a double.
TEST(ExpressionFunctions, Numbers) {
  const TableContext t = MakeTable();
  // Halves round away from zero, so -2.5 becomes -3, and negative places round to the left of the
  // point. Int goes down to the next whole number, -1.5 to -2, whereas truncate just cuts digits.
  // Literals with a point are decimals, which is why 2.675 rounds to exactly 2.68; a binary double
  // would sit slightly below it. Unreadable text becomes 0 in number, but arguments outside a
  // function's domain are errors.
  ExpectAll(t, {
                   {"abs(-3)", "long:3"},
                   {"abs(-1.25)", "decimal:1.25"},
                   {"abs(rate)", "double:1", 4},
                   {"ceiling(1.2)", "decimal:2"},
                   {"ceiling(-1.2)", "decimal:-1"},
                   {"int(-1.5)", "decimal:-2"},
                   {"int(2.7)", "decimal:2"},
                   {"round(2.345, 2)", "decimal:2.35"},
                   {"round(-2.5, 0)", "decimal:-3"},
                   {"round(1234, -2)", "long:1200"},
                   {"round(2.675, 2) = 2.68", "boolean:true"},
                   {"truncate(2.349, 2)", "decimal:2.34"},
                   {"sign(-4)", "integer:-1"},
                   {"sign(0.0)", "integer:0"},
                   {"max(3, 7.5)", "decimal:7.5"},
                   {"min(3, 7.5)", "long:3"},
                   {"max(price, 1)", "null", 3},
                   {"fact(5)", "double:120"},
                   {"sqrt(16)", "double:4"},
                   {"sqrt(-1)", "error: sqrt: argument out of range"},
                   {"log(0)", "error: log: argument out of range"},
                   {"logten(1000)", "double:3"},
                   {"exp(0)", "double:1"},
                   {"cos(0) + sin(0) + tan(0)", "double:1"},
                   {"pi(2) > 6.28", "boolean:true"},
                   {"number('12.5') + 1", "double:13.5"},
                   {"number('abc')", "double:0"},
                   {"dec('0.748') * 96", "decimal:71.808"},
                   {"integer('42')", "integer:42"},
                   {"long(2.5)", "long:3"},
                   {"real('1.5')", "real:1.5"},
                   {"double(price)", "double:1.5"},
                   {"isnumber('1e3')", "boolean:true"},
                   {"isnumber('1,000')", "boolean:false"},
                   {"isnumber(qty)", "boolean:true"},
                   {"rand(0)", "error: rand: argument must be at least 1"},
               });
  // The generator is shared state, so the test seeds it itself and does not depend on what ran
  // before.
  SeedRandom(42);
  std::string error;
  // Parsed once and evaluated again and again: each evaluation must draw a new number, so the
  // result may not be kept the way an aggregate's is.
  const auto e = Expression::Parse("rand(6)", t, &error);
  std::vector<std::string> first, again;
  for (int i = 0; i < 20; ++i) first.push_back(testing::Show(e->Evaluate(t, 1)));
  // The same seed must replay the same twenty numbers.
  SeedRandom(42);
  for (int i = 0; i < 20; ++i) again.push_back(testing::Show(e->Evaluate(t, 1)));
  EXPECT_EQ(first, again);
  // Both ends of the range, 1 and 6, are allowed results.
  for (const std::string& v : first) EXPECT_TRUE(v >= "long:1" && v <= "long:6") << v;
}

TEST(ExpressionFunctions, DatesAndTimes) {
  // Stops the clock at a known moment, without which today and now would have no fixed answer to
  // compare with.
  Clock::Set(DateTime(Date(2024, 3, 15), Time(9, 30, 0)));
  const TableContext t = MakeTable();
  // A date that does not exist, such as 30 February, becomes 1900-01-01 instead of an error;
  // isdate is the way to tell beforehand. The fourth argument of time counts microseconds, so 500
  // shows as .000500. Days of the week start with Sunday as 1. Differences are second argument
  // minus first: 17 May to 17 June is 31 days, and a full day is 86400 seconds. Null dates give
  // null, but a wrong type is an error that names the argument's position.
  ExpectAll(t, {
                   {"date('2024-02-29')", "date:2024-02-29"},
                   {"date(2024, 2, 30)", "date:1900-01-01"},
                   {"date(2024, 12, 1)", "date:2024-12-01"},
                   {"date(at)", "date:2020-01-02"},
                   {"time('13:45')", "time:13:45:00"},
                   {"time(1, 2, 3)", "time:01:02:03"},
                   {"time(1, 2, 3, 500)", "time:01:02:03.000500"},
                   {"time(at)", "time:03:04:05"},
                   {"datetime(born)", "datetime:1990-05-17 00:00:00"},
                   {"datetime(born, clock)", "datetime:1990-05-17 12:00:00"},
                   {"datetime('2024-01-02 10:11:12')", "datetime:2024-01-02 10:11:12"},
                   {"today()", "date:2024-03-15"},
                   {"now()", "time:09:30:00"},
                   {"year(born) * 10000 + month(born) * 100 + day(born)", "long:19900517"},
                   {"year(at)", "integer:2020"},
                   {"hour(clock) + minute(at) + second(at)", "long:21"},
                   {"daynumber(date('2024-03-17'))", "integer:1"},
                   {"dayname(date('2024-03-16'))", "string:Saturday"},
                   {"daysafter(born, date('1990-06-17'))", "long:31"},
                   {"relativedate(born, -17)", "date:1990-04-30"},
                   {"relativetime(clock, 90)", "time:12:01:30"},
                   {"secondsafter(clock, time('12:01:00'))", "longlong:60"},
                   {"secondsafter(at, datetime('2020-01-03 03:04:05'))", "longlong:86400"},
                   {"isdate('2024-13-01')", "boolean:false"},
                   {"isdate(born)", "boolean:true"},
                   {"istime('10:00')", "boolean:true"},
                   {"year(born)", "null", 3},
                   {"year(name)", "error: year: argument 1 must be a date, not string"},
               });
  // The clock setting is global, so it has to be undone or later tests in the same process would
  // still see March 2024.
  Clock::UseSystemTime();
}

}  // namespace
}  // namespace rt::dw
