// Shared by the tests of the drop-down calendars: a window holding a grid
// of one date and two date-and-time columns, the platform clock standing
// at 2026-12-31 14:05:09, a filled nvo_month_dw, and the scripted user's
// steps for opening a drop-down on the window and clicking its calendar.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "core/datetime.h"
#include "core/library.h"
#include "nvo_month_dw.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"
#include "ui/window.h"
#include "uo_comctl_monthcal.h"
#include "win32/month_calendar.h"
#include "win32/window_record.h"

namespace drop_down_testing {

// sold: date; visit: date and time shown with its time; noted: date and
// time shown as a date.
inline constexpr const char* kCells = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=80 )
table(column=(type=date name=sold dbname="t.sold" )
 column=(type=datetime name=visit dbname="t.visit" )
 column=(type=datetime name=noted dbname="t.noted" ) )
column(band=detail id=1 x="0" y="0" height="60" width="300" name=sold format="yyyy-mm-dd" tabsequence=10 )
column(band=detail id=2 x="310" y="0" height="60" width="500" name=visit format="yyyy-mm-dd hh:mm:ss" tabsequence=20 )
column(band=detail id=3 x="820" y="0" height="60" width="300" name=noted format="yyyy-mm-dd" tabsequence=30 )
)src";

inline constexpr const char* kRows =
    "2017-01-15\t2017-01-15 08:30:00\t2017-01-15 08:30:00\n"
    "2017-02-01\t2017-02-01 00:00:00\t\n";

class w_t_cells : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_cells)

 public:
  w_t_cells() {
    Width = rt::Integer(3000);
    Height = rt::Integer(2000);
    rt::ui::Place(dw_cells, 0, 0, 1200, 400);
  }
  rt::dw::DataWindow& dw_cells = AddControl<rt::dw::DataWindow>("dw_cells");
};

class DropDownTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    rt::Clock::Set(rt::DateTime(rt::Date(2026, 12, 31), rt::Time(14, 5, 9)));
    parm = runtime().Create<nvo_month_dw>();
  }
  void TearDown() override {
    EXPECT_EQ(user().errors(), std::vector<std::string>{});
    rt::Clock::UseSystemTime();
    rt::testing::ScriptedUserTest::TearDown();
  }

  // Points the parameter object at `column` of row 1 of the window's grid.
  void Aim(const char* column, bool is_date) {
    parm->ls_colname = rt::String(column);
    parm->bl_isdate = is_date;
    if (is_date) {
      parm->ld_date = rt::Date(2017, 1, 15);
    } else {
      parm->ld_datetime = rt::DateTime(rt::Date(2017, 1, 15), rt::Time(8, 30, 0));
    }
  }

  // Opens the window with its grid filled, current row 1, and runs the
  // user's script for it.
  void Run() {
    rt::Ref<rt::ui::Window> opened;
    ASSERT_EQ(rt::ui::Open(opened, "w_t_cells").value(), 1);
    window = rt::Ref<w_t_cells>::FromLife(opened.life());
    ASSERT_TRUE(rt::testing::Define(window->dw_cells.engine(), kCells, kRows));
    window->dw_cells.SetRow(rt::Long(1));
    parm->iw_parent = opened;
    parm->idw_datawindow = rt::RefOf(window->dw_cells);
    rt::ui::RunEventLoop();
  }

  // The step that opens drop-down `cls` on the window, at (100, 200).
  rt::ui::Action Open(std::string cls, rt::Any parameter = rt::Any()) {
    return {"open " + cls, [this, cls, parameter](rt::ui::Window& w) {
              const rt::Any given = parameter.IsUnset() ? rt::Any(rt::Ref<rt::PowerObject>(parm)) : parameter;
              ASSERT_EQ(w.OpenUserObjectWithParm(drop_down, given, rt::String(cls), rt::Integer(100), rt::Integer(200))
                            .value(),
                        1);
            }};
  }

  static rt::win32::Handle CalendarOf(rt::ui::Window& w, const std::string& drop_down) {
    auto& month = rt::ui::ScriptTarget<uo_comctl_monthcal>(w, drop_down + ".uo_month");
    return static_cast<rt::win32::Handle>(rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(month)).value());
  }
  // The user clicks a day on the drop-down's calendar.
  static rt::ui::Action ClickDay(std::string drop_down, rt::Date day) {
    return {"click " + rt::ToString(rt::Any(day)).str(), [drop_down, day](rt::ui::Window& w) {
              rt::ui::Require(rt::win32::ClickCalendarDay(CalendarOf(w, drop_down), day), "the day is on show");
            }};
  }
  // The user clicks the calendar's next-month button.
  static rt::ui::Action NextMonth(std::string drop_down) {
    return {"next month", [drop_down](rt::ui::Window& w) {
              const rt::win32::Handle cal = CalendarOf(w, drop_down);
              const rt::win32::Rect b = rt::win32::MonthCalendarOf(cal)->ButtonRect(true);
              rt::ui::Require(rt::win32::ClickCalendarAt(cal, rt::win32::Point{(b.left + b.right) / 2, (b.top + b.bottom) / 2}),
                              "the button is on show");
            }};
  }

  // The day selected on the calendar of the drop-down open on the window.
  static std::string Selected(uo_comctl_monthcal& month) {
    nvo_comctl_monthcal cal;
    month.of_getmonthcal(cal);
    return rt::ToString(rt::Any(cal.of_getcursel())).str();
  }
  std::string Cell(const char* column, int row = 1) {
    return rt::ToString(rt::Any(window->dw_cells.GetItemDateTime(rt::Long(row), rt::Any(rt::String(column))))).str();
  }
  std::string DateCell(int row = 1) {
    return rt::ToString(rt::Any(window->dw_cells.GetItemDate(rt::Long(row), rt::Any(rt::String("sold"))))).str();
  }
  // Whether a drop-down is still open on the window.
  bool StillOpen() const { return drop_down.IsValid() && drop_down->Visible == rt::Boolean(true); }

  rt::Ref<nvo_month_dw> parm;
  rt::Ref<w_t_cells> window;
  rt::Ref<rt::ui::DragObject> drop_down;
};

}  // namespace drop_down_testing
