// The date chooser: a modal month calendar. Opened with a start date text
// in StringParm (empty or null: today; no date: 1 January 1900), it shows
// that month with the day marked, steps by year and month, and closes on a
// double-click on a day with the date as "YYYY-MM-DD". The close box hands
// back nothing.
//
// The month lives in dw_date over d_date: one row per cell, seven to a
// line, Sunday first; `week` - 1 empty rows come before day 1, so day d is
// row week + d - 1.
#pragma once

#include "app/u_button.h"
#include "app/u_dw.h"
#include "core/value.h"
#include "dw/dwobject.h"
#include "ui/static_controls.h"
#include "ui/window.h"

// The four stepping buttons share one handler; each knows its step.
class w_choosedate_step : public rt::u_button {
  RT_DECLARE_CLASS(w_choosedate_step)

 public:
  rt::Long clicked() override;
  int years = 0;
  int months = 0;
};

// The calendar grid. Its cells are display only; as the application's
// grid, a click still makes the clicked cell current.
class w_choosedate_dw_date : public rt::u_dw_grid {
  RT_DECLARE_CLASS(w_choosedate_dw_date)

 public:
  using rt::u_dw_grid::doubleclicked;
  virtual rt::Long rowfocuschanged(rt::Long currentrow);
  virtual rt::Long doubleclicked(rt::Integer xpos, rt::Integer ypos, rt::Long row, rt::Ref<rt::dw::DwObject> dwo);
};

class w_choosedate : public rt::ui::Window {
  RT_DECLARE_CLASS(w_choosedate)

 public:
  w_choosedate();
  rt::Long open() override;

  rt::Date of_getdate();
  // Days of month `month1` of `year1`; -1 for a month outside 1 to 12 or null.
  rt::Integer of_getmonthdays(rt::Integer year1, rt::Integer month1);
  void of_setday();
  rt::String of_yeartochinese(rt::String v_year);

  RT_VARIABLE(rt::Integer, year) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, month) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, day) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, week) = rt::Integer(0);
  RT_VARIABLE(rt::Array<rt::String>, mon) = rt::Array<rt::String>{
      " 一月", " 二月", " 三月", " 四月", " 五月", " 六月", " 七月", " 八月", " 九月", " 十月", " 十一月", " 十二月"};

  w_choosedate_step& uob_nyear = AddControl<w_choosedate_step>("uob_nyear");
  w_choosedate_step& uob_nmonth = AddControl<w_choosedate_step>("uob_nmonth");
  w_choosedate_step& uob_pmonth = AddControl<w_choosedate_step>("uob_pmonth");
  w_choosedate_step& uob_pyear = AddControl<w_choosedate_step>("uob_pyear");
  w_choosedate_dw_date& dw_date = AddControl<w_choosedate_dw_date>("dw_date");
  rt::ui::StaticText& st_title = AddControl<rt::ui::StaticText>("st_title");
};
