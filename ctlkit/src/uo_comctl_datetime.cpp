#include "uo_comctl_datetime.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/strings.h"
#include "f_get_token.h"
#include "win32/window_record.h"

using T = uo_comctl_datetime;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;

T::uo_comctl_datetime() {
  Kind = rt::ui::UserObjectKind::kExternalVisual;
  WindowClass = "sysdatetimepick32";
  LibraryName = "comctl32.dll";
  Style = 0x46000000u;
  Width = Integer(507);
  Height = Integer(100);
  BackColor = 0;
}

String T::f_get_token(String szsource, String szseparator) { return ::f_get_token(szsource, szseparator); }

String T::f_getdate() {
  nvo_comctl_datetime picker;
  of_getobject(picker);
  const rt::DateTime ldtselected = picker.of_getdatetime();
  if (ldtselected.IsNull()) return String("[NONE]");
  if (Style.IsNull()) return String("");
  switch (Style.value()) {
    case 0x46000000u:
    case 0x46000001u:
    case 0x46000002u:
    case 0x46000004u:
    case 0x46000020u:
      return rt::ToString(rt::Any(ldtselected), String("yyyymmdd"));
    case 0x46000009u:
      return rt::ToString(rt::Any(ldtselected), String("hh:mm:ss"));
    default:
      return String("");
  }
}

Boolean T::f_setdate(String ls_date) {
  nvo_comctl_datetime picker;
  of_getobject(picker);
  ls_date = rt::Trim(ls_date);
  String ls_datepart(""), ls_timepart("");
  const Long blank = rt::Pos(ls_date, String(" "));
  if (blank.IsNull() || blank.value() > 0) {
    ls_datepart = ::f_get_token(ls_date, String(" "));
    ls_timepart = ::f_get_token(ls_date, String(" "));
  } else {
    if (rt::IsDate(ls_date) == Boolean(true)) ls_datepart = ls_date;
    if (rt::IsTime(ls_date) == Boolean(true)) ls_timepart = ls_date;
  }
  return picker.of_setdatetime(rt::ToDateTime(rt::ToDate(ls_datepart), rt::ToTime(ls_timepart)));
}

void T::of_getobject(nvo_comctl_datetime& auodatetimepicker) { auodatetimepicker = iuodatetime; }

Long T::constructor() {
  iuodatetime.of_sethandle(rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(*this)));
  return Long(0);
}

RT_DEFINE_CLASS(uo_comctl_datetime, "userobject") {
  c.Function("f_get_token", &T::f_get_token)
      .Function("f_getdate", &T::f_getdate)
      .Function("f_setdate", &T::f_setdate)
      .Function("of_getobject", &T::of_getobject)
      .Event<Long()>("constructor", &T::constructor);
}
