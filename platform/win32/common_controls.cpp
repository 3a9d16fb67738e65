/*
 * Turns a flag word into window class registrations, one test for each flag group; the script
 * overload checks the record's size and hands its flags to the numeric one.
 */
#include "win32/common_controls.h"

#include "core/names.h"
#include "win32/date_time_picker.h"
#include "win32/month_calendar.h"
#include "win32/script_record.h"
#include "win32/tooltip_control.h"

namespace rt::win32 {

bool InitCommonControlsEx(uint32_t icc) {
  bool any = false;
  // One shared bit is enough: 0xFF passes because it contains 0x4, while 0x1 alone meets neither
  // test and the answer is false.
  if (icc & kIccBarClasses) {
    InitCommonControls();
    any = true;
  }
  if (icc & kIccDateClasses) {
    if (!IsWindowClassRegistered(kMonthCalClass)) RegisterWindowClass(kMonthCalClass, MonthCalendar::Messages());
    if (!IsWindowClassRegistered(kDateTimePickClass)) {
      RegisterWindowClass(kDateTimePickClass, DateTimePicker::Messages());
    }
    any = true;
  }
  return any;
}

bool InitCommonControlsEx(const Any& record) {
  if (!IsRecord(record) || RecordInt(record, "dwsize") != 8) return false;
  return InitCommonControlsEx(static_cast<uint32_t>(RecordInt(record, "dwicc")));
}

bool IsCommonControlsLibrary(const String& library) {
  if (library.IsNull()) return false;
  const std::string name = ToLowerAscii(library.str());
  return name == "comctl32" || name == "comctl32.dll";
}

}  // namespace rt::win32
