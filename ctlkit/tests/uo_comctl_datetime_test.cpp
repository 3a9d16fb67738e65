#include "uo_comctl_datetime.h"

#include <gtest/gtest.h>

#include <vector>

#include "date_controls_fixture.h"
#include "ui/desktop.h"
#include "win32/date_time_picker.h"

namespace {

using rt::Boolean;
using rt::DateTime;
using rt::Long;
using rt::String;

class w_t_with_picker : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_with_picker)

 public:
  uo_comctl_datetime& uo_date = AddControl<uo_comctl_datetime>("uo_date");
};
RT_DEFINE_CLASS(w_t_with_picker, "window") {}

class DateTimeHostTest : public ctlkit::testing::DateControlsTest {
 protected:
  void SetUp() override {
    DateControlsTest::SetUp();
    ASSERT_EQ(rt::ui::Open(w).value(), 1);
  }
  uo_comctl_datetime& Host() { return w->uo_date; }
  rt::win32::DateTimePicker& Model() {
    return *rt::win32::DateTimePickerOf(rt::win32::HandleOf(Host()));
  }
  rt::Ref<w_t_with_picker> w;
};

TEST_F(DateTimeHostTest, TheControlDrivesItsOwnPickerWindow) {
  nvo_comctl_datetime picker;
  Host().of_getobject(picker);
  EXPECT_EQ(picker.of_gethandle(), Long(static_cast<int32_t>(rt::win32::HandleOf(Host()))));
  EXPECT_EQ(Host().GetProperty("classname").as<String>().str(), "sysdatetimepick32");
  EXPECT_EQ(Host().Width.value(), 507);
  EXPECT_EQ(Host().Height.value(), 100);
  ASSERT_TRUE(rt::win32::PickDateTime(rt::win32::HandleOf(Host()), At(2024, 1, 31, 8, 9, 10)));
  EXPECT_EQ(Host().f_getdate().str(), "20240131");
}

TEST_F(DateTimeHostTest, TheStyleChoosesTheTextOfTheValue) {
  struct Case {
    uint32_t style;
    const char* text;
  };
  Model();  // the window exists
  for (const Case& c : std::vector<Case>{{0x46000000u, "20240131"},
                                         {0x46000001u, "20240131"},
                                         {0x46000002u, "20240131"},
                                         {0x46000004u, "20240131"},
                                         {0x46000020u, "20240131"},
                                         {0x46000009u, "10:20:30"},
                                         {0x46000003u, ""},
                                         {0u, ""}}) {
    Host().Style = c.style;
    EXPECT_EQ(Host().f_getdate().str(), c.text) << std::hex << c.style;
  }
  Host().Style = rt::ULong::Null();
  EXPECT_EQ(Host().f_getdate().str(), "");
}

TEST_F(DateTimeHostTest, SetsTheValueFromAText) {
  struct Case {
    const char* text;
    DateTime value;
  };
  for (const Case& c : std::vector<Case>{{"2024/03/05 10:20:30", At(2024, 3, 5, 10, 20, 30)},
                                         {"2024/03/05  10:20:30", At(2024, 3, 5)},  // the time part is ""
                                         {"  2024/03/05  ", At(2024, 3, 5)},
                                         {"20240305", At(2024, 3, 5)},
                                         {"10:20:30", At(1900, 1, 1, 10, 20, 30)},
                                         {"neither", At(1900, 1, 1)},
                                         {"2024-03-05 10:20 ignored", At(2024, 3, 5, 10, 20, 0)}}) {
    EXPECT_EQ(Host().f_setdate(String(c.text)), Boolean(true)) << c.text;
    nvo_comctl_datetime picker;
    Host().of_getobject(picker);
    EXPECT_EQ(picker.of_getdatetime(), c.value) << c.text;
  }
  // A null text asks for no date, which this style cannot show.
  EXPECT_EQ(Host().f_setdate(String::Null()), Boolean(false));
  EXPECT_EQ(Model().Value(), At(2024, 3, 5, 10, 20, 0));
}

TEST_F(DateTimeHostTest, WithoutItsWindow) {
  nvo_comctl_datetime picker;
  Host().of_getobject(picker);
  picker.of_destroy();
  EXPECT_EQ(Host().f_getdate().str(), "[NONE]");
  EXPECT_EQ(Host().f_setdate(String("2024/03/05")), Boolean(false));
}

}  // namespace
