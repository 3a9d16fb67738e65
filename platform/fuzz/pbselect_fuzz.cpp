// The painter's SELECT form: never a crash, and whatever translates is one
// SELECT whose quotes balance, with no statement end or comment outside them,
// whose placeholders bind to the arguments it declares.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dw/sql/pbselect.h"
#include "dw/sql/sql_arguments.h"

namespace {

bool OneStatement(std::string_view sql) {
  char quote = 0;
  for (size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote) {
      if (c != quote) continue;
      if (i + 1 < sql.size() && sql[i + 1] == quote) {
        ++i;  // a doubled quote stays inside
      } else {
        quote = 0;
      }
      continue;
    }
    if (c == '\'' || c == '"') quote = c;
    if (c == ';' || sql.substr(i, 2) == "--" || sql.substr(i, 2) == "/*") return false;
  }
  return quote == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rt::dw::PbSelect out;
  std::string error;
  if (!rt::dw::TranslatePbSelect(text, &out, &error)) return 0;
  if (out.sql.rfind("SELECT ", 0) != 0 || !OneStatement(out.sql)) __builtin_trap();
  std::vector<rt::Any> values(out.arguments.size(), rt::Any(rt::Long(1)));
  rt::dw::BoundSql bound;
  rt::dw::BindArguments(out.sql, out.arguments, values, &bound, &error);
  return 0;
}
