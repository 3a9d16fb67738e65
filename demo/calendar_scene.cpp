// The service visits: a visit date picked on the drop-down calendar under
// its cell, a booking time on the drop-down calendar with clock, and the
// analog clock drawn at a given time and saved as clock.png.
#include <filesystem>
#include <ostream>
#include <string>

#include "core/convert.h"
#include "core/datetime.h"
#include "core/library.h"
#include "core/runtime.h"
#include "dw/datawindow.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"
#include "win32/month_calendar.h"
#include "win32/png_file.h"
#include "win32/window_painting.h"
#include "win32/window_record.h"

namespace demo {

using rt::Any;
using rt::Long;
using rt::Ref;
using rt::String;

// Two service visits in a grid; the drop-downs open under its cells.
class w_service_visits : public rt::ui::Window {
  RT_DECLARE_CLASS(w_service_visits)

 public:
  w_service_visits() {
    Title = "保养预约";
    Width = rt::Integer(3000);
    Height = rt::Integer(1800);
    rt::ui::Place(dw_visits, 0, 0, 1400, 300);
    // The data object comes before the import in open(), as it defines the columns that the
    // imported text fills.
    dw_visits.SetDataObject("d_service_visit");
  }
  Long open() override {
    // Tabs part the columns and line ends the rows. Row 1's booking at 10:30 must survive the
    // scene unchanged; row 2's starts at midnight, so the time typed later shows up as a change.
    dw_visits.ImportString(String("LSVAU2180N2000001\t2027-03-12\t2027-03-12 10:30:00\n"
                                  "LSVAU2180N2000002\t2027-03-19\t2027-03-19 00:00:00\n"));
    return Long(0);
  }
  // This initializer runs before the constructor's body, which can therefore place the control
  // although it is declared further down.
  rt::dw::DataWindow& dw_visits = AddControl<rt::dw::DataWindow>("dw_visits");
};
RT_DEFINE_CLASS(w_service_visits, "window") {}

namespace {

w_service_visits& Visits(rt::ui::Window& w) { return dynamic_cast<w_service_visits&>(w); }

std::string Text(const Any& value, const char* format) { return rt::ToString(value, String(format)).str(); }

// Makes the drop-downs' parameter object, by name, for `column` of the
// grid's current row.
Ref<rt::PowerObject> Parameters(w_service_visits& w, const char* column, bool is_date) {
  // The object is null when the class cannot be created, and is then handed back as it is.
  // Otherwise the caller has to destroy it.
  Ref<rt::PowerObject> parm = rt::Runtime::Get().Create("nvo_month_dw");
  if (!parm) return parm;
  rt::dw::DataWindow& grid = w.dw_visits;
  // The value is read from the current row, so callers set the row before they call this.
  const Long row = grid.GetRow();
  parm->SetProperty("iw_parent", Any(rt::RefOf<rt::PowerObject>(w)));
  parm->SetProperty("idw_datawindow", Any(rt::RefOf<rt::PowerObject>(grid)));
  parm->SetProperty("ls_colname", Any(String(column)));
  parm->SetProperty("bl_isdate", Any(rt::Boolean(is_date)));
  // Only the property that matches bl_isdate is filled: ld_date for a plain date, ld_datetime for
  // a date with a time.
  if (is_date) {
    parm->SetProperty("ld_date", Any(grid.GetItemDate(row, Any(String(column)))));
  } else {
    parm->SetProperty("ld_datetime", Any(grid.GetItemDateTime(row, Any(String(column)))));
  }
  return parm;
}

// The user clicks a day on the calendar of the drop-down `drop_down`.
rt::ui::Action ClickDay(std::string drop_down, rt::Date day) {
  // The step runs long after this function has returned, so it holds its own copies of the name
  // and the day.
  return {"click the day " + rt::ToString(Any(day)).str() + " on " + drop_down, [drop_down, day](rt::ui::Window& w) {
            // The calendar is looked up when the step runs, because the drop-down does not exist
            // yet while the script is being written.
            auto& month = rt::ui::ScriptTarget<rt::ui::WindowObject>(w, drop_down + ".uo_month");
            // The day has to lie in what the calendar shows: March 15 can be clicked because the
            // calendar opened on March 12.
            rt::ui::Require(rt::win32::ClickCalendarDay(rt::win32::HandleOf(month), day), "the day is on show");
          }};
}

}  // namespace

// Writes the whole script first, runs it in RunWindow, then cleans up and checks what the steps
// noted down. Answers false when the window did not run or a check failed.
bool RunCalendarScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: service visits\n";
  // The demo's clock stands still, so every run shows the same times.
  rt::Clock::Set(rt::DateTime(rt::Date(2027, 3, 8), rt::Time(9, 41, 27)));
  out << "  the demo's clock is fixed at 2027-03-08 09:41:27\n";
  rt::ui::ScriptedUser user;
  Story story(out, user);
  const std::filesystem::path picture = folder / "clock.png";
  // The steps capture these variables by reference and fill them during RunWindow, so they must
  // live until it returns. A text that stays empty fails its check at the end.
  Ref<rt::PowerObject> date_parm, time_parm;
  Ref<rt::ui::DragObject> drop_down, clock;
  std::string opened_on, clock_time, visit_on, booked_at, booked_other, saved;
  bool closed = false, closed_with_clock = false;
  user.When("w_service_visits")
      .Do("open the calendar under 保养日期 of row 1",
          [&](rt::ui::Window& w) {
            // The row must be current before Parameters reads the visit date from it.
            Visits(w).dw_visits.SetRow(Long(1));
            date_parm = Parameters(Visits(w), "visit_on", true);
            w.OpenUserObjectWithParm(drop_down, Any(date_parm), String("uo_comctl_month_fordw"), rt::Integer(540),
                                     rt::Integer(160));
            if (drop_down) opened_on = rt::ToString(drop_down->Call("of_getmonthcal", {})).str();
            story.Tell("the drop-down calendar opened on " + opened_on);
          })
      .Then(ClickDay("uo_comctl_month_fordw", rt::Date(2027, 3, 15)))
      .Do("look at 保养日期",
          [&](rt::ui::Window& w) {
            // The reference turns invalid once the drop-down is destroyed, which is how the scene
            // sees that the click closed it.
            closed = !drop_down.IsValid();
            visit_on = Text(Any(Visits(w).dw_visits.GetItemDate(Long(1), Any(String("visit_on")))), "yyyy-mm-dd");
            story.Tell("保养日期 of row 1: " + visit_on + (closed ? "; the calendar closed" : "; the calendar is open"));
          })
      .Do("open the calendar with clock under 预约时间 of row 2",
          [&](rt::ui::Window& w) {
            Visits(w).dw_visits.SetRow(Long(2));
            time_parm = Parameters(Visits(w), "booked_at", false);
            // The same variable now holds the second drop-down, so whether the first one closed
            // had to be noted in the step before.
            w.OpenUserObjectWithParm(drop_down, Any(time_parm), String("uo_comctl_month_fordw_time"),
                                     rt::Integer(850), rt::Integer(240));
            if (auto* edit = w.FindControl("uo_comctl_month_fordw_time.uo_clock.em_time"))
              clock_time = rt::ToString(edit->GetProperty("text")).str();
            story.Tell("the calendar with clock opened; the clock shows the demo's fixed time, " + clock_time);
          })
      .Then(ClickDay("uo_comctl_month_fordw_time", rt::Date(2027, 3, 22)))
      .Type("uo_comctl_month_fordw_time.uo_clock.em_time", "15:45:00")
      .Click("uo_comctl_month_fordw_time.uo_ok")
      .Do("look at 预约时间",
          [&](rt::ui::Window& w) {
            // This drop-down is looked at only after the day, the time and uo_ok, since its value
            // is made of both parts: March 22 and 15:45:00.
            closed_with_clock = !drop_down.IsValid();
            rt::dw::DataWindow& grid = Visits(w).dw_visits;
            booked_at = Text(Any(grid.GetItemDateTime(Long(2), Any(String("booked_at")))), "yyyy-mm-dd hh:mm:ss");
            // Row 1 is read as well, to show that the choice went into the current row only.
            booked_other = Text(Any(grid.GetItemDateTime(Long(1), Any(String("booked_at")))), "yyyy-mm-dd hh:mm:ss");
            story.Tell("预约时间 of row 2: " + booked_at + (closed_with_clock ? "; the calendar closed" : ""));
          })
      .Do("draw the clock at 10:10:30",
          [&](rt::ui::Window& w) {
            w.OpenUserObject(clock, String("u_analog_clock"), rt::Integer(1500), rt::Integer(400));
            if (!clock) return;
            // The time is handed over with the event, so the hands are drawn at 10:10:30 and not
            // at the demo's fixed 09:41:27.
            clock->TriggerEvent("timer", {Any(rt::Time(10, 10, 30))});
            // The clock's text field is set separately, so that it agrees with the hands in the
            // picture.
            if (auto* edit = w.FindControl("u_analog_clock.em_time")) edit->SetProperty("text", Any(String("10:10:30")));
            const rt::win32::Handle h = rt::win32::HandleOf(*clock);
            // Painting is normally put off until the message loop is idle. This has the pending
            // paint done at once, before the picture is taken.
            rt::win32::UpdateWindow(h);
            if (rt::win32::SaveScreenPng(h, picture)) {
              // Set only after a successful save, so an older clock.png in the folder cannot
              // satisfy the last check.
              saved = picture.string();
              Wrote(picture);
              story.Tell("saved the clock at 10:10:30 as " + saved);
            }
            w.CloseUserObject(clock);
          })
      .CloseBox();
  const bool ran = RunWindow(story, user, "w_service_visits");
  // The drop-downs work with these objects while the window runs, so they are destroyed only now,
  // and before the early return so that a failed run frees them too.
  rt::Runtime::Get().Destroy(date_parm);
  rt::Runtime::Get().Destroy(time_parm);
  // The clock is shared by the whole program; left fixed, it would hold for whatever runs after
  // this scene.
  rt::Clock::UseSystemTime();
  if (!ran) return false;
  // This text comes from the calendar's own function and has slashes, unlike the grid values,
  // which are formatted here with dashes.
  bool ok = story.Check(opened_on == "2027/03/12", "the calendar opened on 2027/03/12", opened_on);
  // The &= evaluates its right side even after a failure, so each check is still made and
  // reported.
  ok &= story.Check(visit_on == "2027-03-15" && closed, "保养日期 2027-03-15 and the calendar closed",
                    visit_on + (closed ? "" : ", still open"));
  ok &= story.Check(clock_time == "09:41:27", "the clock at the demo's fixed time 09:41:27", clock_time);
  ok &= story.Check(booked_at == "2027-03-22 15:45:00" && closed_with_clock,
                    "预约时间 2027-03-22 15:45:00 and the calendar closed", booked_at);
  ok &= story.Check(booked_other == "2027-03-12 10:30:00", "row 1's booking unchanged", booked_other);
  ok &= story.Check(saved == picture.string(), "the clock saved as " + picture.string(), "that it was not saved");
  return ok;
}

}  // namespace demo
