/*
 * Runs arbitrary bytes through the expression parser, the evaluator and the sort parser. The input
 * is parsed against one fixed table, and a parsed expression is evaluated and tested for a range
 * of rows. The same bytes are then parsed as a sort order, whether or not they formed an
 * expression.
 */
#include "dw/expr/expr_fuzz.h"

#include <string>
#include <string_view>

#include "dw/expr/expr_table_context.h"

namespace rt::dw {

namespace {

const TableContext& FuzzTable() {
  // Built on the first call and kept until the process ends, so all inputs meet the same data.
  static const TableContext* table = [] {
    auto* t = new TableContext({{"id", Type::kLong},
                                {"name", Type::kString},
                                {"price", Type::kDecimal},
                                {"rate", Type::kDouble},
                                {"born", Type::kDate},
                                {"at", Type::kDateTime},
                                {"clock", Type::kTime},
                                {"ok", Type::kBoolean}});
    t->AddRow({Long(1), String("张三"), Decimal::FromParts(1999, 2), Double(0.5), Date(1990, 5, 17),
               DateTime(Date(2020, 1, 2), Time(3, 4, 5)), Time(12, 0, 0), Boolean(true)});
    t->AddRow({Long(2), String("abc"), Decimal(0), Double(-1e300), Date(2000, 2, 29), DateTime::Null(), Time::Null(),
               Boolean(false)});
    t->AddRow({Long::Null(), String::Null(), Decimal::Null(), Double::Null(), Date::Null(), DateTime(), Time(),
               Boolean::Null()});
    t->GroupBy(1, 7);
    t->SetRowsPerPage(2);
    t->SetDescribe([](std::string_view request) { return std::string(request); });
    return t;
  }();
  return *table;
}

}  // namespace

int FuzzExpression(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TableContext& table = FuzzTable();
  std::string error;
  const auto expression = Expression::Parse(text, table, &error);
  if (expression) {
    // Starts at 0 and ends one past the row count, so evaluation also meets row numbers just
    // outside the data.
    for (int64_t row = 0; row <= table.RowCount() + 1; ++row) {
      expression->Evaluate(table, row, &error);
      expression->Test(table, row);
    }
  }
  std::vector<SortKey> keys;
  ParseSort(text, table, &keys, &error);
  return 0;
}

}  // namespace rt::dw
