#include "win32/system_time.h"

#include "win32/script_record.h"

namespace rt::win32 {

namespace {

uint16_t Field(const Any& record, const char* name) { return static_cast<uint16_t>(RecordInt(record, name)); }

bool IsTwoRecords(const Any& array) {
  return array.type() == Type::kArray && array.array().items.size() >= 2 && IsRecord(array.array().items[0]) &&
         IsRecord(array.array().items[1]);
}

}  // namespace

bool ReadRecord(const Any& record, SystemTime* out) {
  if (!IsRecord(record)) return false;
  out->year = Field(record, "wyear");
  out->month = Field(record, "wmonth");
  out->day_of_week = Field(record, "wdayofweek");
  out->day = Field(record, "wday");
  out->hour = Field(record, "whour");
  out->minute = Field(record, "wminute");
  out->second = Field(record, "wsecond");
  out->milliseconds = Field(record, "wmilliseconds");
  return true;
}

void WriteRecord(const SystemTime& st, const Any& record) {
  const std::pair<const char*, uint16_t> fields[] = {
      {"wyear", st.year},     {"wmonth", st.month},   {"wdayofweek", st.day_of_week}, {"wday", st.day},
      {"whour", st.hour},     {"wminute", st.minute}, {"wsecond", st.second},         {"wmilliseconds", st.milliseconds}};
  for (const auto& [name, value] : fields) SetRecordField(record, name, ULong(value));
}

bool ReadRecord(const Any& array, SystemTimePair* out) {
  if (!IsTwoRecords(array)) return false;
  return ReadRecord(array.array().items[0], &out->first) && ReadRecord(array.array().items[1], &out->second);
}

void WriteRecord(const SystemTimePair& pair, const Any& array) {
  if (!IsTwoRecords(array)) return;
  WriteRecord(pair.first, array.array().items[0]);
  WriteRecord(pair.second, array.array().items[1]);
}

bool IsValidSystemTime(const SystemTime& st) {
  return st.year >= 1601 && st.year <= 9999 && Date::Valid(st.year, st.month, st.day) && st.hour < 24 &&
         st.minute < 60 && st.second < 60 && st.milliseconds < 1000;
}

Date DateOf(const SystemTime& st) { return Date(st.year, st.month, st.day); }

DateTime DateTimeOf(const SystemTime& st) {
  return DateTime(DateOf(st), Time(st.hour, st.minute, st.second, st.milliseconds * 1000));
}

SystemTime SystemTimeOf(const Date& d) {
  SystemTime st;
  st.year = static_cast<uint16_t>(d.year());
  st.month = static_cast<uint16_t>(d.month());
  st.day = static_cast<uint16_t>(d.day());
  st.day_of_week = static_cast<uint16_t>(DayNumber(d).value() - 1);
  return st;
}

SystemTime SystemTimeOf(const DateTime& dt) {
  SystemTime st = SystemTimeOf(dt.date());
  st.hour = static_cast<uint16_t>(dt.time().hour());
  st.minute = static_cast<uint16_t>(dt.time().minute());
  st.second = static_cast<uint16_t>(dt.time().second());
  st.milliseconds = static_cast<uint16_t>(dt.time().microsecond() / 1000);
  return st;
}

}  // namespace rt::win32
