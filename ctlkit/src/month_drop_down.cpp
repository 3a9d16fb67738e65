/*
 * Moves values between the month calendar, the grid cell's parameter object and text for the
 * drop-down calendars. Reading and selecting a day both fetch the calendar's wrapper into a local
 * through of_getmonthcal and work through that.
 */
#include "month_drop_down.h"

#include "core/binding.h"
#include "core/convert.h"
#include "core/datetime.h"
#include "core/message.h"
#include "core/strings.h"
#include "win32/window_messages.h"
#include "win32/window_record.h"

namespace ctlkit {

namespace {

constexpr uint32_t kWmSysCommand = 0x0112;
constexpr uint32_t kScMoveByCaption = 0xF012;  // SC_MOVE | HTCAPTION

}  // namespace

rt::String SelectedDayText(uo_comctl_monthcal& month) {
  nvo_comctl_monthcal cal;
  month.of_getmonthcal(cal);
  const rt::DateTime selected = cal.of_getcursel();
  // Tested before the style, so a missing selection gives kNoSelection whatever the style is.
  if (selected.IsNull()) return rt::String(kNoSelection);
  const uint32_t style = month.Style.IsNull() ? 0u : month.Style.value();
  switch (style) {
    case 0x46000000u:
    case 0x46000001u:
    case 0x46000002u:
    case 0x46000004u:
    case 0x46000020u:
      return rt::ToString(rt::Any(selected), rt::String("yyyy/mm/dd"));
    case 0x46000009u:
      return rt::ToString(rt::Any(selected), rt::String("hh:mm:ss"));
    default:
      return rt::String("");
  }
}

rt::Boolean SelectDayFromText(uo_comctl_monthcal& month, rt::String text, const TokenSplitter& token) {
  nvo_comctl_monthcal cal;
  month.of_getmonthcal(cal);
  // Trimmed so that a leading blank is not taken for the one between date and time.
  text = rt::Trim(text);
  rt::String date_part(""), time_part("");
  const rt::Long blank = rt::Pos(text, rt::String(" "));
  // Without a blank the whole text is tested as a date and as a time, and a part that fails its
  // test stays empty. With one, "2024/05/06 10:30" is cut twice: a splitter like f_get_token takes
  // the date and leaves "10:30" in text for the second call.
  if (!blank.IsNull() && blank.value() == 0) {
    if (rt::IsDate(text) == rt::Boolean(true)) date_part = text;
    if (rt::IsTime(text) == rt::Boolean(true)) time_part = text;
  } else {
    date_part = rt::Trim(token(text, rt::String(" ")));
    time_part = rt::Trim(token(text, rt::String(" ")));
  }
  return cal.of_setcursel(rt::ToDateTime(rt::ToDate(date_part), rt::ToTime(time_part)));
}

rt::String StartText(const rt::Ref<nvo_month_dw>& parm) {
  if (parm->IsDate()) return rt::ToString(rt::Any(parm->ld_date));
  return rt::ToString(rt::Any(parm->ld_datetime));
}

rt::Ref<nvo_month_dw> ParameterObject() {
  return rt::ArgTraits<rt::Ref<nvo_month_dw>>::From(rt::Any(rt::message().PowerObjectParm));
}

rt::Long DragByCaption(rt::ui::UserObject& drop_down) {
  rt::win32::SendFunction(rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(drop_down)), rt::ULong(kWmSysCommand),
                          rt::ULong(kScMoveByCaption), rt::Any(rt::Long(0)));
  return rt::Long(0);
}

rt::Time CurrentTime() {
  const rt::Time now = rt::Now();
  // Rebuilt from its three parts, which drops any fraction of a second.
  return rt::Time(rt::Hour(now).value(), rt::Minute(now).value(), rt::Second(now).value());
}

}  // namespace ctlkit
