#include "nvo_comctl_datetime.h"

#include "core/library.h"
#include "win32/external_call.h"
#include "win32/system_modules.h"
#include "win32/window_messages.h"

using T = nvo_comctl_datetime;
using rt::Array;
using rt::Boolean;
using rt::DateTime;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;
using rt::win32::Bind;

namespace {

constexpr int32_t kDtmGetSystemTime = 0x1001, kDtmSetSystemTime = 0x1002, kDtmGetRange = 0x1003;
constexpr int32_t kDtmSetRange = 0x1004, kDtmSetFormat = 0x1005, kDtmSetMcColor = 0x1006, kDtmGetMcColor = 0x1007;
constexpr int32_t kGdtValid = 0, kGdtNone = 1;
constexpr int64_t kWsChild = 0x40000000, kWsVisible = 0x10000000;

bool NonZero(const Long& v) { return !v.IsNull() && v.value() != 0; }

ULong Word(const Integer& v) { return v.IsNull() ? ULong::Null() : ULong(static_cast<uint32_t>(int32_t{v.value()})); }

}  // namespace

T::nvo_comctl_datetime() { constructor(); }

Boolean T::initcommoncontrolsex(initcommoncontrols& lpinitcommoncontrols) {
  return Bind<Boolean>("comctl32.dll", "InitCommonControlsEx", lpinitcommoncontrols);
}

Long T::createwindowexa(ULong dwexstyle, String lpclassname, String lpwindowname, ULong dwstyle, Long xpos, Long ypos,
                        Long nwidth, Long nheight, Long hwndparent, Long hmenu, Long hinstance, Long lpparam) {
  return Bind<Long>("user32", "CreateWindowExA", dwexstyle, lpclassname, lpwindowname, dwstyle, xpos, ypos, nwidth,
                    nheight, hwndparent, hmenu, hinstance, lpparam);
}

Boolean T::destroywindow(Long hwnd) { return Boolean(Bind<Integer>("user32", "DestroyWindow", hwnd).value() != 0); }

Boolean T::iswindow(Long hwnd) { return Bind<Boolean>("user32", "IsWindow", hwnd); }

Long T::sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, systemtime& lpst) {
  return Bind<Long>("user32", "SendMessageA", hwnd, umsg, wparam, lpst);
}

Long T::sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, Array<systemtime>& lpst) {
  return Bind<Long>("user32", "SendMessageA", hwnd, umsg, wparam, lpst);
}

Long T::of_create(Long alparent, Long alstyle, Long alx, Long aly, Long alwidth, Long alheight) {
  if (Live()) return ilhandle;
  const ULong style = alstyle.IsNull() ? ULong::Null()
                                       : ULong(static_cast<uint32_t>(int64_t{alstyle.value()} + kWsChild + kWsVisible));
  const Long made = createwindowexa(ULong(0u), String("SysDateTimePick32"), String(""), style, alx, aly, alwidth,
                                    alheight, alparent, Long(100),
                                    Long(static_cast<int32_t>(rt::win32::ApplicationInstance())), Long(0));
  if (iswindow(made) == Boolean(true)) ilhandle = made;
  return made;
}

Boolean T::of_destroy() {
  Boolean result = true;
  if (Live()) result = destroywindow(ilhandle);
  return result;
}

DateTime T::of_getdatetime() {
  if (!Live()) return DateTime::Null();
  systemtime st;
  const Long answer = sendmessagesystemtime(ilhandle, Long(kDtmGetSystemTime), Long(0), st);
  if (answer.IsNull() || answer.value() != kGdtValid) return DateTime::Null();
  return of_getdatetime(st);
}

DateTime T::of_getdatetime(const systemtime& apsystemtime) { return ctlkit::DateTimeOfRecord(apsystemtime); }

Long T::of_gethandle() { return Live() ? ilhandle : Long(-1); }

Long T::of_getmcolor(Integer icolor) {
  if (!Live()) return Long(-1);
  return rt::win32::SendFunction(ilhandle, ULong(static_cast<uint32_t>(kDtmGetMcColor)), Word(icolor), Long(0));
}

Long T::of_getrange(DateTime& adtmin, DateTime& adtmax) {
  Long flags = -1;
  Array<systemtime> pair{systemtime(), systemtime()};
  if (Live()) flags = sendmessagesystemtime(ilhandle, Long(kDtmGetRange), Long(0), pair);
  const int32_t f = flags.IsNull() ? 0 : flags.value();
  adtmin = f == 1 || f == 3 ? of_getdatetime(pair[1]) : DateTime::Null();
  adtmax = f == 2 || f == 3 ? of_getdatetime(pair[2]) : DateTime::Null();
  return flags;
}

void T::of_getsystemtime(DateTime adtdatetime, systemtime& apsystemtime) {
  apsystemtime = ctlkit::RecordOfDateTime<systemtime>(adtdatetime);
}

Boolean T::of_setdatetime(DateTime adtdatetime) {
  if (!Live()) return false;
  systemtime st;
  Long answer;
  if (adtdatetime.IsNull()) {
    answer = sendmessagesystemtime(ilhandle, Long(kDtmSetSystemTime), Long(kGdtNone), st);
  } else {
    of_getsystemtime(adtdatetime, st);
    answer = sendmessagesystemtime(ilhandle, Long(kDtmSetSystemTime), Long(kGdtValid), st);
  }
  return NonZero(answer);
}

Boolean T::of_setformat(const String& asformat) {
  if (!Live()) return false;
  return NonZero(rt::win32::SendFunction(ilhandle, ULong(static_cast<uint32_t>(kDtmSetFormat)), ULong(0u), asformat));
}

void T::of_sethandle(Long alhandle) {
  if (iswindow(alhandle) != Boolean(true)) return;
  if (Live() && ilhandle != alhandle) of_destroy();
  ilhandle = alhandle;
}

Boolean T::of_setmcolor(Integer icolor, Long lrgb) {
  if (!Live()) return false;
  const Long answer =
      rt::win32::SendFunction(ilhandle, ULong(static_cast<uint32_t>(kDtmSetMcColor)), Word(icolor), lrgb);
  // The picker answers the colour it replaced, or -1 when it refuses.
  return answer.IsNull() || answer.value() != -1;
}

Boolean T::of_setrange(DateTime adtmin, DateTime adtmax) {
  if (!Live()) return false;
  int32_t flags = 0;
  Array<systemtime> pair{systemtime(), systemtime()};
  if (!adtmin.IsNull()) {
    flags += 1;
    of_getsystemtime(adtmin, pair[1]);
  }
  if (!adtmax.IsNull()) {
    flags += 2;
    of_getsystemtime(adtmax, pair[2]);
  }
  return NonZero(sendmessagesystemtime(ilhandle, Long(kDtmSetRange), Long(flags), pair));
}

Long T::constructor() {
  initcommoncontrols icc;
  icc.dwsize = 8u;
  icc.dwicc = 0x100u;
  initcommoncontrolsex(icc);
  return Long(0);
}

RT_DEFINE_NAMED_CLASS(nvo_comctl_datetime::systemtime, "nvo_comctl_datetime_systemtime", "nonvisualobject") {}
RT_DEFINE_NAMED_CLASS(nvo_comctl_datetime::initcommoncontrols, "nvo_comctl_datetime_initcommoncontrols",
                      "nonvisualobject") {}

RT_DEFINE_CLASS(nvo_comctl_datetime, "nonvisualobject") {
  c.Function("initcommoncontrolsex", &T::initcommoncontrolsex)
      .Function("createwindowexa", &T::createwindowexa)
      .Function("destroywindow", &T::destroywindow)
      .Function("iswindow", &T::iswindow)
      .Function<Long(Long, Long, Long, systemtime&)>("sendmessagesystemtime", &T::sendmessagesystemtime)
      .Function<Long(Long, Long, Long, Array<systemtime>&)>("sendmessagesystemtime", &T::sendmessagesystemtime)
      .Function("of_create", &T::of_create)
      .Function("of_destroy", &T::of_destroy)
      .Function<DateTime()>("of_getdatetime", &T::of_getdatetime)
      .Function<DateTime(const systemtime&)>("of_getdatetime", &T::of_getdatetime)
      .Function("of_gethandle", &T::of_gethandle)
      .Function("of_getmcolor", &T::of_getmcolor)
      .Function("of_getrange", &T::of_getrange)
      .Function("of_getsystemtime", &T::of_getsystemtime)
      .Function("of_setdatetime", &T::of_setdatetime)
      .Function("of_setformat", &T::of_setformat)
      .Function("of_sethandle", &T::of_sethandle)
      .Function("of_setmcolor", &T::of_setmcolor)
      .Function("of_setrange", &T::of_setrange)
      .Event("constructor", &T::constructor);
}
