/*
 * Drives expression texts through parsing and evaluation and checks the outcome, from literals and
 * operators up to sort specifications and random input. Many tests hand a list of cases to
 * ExpectAll, which parses each text, evaluates it at the case's row (row 1 unless one is given)
 * and compares a "type:text" string, so a right value of the wrong type still fails. Failures
 * travel the same way, as "parse: ..." or "error: ..." strings. Tests that need more than the
 * shown value call Parse, Test, ParseSort or CompareValues directly. Each test builds its own
 * table, so settings made on one context do not reach another test.
 */
#include "dw/expr/expression.h"

#include <gtest/gtest.h>

#include <random>

#include "dw/expr/expr_fuzz.h"
#include "tests/dw/expr_test_table.h"

namespace rt::dw {
namespace {

using testing::Eval;
using testing::ExpectAll;
using testing::MakeTable;

// The spelling of a number picks its type: 12 fits a long, 3000000000 is above 2147483647 and
// becomes a longlong, and a point or an exponent gives a decimal, so 1e3 is decimal 1000. 1e400
// ends as a double infinity rather than a parse error. In strings the tilde is the escape sign;
// before a character with no special meaning, as in '~q', it simply disappears.
TEST(Expression, LiteralsAndEscapes) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"12", "long:12"},
                   {"3000000000", "longlong:3000000000"},
                   {"1.5", "decimal:1.5"},
                   {".25", "decimal:0.25"},
                   {"1e3", "decimal:1000"},
                   {"1e400", "double:inf"},
                   {"'it~'s'", "string:it's"},
                   {"\"say ~\"hi~\"\"", "string:say \"hi\""},
                   {"'a~~b'", "string:a~b"},
                   {"'a~tb'", "string:a\tb"},
                   {"'~r~n'", "string:\r\n"},
                   {"'~q'", "string:q"},
                   {"\"it's\"", "string:it's"},
                   {"'中文'", "string:中文"},
                   {"TRUE", "boolean:true"},
                   {"false", "boolean:false"},
                   {"-5", "long:-5"},
               });
}

// Power groups from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64 and not 2 ^ 9 = 512, and a leading minus
// binds tighter than power, so -2 ^ 2 is 4. `not` binds looser than a comparison but tighter than
// `and`, which in turn binds tighter than `or`. Column names ignore case, and #n counts columns
// from 1: #1 + #4 is id + qty, 1 + 4 at row 1.
TEST(Expression, PrecedenceAndGrouping) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"1 + 2 * 3", "long:7"},
                   {"(1 + 2) * 3", "long:9"},
                   {"10 - 4 - 3", "long:3"},
                   {"2 ^ 3 ^ 2", "long:64"},
                   {"-2 ^ 2", "long:4"},
                   {"2 * 3 ^ 2", "long:18"},
                   {"2 ^ -1", "decimal:0.5"},
                   {"1 + 2 = 3", "boolean:true"},
                   {"not 1 = 2 and 2 = 2", "boolean:true"},
                   {"1 = 1 or 1 = 2 and 1 = 3", "boolean:true"},
                   {"(1 = 1 or 1 = 2) and 1 = 3", "boolean:false"},
                   {"not not true", "boolean:true"},
                   {"ID + QTY", "long:5"},
                   {"#1 + #4", "long:5"},
               });
}

// Row 3 has a null price, which makes each comparison with it null. A null operand of `and` or
// `or` still yields a definite answer when the other side settles it: null and false is false,
// null or true is true. With the other side undecided the result stays null.
TEST(Expression, NullPropagatesAndLogicIsThreeValued) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"price + 1", "null", 3},
                   {"name + note", "null", 1},
                   {"price = price", "null", 3},
                   {"price <> 1", "null", 3},
                   {"not (price = 1)", "null", 3},
                   {"price = 1 and 1 = 2", "boolean:false", 3},
                   {"price = 1 and 1 = 1", "null", 3},
                   {"price = 1 or 1 = 1", "boolean:true", 3},
                   {"price = 1 or 1 = 2", "null", 3},
                   {"isnull(price)", "boolean:true", 3},
                   {"isnull(price)", "boolean:false", 1},
               });
  // Test answers with a plain bool, so it has to fold the third logic value into one of the two.
  // Row 1 has price 1.50 and passes; row 3 has none.
  std::string error;
  const auto e = Expression::Parse("price > 0", t, &error);
  ASSERT_TRUE(e) << error;
  EXPECT_TRUE(e->Test(t, 1));
  EXPECT_FALSE(e->Test(t, 3));  // null is not true
}

// Integer results that outgrow their type move up instead of wrapping: long to longlong, then
// longlong to decimal. Dividing two longs gives a decimal, 7 / 2 = 3.5, and 1 / 3 stops at 18
// places. Once a double takes part the result is a double, as in price + rate, 1.50 + 0.5. mod
// takes the sign of its first argument: -7.5 is -3 * 2 - 1.5.
TEST(Expression, NumbersWidenAndDecimalsStayExact) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"0.748 * 96", "decimal:71.808"},
                   {"price * qty", "decimal:71.808", 2},
                   {"7 / 2", "decimal:3.5"},
                   {"1 / 3", "decimal:0.333333333333333333"},
                   {"0.1 + 0.2 = 0.3", "boolean:true"},
                   {"rate * 2", "double:1", 1},
                   {"price + rate", "double:2", 1},
                   {"2147483647 + 1", "longlong:2147483648"},
                   {"9223372036854775807 + 1", "decimal:9223372036854775808"},
                   {"mod(7, 3)", "long:1"},
                   {"mod(-7.5, 2)", "decimal:-1.5"},
                   {"1 = 1.0", "boolean:true"},
                   {"rate = 0.5", "boolean:true", 1},
                   {"'a' + 'b'", "string:ab"},
               });
}

// Texts as the painter and real objects write them.
TEST(Expression, PlusJoinsATextWithANumbersText) {
  // One text operand is enough to turn + into joining, and the number is written without trailing
  // zeros: 4 * 1.50 shows as 6, not 6.00. Because + groups from the left, what stands before the
  // first text is still added as numbers. A null number makes the joined text null, not a text
  // with a gap.
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"'Page ' + page() + ' of ' + pageCount()", "string:Page 1 of 1"},
                   {"'R$' + qty * price", "string:R$6"},  // as string(qty * price)
                   {"name + 1", "string:apple1"},
                   {"id + ': ' + name", "string:1: apple"},
                   {"1 + 2 + 'x'", "string:3x"},  // from the left: the sum first
                   {"'x' + 1 + 2", "string:x12"},
                   {"'rate ' + rate", "string:rate 2.25", 2},
                   {"'total ' + price", "null", 3},
                   {"len('a' + 10)", "long:3"},
               });
}

TEST(Expression, CommentsCountAsBlanks) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"qty /* units */ * 2", "long:8"},
                   {"/* leading */ id", "long:1"},
                   {"id /**/+ 1 /* a\nline */", "long:2"},
                   {"'/* kept */'", "string:/* kept */"},
                   {"id /* unterminated", "parse: unterminated comment at position 4"},
                   {"id / * 2", "parse: unexpected \"*\" at position 6"},
               });
}

// Row 3 supplies both a zero qty and a null price. There id / qty is an error, while price / qty
// is null because a null operand is noticed before the divisor is looked at. Type mismatches
// surface here as evaluation errors, since the texts themselves parse. Text joins with numbers but
// not with dates.
TEST(Expression, EvaluationErrorsGiveNullAndAText) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"1 / 0", "error: division by zero"},
                   {"id / qty", "error: division by zero", 3},
                   {"price / qty", "null", 3},  // null before the division
                   {"mod(5, 0)", "error: division by zero"},
                   {"name = 1", "error: cannot compare string with long"},
                   {"name + born", "error: cannot apply + to string and date"},
                   {"qty + born", "error: cannot apply + to long and date"},
                   {"-name", "error: cannot negate string"},
                   {"len(id)", "error: len: argument 1 must be text, not long"},
                   {"if(qty = 0, 0, price / qty)", "long:0", 3},
               });
  // Test has no way to report an error, so a row whose evaluation fails counts as not matching:
  // qty is 0 at row 3 and 1 / qty cannot be computed. A result that is not boolean is treated
  // likewise; qty is 4 at row 1, and a nonzero number does not stand for true.
  std::string error;
  const auto e = Expression::Parse("1 / qty > 0", t, &error);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->Test(t, 3));
  const auto not_boolean = Expression::Parse("qty", t, &error);
  EXPECT_FALSE(not_boolean->Test(t, 1));
}

// In code page 936 the bytes of 啊 (B0 A1) come before those of 中 (D6 D0), whereas in UTF-8 they
// come after (E5 against E4), so comparing the stored bytes directly would reverse that case.
// Values of unlike kinds, such as a date and a time, give an error instead of some arbitrary
// order.
TEST(Expression, ComparesByKind) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"'abc' < 'abd'", "boolean:true"},
                   {"'ab' < 'abc'", "boolean:true"},
                   {"'B' < 'a'", "boolean:true"},  // bytes, not case-folded
                   {"'啊' < '中'", "boolean:true"},  // code page 936 order, not UTF-8
                   {"'中' > 'z'", "boolean:true"},
                   {"born < date('1991-01-01')", "boolean:true"},
                   {"at = date('2020-01-02')", "boolean:true"},  // a date against a date-time: its date
                   {"at > datetime('2020-01-02 03:00:00')", "boolean:true"},
                   {"clock > time('11:59:59')", "boolean:true"},
                   {"true > false", "boolean:true"},
                   {"born = clock", "error: cannot compare date with time"},
               });
}

TEST(Expression, LikeInBetweenAndTheirNotForms) {
  // The whole list runs once with string views on and once with them off, because the setting must
  // not change any answer, null or error text. A new table per round keeps the rounds apart.
  for (const bool views : {true, false}) {
    TableContext t = MakeTable();
    t.set_string_views(views);
    // `in` follows the three-valued logic: 'apple' in ('pear', null) is null, since the null item
    // might have matched. List items may be expressions and compare by value across number types,
    // so id 1 is found in (3, 1.0, 7). The first `and` after `between` belongs to it; a second
    // one, as in "between 1 and 4 and id = 1", joins conditions again.
    ExpectAll(t, {
                     {"name like 'app%'", "boolean:true"},
                     {"name like '%le'", "boolean:true"},
                     {"name like '%pp%'", "boolean:true"},
                     {"name like 'a_ple'", "boolean:true"},
                     {"name like 'A%'", "boolean:false"},  // case-sensitive
                     {"name like 'apple'", "boolean:true"},
                     {"name like 'appl'", "boolean:false"},
                     {"name like '%'", "boolean:true"},
                     {"name like 'a%p%e'", "boolean:true"},
                     {"name like '张_'", "boolean:true", 2},  // '_' is one character
                     {"name like '__'", "boolean:true", 2},
                     {"name not like 'b%'", "boolean:true"},
                     {"note like '%'", "null"},
                     {"name like kind + '%'", "boolean:false"},
                     {"id like '1'", "error: like needs text, not long"},
                     {"name in ('pear', 'apple')", "boolean:true"},
                     {"name in ('pear', 'plum')", "boolean:false"},
                     {"name not in ('pear', 'apple')", "boolean:false"},
                     {"name in ('pear', note)", "null"},
                     {"id in (3, 1.0, 7)", "boolean:true"},
                     {"id in (-1, -2)", "boolean:false"},
                     {"id in (qty - 3, 9)", "boolean:true"},
                     {"note in ('x')", "null"},
                     {"id in ('1')", "error: cannot compare long with string"},
                     {"qty between 1 and 4", "boolean:true"},
                     {"qty between 5 and 10", "boolean:false"},
                     {"qty not between 5 and 10", "boolean:true"},
                     {"name between 'a' and 'b'", "boolean:true"},
                     {"price between 1 and 2", "null", 3},
                     {"qty between 1 and 4 and id = 1", "boolean:true"},
                     {"name = 'apple'", "boolean:true"},
                     {"name <> 'apple'", "boolean:true", 2},
                     {"name >= 'apple'", "boolean:true"},
                     {"note = 'x'", "null"},
                 });
  }
}

// One `when` may hold several values, a range with `to`, or a comparison with `is`. The qty values
// 4, 96 and 0 of rows 1 to 3 reach the range, the comparison and the else branch in turn. Without
// an else, a case that matches nothing is null. The closing parenthesis ends the case, so its
// result can be used in further arithmetic: 10 * 2 at row 1.
TEST(Expression, IfAndCase) {
  const TableContext t = MakeTable();
  ExpectAll(t, {
                   {"if(qty > 10, 'many', 'few')", "string:few"},
                   {"if(qty > 10, 'many', 'few')", "string:many", 2},
                   {"if(price > 1, 1, 2)", "long:2", 3},  // null condition: the else branch
                   {"case(id when 1 then 'one' when 2, 3 then 'some' else 'many')", "string:one"},
                   {"case(id when 1 then 'one' when 2, 3 then 'some' else 'many')", "string:some", 3},
                   {"case(id when 1 then 'one' when 2, 3 then 'some' else 'many')", "string:many", 4},
                   {"case(qty when 1 to 5 then 'low' when is > 50 then 'high' else 'mid')", "string:low"},
                   {"case(qty when 1 to 5 then 'low' when is > 50 then 'high' else 'mid')", "string:high", 2},
                   {"case(qty when 1 to 5 then 'low' when is > 50 then 'high' else 'mid')", "string:mid", 3},
                   {"case(name when 'x' then 1)", "null"},
                   {"CASE(kind WHEN 'A' THEN 10 ELSE 20) * 2", "long:20"},
               });
}

// getrow() is the row being evaluated and currentrow() the one set on the context, which is why
// they differ here, 3 against 2. rgb packs red lowest, then green, then blue: 1 + 2 * 256 + 3 *
// 65536 = 197121.
TEST(Expression, AsksTheContext) {
  TableContext t = MakeTable();
  t.SetCurrentRow(2);
  // SetDisplay counts columns from 0, so 8 is kind, unlike #n in expression texts, which would
  // call it #9. Only "A" gets a display text; the "B" of row 3 falls back to its own value.
  t.SetDisplay(8, "A", "Apples");
  t.SetDescribe([](std::string_view request) { return "<" + std::string(request) + ">"; });
  ExpectAll(t, {
                   {"getrow()", "long:3", 3},
                   {"currentrow()", "long:2"},
                   {"rowcount()", "long:4"},
                   {"page()", "long:1"},
                   {"pagecount()", "long:1"},
                   {"rowheight()", "long:60"},
                   {"describe('id.x')", "string:<id.x>"},
                   {"lookupdisplay(kind)", "string:Apples"},
                   {"lookupdisplay(kind)", "string:B", 3},
                   {"rgb(255, 0, 0)", "long:255"},
                   {"rgb(0, 0, 255)", "long:16711680"},
                   {"rgb(1, 2, 3)", "long:197121"},
                   {"bitmap('car.bmp')", "string:car.bmp"},
               });
}

// A failed parse yields a null pointer and a message, never an exception, so callers have to check
// the pointer. The messages are compared in full, including positions counted from 1.
TEST(Expression, ParseErrorsAreResultsNotExceptions) {
  const TableContext t = MakeTable();
  struct Case {
    std::string text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"", "empty expression"},
      {"   ", "empty expression"},
      {"(1 + 2", "expected ) at the end"},
      {"1 + 2)", "unexpected \")\" at position 6"},
      {"1 +", "unexpected end of expression"},
      {"price * nope", "column \"nope\" not found"},
      {"#99", "column #99 not found"},
      {"frobnicate(1)", "unknown function \"frobnicate\""},
      {"left('abc')", "wrong number of arguments to left"},
      {"mid('abc', 1, 2, 3)", "wrong number of arguments to mid"},
      {"date(1, 2)", "wrong number of arguments to date"},
      {"if(1 = 1, 2)", "if takes 3 arguments"},
      {"lookupdisplay('x')", "lookupdisplay needs a column name"},
      {"id id", "unexpected \"id\" at position 4"},
      {"'open", "unterminated string at position 1"},
      {"id != 1", "unexpected character '!' at position 4"},
      {"id in ()", "empty list after in"},
      {"qty between 1", "expected and in between"},
      {"sum(qty for nobody)", "expected all, group or page after for"},
      {"sum(qty for group x)", "expected a group level after for group"},
      {"case(id then 1)", "expected when in case"},
      {"case(id when 1 2)", "expected then in case"},
      {"and", "unexpected \"and\" at position 1"},
      {std::string(300, '('), "expression nested too deeply"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Declared outside the macro so that the result assigned inside EXPECT_NO_THROW can still be
    // checked after it.
    std::unique_ptr<Expression> e;
    EXPECT_NO_THROW(e = Expression::Parse(c.text, t, &error)) << c.text;
    EXPECT_EQ(e, nullptr) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // No parenthesis is needed to reach the depth limit: a run of 5000 additions counts as nesting
  // too. It has to end in the same message as the 300 open parentheses above. Chains of `and` and
  // `or` are treated differently, as the next test shows.
  std::string chain = "id";
  for (int i = 0; i < 5000; ++i) chain += " + id";
  std::string error;
  EXPECT_EQ(Expression::Parse(chain, t, &error), nullptr);
  EXPECT_EQ(error, "expression nested too deeply");
}

TEST(Expression, FlatAndOrChainsOfAnyLengthNestOneLevel) {
  const TableContext t = MakeTable();
  struct Case {
    const char* link;
    int terms;
    const char* at_row_2;
  };
  // id = 1000 <link> id = 1001 ...: `or` of many misses; `and` of many
  // hits (id > -k); the two mixed, as a long filter joins its conditions.
  const std::vector<Case> cases = {
      {"or", 3000, "boolean:false"}, {"and", 3000, "boolean:true"}, {"mixed", 3000, "boolean:true"},
      {"or", 300, "boolean:false"},  {"and", 300, "boolean:true"},
  };
  // At row 2 the id is 2, so no term of the `or` chain holds (1000, 1001, ...) and every term of
  // the `and` chain does (id > -0, id > -1, ...); neither can be decided before its last term. The
  // mixed text alternates, starting with `and`: "(id = 2) and (id = 2) or (id = 2) and ...". It
  // checks that long chains still group correctly when both words occur.
  for (const Case& c : cases) {
    std::string text;
    const std::string link = c.link;
    for (int i = 0; i < c.terms; ++i) {
      if (link == "or") text += (i ? " or " : "") + std::string("id = ") + std::to_string(1000 + i);
      if (link == "and") text += (i ? " and " : "") + std::string("id > -") + std::to_string(i);
      if (link == "mixed") text += (i ? (i % 2 ? " and " : " or ") : "") + std::string("(id = 2)");
    }
    EXPECT_EQ(Eval(t, text, 2), c.at_row_2) << c.link << " " << c.terms;
  }
  // A chain that decides early, and one left to the last operand.
  ExpectAll(t, {{"id = 1 or id / 0 = 1 or id = 3", "boolean:true"},
                {"id = 2 and note = 'x' and kind = 'A'", "boolean:false"},
                {"note = 'x' or id = 9 or id = 1", "boolean:true"},
                {"note = 'x' and id = 1", "null"},
                {"note = 'x' or id = 9", "null"},
                {"id = 1 and note = 'x' or id = 3", "null"}});
  // Real nesting keeps its limit.
  std::string nested = "id = 1";
  // Each round puts an `or` in parentheses under a new `and`, so the levels cannot be merged into
  // one flat chain and the depth really grows 300 times.
  for (int i = 0; i < 300; ++i) nested = "(" + nested + " or id = 2) and id > 0";
  EXPECT_EQ(Eval(t, nested), "parse: expression nested too deeply");
}

// columns() gives indexes counted from 0, in order of first use and without repeats: price is 2,
// qty is 3, the second price adds nothing, and id, 0, is listed although it occurs only inside the
// aggregate.
TEST(Expression, ReportsColumnsAndAggregates) {
  const TableContext t = MakeTable();
  std::string error;
  const auto e = Expression::Parse("price * qty + price + sum(id for all)", t, &error);
  ASSERT_TRUE(e) << error;
  EXPECT_EQ(e->columns(), (std::vector<int>{2, 3, 0}));
  EXPECT_TRUE(e->has_aggregate());
  EXPECT_FALSE(Expression::Parse("upper(name)", t, &error)->has_aggregate());
}

// A key without a direction sorts ascending, and the commas between keys may be left out: in "id a
// name d" the single letters are read as directions. A blank specification is valid and gives no
// keys, which is different from a failure.
TEST(Expression, ParseSortForms) {
  TableContext t = MakeTable();
  struct Case {
    const char* text;
    std::vector<bool> descending;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"  ", {}},
      {"name", {false}},
      {"id A, name D", {false, true}},
      {"id a name d", {false, true}},
      {"#2 D", {true}},
      {"upper(name) A", {false}},
      {"price * qty D, id", {true, false}},
      {"kind asc, id desc", {false, true}},
  };
  for (const Case& c : cases) {
    std::vector<SortKey> keys;
    std::string error;
    ASSERT_TRUE(ParseSort(c.text, t, &keys, &error)) << c.text << ": " << error;
    std::vector<bool> descending;
    for (const SortKey& k : keys) {
      EXPECT_NE(k.expr, nullptr);
      descending.push_back(k.descending);
    }
    EXPECT_EQ(descending, c.descending) << c.text;
  }
  // The key must hold an expression that can be evaluated, not just a column: row 2 gives 0.748 *
  // 96. The ASSERT guards the access to keys[0]. The specifications after it must fail with a
  // message, among them a comma with no key on one of its sides.
  std::vector<SortKey> keys;
  std::string error;
  ASSERT_TRUE(ParseSort("price * qty D", t, &keys, &error));
  EXPECT_EQ(testing::Show(keys[0].expr->Evaluate(t, 2)), "decimal:71.808");
  for (const char* bad : {"nope A", "id A,", "id X", "(id", ", id"}) {
    EXPECT_FALSE(ParseSort(bad, t, &keys, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(Expression, CompareValuesIsATotalOrder) {
  // In ascending order; each value sorts before every later one.
  const std::vector<Any> order = {
      Any(),
      Boolean(false),
      Boolean(true),
      Double(-1e300),
      Long(-1),
      *Decimal::Parse("0.5"),
      Double(1.0),
      LongLong(int64_t{3000000000}),
      Double(std::nan("")),
      String(""),
      String("B"),
      String("a"),
      String("中"),
      Date(2020, 1, 2),
      DateTime(Date(2020, 1, 2), Time(0, 0, 1)),
      Date(2020, 1, 3),
      Time(0, 0, 0),
      Time(23, 0, 0),
  };
  // Checking every pair in both directions, and not just neighbours, catches an order that is not
  // transitive or not antisymmetric. Kinds rank null, boolean, number, text, date and date-time
  // together, then time; numbers of different types interleave by value. NaN has a fixed place
  // after the other numbers and equals itself, which the plain < and == of doubles would not give.
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(CompareValues(order[i], order[i]), 0) << i;
    for (size_t j = i + 1; j < order.size(); ++j) {
      EXPECT_LT(CompareValues(order[i], order[j]), 0) << i << " " << j;
      EXPECT_GT(CompareValues(order[j], order[i]), 0) << i << " " << j;
    }
  }
  // Values of different types can tie: nulls whatever their type, 1 and 1.00, and a date with the
  // date-time at its midnight. One second past midnight already sorts later in the list above,
  // although the expression operator = compares only the date part.
  EXPECT_EQ(CompareValues(Long::Null(), String::Null()), 0);
  EXPECT_EQ(CompareValues(Long(1), *Decimal::Parse("1.00")), 0);
  EXPECT_EQ(CompareValues(Date(2020, 1, 2), DateTime(Date(2020, 1, 2))), 0);
}

TEST(Expression, GarbledTextNeverCrashes) {
  const TableContext t = MakeTable();
  const std::vector<std::string> pieces = {
      "id",  "name", "price", "(",    ")",   ",",    "+",     "-",   "*",     "/",   "^",       "=",     "<>",
      "<",   ">=",   "and",   "or",   "not", "like", "in",    "between", "'a%'", "'~", "\"x\"", "1",     "0",
      "1.5", "1e9",  "#2",    "#0",   "sum(", "for", "all",   "group", "page", "distinct", "case(", "when", "then",
      "else", "to",  "is",    "if(",  "mid(", "fill(", "match(", "'[a-", "'^a*$'", "date(", "中", "\xFF", "~", "$"};
  // The fixed seed makes a failing text come up again on the next run.
  std::mt19937 rng(7);
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    const int n = static_cast<int>(rng() % 12) + 1;
    // About a third of the pieces get no blank after them, so tokens also run together. With at
    // least one piece, and none of them empty, the text has a byte to overwrite in the next step,
    // which may leave broken UTF-8 or a zero byte.
    for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()] + (rng() % 3 ? " " : "");
    if (i % 4 == 0) text[rng() % text.size()] = static_cast<char>(rng() % 256);
    EXPECT_EQ(FuzzExpression(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0);
    std::string error;
    if (const auto e = Expression::Parse(text, t, &error)) {
      // Rows 0 and 5 lie just outside the four rows of the table; evaluating there must not throw
      // either.
      for (int64_t row = 0; row <= 5; ++row) {
        EXPECT_NO_THROW(e->Evaluate(t, row, &error)) << text;
        EXPECT_NO_THROW(e->Test(t, row)) << text;
      }
    }
  }
}

}  // namespace
}  // namespace rt::dw
