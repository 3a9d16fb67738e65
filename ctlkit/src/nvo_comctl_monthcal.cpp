#include "nvo_comctl_monthcal.h"

#include "core/library.h"
#include "win32/external_call.h"
#include "win32/system_modules.h"
#include "win32/window_messages.h"

using T = nvo_comctl_monthcal;
using rt::Array;
using rt::Boolean;
using rt::DateTime;
using rt::Long;
using rt::String;
using rt::ULong;
using rt::win32::Bind;

namespace {

constexpr int32_t kMcmGetCurSel = 0x1001, kMcmSetCurSel = 0x1002, kMcmGetMaxSelCount = 0x1003;
constexpr int32_t kMcmSetMaxSelCount = 0x1004, kMcmGetSelRange = 0x1005, kMcmSetSelRange = 0x1006;
constexpr int32_t kMcmGetMonthRange = 0x1007, kMcmGetMinReqRect = 0x1009, kMcmSetColor = 0x100A;
constexpr int32_t kMcmGetColor = 0x100B, kMcmSetToday = 0x100C, kMcmGetToday = 0x100D, kMcmHitTest = 0x100E;
constexpr int32_t kMcmSetFirstDayOfWeek = 0x100F, kMcmGetFirstDayOfWeek = 0x1010, kMcmGetRange = 0x1011;
constexpr int32_t kMcmSetRange = 0x1012, kMcmGetMonthDelta = 0x1013, kMcmSetMonthDelta = 0x1014;
constexpr int64_t kWsChild = 0x40000000, kWsVisible = 0x10000000;
constexpr int32_t kGmrDayState = 1;

bool NonZero(const Long& v) { return !v.IsNull() && v.value() != 0; }

Array<T::systemtime> Pair() { return Array<T::systemtime>{T::systemtime(), T::systemtime()}; }

}  // namespace

T::nvo_comctl_monthcal() { constructor(); }

Boolean T::initcommoncontrolsex(initcommoncontrols& lpinitcommoncontrols) {
  return Bind<Boolean>("comctl32.dll", "InitCommonControlsEx", lpinitcommoncontrols);
}

Long T::createwindowexa(ULong dwexstyle, String lpclassname, String lpwindowname, ULong dwstyle, Long xpos, Long ypos,
                        Long nwidth, Long nheight, Long hwndparent, Long hmenu, Long hinstance, Long lpparam) {
  return Bind<Long>("user32", "CreateWindowExA", dwexstyle, lpclassname, lpwindowname, dwstyle, xpos, ypos, nwidth,
                    nheight, hwndparent, hmenu, hinstance, lpparam);
}

Boolean T::movewindow(Long hwnd, Long xpos, Long ypos, Long nwidth, Long nheight, Boolean brepaint) {
  return Bind<Boolean>("user32", "MoveWindow", hwnd, xpos, ypos, nwidth, nheight, brepaint);
}

Boolean T::destroywindow(Long hwnd) { return Boolean(Bind<rt::Integer>("user32", "DestroyWindow", hwnd).value() != 0); }

Boolean T::iswindow(Long hwnd) { return Bind<Boolean>("user32", "IsWindow", hwnd); }

Long T::sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, systemtime& lpst) {
  return Bind<Long>("user32", "SendMessageA", hwnd, umsg, wparam, lpst);
}

Long T::sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, Array<systemtime>& lpst) {
  return Bind<Long>("user32", "SendMessageA", hwnd, umsg, wparam, lpst);
}

Long T::sendmessagerect(Long hwnd, Long umsg, Long wparam, rect& lprect) {
  return Bind<Long>("user32", "SendMessageA", hwnd, umsg, wparam, lprect);
}

Long T::sendmessagehittest(Long hwnd, Long umsg, Long wparam, mchittestinfo& lphittest) {
  return Bind<Long>("user32", "SendMessageA", hwnd, umsg, wparam, lphittest);
}

Long T::Send(int32_t msg, Long wparam, Long lparam) {
  return rt::win32::SendFunction(ilhandle, ULong(static_cast<uint32_t>(msg)),
                                 ULong(wparam.IsNull() ? 0u : static_cast<uint32_t>(wparam.value())), lparam);
}

Long T::SendPair(int32_t msg, Long wparam, Array<systemtime>& pair) {
  return sendmessagesystemtime(ilhandle, Long(msg), wparam, pair);
}

Long T::of_create(Long alparent, Long alstyle, Long alx, Long aly) {
  if (Live()) return ilhandle;
  const ULong style = alstyle.IsNull() ? ULong::Null()
                                       : ULong(static_cast<uint32_t>(int64_t{alstyle.value()} + kWsChild + kWsVisible));
  const Long made = createwindowexa(ULong(0u), String("SysMonthCal32"), String(""), style, Long(0), Long(0), Long(0),
                                    Long(0), alparent, Long(100),
                                    Long(static_cast<int32_t>(rt::win32::ApplicationInstance())), Long(0));
  if (iswindow(made) == Boolean(true)) {
    ilhandle = made;
    Long left = 0, top = 0, right = 0, bottom = 0;
    of_getminreqrect(left, top, right, bottom);
    movewindow(made, alx, aly, Long(right.value() - left.value()), Long(bottom.value() - top.value()), true);
  }
  return made;
}

Boolean T::of_destroy() {
  Boolean result = true;
  if (Live()) result = destroywindow(ilhandle);
  return result;
}

Long T::of_gethandle() { return Live() ? ilhandle : Long(-1); }

void T::of_sethandle(Long alhandle) {
  if (iswindow(alhandle) != Boolean(true)) return;
  if (Live() && ilhandle != alhandle) of_destroy();
  ilhandle = alhandle;
}

Boolean T::of_getminreqrect(Long& alleft, Long& altop, Long& alright, Long& albottom) {
  rect r;
  Boolean result = false;
  Long left = 0, top = 0, right = 0, bottom = 0;
  if (Live()) {
    result = NonZero(sendmessagerect(ilhandle, Long(kMcmGetMinReqRect), Long(0), r));
    if (result == Boolean(true)) {
      left = r.left;
      top = r.top;
      right = r.right;
      bottom = r.bottom;
    }
  }
  alleft = left;
  altop = top;
  alright = right;
  albottom = bottom;
  return result;
}

DateTime T::of_getdatetime(const systemtime& apsystemtime) { return ctlkit::DateTimeOfRecord(apsystemtime); }

void T::of_getsystemtime(DateTime adtdatetime, systemtime& asystemtime) {
  asystemtime = ctlkit::RecordOfDateTime<systemtime>(adtdatetime);
}

DateTime T::of_getcursel() {
  if (!Live()) return DateTime::Null();
  systemtime st;
  if (!NonZero(sendmessagesystemtime(ilhandle, Long(kMcmGetCurSel), Long(0), st))) return DateTime::Null();
  return of_getdatetime(st);
}

Boolean T::of_setcursel(DateTime adtselected) {
  if (!Live()) return false;
  systemtime st;
  of_getsystemtime(adtselected, st);
  return NonZero(sendmessagesystemtime(ilhandle, Long(kMcmSetCurSel), Long(0), st));
}

Long T::of_getmaxselcount() { return Live() ? Send(kMcmGetMaxSelCount, Long(0), Long(0)) : Long(-1); }

Boolean T::of_setmaxselcount(Long almaxselcount) {
  return Live() && NonZero(Send(kMcmSetMaxSelCount, almaxselcount, Long(0)));
}

void T::of_getselrange(DateTime& adtstart, DateTime& adtend) {
  DateTime start, end;
  if (Live()) {
    Array<systemtime> pair = Pair();
    if (NonZero(SendPair(kMcmGetSelRange, Long(0), pair))) {
      start = of_getdatetime(pair[1]);
      end = of_getdatetime(pair[2]);
    }
  }
  adtstart = start;
  adtend = end;
}

Boolean T::of_setselrange(DateTime adtstart, DateTime adtend) {
  if (!Live()) return false;
  Array<systemtime> pair = Pair();
  of_getsystemtime(adtstart, pair[1]);
  of_getsystemtime(adtend, pair[2]);
  return NonZero(SendPair(kMcmSetSelRange, Long(0), pair));
}

Long T::of_getmonthrange(DateTime& adtstart, DateTime& adtend) {
  Long count = -1;
  DateTime start, end;
  if (Live()) {
    Array<systemtime> pair = Pair();
    count = SendPair(kMcmGetMonthRange, Long(kGmrDayState), pair);
    if (NonZero(count)) {
      start = of_getdatetime(pair[1]);
      end = of_getdatetime(pair[2]);
    }
  }
  adtstart = start;
  adtend = end;
  return count;
}

Boolean T::of_setdaystate() { return false; }

void T::of_settoday(const DateTime& adttoday) {
  if (!Live()) return;
  if (adttoday.IsNull()) {
    Send(kMcmSetToday, Long(0), Long(0));
    return;
  }
  systemtime st;
  of_getsystemtime(adttoday, st);
  sendmessagesystemtime(ilhandle, Long(kMcmSetToday), Long(0), st);
}

DateTime T::of_gettoday() {
  DateTime result;
  if (!Live()) return result;
  systemtime st;
  if (NonZero(sendmessagesystemtime(ilhandle, Long(kMcmGetToday), Long(0), st))) result = of_getdatetime(st);
  return result;
}

Long T::of_hittest() {
  mchittestinfo info;
  info.cbsize = 32;
  info.pt.xpos = 100;
  info.pt.ypos = 100;
  if (Live()) sendmessagehittest(ilhandle, Long(kMcmHitTest), Long(0), info);
  return Long(static_cast<int32_t>(info.uhit.IsNull() ? 0u : info.uhit.value()));
}

void T::of_setcolor(Long alarea, Long alcolor) {
  if (Live()) Send(kMcmSetColor, alarea, alcolor);
}

Long T::of_getcolor(Long alarea) { return Live() ? Send(kMcmGetColor, alarea, Long(0)) : Long(-1); }

void T::of_setfirstdayofweek(Long alday) {
  if (Live()) Send(kMcmSetFirstDayOfWeek, Long(0), alday);
}

Long T::of_getfirstdayofweek() {
  if (!Live()) return Long(0);
  const Long value = Send(kMcmGetFirstDayOfWeek, Long(0), Long(0));
  const auto bits = static_cast<uint32_t>(value.IsNull() ? 0 : value.value());
  // The high word says whether the day differs from the locale's.
  if ((bits >> 16) == 0) return Long(-1);
  return Long(static_cast<int16_t>(bits & 0xFFFFu));
}

void T::of_getrange(DateTime& adtmin, DateTime& adtmax) {
  DateTime low, high;
  if (Live()) {
    Array<systemtime> pair = Pair();
    const Long flags = SendPair(kMcmGetRange, Long(0), pair);
    const int32_t f = flags.IsNull() ? 0 : flags.value();
    if (f == 1 || f == 3) low = of_getdatetime(pair[1]);
    if (f == 2 || f == 3) high = of_getdatetime(pair[2]);
  }
  adtmin = low;
  adtmax = high;
}

Boolean T::of_setrange(Long algdtr, DateTime adtmin, DateTime adtmax) {
  if (!Live()) return false;
  Array<systemtime> pair = Pair();
  of_getsystemtime(adtmin, pair[1]);
  of_getsystemtime(adtmax, pair[2]);
  return NonZero(SendPair(kMcmSetRange, algdtr, pair));
}

Long T::of_getmonthdelta() { return Live() ? Send(kMcmGetMonthDelta, Long(0), Long(0)) : Long(0); }

void T::of_setmonthdelta(Long aldelta) {
  if (Live()) Send(kMcmSetMonthDelta, aldelta, Long(0));
}

Long T::constructor() {
  initcommoncontrols icc;
  icc.dwsize = 8u;
  icc.dwicc = 0x100u;
  initcommoncontrolsex(icc);
  return Long(0);
}

Long T::destructor() { return Long(1); }

RT_DEFINE_NAMED_CLASS(nvo_comctl_monthcal::systemtime, "nvo_comctl_monthcal_systemtime", "nonvisualobject") {}
RT_DEFINE_NAMED_CLASS(nvo_comctl_monthcal::initcommoncontrols, "nvo_comctl_monthcal_initcommoncontrols",
                      "nonvisualobject") {}
RT_DEFINE_NAMED_CLASS(nvo_comctl_monthcal::rect, "nvo_comctl_monthcal_rect", "nonvisualobject") {}
RT_DEFINE_NAMED_CLASS(nvo_comctl_monthcal::point, "nvo_comctl_monthcal_point", "nonvisualobject") {}
RT_DEFINE_NAMED_CLASS(nvo_comctl_monthcal::mchittestinfo, "nvo_comctl_monthcal_mchittestinfo", "nonvisualobject") {}

RT_DEFINE_CLASS(nvo_comctl_monthcal, "nonvisualobject") {
  c.Constant("monthcal_class", String("SysMonthCal32"))
      .Constant("id_monthcal", Long(100))
      .Constant("mcs_daystate", Long(1))
      .Constant("mcs_multiselect", Long(2))
      .Constant("mcs_weeknumbers", Long(4))
      .Constant("mcs_notoday", Long(8))
      .Constant("gmr_visible", Long(0))
      .Constant("gmr_daystate", Long(1))
      .Constant("gdtr_min", Long(1))
      .Constant("gdtr_max", Long(2))
      .Constant("mcsc_background", Long(0))
      .Constant("mcsc_text", Long(1))
      .Constant("mcsc_titlebk", Long(2))
      .Constant("mcsc_titletext", Long(3))
      .Constant("mcsc_monthbk", Long(4))
      .Constant("mcsc_trailingtext", Long(5))
      .Constant("icc_listview_classes", Long(0x1))
      .Constant("icc_treeview_classes", Long(0x2))
      .Constant("icc_bar_classes", Long(0x4))
      .Constant("icc_tab_classes", Long(0x8))
      .Constant("icc_updown_class", Long(0x10))
      .Constant("icc_progress_class", Long(0x20))
      .Constant("icc_hotkey_class", Long(0x40))
      .Constant("icc_animate_class", Long(0x80))
      .Constant("icc_win95_classes", Long(0xFF))
      .Constant("icc_date_classes", Long(0x100))
      .Constant("icc_userex_classes", Long(0x200))
      .Constant("icc_cool_classes", Long(0x400))
      .Constant("mcm_first", Long(0x1000));
  const std::pair<const char*, int32_t> messages[] = {
      {"mcm_getcursel", kMcmGetCurSel},       {"mcm_setcursel", kMcmSetCurSel},
      {"mcm_getmaxselcount", kMcmGetMaxSelCount}, {"mcm_setmaxselcount", kMcmSetMaxSelCount},
      {"mcm_getselrange", kMcmGetSelRange},   {"mcm_setselrange", kMcmSetSelRange},
      {"mcm_getmonthrange", kMcmGetMonthRange}, {"mcm_setdaystate", 0x1008},
      {"mcm_getminreqrect", kMcmGetMinReqRect}, {"mcm_setcolor", kMcmSetColor},
      {"mcm_getcolor", kMcmGetColor},         {"mcm_settoday", kMcmSetToday},
      {"mcm_gettoday", kMcmGetToday},         {"mcm_hittest", kMcmHitTest},
      {"mcm_setfirstdayofweek", kMcmSetFirstDayOfWeek}, {"mcm_getfirstdayofweek", kMcmGetFirstDayOfWeek},
      {"mcm_getrange", kMcmGetRange},         {"mcm_setrange", kMcmSetRange},
      {"mcm_getmonthdelta", kMcmGetMonthDelta}, {"mcm_setmonthdelta", kMcmSetMonthDelta},
      {"mcht_nowhere", 0x0},                  {"mcht_title", 0x10000},
      {"mcht_calendar", 0x20000},             {"mcht_todaylink", 0x30000},
      {"mcht_next", 0x1000000},               {"mcht_prev", 0x2000000},
      {"mcht_titlebk", 0x10000},              {"mcht_titlemonth", 0x10001},
      {"mcht_titleyear", 0x10002},            {"mcht_titlebtnnext", 0x01010003},
      {"mcht_titlebtnprev", 0x02010003},      {"mcht_calendarbk", 0x20000},
      {"mcht_calendardate", 0x20001},         {"mcht_calendardatenext", 0x1020001},
      {"mcht_calendardateprev", 0x2020001},   {"mcht_calendarday", 0x20002},
      {"mcht_calendarweeknum", 0x20003}};
  for (const auto& [name, value] : messages) c.Constant(name, Long(value));
  c.Function("initcommoncontrolsex", &T::initcommoncontrolsex)
      .Function("createwindowexa", &T::createwindowexa)
      .Function("movewindow", &T::movewindow)
      .Function("destroywindow", &T::destroywindow)
      .Function("iswindow", &T::iswindow)
      .Function<Long(Long, Long, Long, systemtime&)>("sendmessagesystemtime", &T::sendmessagesystemtime)
      .Function<Long(Long, Long, Long, Array<systemtime>&)>("sendmessagesystemtime", &T::sendmessagesystemtime)
      .Function("sendmessagerect", &T::sendmessagerect)
      .Function("sendmessagehittest", &T::sendmessagehittest)
      .Function("of_getcursel", &T::of_getcursel)
      .Function("of_getmaxselcount", &T::of_getmaxselcount)
      .Function("of_setmaxselcount", &T::of_setmaxselcount)
      .Function("of_getselrange", &T::of_getselrange)
      .Function("of_setselrange", &T::of_setselrange)
      .Function("of_getmonthrange", &T::of_getmonthrange)
      .Function("of_setdaystate", &T::of_setdaystate)
      .Function("of_getminreqrect", &T::of_getminreqrect)
      .Function("of_create", &T::of_create)
      .Function("of_settoday", &T::of_settoday)
      .Function("of_gettoday", &T::of_gettoday)
      .Function("of_getdatetime", &T::of_getdatetime)
      .Function("of_getsystemtime", &T::of_getsystemtime)
      .Function("of_hittest", &T::of_hittest)
      .Function("of_setcolor", &T::of_setcolor)
      .Function("of_getcolor", &T::of_getcolor)
      .Function("of_setfirstdayofweek", &T::of_setfirstdayofweek)
      .Function("of_getfirstdayofweek", &T::of_getfirstdayofweek)
      .Function("of_getrange", &T::of_getrange)
      .Function("of_setrange", &T::of_setrange)
      .Function("of_getmonthdelta", &T::of_getmonthdelta)
      .Function("of_setmonthdelta", &T::of_setmonthdelta)
      .Function("of_gethandle", &T::of_gethandle)
      .Function("of_setcursel", &T::of_setcursel)
      .Function("of_sethandle", &T::of_sethandle)
      .Function("of_destroy", &T::of_destroy)
      .Event("constructor", &T::constructor)
      .Event("destructor", &T::destructor);
}
