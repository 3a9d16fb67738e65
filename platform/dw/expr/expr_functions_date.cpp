// The date and time functions. Where a date is expected a date-time gives
// its date, and where a time is expected its time.
#include "core/convert.h"
#include "dw/expr/expr_function.h"

namespace rt::dw::expr {

namespace {

// Indexed by day number minus one, so 1 is Sunday and 7 is Saturday. FnDayName depends on this
// order.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool Is(const Any& v, Type t) { return v.type() == t; }

// Builds a date from three numbers, or converts a single argument. One null part makes the whole
// date null.
Any FnDate(const Call& c) {
  if (c.size() == 3) {
    const Long y = c.Whole(0), m = c.Whole(1), d = c.Whole(2);
    if (y.IsNull() || m.IsNull() || d.IsNull()) return rt::Date::Null();
    return rt::Date(y.value(), m.value(), d.value());
  }
  // Text has to be taken out here, because DateArg accepts only a date or a date-time and would
  // fail the call.
  if (Is(c[0], Type::kString)) return ToDate(c[0].as<String>());
  return c.DateArg(0);
}

Any FnTime(const Call& c) {
  if (c.size() >= 3) {
    // Argument 3 exists only in the four-argument form, so the count is tested before it is read;
    // with three arguments the last part is 0.
    const Long h = c.Whole(0), m = c.Whole(1), s = c.Whole(2), us = c.size() == 4 ? c.Whole(3) : Long(0);
    if (h.IsNull() || m.IsNull() || s.IsNull() || us.IsNull()) return rt::Time::Null();
    return rt::Time(h.value(), m.value(), s.value(), us.value());
  }
  if (Is(c[0], Type::kString)) return ToTime(c[0].as<String>());
  return c.TimeArg(0);
}

Any FnDateTime(const Call& c) {
  if (c.size() == 2) return DateTime(c.DateArg(0), c.TimeArg(1));
  const Any& v = c[0];
  if (Is(v, Type::kString)) return ToDateTime(v.as<String>());
  // A date-time goes back unchanged, null included. Reading it through DateArg below would lose
  // its time.
  if (Is(v, Type::kDateTime)) return v;
  const rt::Date d = c.DateArg(0);
  return d.IsNull() ? DateTime::Null() : DateTime(d);
}

Any FnToday(const Call&) { return rt::Today(); }
Any FnNow(const Call&) { return rt::Now(); }
Any FnYear(const Call& c) { return rt::Year(c.DateArg(0)); }
Any FnMonth(const Call& c) { return rt::Month(c.DateArg(0)); }
Any FnDay(const Call& c) { return rt::Day(c.DateArg(0)); }
Any FnHour(const Call& c) { return rt::Hour(c.TimeArg(0)); }
Any FnMinute(const Call& c) { return rt::Minute(c.TimeArg(0)); }
Any FnSecond(const Call& c) { return rt::Second(c.TimeArg(0)); }
Any FnDayNumber(const Call& c) { return rt::DayNumber(c.DateArg(0)); }

Any FnDayName(const Call& c) {
  const Integer n = rt::DayNumber(c.DateArg(0));
  // Must come before the lookup, since a null has no day number to index with. For a Saturday n is
  // 7, and (7 - 1) % 7 picks entry 6.
  if (n.IsNull()) return String::Null();
  return String(kDayNames[(n.value() - 1) % 7]);
}

Any FnDaysAfter(const Call& c) { return rt::DaysAfter(c.DateArg(0), c.DateArg(1)); }
Any FnRelativeDate(const Call& c) { return rt::RelativeDate(c.DateArg(0), c.Whole(1)); }
Any FnRelativeTime(const Call& c) { return rt::RelativeTime(c.TimeArg(0), c.Whole(1)); }

// Two date-times count the days between them too.
Any FnSecondsAfter(const Call& c) {
  // Both arguments must be non-null date-times to count days. In every other mix the typed readers
  // below take only the time of day, so a date-time against a plain time ignores its date.
  if (Is(c[0], Type::kDateTime) && Is(c[1], Type::kDateTime) && !c[0].IsNull() && !c[1].IsNull()) {
    const DateTime& a = c[0].as<DateTime>();
    const DateTime& b = c[1].as<DateTime>();
    const int64_t days = static_cast<int64_t>(b.date().Serial()) - a.date().Serial();
    // The time difference may be negative and corrects the whole days: from 23:59:50 to 00:00:10
    // on the next day is 86400 + (10 - 86390) = 20. The sum is 64-bit because 25000 days are
    // already 2160000000 seconds, more than 32 signed bits hold.
    return LongLong(days * 86400 + rt::SecondsAfter(a.time(), b.time()).value());
  }
  return rt::SecondsAfter(c.TimeArg(0), c.TimeArg(1));
}

Any FnIsDate(const Call& c) {
  const Any& v = c[0];
  // Text is judged by whether it converts, and this test comes first, so a null text is answered
  // by the runtime's IsDate and not by the null check below.
  if (Is(v, Type::kString)) return IsDate(v.as<String>());
  if (v.IsNull()) return Boolean::Null();
  return Boolean(Is(v, Type::kDate) || Is(v, Type::kDateTime));
}

Any FnIsTime(const Call& c) {
  const Any& v = c[0];
  if (Is(v, Type::kString)) return IsTime(v.as<String>());
  if (v.IsNull()) return Boolean::Null();
  return Boolean(Is(v, Type::kTime) || Is(v, Type::kDateTime));
}

// today and now read the clock, so they are marked kContext; as kNothing they would be folded to
// one fixed value when the expression is parsed.
const FunctionDef kFunctions[] = {
    {"date", Args(1, 3), FnDate},
    {"time", Args(1, 3, 4), FnTime},
    {"datetime", Args(1, 2), FnDateTime},
    {"today", Args(0), FnToday, Depends::kContext},
    {"now", Args(0), FnNow, Depends::kContext},
    {"year", Args(1), FnYear},
    {"month", Args(1), FnMonth},
    {"day", Args(1), FnDay},
    {"hour", Args(1), FnHour},
    {"minute", Args(1), FnMinute},
    {"second", Args(1), FnSecond},
    {"daynumber", Args(1), FnDayNumber},
    {"dayname", Args(1), FnDayName},
    {"daysafter", Args(2), FnDaysAfter},
    {"relativedate", Args(2), FnRelativeDate},
    {"relativetime", Args(2), FnRelativeTime},
    {"secondsafter", Args(2), FnSecondsAfter},
    {"isdate", Args(1), FnIsDate},
    {"istime", Args(1), FnIsTime},
};

}  // namespace

std::span<const FunctionDef> DateFunctions() { return kFunctions; }

}  // namespace rt::dw::expr
