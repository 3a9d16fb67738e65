/*
 * Drives the date-time picker through its window messages and through PickDateTime, which stands
 * in for the user. A parent window, whose model stores change notifications, is made in SetUp, and
 * each test then creates its pickers as children of it. The clock is fixed for the length of a
 * test, because a new picker takes its first value from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "win32/common_controls.h"
#include "win32/date_time_picker.h"
#include "win32/month_calendar.h"
#include "win32/window_manager.h"

namespace rt::win32 {
namespace {

class ChangedModel : public WindowModel {
 public:
  int32_t Notify(uint32_t /*wparam*/, const MessageParam& lparam) {
    // The typed access gives null when the message carries no such structure, so other
    // notifications are passed over. The structure is stored by value and stays readable after the
    // message has returned.
    if (const NmDateTimeChange* n = lparam.native<NmDateTimeChange>()) got.push_back(*n);
    return 0;
  }
  std::vector<NmDateTimeChange> got;
};

SystemTime St(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return SystemTimeOf(DateTime(Date(y, m, d), Time(h, mi, s)));
}

class DateTimePickerTest : public testing::RuntimeTest {
 protected:
  // The clock carries a fraction of a second so that the first test can show the picker dropping
  // it. Both window classes have to be registered before windows of them are created, and the
  // parent before any picker.
  void SetUp() override {
    Clock::Set(DateTime(Date(2024, 1, 31), Time(10, 20, 30, 400000)));
    ASSERT_TRUE(InitCommonControlsEx(kIccDateClasses));
    RegisterWindowClass("t_changed", MessageTable<ChangedModel>().On(kWmNotify, &ChangedModel::Notify));
    parent = CreateWindowEx(0, "t_changed", 0, 0, 0, 400, 300, 0, 0, 0, 0);
  }
  void TearDown() override {
    // The clock is shared by the whole process; left fixed, it would reach into later tests.
    Clock::UseSystemTime();
    testing::RuntimeTest::TearDown();
  }
  // The control id 7 comes back as id_from in the notifications, and the size 120 by 24 as the
  // client rectangle.
  Handle Make(uint32_t style = 0) {
    return CreateWindowEx(0, kDateTimePickClass, kWsChild | style, 5, 6, 120, 24, parent, 7, 0, 0);
  }
  // Null stands for any answer other than kGdtValid. A test that must tell "none" from an error
  // reads the raw answer through the optional pointer.
  DateTime Value(Handle p, int32_t* answer = nullptr) {
    SystemTime st;
    const int32_t a = SendMessage(p, kDtmGetSystemTime, 0, MessageParam::Native(st));
    if (answer) *answer = a;
    return a == kGdtValid ? DateTimeOf(st) : DateTime::Null();
  }
  Handle parent = 0;
};

TEST_F(DateTimePickerTest, StartsAtTheClocksSecondAndSetsValuesInsideItsRange) {
  const Handle p = Make();
  Rect r;
  ASSERT_TRUE(GetClientRect(p, &r));
  EXPECT_EQ(r, (Rect{0, 0, 120, 24}));
  EXPECT_EQ(Value(p), DateTime(Date(2024, 1, 31), Time(10, 20, 30)));
  SystemTime st = St(2024, 2, 29, 13, 45, 30);
  EXPECT_EQ(SendMessage(p, kDtmSetSystemTime, kGdtValid, MessageParam::Native(st)), 1);
  EXPECT_EQ(Value(p), DateTime(Date(2024, 2, 29), Time(13, 45, 30)));

  // The flags decide which ends of the pair count. With kGdtrMax alone the empty first date is
  // ignored, and reading the range back gives flag 2 and a zero year for the missing lower end.
  SystemTimePair range{{}, St(2024, 3, 1)};
  EXPECT_EQ(SendMessage(p, kDtmSetRange, kGdtrMax, MessageParam::Native(range)), 1);
  SystemTimePair back;
  EXPECT_EQ(SendMessage(p, kDtmGetRange, 0, MessageParam::Native(back)), 2);
  EXPECT_EQ(back.first.year, 0);
  EXPECT_EQ(DateTimeOf(back.second), DateTime(Date(2024, 3, 1)));
  // A value past the upper limit is refused and not clamped. Narrowing the range below does move
  // the current value: 29 February becomes 1 February at midnight.
  SystemTime late = St(2024, 3, 2);
  EXPECT_EQ(SendMessage(p, kDtmSetSystemTime, kGdtValid, MessageParam::Native(late)), 0);
  SystemTimePair tighter{St(2024, 1, 1), St(2024, 2, 1)};
  EXPECT_EQ(SendMessage(p, kDtmSetRange, kGdtrMin | kGdtrMax, MessageParam::Native(tighter)), 1);
  EXPECT_EQ(Value(p), DateTime(Date(2024, 2, 1)));  // moved into the range
  // A range whose ends are reversed is refused.
  SystemTimePair backwards{St(2024, 2, 1), St(2024, 1, 1)};
  EXPECT_EQ(SendMessage(p, kDtmSetRange, kGdtrMin | kGdtrMax, MessageParam::Native(backwards)), 0);
  // With no flags both limits are dropped, and no structure is needed.
  EXPECT_EQ(SendMessage(p, kDtmSetRange, 0, 0), 1);
  EXPECT_EQ(SendMessage(p, kDtmGetRange, 0, MessageParam::Native(back)), 0);
}

TEST_F(DateTimePickerTest, NoDateOnlyWithTheCheckBox) {
  struct Case {
    uint32_t style;
    int32_t answer;
    int32_t read;
  };
  // Without the check box the request for no date is refused and the picker keeps its valid value;
  // with kDtsShowNone it is accepted and reads back as none.
  for (const Case& c : std::vector<Case>{{0, 0, kGdtValid}, {kDtsShowNone, 1, kGdtNone}}) {
    const Handle p = Make(c.style);
    SystemTime zeros;
    EXPECT_EQ(SendMessage(p, kDtmSetSystemTime, kGdtNone, MessageParam::Native(zeros)), c.answer);
    int32_t read = 0;
    Value(p, &read);
    EXPECT_EQ(read, c.read);
  }
  // With no structure to fill, the read answers an error.
  EXPECT_EQ(SendMessage(Make(), kDtmGetSystemTime, 0, 0), kGdtError);
}

TEST_F(DateTimePickerTest, FormatAndCalendarColours) {
  const Handle p = Make();
  Any text = String("yyyy'年'MM'月'dd'日'");
  EXPECT_EQ(SendMessage(p, kDtmSetFormat, 0, MessageParam::Script(text)), 1);
  EXPECT_EQ(DateTimePickerOf(p)->format(), "yyyy'年'MM'月'dd'日'");
  // A null parameter goes back to the default format, which reads as empty, while a number that is
  // no text (0x55) is refused.
  EXPECT_EQ(SendMessage(p, kDtmSetFormat, 0, 0), 1);
  EXPECT_EQ(DateTimePickerOf(p)->format(), "");
  EXPECT_EQ(SendMessage(p, kDtmSetFormat, 0, 0x55), 0);

  // Setting a colour answers the one it replaces: first the system default, then the 0 set here.
  // An index out of range answers -1.
  EXPECT_EQ(SendMessage(p, kDtmSetMcColor, kMcscMonthBk, 0), static_cast<int32_t>(GetSysColor(5)));
  EXPECT_EQ(SendMessage(p, kDtmSetMcColor, kMcscMonthBk, 0x123456), 0);  // replaced black
  EXPECT_EQ(SendMessage(p, kDtmGetMcColor, kMcscMonthBk, 0), 0x123456);
  EXPECT_EQ(SendMessage(p, kDtmSetMcColor, 6, 0x123456), -1);
  EXPECT_EQ(SendMessage(p, kDtmGetMcColor, 0xFFFFFFFFu, 0), -1);
}

TEST_F(DateTimePickerTest, TheUserPicksAndTheParentHears) {
  const Handle plain = Make(), none = Make(kDtsShowNone);
  // This refers to the parent model's own list, so it grows with each pick.
  auto& heard = dynamic_cast<ChangedModel*>(ModelOf(parent))->got;
  ASSERT_TRUE(PickDateTime(plain, DateTime(Date(2023, 5, 6), Time(7, 8, 9, 999))));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].hdr.code, kDtnDateTimeChange);
  EXPECT_EQ(heard[0].hdr.id_from, 7u);
  EXPECT_EQ(heard[0].flags, static_cast<uint32_t>(kGdtValid));
  EXPECT_EQ(DateTimeOf(heard[0].st), DateTime(Date(2023, 5, 6), Time(7, 8, 9)));
  // A plain picker can't be emptied, and the refused pick notifies nobody: the count is 2 only
  // after the next, accepted one.
  EXPECT_FALSE(PickDateTime(plain, DateTime::Null()));
  EXPECT_TRUE(PickDateTime(none, DateTime::Null()));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].flags, static_cast<uint32_t>(kGdtNone));
  EXPECT_TRUE(Value(none).IsNull());
  // The parent is no picker, so the pick is refused.
  EXPECT_FALSE(PickDateTime(parent, DateTime(Date(2023, 5, 6))));
}

}  // namespace
}  // namespace rt::win32
