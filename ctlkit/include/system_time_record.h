// The one conversion between datetimes and the Win32 SYSTEMTIME record
// that both picker wrappers declare (each its own `systemtime` class with
// the fields wyear .. wmilliseconds). The runtime has no unsigned 16-bit
// type, so the fields are unsignedlongs holding 16-bit values.
#pragma once

#include "core/datetime.h"
#include "core/message.h"

namespace ctlkit {

// Declares the eight fields of a systemtime record class.
#define CTLKIT_SYSTEMTIME_FIELDS                   \
  RT_VARIABLE(rt::ULong, wyear) = 0u;             \
  RT_VARIABLE(rt::ULong, wmonth) = 0u;            \
  RT_VARIABLE(rt::ULong, wdayofweek) = 0u;        \
  RT_VARIABLE(rt::ULong, wday) = 0u;              \
  RT_VARIABLE(rt::ULong, whour) = 0u;             \
  RT_VARIABLE(rt::ULong, wminute) = 0u;           \
  RT_VARIABLE(rt::ULong, wsecond) = 0u;           \
  RT_VARIABLE(rt::ULong, wmilliseconds) = 0u

// The date from (wyear, wmonth, wday) and the time from (whour, wminute,
// wsecond), as the runtime builds them from parts: a date that does not
// exist is 1900-01-01, a time that does not exist 00:00:00; a null field
// gives null. wdayofweek and wmilliseconds are not read.
template <class S>
rt::DateTime DateTimeOfRecord(const S& st) {
  const rt::ULong parts[] = {st.wyear, st.wmonth, st.wday, st.whour, st.wminute, st.wsecond};
  for (const rt::ULong& p : parts) {
    if (p.IsNull()) return rt::DateTime::Null();
  }
  auto n = [](const rt::ULong& v) { return v.value() > 0xFFFFu ? -1 : static_cast<int>(v.value()); };
  return rt::DateTime(rt::Date(n(st.wyear), n(st.wmonth), n(st.wday)), rt::Time(n(st.whour), n(st.wminute), n(st.wsecond)));
}

// A fresh record with the datetime's year .. second, wdayofweek and
// wmilliseconds 0. A null datetime gives a record of zeros, which no
// control takes as a date.
template <class S>
S RecordOfDateTime(const rt::DateTime& dt) {
  S st;
  if (dt.IsNull()) return st;
  st.wyear = static_cast<uint32_t>(dt.date().year());
  st.wmonth = static_cast<uint32_t>(dt.date().month());
  st.wday = static_cast<uint32_t>(dt.date().day());
  st.whour = static_cast<uint32_t>(dt.time().hour());
  st.wminute = static_cast<uint32_t>(dt.time().minute());
  st.wsecond = static_cast<uint32_t>(dt.time().second());
  return st;
}

}  // namespace ctlkit
