/*
 * Shows one month as a calendar and closes with the chosen date as text on a double click. The
 * window holds year, month and day, and week, the weekday number of the month's first day, which
 * ties grid rows to days. open sets the date from the message's text, the step buttons change it,
 * and both call of_setday to redraw title and grid. Row focus changes write the day back, and
 * of_getdate joins the three parts for the answer.
 */
#include "w_choosedate.h"

#include <algorithm>
#include <string>

#include "app/app_functions.h"
#include "core/convert.h"
#include "core/datetime.h"
#include "core/library.h"
#include "core/strings.h"
#include "ui/desktop.h"
#include "ui/display.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

w_choosedate& Chooser(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_choosedate&>(*control.GetParent());
}

void Step(w_choosedate_step& button, const char* text, int x, int tab, int years, int months) {
  button.Text = text;
  rt::ui::Place(button, x, 12, 206, 88);
  button.TabOrder = static_cast<int16_t>(tab);
  button.years = years;
  button.months = months;
}

// `at` plus `size` past `screen` (in window units) moves back by `size`.
int16_t KeptOnScreen(int16_t at, int16_t size, int screen_pixels, rt::ui::ConvertType type) {
  const int screen = rt::ui::PixelsToUnits(Integer(static_cast<int16_t>(screen_pixels)), type).value();
  return static_cast<int16_t>(at + size > screen ? at - size : at);
}

}  // namespace

RT_DEFINE_CLASS(w_choosedate_step, "u_button") {}
RT_DEFINE_CLASS(w_choosedate_dw_date, "u_dw_grid") {
  using D = w_choosedate_dw_date;
  c.Event("rowfocuschanged", &D::rowfocuschanged)
      .Event<Long(Integer, Integer, Long, rt::Ref<rt::dw::DwObject>)>("doubleclicked", &D::doubleclicked);
}
RT_DEFINE_CLASS(w_choosedate, "window") {
  c.Function("of_getdate", &w_choosedate::of_getdate)
      .Function("of_getmonthdays", &w_choosedate::of_getmonthdays)
      .Function("of_setday", &w_choosedate::of_setday)
      .Function("of_yeartochinese", &w_choosedate::of_yeartochinese);
}

w_choosedate::w_choosedate() {
  Title = "设置日期";
  WindowType = rt::ui::WindowType::kResponse;
  TitleBar = true;
  ControlMenu = true;
  Icon = "Information!";
  BackColor = 67108864;
  Width = 1143;
  Height = 884;

  Step(uob_nyear, "下一年", 914, 50, 1, 0);
  Step(uob_nmonth, "下一月", 704, 40, 0, 1);
  Step(uob_pmonth, "上一月", 224, 30, 0, -1);
  Step(uob_pyear, "上一年", 14, 20, -1, 0);
  rt::ui::Place(dw_date, 14, 116, 1106, 652);
  dw_date.TabOrder = 10;
  dw_date.LiveScroll = true;
  dw_date.SetDataObject("d_date");
  st_title.Text = "2000 年 01月";
  rt::ui::Place(st_title, 439, 28, 256, 60);
  st_title.Alignment = rt::ui::Alignment::kCenter;
  st_title.Weight = 700;
  st_title.TextSize = -9;
  st_title.FaceName = "宋体";
  st_title.TextColor = 33554432;
  st_title.BackColor = 67108864;
}

Long w_choosedate::open() {
  Hide();
  // Placed from the top left corner, kept on the screen.
  const rt::ui::DisplaySettings& screen = rt::ui::Display();
  Move(KeptOnScreen(0, Width.value(), screen.screen_width, rt::ui::ConvertType::kXPixelsToUnits),
       KeptOnScreen(0, Height.value(), screen.screen_height, rt::ui::ConvertType::kYPixelsToUnits));

  const String parm = rt::message().StringParm;
  rt::Date start;
  if (rt::f_str_isnull(parm).value()) {
    start = rt::Today();
  } else if (rt::IsDate(parm).value()) {
    start = rt::ToDate(parm);
  }
  year = rt::Year(start);
  month = rt::Month(start);
  day = rt::Day(start);
  of_setday();
  Show();
  return Long(0);
}

rt::Date w_choosedate::of_getdate() { return rt::Date(year.value(), month.value(), day.value()); }

// The length is the distance between two first days: 1 February to 1 March 2024 gives 29, and
// December counts to 1 January of the next year. Null, a month outside 1 to 12 or a first day that
// is no valid date gives -1.
Integer w_choosedate::of_getmonthdays(Integer year1, Integer month1) {
  if (year1.IsNull() || month1.IsNull() || month1 < Integer(1) || month1 > Integer(12)) return Integer(-1);
  const int y = year1.value();
  const int m = month1.value();
  if (!rt::Date::Valid(y, m, 1) || !rt::Date::Valid(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1)) {
    return Integer(-1);
  }
  const rt::Date first(y, m, 1);
  const rt::Date next = m == 12 ? rt::Date(y + 1, 1, 1) : rt::Date(y, m + 1, 1);
  return Integer(static_cast<int16_t>(rt::DaysAfter(first, next).value()));
}

// Blank rows stand before day 1 so that it falls on its weekday: with week 4, three blank rows
// come first and day 1 is row 4. week has to be set before the grid changes, because the row focus
// event reads it.
void w_choosedate::of_setday() {
  const Integer days = of_getmonthdays(year, month);
  week = rt::DayNumber(rt::Date(year.value(), month.value(), 1));
  st_title.Text = of_yeartochinese(rt::ToString(rt::Any(year))) + "年" + mon[month.value()];
  std::string text;
  for (int i = 1; i < week.value(); ++i) text += "\r\n";
  for (int d = 1; d <= days.value(); ++d) {
    text += std::to_string(d);
    if (d < days.value()) text += "\r\n";
  }
  // A day past the month's end is shown as its last day. This is worked out before the rows are
  // replaced, since a row focus change can overwrite day.
  const int curday = std::min(day.value(), days.value());
  dw_date.Reset();
  dw_date.ImportString(String(text));
  // Day 10 with week 4 is row 13; rowfocuschanged turns it back with 13 - 4 + 1.
  const Long target = Long(week.value() + curday - 1);
  if (dw_date.GetRow() == target) {
    // Already current: no row focus change follows, so mark it here.
    dw_date.rowfocuschanged(target);
  } else {
    dw_date.SetRow(target);
  }
}

// Works digit by digit, so 2024 becomes 二零二四; other characters are dropped and null gives an empty
// string.
String w_choosedate::of_yeartochinese(String v_year) {
  static const char* const kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  String result = "";
  if (v_year.IsNull()) return result;
  for (const char c : v_year.str()) {
    if (c >= '0' && c <= '9') result = result + kNumerals[c - '0'];
  }
  return result;
}

Long w_choosedate_step::clicked() {
  rt::u_button::clicked();
  w_choosedate& w = Chooser(*this);
  int y = w.year.value() + years;
  int m = w.month.value() + months;
  // The buttons move by one month at most, so a single carry is enough: month 13 becomes January
  // of the next year, month 0 December of the one before.
  if (m > 12) {
    m = 1;
    ++y;
  } else if (m < 1) {
    m = 12;
    --y;
  }
  w.year = Integer(static_cast<int16_t>(y));
  w.month = Integer(static_cast<int16_t>(m));
  // Stepping from 31 January to February stores 28 or 29, and that smaller day stays for later
  // steps.
  w.day = Integer(std::min(w.day.value(), w.of_getmonthdays(w.year, w.month).value()));
  w.of_setday();
  return Long(0);
}

Long w_choosedate_dw_date::rowfocuschanged(Long currentrow) {
  w_choosedate& w = Chooser(*this);
  // Rows before week are the blanks in front of day 1; they leave day and selection unchanged.
  if (currentrow.IsNull() || currentrow < Long(w.week.value())) return Long(0);
  SelectRow(0, false);
  SelectRow(currentrow, true);
  SetRow(currentrow);
  w.day = Integer(static_cast<int16_t>(currentrow.value() - w.week.value() + 1));
  return Long(0);
}

Long w_choosedate_dw_date::doubleclicked(Integer xpos, Integer ypos, Long row, rt::Ref<rt::dw::DwObject> dwo) {
  w_choosedate& w = Chooser(*this);
  if (row.IsNull() || row < Long(w.week.value()) || row > RowCount()) return Long(0);
  if (rt::f_str_isnull(GetItemString(row, String("day"))).value()) return Long(0);
  // The answer uses the window's day, as the row focus change set it, not the clicked row number.
  rt::ui::CloseWithReturn(w, rt::ToString(rt::Any(w.of_getdate()), String("YYYY-MM-DD")));
  return Long(0);
}
