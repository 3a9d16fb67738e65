// What the drop-down calendars for grid cells share: the selected day as
// text, a day selected from text, the text of the value they open on, and
// the drag by the caption that a press on their surface starts.
#pragma once

#include <functional>

#include "core/value.h"
#include "nvo_month_dw.h"
#include "uo_comctl_monthcal.h"
#include "ui/user_object.h"

namespace ctlkit {

// The answer of a drop-down's of_getmonthcal when no day is selected.
inline constexpr const char* kNoSelection = "[NONE]";

using TokenSplitter = std::function<rt::String(rt::String&, rt::String)>;

// The selected day of `month`'s calendar, formatted as its style asks:
// "yyyy/mm/dd", "hh:mm:ss" for style 0x46000009, "" for a style it does
// not know; kNoSelection when the calendar answers no day.
rt::String SelectedDayText(uo_comctl_monthcal& month);

// Selects the day of `text` (a date, a time, or both separated by a
// blank; what the runtime's conversions make of it) and answers the
// calendar's result. `token` cuts the date and the time parts off.
rt::Boolean SelectDayFromText(uo_comctl_monthcal& month, rt::String text, const TokenSplitter& token);

// The value the drop-down opens on, in the runtime's default date or
// date-time text; the null-object error without a parameter object.
rt::String StartText(const rt::Ref<nvo_month_dw>& parm);

// The parameter object passed to the drop-down being opened; another
// class is a type mismatch, as the assignment is.
rt::Ref<nvo_month_dw> ParameterObject();

// Asks the system to move `drop_down` with the mouse (WM_SYSCOMMAND with
// SC_MOVE | HTCAPTION to its own window); answers 0.
rt::Long DragByCaption(rt::ui::UserObject& drop_down);

// The current time of day to the second.
rt::Time CurrentTime();

}  // namespace ctlkit
