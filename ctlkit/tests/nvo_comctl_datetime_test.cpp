#include "nvo_comctl_datetime.h"

#include <gtest/gtest.h>

#include <vector>

#include "date_controls_fixture.h"
#include "win32/date_time_picker.h"

namespace {

using rt::Boolean;
using rt::DateTime;
using rt::Integer;
using rt::Long;
using rt::win32::Rect;

class DateTimeWrapperTest : public ctlkit::testing::DateControlsTest {
 protected:
  nvo_comctl_datetime Made(int32_t style = 0) {
    nvo_comctl_datetime p;
    p.of_create(parent, Long(style), Long(10), Long(20), Long(120), Long(24));
    return p;
  }
};

TEST_F(DateTimeWrapperTest, CreatesOneWindowWhereAndAsLargeAsAsked) {
  nvo_comctl_datetime p;
  const Long h = p.of_create(parent, Long(2), Long(10), Long(20), Long(120), Long(24));
  ASSERT_NE(h, Long(0));
  EXPECT_EQ(p.of_create(parent, Long(0), Long(0), Long(0), Long(1), Long(1)), h);
  EXPECT_EQ(PlaceOf(h), (Rect{10, 20, 130, 44}));
  EXPECT_EQ(rt::win32::GetWindowLong(static_cast<rt::win32::Handle>(h.value()), rt::win32::kGwlStyle), 0x50000002);
  EXPECT_EQ(p.of_destroy(), Boolean(true));
  EXPECT_EQ(p.of_gethandle(), Long(-1));
  const Long again = p.of_create(parent, Long(0), Long(10), Long(20), Long(120), Long(24));
  EXPECT_NE(again, Long(0));
  EXPECT_NE(again, h);
  nvo_comctl_datetime failed;
  EXPECT_EQ(failed.of_create(Long(0), Long(0), Long(0), Long(0), Long(1), Long(1)), Long(0));
  EXPECT_EQ(failed.of_gethandle(), Long(-1));
}

TEST_F(DateTimeWrapperTest, ValuesAndNoDate) {
  nvo_comctl_datetime plain = Made(), none = Made(2);
  EXPECT_EQ(plain.of_getdatetime(), At(2024, 1, 31, 10, 20, 30));
  EXPECT_EQ(plain.of_setdatetime(At(2024, 1, 31, 23, 59, 58)), Boolean(true));
  EXPECT_EQ(plain.of_getdatetime(), At(2024, 1, 31, 23, 59, 58));
  // No date: only a picker with the check box takes it.
  EXPECT_EQ(plain.of_setdatetime(DateTime::Null()), Boolean(false));
  EXPECT_EQ(plain.of_getdatetime(), At(2024, 1, 31, 23, 59, 58));
  EXPECT_EQ(none.of_setdatetime(DateTime::Null()), Boolean(true));
  EXPECT_TRUE(none.of_getdatetime().IsNull());
  EXPECT_EQ(none.of_setdatetime(At(2020, 2, 29)), Boolean(true));
  EXPECT_EQ(none.of_getdatetime(), At(2020, 2, 29));
}

TEST_F(DateTimeWrapperTest, RangesFormatAndColours) {
  nvo_comctl_datetime p = Made();
  DateTime low = At(2000, 1, 1), high = At(2000, 1, 1);
  EXPECT_EQ(p.of_getrange(low, high), Long(0));
  EXPECT_TRUE(low.IsNull());
  EXPECT_TRUE(high.IsNull());
  EXPECT_EQ(p.of_setrange(DateTime::Null(), At(2024, 6, 30, 12, 0, 0)), Boolean(true));
  EXPECT_EQ(p.of_getrange(low, high), Long(2));
  EXPECT_TRUE(low.IsNull());
  EXPECT_EQ(high, At(2024, 6, 30, 12, 0, 0));
  EXPECT_EQ(p.of_setdatetime(At(2024, 7, 1)), Boolean(false));
  EXPECT_EQ(p.of_setrange(At(2024, 1, 1), At(2024, 6, 30)), Boolean(true));
  EXPECT_EQ(p.of_getrange(low, high), Long(3));
  EXPECT_EQ(low, At(2024, 1, 1));
  EXPECT_EQ(p.of_setrange(At(2024, 7, 1), At(2024, 6, 30)), Boolean(false));
  EXPECT_EQ(p.of_setrange(DateTime::Null(), DateTime::Null()), Boolean(true));
  EXPECT_EQ(p.of_getrange(low, high), Long(0));

  EXPECT_EQ(p.of_setformat(rt::String("yyyy-MM-dd HH:mm")), Boolean(true));
  EXPECT_EQ(rt::win32::DateTimePickerOf(static_cast<rt::win32::Handle>(p.of_gethandle().value()))->format(),
            "yyyy-MM-dd HH:mm");

  // True unless the picker refuses, even when the colour replaced was black.
  EXPECT_EQ(p.of_setmcolor(Integer(1), Long(0x0000FF)), Boolean(true));
  EXPECT_EQ(p.of_getmcolor(Integer(1)), Long(0x0000FF));
  EXPECT_EQ(p.of_setmcolor(Integer(4), Long(0)), Boolean(true));
  EXPECT_EQ(p.of_setmcolor(Integer(4), Long(0x00FF00)), Boolean(true));
  EXPECT_EQ(p.of_setmcolor(Integer(6), Long(0)), Boolean(false));
  EXPECT_EQ(p.of_setmcolor(Integer(-1), Long(0)), Boolean(false));
  EXPECT_EQ(p.of_getmcolor(Integer(6)), Long(-1));
}

TEST_F(DateTimeWrapperTest, WithoutAWindowAndAdoptingHandles) {
  nvo_comctl_datetime p;
  DateTime low = At(2000, 1, 1), high = At(2000, 1, 1);
  EXPECT_TRUE(p.of_getdatetime().IsNull());
  EXPECT_EQ(p.of_getrange(low, high), Long(-1));
  EXPECT_TRUE(low.IsNull());
  EXPECT_TRUE(high.IsNull());
  EXPECT_EQ(p.of_getmcolor(Integer(0)), Long(-1));
  EXPECT_EQ(p.of_gethandle(), Long(-1));
  EXPECT_EQ(p.of_destroy(), Boolean(true));
  for (const Boolean r : {p.of_setdatetime(At(2024, 1, 1)), p.of_setformat(rt::String("HH")),
                          p.of_setmcolor(Integer(0), Long(0)), p.of_setrange(At(2024, 1, 1), DateTime::Null())}) {
    EXPECT_EQ(r, Boolean(false));
  }
  nvo_comctl_datetime other = Made();
  const Long held = p.of_create(parent, Long(0), Long(0), Long(0), Long(50), Long(20));
  p.of_sethandle(Long(0x7777));
  EXPECT_EQ(p.of_gethandle(), held);
  p.of_sethandle(held);
  EXPECT_EQ(p.of_gethandle(), held);
  p.of_sethandle(other.of_gethandle());
  EXPECT_EQ(p.of_gethandle(), other.of_gethandle());
  EXPECT_EQ(p.iswindow(held), Boolean(false));
}

TEST_F(DateTimeWrapperTest, ConvertsAsTheCalendarWrapperDoes) {
  nvo_comctl_datetime p;
  nvo_comctl_datetime::systemtime st;
  p.of_getsystemtime(At(2024, 2, 29, 13, 45, 30), st);
  EXPECT_EQ(std::vector<uint32_t>({st.wyear.value(), st.wmonth.value(), st.wdayofweek.value(), st.wday.value(),
                                   st.whour.value(), st.wminute.value(), st.wsecond.value(), st.wmilliseconds.value()}),
            (std::vector<uint32_t>{2024, 2, 0, 29, 13, 45, 30, 0}));
  st.wdayofweek = 4u;
  st.wmilliseconds = 250u;
  EXPECT_EQ(p.of_getdatetime(st), At(2024, 2, 29, 13, 45, 30));
  rt::Ref<rt::PowerObject> byname = runtime().Create("nvo_comctl_datetime");
  EXPECT_EQ(byname->GetProperty("dtm_getmccolor").as<Long>(), Long(0x1007));
  EXPECT_EQ(byname->GetProperty("dts_timeformat").as<Long>(), Long(9));
  EXPECT_TRUE(byname->Call("of_getdatetime").as<DateTime>().IsNull());
}

}  // namespace
