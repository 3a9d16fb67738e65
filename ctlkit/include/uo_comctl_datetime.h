// A date-time picker placed on a window: an external visual user object
// of the window class "sysdatetimepick32" from "comctl32.dll", whose
// wrapper (iuodatetime) drives the control's own window from the
// constructor on. The value reads as "yyyymmdd" for the date styles,
// "hh:mm:ss" for the time style ("" for a style of two DTS_ bits, "[NONE]"
// for no date) and is set from a text of a date, a blank and a time.
#pragma once

#include "nvo_comctl_datetime.h"
#include "ui/user_object.h"

class uo_comctl_datetime : public rt::ui::UserObject {
  RT_DECLARE_CLASS(uo_comctl_datetime)

 public:
  uo_comctl_datetime();

  RT_VARIABLE(nvo_comctl_datetime, iuodatetime);

  // The token splitter with the text taken by value: the caller's text
  // is never consumed.
  rt::String f_get_token(rt::String szsource, rt::String szseparator);
  rt::String f_getdate();
  rt::Boolean f_setdate(rt::String ls_date);
  void of_getobject(nvo_comctl_datetime& auodatetimepicker);
  rt::Long constructor() override;
};
