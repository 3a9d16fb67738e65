// Display formats, text to number and date conversions, and the date
// arithmetic: never a crash, and a number, date, time or date-time (to the
// second) written in its default text reads back as the same value.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/datetime.h"
#include "core/decimal.h"
#include "core/error.h"
#include "core/value.h"

using namespace rt;

namespace {

// ToDec raises the decimal overflow error for a number too big; null here.
Decimal Dec(const String& text) {
  // A number that overflows becomes null here, so callers cannot tell it from other null results.
  // The round-trip check on numbers must therefore test IsNull before it compares.
  try {
    return ToDec(text);
  } catch (const RuntimeError&) {
    return Decimal::Null();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const String format(in.ConsumeRandomLengthString(64));
  const String text(in.ConsumeRemainingBytesAsString());
  // The day offset comes from the input's size, so it takes both signs: 32 bytes give 32 * 1237 -
  // 40000 = -416, 33 bytes give 821.
  const Long days(static_cast<int32_t>(size) * 1237 - 40000);

  const Decimal dec = Dec(text);
  const Date date = ToDate(text);
  const Time time = ToTime(text);
  const DateTime at = ToDateTime(text);
  // Values read from the fuzzed text stand beside fixed extremes, a null string and an empty Any,
  // so every input also tries the format on those.
  const std::vector<Any> values = {Any(ToInteger(text)),
                                   Any(ToLong(text)),
                                   Any(ToLongLong(text)),
                                   Any(dec),
                                   Any(ToDouble(text)),
                                   Any(ToReal(text)),
                                   Any(date),
                                   Any(time),
                                   Any(at),
                                   Any(text),
                                   Any(Boolean(!text.empty())),
                                   Any(Decimal::FromParts(-123456789, 4)),
                                   Any(Double(std::numeric_limits<double>::infinity())),
                                   Any(Double(-1e300)),
                                   Any(Date(9999, 12, 31)),
                                   Any(DateTime(Date(1, 1, 1), Time(23, 59, 59, 999999))),
                                   Any(String::Null()),
                                   Any()};
  // The results are dropped, since this loop only looks for crashes. Formatted output goes back
  // into the parsers because it has shapes that raw input rarely hits.
  for (const Any& v : values) {
    const String shown = ToString(v, format);
    Dec(shown);
    ToDate(shown);
    ToTime(shown);
    ToString(v);
  }

  // IsNumber can hold for a number too big for a decimal; dec is null then and there is nothing to
  // compare.
  if (IsNumber(text).value() && !dec.IsNull() && Dec(ToString(Any(dec))) != dec) __builtin_trap();
  if (IsDate(text).value() && ToDate(ToString(Any(date))) != date) __builtin_trap();
  if (IsTime(text).value() && ToTime(ToString(Any(time))) != time) __builtin_trap();
  if (!at.IsNull()) {
    const DateTime back = ToDateTime(ToString(Any(at)));
    // Dates must match exactly, times only in whole seconds: 23:59:59.999999 is 86399999999
    // microseconds, and the division makes it 86399, the same as 23:59:59.
    if (back.date() != at.date() || back.time().MicrosecondsOfDay() / 1000000 != at.time().MicrosecondsOfDay() / 1000000)
      __builtin_trap();
  }

  // No check for a valid date comes first, so whatever ToDate and ToTime gave for unreadable text
  // goes through the arithmetic too.
  const Date later = RelativeDate(date, days);
  DaysAfter(date, later);
  RelativeTime(time, days);
  SecondsAfter(time, ToTime(at));
  DayNumber(later);
  FromTotalMicroseconds(TotalMicroseconds(at) + days.value());
  return 0;
}
