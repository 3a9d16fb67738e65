/*
 * Drives month calendar controls through window messages and compares their answers with fixed
 * dates and codes. The fixture sets the clock to 31 January 2024 and creates one parent window,
 * and each test adds calendars as its children. Records travel by MessageParam::Native, and the
 * control writes results straight into the caller's variable. Clicks go the other way: the
 * calendar sends WM_NOTIFY to the parent, whose model stores the records for the test to read.
 * Expected values rest on that date, weeks starting on Sunday and a fixed pixel layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "win32/common_controls.h"
#include "win32/month_calendar.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

// A parent that keeps the WM_NOTIFY records it gets.
class NotifiedModel : public WindowModel {
 public:
  // A parameter holding another kind of record gives null here and is skipped. The record is
  // copied because the sender's need not outlive the call, and got[i] and ids[i] belong to one
  // notification.
  int32_t Notify(uint32_t wparam, const MessageParam& lparam) {
    if (const NmSelChange* n = lparam.native<NmSelChange>()) {
      got.push_back(*n);
      ids.push_back(wparam);
    }
    return 0;
  }
  std::vector<NmSelChange> got;
  std::vector<uint32_t> ids;
};

// Going through Date fills in the weekday as well, which Same compares: St(2024, 1, 31) has
// day_of_week 3.
SystemTime St(int y, int m, int d) { return SystemTimeOf(Date(y, m, d)); }

class MonthCalendarTest : public testing::RuntimeTest {
 protected:
  // The order counts: the clock is set before a calendar can read today from it, and both window
  // classes are registered before windows are made from them.
  void SetUp() override {
    Clock::Set(DateTime(Date(2024, 1, 31), Time(10, 0, 0)));
    ASSERT_TRUE(InitCommonControlsEx(kIccDateClasses));
    RegisterWindowClass("t_notified", MessageTable<NotifiedModel>().On(kWmNotify, &NotifiedModel::Notify));
    parent = CreateWindowEx(0, "t_notified", 0, 0, 0, 400, 300, 0, 0, 0, 0);
  }
  void TearDown() override {
    Clock::UseSystemTime();
    testing::RuntimeTest::TearDown();
  }
  // 180 by 156 is the smallest size of a calendar without extra styles. Points in the tests are
  // relative to the calendar, so its offset in the parent plays no part. Its id, 100, comes back
  // in the notifications.
  Handle Make(uint32_t style = 0) {
    return CreateWindowEx(0, kMonthCalClass, kWsChild | kWsVisible | style, 10, 20, 180, 156, parent, 100, 0, 0);
  }
  NotifiedModel& Parent() { return *dynamic_cast<NotifiedModel*>(ModelOf(parent)); }
  // The returned date alone does not tell whether the message was accepted; pass answer to get the
  // control's return value too.
  SystemTime Get(Handle cal, uint32_t msg, int32_t* answer = nullptr) {
    SystemTime st;
    const int32_t a = SendMessage(cal, msg, 0, MessageParam::Native(st));
    if (answer) *answer = a;
    return st;
  }
  Handle parent = 0;
};

bool Same(const SystemTime& a, const SystemTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.day_of_week == b.day_of_week &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

TEST_F(MonthCalendarTest, AFreshCalendarSelectsTodayAndShowsItsMonth) {
  const Handle cal = Make();
  ASSERT_NE(MonthCalendarOf(cal), nullptr);
  int32_t answer = 0;
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel, &answer), St(2024, 1, 31)));
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(Get(cal, kMcmGetCurSel).day_of_week, 3);  // a Wednesday
  EXPECT_TRUE(Same(Get(cal, kMcmGetToday), St(2024, 1, 31)));
  EXPECT_EQ(SendMessage(cal, kMcmGetMaxSelCount, 0, 0), 7);
  // An unset step reads as 1, although the first kMcmSetMonthDelta reports 0 as the step before
  // it.
  EXPECT_EQ(SendMessage(cal, kMcmGetMonthDelta, 0, 0), 1);
  EXPECT_EQ(SendMessage(cal, kMcmGetFirstDayOfWeek, 0, 0), 6);  // the locale's Sunday, no flag
  EXPECT_EQ(SendMessage(cal, kMcmGetColor, kMcscText, 0), static_cast<int32_t>(GetSysColor(8)));
  // Today follows the clock until it is set.
  Clock::Set(DateTime(Date(2024, 2, 1), Time(0, 0, 1)));
  EXPECT_TRUE(Same(Get(cal, kMcmGetToday), St(2024, 2, 1)));
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 31)));
}

// Week numbers add a column 22 pixels wide (180 to 202), and leaving out the today line saves 18
// pixels of height (156 to 138).
TEST_F(MonthCalendarTest, MinimumRectangleFollowsTheStyle) {
  struct Case {
    uint32_t style;
    Rect rect;
  };
  for (const Case& c : std::vector<Case>{{0, {0, 0, 180, 156}},
                                         {kMcsWeekNumbers, {0, 0, 202, 156}},
                                         {kMcsNoToday, {0, 0, 180, 138}},
                                         {kMcsNoTodayCircle | kMcsMultiSelect, {0, 0, 180, 156}}}) {
    const Handle cal = Make(c.style);
    Rect r{9, 9, 9, 9};
    EXPECT_EQ(SendMessage(cal, kMcmGetMinReqRect, 0, MessageParam::Native(r)), 1) << c.style;
    EXPECT_EQ(r, c.rect) << c.style;
  }
}

// 1 January 2024 is a Monday and weeks start on Sunday, so the grid of six weeks runs from 31
// December to 10 February. The point 100, 100 is in the fourth row and fourth column: 31 December
// plus 3 * 7 + 3 days is 24 January. Title parts report the first of the shown month.
TEST_F(MonthCalendarTest, HitTestsFollowTheFixedGeometry) {
  struct Case {
    uint32_t style;
    Point p;
    uint32_t hit;
    SystemTime st;
  };
  SystemTime sunday;  // a weekday heading: only the day of the week
  // Week numbers move the days right by 22 pixels, so x = 32 finds the 31 December that x = 10
  // finds without them. With no today line the control ends at y = 138, which puts y = 145
  // outside.
  const std::vector<Case> cases = {
      {0, {10, 10}, kMchtTitleBtnPrev, St(2024, 1, 1)},
      {0, {165, 10}, kMchtTitleBtnNext, St(2024, 1, 1)},
      {0, {80, 10}, kMchtTitleMonth, St(2024, 1, 1)},
      {0, {100, 10}, kMchtTitleYear, St(2024, 1, 1)},
      {0, {140, 10}, kMchtTitleBk, St(2024, 1, 1)},
      {0, {10, 30}, kMchtCalendarDay, sunday},
      {0, {2, 30}, kMchtCalendarBk, {}},
      {0, {10, 50}, kMchtCalendarDatePrev, St(2023, 12, 31)},
      {0, {100, 100}, kMchtCalendarDate, St(2024, 1, 24)},
      {0, {90, 114}, kMchtCalendarDate, St(2024, 1, 31)},
      {0, {170, 130}, kMchtCalendarDateNext, St(2024, 2, 10)},
      {0, {90, 145}, kMchtTodayLink, St(2024, 1, 31)},
      {0, {177, 145}, kMchtCalendarBk, {}},
      {0, {200, 50}, kMchtNowhere, {}},
      {0, {-1, 50}, kMchtNowhere, {}},
      {kMcsWeekNumbers, {10, 50}, kMchtCalendarWeekNum, {}},
      {kMcsWeekNumbers, {32, 50}, kMchtCalendarDatePrev, St(2023, 12, 31)},
      {kMcsNoToday, {90, 145}, kMchtNowhere, {}},
  };
  for (const Case& c : cases) {
    const Handle cal = Make(c.style);
    McHitTestInfo info;
    info.size = 32;
    info.pt = c.p;
    EXPECT_EQ(static_cast<uint32_t>(SendMessage(cal, kMcmHitTest, 0, MessageParam::Native(info))), c.hit)
        << c.p.x << "," << c.p.y;
    EXPECT_EQ(info.hit, c.hit);
    EXPECT_TRUE(Same(info.st, c.st)) << c.p.x << "," << c.p.y << ": " << info.st.year << "-" << info.st.day;
  }
}

TEST_F(MonthCalendarTest, SelectionTodayRangesAndTheShownMonths) {
  const Handle cal = Make();
  SystemTime st = St(2024, 3, 5);
  st.hour = 10;
  EXPECT_EQ(SendMessage(cal, kMcmSetCurSel, 0, MessageParam::Native(st)), 1);
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 3, 5)));  // the time of day is not kept
  SystemTimePair shown;
  // 1 March is a Friday, so the grid starts on Sunday 25 February and its 42 days end on 6 April.
  // That touches three months; kGmrVisible counts March alone.
  EXPECT_EQ(SendMessage(cal, kMcmGetMonthRange, kGmrDayState, MessageParam::Native(shown)), 3);
  EXPECT_TRUE(Same(shown.first, St(2024, 2, 25)));
  EXPECT_TRUE(Same(shown.second, St(2024, 4, 6)));
  EXPECT_EQ(SendMessage(cal, kMcmGetMonthRange, kGmrVisible, MessageParam::Native(shown)), 1);
  EXPECT_TRUE(Same(shown.first, St(2024, 3, 1)));
  EXPECT_TRUE(Same(shown.second, St(2024, 3, 31)));

  SystemTime today = St(2020, 2, 29);
  SendMessage(cal, kMcmSetToday, 0, MessageParam::Native(today));
  EXPECT_TRUE(Same(Get(cal, kMcmGetToday), St(2020, 2, 29)));
  SendMessage(cal, kMcmSetToday, 0, 0);
  EXPECT_TRUE(Same(Get(cal, kMcmGetToday), St(2024, 1, 31)));

  // Only the minimum: the maximum side reads as zeros.
  SystemTimePair range{St(2024, 3, 10), St(2024, 1, 1)};
  // The second date is before the first and would make the range backwards, but without kGdtrMax
  // it is not used. The selection, 5 March, lies below the new minimum and moves up to it.
  EXPECT_EQ(SendMessage(cal, kMcmSetRange, kGdtrMin, MessageParam::Native(range)), 1);
  SystemTimePair back;
  EXPECT_EQ(SendMessage(cal, kMcmGetRange, 0, MessageParam::Native(back)), 1);
  EXPECT_TRUE(Same(back.first, St(2024, 3, 10)));
  EXPECT_EQ(back.second.year, 0);
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 3, 10)));  // moved into the range
  SystemTime early = St(2024, 3, 9);
  EXPECT_EQ(SendMessage(cal, kMcmSetCurSel, 0, MessageParam::Native(early)), 0);
  SystemTimePair backwards{St(2024, 3, 10), St(2024, 3, 1)};
  EXPECT_EQ(SendMessage(cal, kMcmSetRange, kGdtrMin | kGdtrMax, MessageParam::Native(backwards)), 0);
  EXPECT_EQ(SendMessage(cal, kMcmSetRange, 0, 0), 1);  // no limits
  EXPECT_EQ(SendMessage(cal, kMcmSetCurSel, 0, MessageParam::Native(early)), 1);
}

// The style decides which messages work: a single-day calendar refuses to set a span or its
// maximum length, and a multi-select one refuses the single-day messages. Both ends count, so 4 to
// 10 February is 7 days, exactly the default maximum.
TEST_F(MonthCalendarTest, MultiSelectKeepsASpanInsteadOfADay) {
  const Handle single = Make(), multi = Make(kMcsMultiSelect);
  SystemTimePair span{St(2024, 2, 10), St(2024, 2, 4)};
  SystemTime day = St(2024, 2, 4);
  EXPECT_EQ(SendMessage(single, kMcmSetSelRange, 0, MessageParam::Native(span)), 0);
  EXPECT_EQ(SendMessage(single, kMcmSetMaxSelCount, 3, 0), 0);
  EXPECT_EQ(SendMessage(multi, kMcmGetCurSel, 0, MessageParam::Native(day)), 0);
  EXPECT_EQ(SendMessage(multi, kMcmSetCurSel, 0, MessageParam::Native(day)), 0);
  EXPECT_EQ(SendMessage(multi, kMcmSetSelRange, 0, MessageParam::Native(span)), 1);  // seven days, in order
  SystemTimePair back;
  EXPECT_EQ(SendMessage(multi, kMcmGetSelRange, 0, MessageParam::Native(back)), 1);
  EXPECT_TRUE(Same(back.first, St(2024, 2, 4)));
  EXPECT_TRUE(Same(back.second, St(2024, 2, 10)));
  SystemTimePair eight{St(2024, 2, 3), St(2024, 2, 10)};
  EXPECT_EQ(SendMessage(multi, kMcmSetSelRange, 0, MessageParam::Native(eight)), 0);
  EXPECT_EQ(SendMessage(multi, kMcmSetMaxSelCount, 0, 0), 0);
  EXPECT_EQ(SendMessage(multi, kMcmSetMaxSelCount, 8, 0), 1);
  EXPECT_EQ(SendMessage(multi, kMcmGetMaxSelCount, 0, 0), 8);
  EXPECT_EQ(SendMessage(multi, kMcmSetSelRange, 0, MessageParam::Native(eight)), 1);
}

TEST_F(MonthCalendarTest, ColoursFirstDayAndMonthDelta) {
  const Handle cal = Make();
  EXPECT_EQ(SendMessage(cal, kMcmSetColor, kMcscTitleBk, 0x0000FF), static_cast<int32_t>(GetSysColor(2)));
  EXPECT_EQ(SendMessage(cal, kMcmGetColor, kMcscTitleBk, 0), 0x0000FF);
  EXPECT_EQ(SendMessage(cal, kMcmSetColor, 6, 0x00FF00), -1);
  EXPECT_EQ(SendMessage(cal, kMcmGetColor, 6, 0), -1);

  // The low word is the day, from Monday as 0 to Sunday as 6, unlike day_of_week, where Sunday is
  // 0. The high word is 1 once a message has set the day; -1 goes back to the locale's.
  EXPECT_EQ(SendMessage(cal, kMcmSetFirstDayOfWeek, 0, 0), 6);  // the previous: Sunday, no flag
  EXPECT_EQ(SendMessage(cal, kMcmGetFirstDayOfWeek, 0, 0), MakeLParam(0, 1));
  EXPECT_EQ(MonthCalendarOf(cal)->FirstShown(), Date(2023, 12, 25));  // a month starting on Monday
  SendMessage(cal, kMcmSetFirstDayOfWeek, 0, 9);  // no day: nothing changes
  EXPECT_EQ(SendMessage(cal, kMcmGetFirstDayOfWeek, 0, 0), MakeLParam(0, 1));
  SendMessage(cal, kMcmSetFirstDayOfWeek, 0, -1);
  EXPECT_EQ(SendMessage(cal, kMcmGetFirstDayOfWeek, 0, 0), 6);

  EXPECT_EQ(SendMessage(cal, kMcmSetMonthDelta, 3, 0), 0);
  EXPECT_EQ(SendMessage(cal, kMcmGetMonthDelta, 0, 0), 3);
}

// The notification count runs on through the test. An accepted selection sends kMcnSelChange, then
// kMcnSelect: 20 January makes 2, 2 March makes 4 and the today line makes 6.
TEST_F(MonthCalendarTest, ClicksSelectScrollAndNotifyTheParent) {
  const Handle cal = Make();
  ASSERT_TRUE(ClickCalendarDay(cal, Date(2024, 1, 20)));
  ASSERT_EQ(Parent().got.size(), 2u);
  EXPECT_EQ(Parent().got[0].hdr.code, kMcnSelChange);
  EXPECT_EQ(Parent().got[1].hdr.code, kMcnSelect);
  EXPECT_EQ(Parent().got[1].hdr.hwnd_from, cal);
  EXPECT_EQ(Parent().got[1].hdr.id_from, 100u);
  EXPECT_EQ(Parent().ids[1], 100u);
  EXPECT_TRUE(Same(Parent().got[1].start, St(2024, 1, 20)));
  EXPECT_TRUE(Same(Parent().got[1].end, St(2024, 1, 20)));
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 20)));

  // The next-month button scrolls, keeps the selection and tells nothing.
  ASSERT_TRUE(ClickCalendarAt(cal, Point{165, 10}));
  EXPECT_EQ(Parent().got.size(), 2u);
  EXPECT_EQ(MonthCalendarOf(cal)->shown_month(), 2);
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 20)));
  // ClickCalendarDay reaches only days in the shown grid. February's runs from 28 January to 9
  // March, which leaves out 20 January but holds 2 March.
  EXPECT_FALSE(ClickCalendarDay(cal, Date(2024, 1, 20)));  // no longer on show
  ASSERT_TRUE(ClickCalendarDay(cal, Date(2024, 3, 2)));     // a trailing day
  EXPECT_EQ(MonthCalendarOf(cal)->shown_month(), 3);
  // The today line.
  ASSERT_TRUE(ClickCalendarAt(cal, Point{90, 145}));
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 31)));
  EXPECT_EQ(Parent().got.size(), 6u);
  // A day outside the range does nothing.
  SystemTimePair range{St(2024, 1, 25), {}};
  SendMessage(cal, kMcmSetRange, kGdtrMin, MessageParam::Native(range));
  // True means that the day was on show and got the click, not that it was selected: it lies
  // before the minimum of 25 January.
  ASSERT_TRUE(ClickCalendarDay(cal, Date(2024, 1, 2)));
  EXPECT_EQ(Parent().got.size(), 6u);
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 31)));
  // The previous-month button stops at the range's month.
  ClickCalendarAt(cal, Point{10, 10});
  EXPECT_EQ(MonthCalendarOf(cal)->shown_month(), 1);
  EXPECT_FALSE(ClickCalendarDay(parent, Date(2024, 1, 2)));  // no calendar
}

TEST_F(MonthCalendarTest, AWeekNumberIsNoDayToSelect) {
  const Handle cal = Make(kMcsWeekNumbers);
  ASSERT_TRUE(ClickCalendarDay(cal, Date(2024, 1, 20)));
  ASSERT_EQ(Parent().got.size(), 2u);
  ClickCalendarAt(cal, Point{10, 50});  // the week-number column
  EXPECT_EQ(Parent().got.size(), 2u);
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 20)));
}

// A step of the largest signed 32-bit value would pass either end in one click, so the month is
// held at December 9999 going forward and January 1601 going back.
TEST_F(MonthCalendarTest, ScrollingStopsAtTheFirstAndLastMonthsItCanShow) {
  const Handle cal = Make();
  SendMessage(cal, kMcmSetMonthDelta, 0x7FFFFFFF, 0);
  ClickCalendarAt(cal, Point{165, 10});
  EXPECT_EQ(MonthCalendarOf(cal)->shown_year(), 9999);
  EXPECT_EQ(MonthCalendarOf(cal)->shown_month(), 12);
  ClickCalendarAt(cal, Point{10, 10});
  EXPECT_EQ(MonthCalendarOf(cal)->shown_year(), 1601);
  EXPECT_EQ(MonthCalendarOf(cal)->shown_month(), 1);
  EXPECT_EQ(SendMessage(cal, kMcmSetMonthDelta, 0xFFFFFFFFu, 0), 0x7FFFFFFF);  // a negative step is refused
  EXPECT_EQ(SendMessage(cal, kMcmGetMonthDelta, 0, 0), 0x7FFFFFFF);
}

// Missing records, records of another type, plain numbers and unusable dates all get the refusal
// answer, -1 for hit tests and 0 otherwise. The checks after the loop show that selection, today
// and range stayed as they were.
TEST_F(MonthCalendarTest, MessagesWithoutTheirRecordsOrWithBadDatesChangeNothing) {
  const Handle cal = Make();
  Rect wrong;
  SystemTime bad = St(2024, 2, 29);
  bad.day = 30;
  SystemTime early = St(1600, 12, 31);
  McHitTestInfo small;
  // The point alone would hit 24 January, so it is the size that gets this record refused.
  small.size = 16;
  small.pt = Point{100, 100};
  struct Case {
    uint32_t msg, wparam;
    MessageParam lparam;
    int32_t answer;
  };
  // The rows refer to the local records above, which must therefore outlive the loop.
  for (const Case& c : std::vector<Case>{{kMcmGetCurSel, 0, MessageParam(0), 0},
                                         {kMcmGetCurSel, 0, MessageParam::Native(wrong), 0},
                                         {kMcmSetCurSel, 0, MessageParam(0x1234), 0},
                                         {kMcmSetCurSel, 0, MessageParam::Native(bad), 0},
                                         {kMcmSetCurSel, 0, MessageParam::Native(early), 0},
                                         {kMcmGetMonthRange, 0, MessageParam(0), 0},
                                         {kMcmGetMonthRange, 7, MessageParam::Native(wrong), 0},
                                         {kMcmGetMinReqRect, 0, MessageParam::Native(bad), 0},
                                         {kMcmHitTest, 0, MessageParam(0), -1},
                                         {kMcmHitTest, 0, MessageParam::Native(small), -1},
                                         {kMcmSetRange, kGdtrMax, MessageParam(0), 0},
                                         {kMcmSetToday, 0, MessageParam::Native(bad), 0},
                                         {kMcmSetDayState, 0, MessageParam(0), 0}}) {
    EXPECT_EQ(SendMessage(cal, c.msg, c.wparam, c.lparam), c.answer) << c.msg;
  }
  EXPECT_TRUE(Same(Get(cal, kMcmGetCurSel), St(2024, 1, 31)));
  EXPECT_TRUE(Same(Get(cal, kMcmGetToday), St(2024, 1, 31)));
  SystemTimePair range;
  EXPECT_EQ(SendMessage(cal, kMcmGetRange, 0, MessageParam::Native(range)), 0);
}

}  // namespace
}  // namespace rt::win32
