/*
 * Keeps the state of a date-time picker and answers its window messages through a static message
 * table. Messages from a program and picks by the user meet in Set, which checks the range before
 * it stores a value. The value and the check box are kept apart, so clearing the box does not lose
 * the date underneath.
 */
#include "win32/date_time_picker.h"

#include "core/runtime.h"
#include "win32/month_calendar.h"

namespace rt::win32 {

namespace {

// To the second, as the picker shows it.
DateTime WholeSeconds(const DateTime& v) {
  return DateTime(v.date(), Time(v.time().hour(), v.time().minute(), v.time().second()));
}

bool ReadValue(const SystemTime& st, DateTime* out) {
  // On failure the output is left as it was, so callers must test the answer before they use it.
  if (!IsValidSystemTime(st)) return false;
  *out = WholeSeconds(DateTimeOf(st));
  return true;
}

}  // namespace

bool ReadRecord(const Any& value, FormatText* out) {
  if (!value.is<String>()) return false;
  // A null text is still read as a record; only a value that is no text fails.
  out->null = value.IsNull();
  out->text = out->null ? "" : value.as<String>().str();
  return true;
}

DateTimePicker* DateTimePickerOf(Handle window) { return dynamic_cast<DateTimePicker*>(ModelOf(window)); }

const MessageTable<DateTimePicker>& DateTimePicker::Messages() {
  using M = DateTimePicker;
  static const MessageTable<M> table = MessageTable<M>()
                                           .On(kDtmGetSystemTime, &M::GetSystemTime)
                                           .On(kDtmSetSystemTime, &M::SetSystemTime)
                                           .On(kDtmGetRange, &M::GetRange)
                                           .On(kDtmSetRange, &M::SetRange)
                                           .On(kDtmSetFormat, &M::SetFormat)
                                           .On(kDtmSetMcColor, &M::SetMcColor)
                                           .On(kDtmGetMcColor, &M::GetMcColor);
  return table;
}

void DateTimePicker::Created() {
  value_ = WholeSeconds(Clock::Now());
  colors_ = DefaultCalendarColors();
}

bool DateTimePicker::ShowsNone() const {
  return (static_cast<uint32_t>(GetWindowLong(window(), kGwlStyle)) & kDtsShowNone) != 0;
}

bool DateTimePicker::InRange(const DateTime& v) const {
  // Each bound is compared only when its flag is set, and both ends belong to the range.
  if ((range_flags_ & kGdtrMin) && v < min_) return false;
  if ((range_flags_ & kGdtrMax) && v > max_) return false;
  return true;
}

bool DateTimePicker::Set(const DateTime& v) {
  if (!InRange(v)) return false;
  value_ = v;
  // Storing a date also ticks the box again after an earlier GDT_NONE.
  checked_ = true;
  return true;
}

int32_t DateTimePicker::GetSystemTime(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTime> st(lparam);
  if (!st) return kGdtError;
  if (!checked_) return kGdtNone;
  *st = SystemTimeOf(value_);
  st.Store();
  return kGdtValid;
}

int32_t DateTimePicker::SetSystemTime(uint32_t wparam, const MessageParam& lparam) {
  const auto flag = static_cast<int32_t>(wparam);
  // GDT_NONE is dealt with before lParam is looked at, so it needs no record.
  if (flag == kGdtNone) {
    if (!ShowsNone()) return 0;
    checked_ = false;
    return 1;
  }
  const RecordParam<SystemTime> st(lparam);
  DateTime v;
  if (flag != kGdtValid || !st || !ReadValue(*st, &v)) return 0;
  return Set(v) ? 1 : 0;
}

int32_t DateTimePicker::GetRange(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  if (!pair) return 0;
  // A bound that is not set goes out as an empty SystemTime; the flags in the answer tell which
  // halves count.
  pair->first = (range_flags_ & kGdtrMin) ? SystemTimeOf(min_) : SystemTime{};
  pair->second = (range_flags_ & kGdtrMax) ? SystemTimeOf(max_) : SystemTime{};
  pair.Store();
  return static_cast<int32_t>(range_flags_);
}

int32_t DateTimePicker::SetRange(uint32_t wparam, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  // Other bits are dropped. With no flag left the record may be missing, and the call removes the
  // range.
  const uint32_t flags = wparam & (kGdtrMin | kGdtrMax);
  DateTime low, high;
  if (flags && !pair) return 0;
  if ((flags & kGdtrMin) && !ReadValue(pair->first, &low)) return 0;
  if ((flags & kGdtrMax) && !ReadValue(pair->second, &high)) return 0;
  // The last refusal comes before the first member changes, so a bad range leaves the old one in
  // force. Equal bounds are allowed and leave one possible value.
  if (flags == (kGdtrMin | kGdtrMax) && high < low) return 0;
  range_flags_ = flags;
  // The bound without a flag gets an empty date here, which InRange does not read.
  min_ = low;
  max_ = high;
  // With a new minimum of 10 May a value of 3 May becomes 10 May. The check box is not touched,
  // and no notification is sent.
  if ((flags & kGdtrMin) && value_ < low) value_ = low;
  if ((flags & kGdtrMax) && value_ > high) value_ = high;
  return 1;
}

int32_t DateTimePicker::SetFormat(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<FormatText> text(lparam);
  if (text) {
    format_ = text->text;
    return 1;
  }
  // Without a readable text only a plain zero resets the format; any other number or script value
  // is refused.
  if (lparam.script() || lparam.value() != 0) return 0;
  format_.clear();  // NULL: the style's own format
  return 1;
}

int32_t DateTimePicker::SetMcColor(uint32_t wparam, const MessageParam& lparam) {
  // The index is unsigned, so a negative one sent by a caller is large here and is refused as
  // well.
  if (wparam >= colors_.size()) return -1;
  const ColorRef previous = colors_[wparam];
  colors_[wparam] = static_cast<ColorRef>(lparam.value());
  return static_cast<int32_t>(previous);
}

int32_t DateTimePicker::GetMcColor(uint32_t wparam, const MessageParam& /*lparam*/) {
  return wparam < colors_.size() ? static_cast<int32_t>(colors_[wparam]) : -1;
}

bool DateTimePicker::UserPick(const DateTime& value) {
  NmDateTimeChange n;
  if (value.IsNull()) {
    if (!ShowsNone()) return false;
    checked_ = false;
    n.flags = static_cast<uint32_t>(kGdtNone);
  } else {
    if (!Set(WholeSeconds(value))) return false;
    n.flags = static_cast<uint32_t>(kGdtValid);
    // The notice carries the stored value, already cut to whole seconds, not the one passed in.
    n.st = SystemTimeOf(value_);
  }
  n.hdr.hwnd_from = window();
  n.hdr.id_from = static_cast<uint32_t>(GetWindowLong(window(), kGwlId));
  n.hdr.code = kDtnDateTimeChange;
  // The parent is told after the state has changed, so a handler that asks the picker back gets
  // the new value. A picker without a parent still accepts the pick.
  if (const Handle parent = GetParent(window())) SendMessage(parent, kWmNotify, n.hdr.id_from, MessageParam::Native(n));
  return true;
}

bool PickDateTime(Handle picker, const DateTime& value) {
  bool done = false;
  Runtime::Get().Deliver(
      [&] {
        // The picker is looked up when the delivered script runs; if the window is no picker then,
        // done stays false.
        if (DateTimePicker* p = DateTimePickerOf(picker)) done = p->UserPick(value);
      },
      "datetimepicker.pick");
  return done;
}

}  // namespace rt::win32
