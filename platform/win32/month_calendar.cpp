/*
 * Runs a month calendar as a window model: a static table routes each window message to a method,
 * which decodes its record, checks it and reads or changes the calendar's state. Layout is
 * computed on demand from the shown month, the first weekday and the window style, so drawing
 * positions, hit tests and simulated clicks share the same arithmetic. Program messages and mouse
 * presses both change the selection through Select, but only the mouse path notifies the parent. A
 * press that selects sets a flag, and the following release uses it up.
 */
#include "win32/month_calendar.h"

#include <algorithm>

#include "core/runtime.h"
#include "ui/input.h"
#include "win32/script_record.h"

namespace rt::win32 {

namespace {

constexpr uint32_t kHitTestInfoSize = 32;
// With no range set, these years bound how far Scroll can go.
constexpr int kMinYear = 1601, kMaxYear = 9999;
constexpr int kColorWindowText = 8, kColorActiveCaption = 2, kColorGrayText = 17;

// Tries 31, 30 and 29 against the calendar rules, so leap years need no case of their own; 28
// needs no test.
int DaysInMonth(int year, int month) {
  for (int d = 31; d > 28; --d) {
    if (Date::Valid(year, month, d)) return d;
  }
  return 28;
}

// 0 Monday .. 6 Sunday.
int WeekdayFromMonday(const Date& d) { return (DayNumber(d).value() + 5) % 7; }

// Numbers months without a gap at the year's end, so they can be compared and subtracted: December
// 2024 is 24299 and January 2025 is 24300. Scroll turns the number back into year and month.
int MonthIndex(int year, int month) { return year * 12 + month - 1; }

// On a bad date the output is left as it was, which lets callers check first and change their
// state afterwards.
bool ReadDate(const SystemTime& st, Date* out) {
  if (!IsValidSystemTime(st)) return false;
  *out = DateOf(st);
  return true;
}

}  // namespace

bool ReadRecord(const Any& record, McHitTestInfo* out) {
  if (!IsRecord(record)) return false;
  out->size = static_cast<uint32_t>(RecordInt(record, "cbsize"));
  out->pt = RecordPoint(RecordField(record, "pt"));
  out->hit = static_cast<uint32_t>(RecordInt(record, "uhit"));
  const Any st = RecordField(record, "st");
  // A missing or odd date field does not fail the whole record, since the hit test overwrites the
  // date anyway.
  if (IsRecord(st)) ReadRecord(st, &out->st);
  return true;
}

void WriteRecord(const McHitTestInfo& info, const Any& record) {
  SetRecordField(record, "uhit", ULong(info.hit));
  const Any st = RecordField(record, "st");
  if (IsRecord(st)) {
    WriteRecord(info.st, st);
    SetRecordField(record, "st", st);  // a record held by value is written back whole
  }
}

std::array<ColorRef, 6> DefaultCalendarColors() {
  // The position is the MCSC_ index, which SetColor and GetColor use directly; the last entry,
  // index 5, is the trailing text.
  return {GetSysColor(kColorWindow),        GetSysColor(kColorWindowText), GetSysColor(kColorActiveCaption),
          GetSysColor(kColorWindow),        GetSysColor(kColorWindow),     GetSysColor(kColorGrayText)};
}

MonthCalendar* MonthCalendarOf(Handle window) { return dynamic_cast<MonthCalendar*>(ModelOf(window)); }

const MessageTable<MonthCalendar>& MonthCalendar::Messages() {
  using M = MonthCalendar;
  static const MessageTable<M> table = MessageTable<M>()
                                           .On(kMcmGetCurSel, &M::GetCurSel)
                                           .On(kMcmSetCurSel, &M::SetCurSel)
                                           .On(kMcmGetMaxSelCount, &M::GetMaxSelCount)
                                           .On(kMcmSetMaxSelCount, &M::SetMaxSelCount)
                                           .On(kMcmGetSelRange, &M::GetSelRange)
                                           .On(kMcmSetSelRange, &M::SetSelRange)
                                           .On(kMcmGetMonthRange, &M::GetMonthRange)
                                           .On(kMcmGetMinReqRect, &M::GetMinReqRect)
                                           .On(kMcmSetColor, &M::SetColor)
                                           .On(kMcmGetColor, &M::GetColor)
                                           .On(kMcmSetToday, &M::SetToday)
                                           .On(kMcmGetToday, &M::GetToday)
                                           .On(kMcmHitTest, &M::HitTestMessage)
                                           .On(kMcmSetFirstDayOfWeek, &M::SetFirstDayOfWeek)
                                           .On(kMcmGetFirstDayOfWeek, &M::GetFirstDayOfWeek)
                                           .On(kMcmGetRange, &M::GetRange)
                                           .On(kMcmSetRange, &M::SetRange)
                                           .On(kMcmGetMonthDelta, &M::GetMonthDelta)
                                           .On(kMcmSetMonthDelta, &M::SetMonthDelta)
                                           .On(kWmLButtonDown, &M::LButtonDown)
                                           .On(kWmLButtonUp, &M::LButtonUp);
  return table;
}

void MonthCalendar::Created() {
  colors_ = DefaultCalendarColors();
  sel_start_ = sel_end_ = Today();
  Show(sel_start_);
}

// Read from the window at each use and never cached, so a style changed later takes effect on the
// next message.
uint32_t MonthCalendar::Style() const { return static_cast<uint32_t>(GetWindowLong(window(), kGwlStyle)); }

Date MonthCalendar::Today() const { return today_set_ ? today_ : rt::Today(); }

Rect MonthCalendar::MinRect() const {
  const uint32_t style = Style();
  const int width = 2 * kMarginX + ((style & kMcsWeekNumbers) ? kWeekNumberWidth : 0) + 7 * kCellWidth;
  const int height = kDaysTop + kWeeks * kCellHeight + ((style & kMcsNoToday) ? 0 : kTodayHeight);
  return Rect{0, 0, width, height};
}

// Placed from the minimum rectangle, not from the window's real size. At a width of 180 the next
// button spans 158 to 174.
Rect MonthCalendar::ButtonRect(bool next) const {
  const int right = MinRect().right;
  return next ? Rect{right - kMarginX - 16, 3, right - kMarginX, 19} : Rect{kMarginX, 3, kMarginX + 16, 19};
}

int MonthCalendar::DaysLeft() const { return kMarginX + ((Style() & kMcsWeekNumbers) ? kWeekNumberWidth : 0); }

// Adding 7 keeps the remainder from going negative. With Sunday first (6), a Monday gives (0 - 6 +
// 7) % 7 = 1 and a Sunday gives 0.
int MonthCalendar::Column(const Date& day) const { return (WeekdayFromMonday(day) - first_day_ + 7) % 7; }

Date MonthCalendar::FirstShown() const {
  const Date first(year_, month_, 1);
  // A month starting in the first column is pushed down a whole week, so a day of the month before
  // is still on show. At most 7 leading days and 31 of the month leave at least 4 of the 42 cells
  // for the month after.
  const int leading = Column(first) == 0 ? 7 : Column(first);
  return RelativeDate(first, Long(-leading));
}

// Turns a day into its cell by counting days from the first one shown. Index 9 is row 1, column 2,
// so without week numbers its corner is x = 6 + 2 * 24 = 54, y = 42 + 16 = 58. An empty rectangle
// means the day is not on show.
Rect MonthCalendar::CellOf(const Date& day) const {
  if (day.IsNull()) return Rect{};
  const int index = DaysAfter(FirstShown(), day).value();
  if (index < 0 || index >= kWeeks * 7) return Rect{};
  const int x = DaysLeft() + index % 7 * kCellWidth, y = kDaysTop + index / 7 * kCellHeight;
  return Rect{x, y, x + kCellWidth, y + kCellHeight};
}

// Works down the calendar in bands: title, weekday names, days, today line. The date is cleared
// first, so areas that stand for no date hand back zeros; the title gives the first of the shown
// month and a weekday name gives only its day number.
uint32_t MonthCalendar::HitTest(Point p, SystemTime* st) const {
  *st = SystemTime{};
  const Rect all = MinRect();
  if (!all.Contains(p.x, p.y)) return kMchtNowhere;
  const int middle = all.right / 2;
  if (p.y < kTitleHeight) {
    *st = SystemTimeOf(Date(year_, month_, 1));
    if (ButtonRect(false).Contains(p.x, p.y)) return kMchtTitleBtnPrev;
    if (ButtonRect(true).Contains(p.x, p.y)) return kMchtTitleBtnNext;
    if (p.y >= 3 && p.y < 19 && p.x >= middle - 36 && p.x < middle) return kMchtTitleMonth;
    if (p.y >= 3 && p.y < 19 && p.x >= middle && p.x < middle + 36) return kMchtTitleYear;
    return kMchtTitleBk;
  }
  const int left = DaysLeft(), right = left + 7 * kCellWidth;
  const int days_bottom = kDaysTop + kWeeks * kCellHeight;
  if (p.y < kDaysTop) {
    // The name row has no entry over the margins or the week-number column. Below, the extra 1
    // moves from Monday = 0 to Sunday = 0: with Sunday first, column 0 gives (0 + 6 + 1) % 7 = 0.
    if (p.x < left || p.x >= right) return kMchtCalendarBk;
    // wDayOfWeek counts from Sunday.
    st->day_of_week = static_cast<uint16_t>(((p.x - left) / kCellWidth + first_day_ + 1) % 7);
    return kMchtCalendarDay;
  }
  if (p.y < days_bottom) {
    if ((Style() & kMcsWeekNumbers) && p.x >= kMarginX && p.x < left) return kMchtCalendarWeekNum;
    if (p.x < left || p.x >= right) return kMchtCalendarBk;
    // The reverse of CellOf: without week numbers, the point (60, 60) gives row 18 / 16 = 1 and
    // column 54 / 24 = 2, so index 9.
    const int index = (p.y - kDaysTop) / kCellHeight * 7 + (p.x - left) / kCellWidth;
    const Date day = RelativeDate(FirstShown(), Long(index));
    *st = SystemTimeOf(day);
    // Comparing month numbers with the year counted in keeps December before the January that
    // follows it.
    if (MonthIndex(day.year(), day.month()) < MonthIndex(year_, month_)) return kMchtCalendarDatePrev;
    if (MonthIndex(day.year(), day.month()) > MonthIndex(year_, month_)) return kMchtCalendarDateNext;
    return kMchtCalendarDate;
  }
  if (!(Style() & kMcsNoToday) && p.x >= kMarginX && p.x < all.right - kMarginX) {
    *st = SystemTimeOf(Today());
    return kMchtTodayLink;
  }
  return kMchtCalendarBk;
}

// Both bounds are inclusive, and each counts only while its flag is set; without the flag the
// stored date means nothing.
bool MonthCalendar::InRange(const Date& day) const {
  if ((range_flags_ & kGdtrMin) && day < min_) return false;
  if ((range_flags_ & kGdtrMax) && day > max_) return false;
  return true;
}

// Changes only the month on view; the selection and the range are not touched.
void MonthCalendar::Show(const Date& day) {
  year_ = day.year();
  month_ = day.month();
}

// Moves the shown month by a signed count and stops at the allowed range. The sum is done in 64
// bits because the step may be as large as an int32_t holds.
void MonthCalendar::Scroll(int64_t months) {
  int64_t lowest = MonthIndex(kMinYear, 1), highest = MonthIndex(kMaxYear, 12);
  if (range_flags_ & kGdtrMin) lowest = std::max<int64_t>(lowest, MonthIndex(min_.year(), min_.month()));
  if (range_flags_ & kGdtrMax) highest = std::min<int64_t>(highest, MonthIndex(max_.year(), max_.month()));
  // std::clamp needs its low bound not above its high one, and a range lying wholly outside the
  // year limits could cross them; the max prevents that.
  const int64_t index = std::clamp<int64_t>(MonthIndex(year_, month_) + months, lowest, std::max(lowest, highest));
  year_ = static_cast<int>(index / 12);
  month_ = static_cast<int>(index % 12 + 1);
}

bool MonthCalendar::Select(const Date& start, const Date& end, bool notify) {
  // The range has no holes, so with start not after end, testing the two ends covers the days
  // between. Callers put them in order first.
  if (!InRange(start) || !InRange(end)) return false;
  sel_start_ = start;
  sel_end_ = end;
  Show(start);
  if (notify) Notify(kMcnSelChange);
  return true;
}

// Must run after the selection is stored, since the record is filled from it. A window without a
// parent sends nothing.
void MonthCalendar::Notify(int32_t code) {
  NmSelChange n;
  n.hdr.hwnd_from = window();
  n.hdr.id_from = static_cast<uint32_t>(GetWindowLong(window(), kGwlId));
  n.hdr.code = code;
  n.start = SystemTimeOf(sel_start_);
  n.end = SystemTimeOf(sel_end_);
  if (const Handle parent = GetParent(window())) SendMessage(parent, kWmNotify, n.hdr.id_from, MessageParam::Native(n));
}

int32_t MonthCalendar::GetCurSel(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTime> st(lparam);
  // Single-selection messages refuse a multi-select calendar, and the span messages below refuse a
  // single-select one. The style decides, not the number of days selected.
  if (Multi() || !st) return 0;
  *st = SystemTimeOf(sel_start_);
  st.Store();
  return 1;
}

int32_t MonthCalendar::SetCurSel(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTime> st(lparam);
  Date day;
  if (Multi() || !st || !ReadDate(*st, &day)) return 0;
  return Select(day, day, false) ? 1 : 0;
}

int32_t MonthCalendar::GetMaxSelCount(uint32_t /*wparam*/, const MessageParam& /*lparam*/) { return max_sel_; }

int32_t MonthCalendar::SetMaxSelCount(uint32_t wparam, const MessageParam& /*lparam*/) {
  // Read as signed, so a count such as 0xFFFFFFFF becomes -1 and is refused.
  const auto count = static_cast<int32_t>(wparam);
  if (!Multi() || count < 1) return 0;
  max_sel_ = count;
  return 1;
}

int32_t MonthCalendar::GetSelRange(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  if (!Multi() || !pair) return 0;
  pair->first = SystemTimeOf(sel_start_);
  pair->second = SystemTimeOf(sel_end_);
  pair.Store();
  return 1;
}

int32_t MonthCalendar::SetSelRange(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  Date start, end;
  if (!Multi() || !pair || !ReadDate(pair->first, &start) || !ReadDate(pair->second, &end)) return 0;
  // Swapping comes before counting, because a reversed span would give a negative length and pass
  // the limit.
  if (end < start) std::swap(start, end);
  // Both ends count: the 1st to the 7th is 6 days apart plus 1, which just fits a maximum of 7.
  if (DaysAfter(start, end).value() + 1 > max_sel_) return 0;
  return Select(start, end, false) ? 1 : 0;
}

int32_t MonthCalendar::GetMonthRange(uint32_t wparam, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  if (!pair || (wparam != kGmrVisible && wparam != kGmrDayState)) return 0;
  Date first(year_, month_, 1), last(year_, month_, DaysInMonth(year_, month_));
  if (wparam == kGmrDayState) {
    first = FirstShown();
    last = LastShown();
  }
  pair->first = SystemTimeOf(first);
  pair->second = SystemTimeOf(last);
  pair.Store();
  // Counts the months touched, not the days. The visible range gives 1; the day-state range for
  // January 2025 runs from December 2024 to February 2025 and gives 24301 - 24299 + 1 = 3.
  return MonthIndex(last.year(), last.month()) - MonthIndex(first.year(), first.month()) + 1;
}

int32_t MonthCalendar::GetMinReqRect(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<Rect> rect(lparam);
  if (!rect) return 0;
  *rect = MinRect();
  rect.Store();
  return 1;
}

int32_t MonthCalendar::SetColor(uint32_t wparam, const MessageParam& lparam) {
  // -1 marks an index outside the six colours; otherwise the answer is the colour replaced.
  if (wparam >= colors_.size()) return -1;
  const ColorRef previous = colors_[wparam];
  colors_[wparam] = static_cast<ColorRef>(lparam.value());
  return static_cast<int32_t>(previous);
}

int32_t MonthCalendar::GetColor(uint32_t wparam, const MessageParam& /*lparam*/) {
  return wparam < colors_.size() ? static_cast<int32_t>(colors_[wparam]) : -1;
}

int32_t MonthCalendar::SetToday(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTime> st(lparam);
  Date day;
  // A valid date fixes today, and a plain zero releases it. A record with a bad date does neither
  // and leaves the current setting alone. The selection does not follow.
  if (st && ReadDate(*st, &day)) {
    today_ = day;
    today_set_ = true;
  } else if (!st && !lparam.script() && lparam.value() == 0) {
    today_set_ = false;  // NULL: the system's date again
  }
  return 0;
}

int32_t MonthCalendar::GetToday(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTime> st(lparam);
  if (!st) return 0;
  *st = SystemTimeOf(Today());
  st.Store();
  return 1;
}

int32_t MonthCalendar::HitTestMessage(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<McHitTestInfo> info(lparam);
  // The caller must fill in the size beforehand. Failure is -1 because 0 already means a point
  // outside the calendar.
  if (!info || info->size < kHitTestInfoSize) return -1;
  info->hit = HitTest(info->pt, &info->st);
  info.Store();
  return static_cast<int32_t>(info->hit);
}

int32_t MonthCalendar::SetFirstDayOfWeek(uint32_t /*wparam*/, const MessageParam& lparam) {
  // Taken before the change, in the same packed form that the get message answers with.
  const int32_t previous = GetFirstDayOfWeek(0, 0);
  const int32_t day = lparam.value();
  if (day == -1) first_day_ = kLocaleFirstDay;
  else if (day >= 0 && day <= 6) first_day_ = day;
  return previous;
}

int32_t MonthCalendar::GetFirstDayOfWeek(uint32_t /*wparam*/, const MessageParam& /*lparam*/) {
  // The low word is the day and the high word tells whether it differs from the locale's. Monday
  // gives 0x10000 and the Sunday default gives 6. Setting Sunday explicitly looks the same as the
  // default.
  return MakeLParam(first_day_, first_day_ != kLocaleFirstDay ? 1 : 0);
}

int32_t MonthCalendar::GetRange(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  if (!pair) return 0;
  // A bound that is not set comes back as an all-zero date, and the returned flags tell which of
  // the two are real.
  pair->first = (range_flags_ & kGdtrMin) ? SystemTimeOf(min_) : SystemTime{};
  pair->second = (range_flags_ & kGdtrMax) ? SystemTimeOf(max_) : SystemTime{};
  pair.Store();
  return static_cast<int32_t>(range_flags_);
}

// Replaces both bounds at once: a flag left out removes that bound, and no flags at all clear the
// range without needing a record. All checks come before the first assignment, so a refused
// message leaves the old range whole.
int32_t MonthCalendar::SetRange(uint32_t wparam, const MessageParam& lparam) {
  const RecordParam<SystemTimePair> pair(lparam);
  const uint32_t flags = wparam & (kGdtrMin | kGdtrMax);
  Date low, high;
  if (flags && !pair) return 0;
  if ((flags & kGdtrMin) && !ReadDate(pair->first, &low)) return 0;
  if ((flags & kGdtrMax) && !ReadDate(pair->second, &high)) return 0;
  if (flags == (kGdtrMin | kGdtrMax) && high < low) return 0;
  range_flags_ = flags;
  min_ = low;
  max_ = high;
  // The selection moves into the new range.
  auto clamp = [&](const Date& d) {
    if ((flags & kGdtrMin) && d < low) return low;
    if ((flags & kGdtrMax) && d > high) return high;
    return d;
  };
  // Clamping both ends by the same bounds keeps start from passing end. The parent is not
  // notified.
  sel_start_ = clamp(sel_start_);
  sel_end_ = clamp(sel_end_);
  // The view moves only when neither end of the shown month is allowed. A range inside the month,
  // say the 10th to the 20th, also lands here, but the clamped selection lies in that month, so
  // the view stays.
  if (!InRange(Date(year_, month_, 1)) && !InRange(Date(year_, month_, DaysInMonth(year_, month_)))) Show(sel_start_);
  return 1;
}

int32_t MonthCalendar::GetMonthDelta(uint32_t /*wparam*/, const MessageParam& /*lparam*/) {
  // Zero is stored for "not set" and reported as the one month actually on show. SetMonthDelta
  // returns the stored value instead, so its answer can be 0.
  return delta_ ? delta_ : 1;
}

int32_t MonthCalendar::SetMonthDelta(uint32_t wparam, const MessageParam& /*lparam*/) {
  const int32_t previous = delta_;
  // A value that is negative when read as signed is ignored, and 0 goes back to the default step.
  if (static_cast<int32_t>(wparam) >= 0) delta_ = static_cast<int32_t>(wparam);
  return previous;
}

int32_t MonthCalendar::LButtonDown(uint32_t /*wparam*/, const MessageParam& lparam) {
  SystemTime st;
  const uint32_t hit = HitTest(Point{LowWord(lparam.value()), HighWord(lparam.value())}, &st);
  // Drops a flag left by an earlier press whose release never came, so a click on a title button
  // cannot end in MCN_SELECT.
  pressed_ = false;
  const int step = delta_ ? delta_ : 1;
  if (hit == kMchtTitleBtnPrev) {
    Scroll(-step);
  } else if (hit == kMchtTitleBtnNext) {
    Scroll(step);
  } else if (hit == kMchtCalendarDate || hit == kMchtCalendarDatePrev || hit == kMchtCalendarDateNext ||
             hit == kMchtTodayLink) {  // a week number is no day
    // The hits accepted here are the ones for which HitTest fills in a full date, so no further
    // check is made. A refused day leaves the flag false.
    const Date day = DateOf(st);
    pressed_ = Select(day, day, true);
  }
  return 0;
}

int32_t MonthCalendar::LButtonUp(uint32_t /*wparam*/, const MessageParam& /*lparam*/) {
  if (pressed_) {
    // Cleared before sending, so a release the parent sends back from its handler does not report
    // the same press twice. Where the button comes up does not matter.
    pressed_ = false;
    Notify(kMcnSelect);
  }
  return 0;
}

bool ClickCalendarAt(Handle calendar, Point p) {
  if (!MonthCalendarOf(calendar)) return false;
  if (ui::GraphicObject* owner = OwnerOf(calendar)) {
    // Through the control's input, which takes positions in pixels.
    return ui::input::MouseDown(*owner, p.x, p.y) && ui::input::MouseUp(*owner, p.x, p.y);
  }
  Runtime::Get().Deliver(
      [&] {
        SendMessage(calendar, kWmLButtonDown, 1, MakeLParam(p.x, p.y));
        // The press can notify the parent, whose handler may destroy the calendar, so the window
        // is checked again before the release.
        if (IsWindow(calendar)) SendMessage(calendar, kWmLButtonUp, 0, MakeLParam(p.x, p.y));
      },
      "monthcalendar.click");
  return true;
}

bool ClickCalendarDay(Handle calendar, const Date& day) {
  const MonthCalendar* cal = MonthCalendarOf(calendar);
  if (!cal) return false;
  // Found from the month on show at this moment; a press on a leading or trailing day changes the
  // month, so cells must be looked up afresh for each click.
  const Rect cell = cal->CellOf(day);
  if (cell.empty()) return false;
  // The middle stays clear of the cell's edges: a cell from (54, 58) to (78, 74) is clicked at
  // (66, 66), which hit-tests back to index 9.
  return ClickCalendarAt(calendar, Point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
}

}  // namespace rt::win32
