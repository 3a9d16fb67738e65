// The common controls' date-time picker window class "SysDateTimePick32"
// (InitCommonControlsEx with ICC_DATE_CLASSES). A picker holds one value
// to the second, which starts as the platform clock's now; with
// DTS_SHOWNONE it also has a check box, and an unchecked box means no
// date. It keeps an allowed range, the display format that DTM_SETFORMAT
// gives (empty: the style's own) and the six colours of its drop-down
// calendar.
//
// Its message table decodes lParam as a SYSTEMTIME for DTM_GETSYSTEMTIME
// and DTM_SETSYSTEMTIME, as a pair of them for DTM_GETRANGE and
// DTM_SETRANGE, and as a text for DTM_SETFORMAT (0 or a null text: the
// style's own format). DTM_GETSYSTEMTIME answers GDT_VALID with the
// value, GDT_NONE for an unchecked box, GDT_ERROR without a record.
// DTM_SETSYSTEMTIME takes GDT_VALID with a date inside the range (else
// 0), and GDT_NONE only with DTS_SHOWNONE. A new range moves the value
// into it. DTM_SETMCCOLOR answers the colour it replaced, DTM_SETMCCOLOR
// and DTM_GETMCCOLOR -1 for an index that is no MCSC_ area.
#pragma once

#include <array>
#include <string>

#include "core/datetime.h"
#include "win32/system_time.h"
#include "win32/window_manager.h"

namespace rt::win32 {

inline constexpr const char* kDateTimePickClass = "SysDateTimePick32";

inline constexpr uint32_t kDtmGetSystemTime = 0x1001, kDtmSetSystemTime = 0x1002, kDtmGetRange = 0x1003;
inline constexpr uint32_t kDtmSetRange = 0x1004, kDtmSetFormat = 0x1005, kDtmSetMcColor = 0x1006;
inline constexpr uint32_t kDtmGetMcColor = 0x1007;

inline constexpr uint32_t kDtsUpDown = 0x1, kDtsShowNone = 0x2, kDtsShortDateFormat = 0x0;
inline constexpr uint32_t kDtsLongDateFormat = 0x4, kDtsTimeFormat = 0x9, kDtsAppCanParse = 0x10;
inline constexpr uint32_t kDtsRightAlign = 0x20;

inline constexpr int32_t kGdtError = -1, kGdtValid = 0, kGdtNone = 1;
inline constexpr int32_t kDtnDateTimeChange = -759;

// DTM_SETFORMAT's text.
struct FormatText {
  bool null = true;
  std::string text;
};
bool ReadRecord(const Any& value, FormatText* out);

// NMDATETIMECHANGE.
struct NmDateTimeChange {
  NmHdr hdr;
  uint32_t flags = 0;  // GDT_VALID or GDT_NONE
  SystemTime st;
};

class DateTimePicker : public WindowModel {
 public:
  static const MessageTable<DateTimePicker>& Messages();

  // Null for no date.
  DateTime Value() const { return checked_ ? value_ : DateTime::Null(); }
  const std::string& format() const { return format_; }

  // What the user does: picks a value (inside the range) or, for null,
  // clears the check box (DTS_SHOWNONE only); DTN_DATETIMECHANGE goes to
  // the parent. False when the picker refuses it.
  bool UserPick(const DateTime& value);

 protected:
  void Created() override;

 private:
  int32_t GetSystemTime(uint32_t wparam, const MessageParam& lparam);
  int32_t SetSystemTime(uint32_t wparam, const MessageParam& lparam);
  int32_t GetRange(uint32_t wparam, const MessageParam& lparam);
  int32_t SetRange(uint32_t wparam, const MessageParam& lparam);
  int32_t SetFormat(uint32_t wparam, const MessageParam& lparam);
  int32_t SetMcColor(uint32_t wparam, const MessageParam& lparam);
  int32_t GetMcColor(uint32_t wparam, const MessageParam& lparam);

  bool ShowsNone() const;
  bool InRange(const DateTime& v) const;
  bool Set(const DateTime& v);

  DateTime value_;
  bool checked_ = true;
  uint32_t range_flags_ = 0;
  DateTime min_, max_;
  std::string format_;
  std::array<ColorRef, 6> colors_{};
};

// The picker model behind a window, nullptr when it is none.
DateTimePicker* DateTimePickerOf(Handle window);

// The scripted user picks a value (null: clears the check box), as one
// delivered script. False for no picker or a value it refuses.
bool PickDateTime(Handle picker, const DateTime& value);

}  // namespace rt::win32
