// The common controls' month-calendar window class "SysMonthCal32"
// (InitCommonControlsEx with ICC_DATE_CLASSES). A calendar shows one
// month in six weeks of seven days, its first row always holding at least
// one day of the month before; it keeps the selected day (or, with
// MCS_MULTISELECT, a selected span of at most the maximum selection
// count, 7 at first), the day it marks as today (the platform clock's
// date until MCM_SETTODAY gives one), an allowed range, six colours, the
// first day of the week (0 Monday .. 6 Sunday; the locale's is Sunday)
// and the months one click on a title button scrolls by. A fresh calendar
// selects today and shows its month.
//
// Its message table decodes lParam as a SYSTEMTIME for MCM_GETCURSEL,
// MCM_SETCURSEL, MCM_SETTODAY and MCM_GETTODAY, as a pair of them for
// MCM_GETSELRANGE, MCM_SETSELRANGE, MCM_GETMONTHRANGE, MCM_GETRANGE and
// MCM_SETRANGE, as a RECT for MCM_GETMINREQRECT and as an MCHITTESTINFO
// (at least 32 bytes) for MCM_HITTEST. A message without the record it
// needs, or with a date the calendar cannot show (system_time.h), answers
// 0 and changes nothing. Selections outside the allowed range are refused;
// a new range moves the selection into it.
//
// The geometry is fixed, in pixels of the client area: a margin of 6 at
// left and right, a week-number column of 22 with MCS_WEEKNUMBERS, seven
// columns of 24; the title 22 high (the previous-month button at 6..22 and
// the next-month button 16 wide ending 6 before the right edge, both from
// 3 to 19; month name and year each 36 wide left and right of the
// middle), the weekday names 20 high, six rows of 16 from 42 down, and the
// today line 18 high below them unless MCS_NOTODAY. So the minimum
// rectangle is 180 x 156 (202 wide with week numbers, 138 high without
// the today line).
//
// The mouse: a press on a title button scrolls the shown month, on a day
// selects it (MCN_SELCHANGE to the parent, the day's month shown; a day
// out of range does nothing) and on the today line selects today; the
// release after a press that selected sends MCN_SELECT. Scrolling leaves
// the selection where it is. Notifications are WM_NOTIFY with an
// NMSELCHANGE record, sent to the window's parent.
#pragma once

#include <array>

#include "core/datetime.h"
#include "win32/system_time.h"
#include "win32/window_manager.h"

namespace rt::win32 {

inline constexpr const char* kMonthCalClass = "SysMonthCal32";

inline constexpr uint32_t kMcmGetCurSel = 0x1001, kMcmSetCurSel = 0x1002, kMcmGetMaxSelCount = 0x1003;
inline constexpr uint32_t kMcmSetMaxSelCount = 0x1004, kMcmGetSelRange = 0x1005, kMcmSetSelRange = 0x1006;
inline constexpr uint32_t kMcmGetMonthRange = 0x1007, kMcmSetDayState = 0x1008, kMcmGetMinReqRect = 0x1009;
inline constexpr uint32_t kMcmSetColor = 0x100A, kMcmGetColor = 0x100B, kMcmSetToday = 0x100C;
inline constexpr uint32_t kMcmGetToday = 0x100D, kMcmHitTest = 0x100E, kMcmSetFirstDayOfWeek = 0x100F;
inline constexpr uint32_t kMcmGetFirstDayOfWeek = 0x1010, kMcmGetRange = 0x1011, kMcmSetRange = 0x1012;
inline constexpr uint32_t kMcmGetMonthDelta = 0x1013, kMcmSetMonthDelta = 0x1014;

inline constexpr uint32_t kMcsDayState = 0x1, kMcsMultiSelect = 0x2, kMcsWeekNumbers = 0x4;
inline constexpr uint32_t kMcsNoTodayCircle = 0x8, kMcsNoToday = 0x10;

inline constexpr uint32_t kMchtNowhere = 0, kMchtTitleBk = 0x10000, kMchtTitleMonth = 0x10001;
inline constexpr uint32_t kMchtTitleYear = 0x10002, kMchtTitleBtnNext = 0x01010003, kMchtTitleBtnPrev = 0x02010003;
inline constexpr uint32_t kMchtCalendarBk = 0x20000, kMchtCalendarDate = 0x20001;
inline constexpr uint32_t kMchtCalendarDateNext = 0x01020001, kMchtCalendarDatePrev = 0x02020001;
inline constexpr uint32_t kMchtCalendarDay = 0x20002, kMchtCalendarWeekNum = 0x20003, kMchtTodayLink = 0x30000;

inline constexpr int32_t kMcnSelChange = -749, kMcnSelect = -746;
inline constexpr uint32_t kGdtrMin = 1, kGdtrMax = 2;
inline constexpr uint32_t kGmrVisible = 0, kGmrDayState = 1;
inline constexpr uint32_t kMcscBackground = 0, kMcscText = 1, kMcscTitleBk = 2, kMcscTitleText = 3;
inline constexpr uint32_t kMcscMonthBk = 4, kMcscTrailingText = 5;

// The MCHITTESTINFO record in its first, 32-byte form. A script's has
// cbsize, pt, uhit and st; only uhit and st are written back.
struct McHitTestInfo {
  uint32_t size = 0;
  Point pt;
  uint32_t hit = 0;
  SystemTime st;
};
bool ReadRecord(const Any& record, McHitTestInfo* out);
void WriteRecord(const McHitTestInfo& info, const Any& record);

// NMSELCHANGE, which MCN_SELECT sends as well.
struct NmSelChange {
  NmHdr hdr;
  SystemTime start, end;
};

// The colours of the six MCSC_ areas as a calendar starts with them (the
// system's window, window text, active caption, window, window and gray
// text colours).
std::array<ColorRef, 6> DefaultCalendarColors();

class MonthCalendar : public WindowModel {
 public:
  static constexpr int kMarginX = 6, kWeekNumberWidth = 22, kCellWidth = 24, kCellHeight = 16;
  static constexpr int kTitleHeight = 22, kDaysTop = 42, kWeeks = 6, kTodayHeight = 18;
  static constexpr int kLocaleFirstDay = 6;  // Sunday

  static const MessageTable<MonthCalendar>& Messages();

  // MCM_GETMINREQRECT's rectangle.
  Rect MinRect() const;
  Rect ButtonRect(bool next) const;
  // The cell a day is shown in; empty for a day not on show.
  Rect CellOf(const Date& day) const;
  uint32_t HitTest(Point p, SystemTime* st) const;
  // The first and last day on show.
  Date FirstShown() const;
  Date LastShown() const { return RelativeDate(FirstShown(), Long(kWeeks * 7 - 1)); }
  int shown_year() const { return year_; }
  int shown_month() const { return month_; }
  Date Today() const;
  Date selection_start() const { return sel_start_; }
  Date selection_end() const { return sel_end_; }

 protected:
  void Created() override;

 private:
  int32_t GetCurSel(uint32_t wparam, const MessageParam& lparam);
  int32_t SetCurSel(uint32_t wparam, const MessageParam& lparam);
  int32_t GetMaxSelCount(uint32_t wparam, const MessageParam& lparam);
  int32_t SetMaxSelCount(uint32_t wparam, const MessageParam& lparam);
  int32_t GetSelRange(uint32_t wparam, const MessageParam& lparam);
  int32_t SetSelRange(uint32_t wparam, const MessageParam& lparam);
  int32_t GetMonthRange(uint32_t wparam, const MessageParam& lparam);
  int32_t GetMinReqRect(uint32_t wparam, const MessageParam& lparam);
  int32_t SetColor(uint32_t wparam, const MessageParam& lparam);
  int32_t GetColor(uint32_t wparam, const MessageParam& lparam);
  int32_t SetToday(uint32_t wparam, const MessageParam& lparam);
  int32_t GetToday(uint32_t wparam, const MessageParam& lparam);
  int32_t HitTestMessage(uint32_t wparam, const MessageParam& lparam);
  int32_t SetFirstDayOfWeek(uint32_t wparam, const MessageParam& lparam);
  int32_t GetFirstDayOfWeek(uint32_t wparam, const MessageParam& lparam);
  int32_t GetRange(uint32_t wparam, const MessageParam& lparam);
  int32_t SetRange(uint32_t wparam, const MessageParam& lparam);
  int32_t GetMonthDelta(uint32_t wparam, const MessageParam& lparam);
  int32_t SetMonthDelta(uint32_t wparam, const MessageParam& lparam);
  int32_t LButtonDown(uint32_t wparam, const MessageParam& lparam);
  int32_t LButtonUp(uint32_t wparam, const MessageParam& lparam);

  uint32_t Style() const;
  bool Multi() const { return (Style() & kMcsMultiSelect) != 0; }
  int DaysLeft() const;  // x of the first day column
  int Column(const Date& day) const;
  bool InRange(const Date& day) const;
  void Show(const Date& day);
  void Scroll(int64_t months);
  // Selects [start, end] when the range allows it, and tells the parent.
  bool Select(const Date& start, const Date& end, bool notify);
  void Notify(int32_t code);

  int year_ = 1900, month_ = 1;
  Date sel_start_, sel_end_;
  int32_t max_sel_ = 7;
  bool today_set_ = false;
  Date today_;
  uint32_t range_flags_ = 0;
  Date min_, max_;
  std::array<ColorRef, 6> colors_{};
  int first_day_ = kLocaleFirstDay;
  int32_t delta_ = 0;  // 0: the months on show
  bool pressed_ = false;  // the press selected
};

// The calendar model behind a window, nullptr when it is none.
MonthCalendar* MonthCalendarOf(Handle window);

// The scripted user clicks a day on show: a press and a release in the
// middle of its cell, through the control's input when the window is a
// control's, else as messages to the window. False for no calendar or a
// day not on show.
bool ClickCalendarDay(Handle calendar, const Date& day);
// The same at a point of the client area (a title button, the today line).
bool ClickCalendarAt(Handle calendar, Point p);

}  // namespace rt::win32
