// Retrieval arguments in SQL: never a crash, and a bound statement has one
// more "?" per bound value than the text had.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dw/sql/sql_arguments.h"

using namespace rt;

namespace {

Any Value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return Any(String(in.ConsumeRandomLengthString(8)));
    case 1: return Any(Long(in.ConsumeIntegral<int32_t>()));
    case 2: return Any(String::Null());
    case 3: return Any(Date(2024, 2, 29));
    default: {
      // The list's type is drawn apart from its items, which are Longs either way, so a kString
      // list holding Longs also reaches the binder. Drawing 3 gives the items 3, 2, 1; drawing 0
      // gives an empty list.
      AnyArray items{in.ConsumeBool() ? Type::kLong : Type::kString, {}};
      for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) items.items.push_back(Any(Long(n)));
      return Any(std::move(items));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  static const std::vector<dw::Argument> declared = {
      {"as_name", "string"}, {"al_ids", "numberlist"}, {"as_codes", "stringlist"}, {"ad_day", "date"}};
  std::vector<Any> values;
  // Up to five values meet four declared arguments, so the binder sees too few, too many and
  // wrongly typed ones.
  for (int n = in.ConsumeIntegralInRange(0, 5); n > 0; --n) values.push_back(Value(in));
  const std::string sql = in.ConsumeRemainingBytesAsString();
  dw::BoundSql out;
  std::string error;
  if (dw::BindArguments(sql, declared, values, &out, &error)) {
    const auto marks = [](const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '?')); };
    // Marks already in the text count on both sides: one "?" in the text and two bound values must
    // give three.
    if (marks(out.sql) != marks(sql) + out.params.size()) __builtin_trap();
  }
  dw::IsPbSelect(sql);
  return 0;
}
