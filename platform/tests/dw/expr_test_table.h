// The small table the expression tests evaluate against, and helpers that
// show a value as "type:text" so tables of cases stay readable.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/convert.h"
#include "dw/expr/expr_table_context.h"
#include "dw/expr/expression.h"

namespace rt::dw::testing {

//  id  name      price  qty  rate   born        at                   clock     kind  note
//  1   apple     1.50   4    0.5    1990-05-17  2020-01-02 03:04:05  12:00:00  A     null
//  2   张三      0.748  96   2.25   2000-02-29  null                 null      A     x
//  3   Banana    null   0    null   null        2021-12-31 00:00:00  08:30:00  B     y
//  4   cherry    10     2    -1     2021-12-31  null                 23:59:59  B     x
inline TableContext MakeTable() {
  TableContext t({{"id", Type::kLong},
                  {"name", Type::kString},
                  {"price", Type::kDecimal},
                  {"qty", Type::kLong},
                  {"rate", Type::kDouble},
                  {"born", Type::kDate},
                  {"at", Type::kDateTime},
                  {"clock", Type::kTime},
                  {"kind", Type::kString},
                  {"note", Type::kString}});
  t.AddRow({Long(1), String("apple"), *Decimal::Parse("1.50"), Long(4), Double(0.5), Date(1990, 5, 17),
            DateTime(Date(2020, 1, 2), Time(3, 4, 5)), Time(12, 0, 0), String("A"), String::Null()});
  t.AddRow({Long(2), String("张三"), *Decimal::Parse("0.748"), Long(96), Double(2.25), Date(2000, 2, 29),
            DateTime::Null(), Time::Null(), String("A"), String("x")});
  t.AddRow({Long(3), String("Banana"), Decimal::Null(), Long(0), Double::Null(), Date::Null(),
            DateTime(Date(2021, 12, 31)), Time(8, 30, 0), String("B"), String("y")});
  t.AddRow({Long(4), String("cherry"), Decimal(10), Long(2), Double(-1.0), Date(2021, 12, 31), DateTime::Null(),
            Time(23, 59, 59), String("B"), String("x")});
  return t;
}

// "null", or the type name and the plain text: "decimal:71.808".
inline std::string Show(const Any& v) {
  if (v.IsNull()) return "null";
  return std::string(v.TypeName()) + ":" + ToString(v).str();
}

// The value of `text` at `row`, shown; a parse error or an evaluation
// error shows as "parse: ..." or "error: ...".
inline std::string Eval(const ExpressionContext& ctx, std::string_view text, int64_t row = 1) {
  std::string error;
  const auto e = Expression::Parse(text, ctx, &error);
  if (!e) return "parse: " + error;
  const Any v = e->Evaluate(ctx, row, &error);
  if (!error.empty()) return "error: " + error;
  return Show(v);
}

struct EvalCase {
  const char* text;
  const char* shown;
  int64_t row = 1;
};

inline void ExpectAll(const ExpressionContext& ctx, const std::vector<EvalCase>& cases) {
  for (const EvalCase& c : cases) EXPECT_EQ(Eval(ctx, c.text, c.row), c.shown) << c.text << " at row " << c.row;
}

}  // namespace rt::dw::testing
