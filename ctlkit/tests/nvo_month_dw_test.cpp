/*
 * Checks a parameter object that carries either a date or a datetime for a column, and whose
 * StartValue() picks between the two by the bl_isdate flag.
 */
#include "nvo_month_dw.h"

#include <gtest/gtest.h>

#include "testing/runtime_fixture.h"

namespace {

using rt::Boolean;
using rt::Date;
using rt::DateTime;
using rt::Time;

class MonthDwParametersTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override { rt::testing::LoadLibraries({"ctlkit"}); }
};

TEST_F(MonthDwParametersTest, AFreshObjectIsADateTimeColumnAtTheInitialValue) {
  rt::Ref<rt::PowerObject> made = runtime().Create("nvo_month_dw");
  ASSERT_TRUE(made);
  auto& p = rt::Deref<nvo_month_dw>(made);
  EXPECT_FALSE(p.iw_parent);
  EXPECT_FALSE(p.idw_datawindow);
  EXPECT_EQ(p.ls_colname.str(), "");
  EXPECT_EQ(p.ld_date, Date());
  EXPECT_EQ(p.ld_datetime, DateTime(Date(1900, 1, 1), Time(0, 0, 0)));
  EXPECT_EQ(p.bl_isdate, Boolean(false));
  EXPECT_FALSE(p.IsDate());
  // The flag is false, so this answers ld_datetime, 1900-01-01 00:00:00, which is also what a
  // default DateTime equals.
  EXPECT_EQ(p.StartValue(), DateTime());
  EXPECT_EQ(made->GetProperty("ls_colname").as<rt::String>().str(), "");
  EXPECT_EQ(runtime().Destroy(made), 1);
}

TEST_F(MonthDwParametersTest, TheKindPicksTheStartValue) {
  nvo_month_dw p;
  p.ld_date = Date(2017, 1, 15);
  p.ld_datetime = DateTime(Date(2017, 1, 16), Time(8, 30, 0));
  struct Case {
    Boolean isdate;
    DateTime start;
  };
  // The two members hold different days, 15 and 16 January, so the result shows which one was
  // taken. A null flag counts as false and selects the datetime with its 08:30.
  for (const Case& c : {Case{Boolean(true), DateTime(Date(2017, 1, 15))},
                        Case{Boolean(false), DateTime(Date(2017, 1, 16), Time(8, 30, 0))},
                        Case{Boolean::Null(), DateTime(Date(2017, 1, 16), Time(8, 30, 0))}}) {
    p.SetProperty("bl_isdate", c.isdate);
    EXPECT_EQ(p.StartValue(), c.start);
  }
}

}  // namespace
