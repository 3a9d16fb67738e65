// The wrapper of one Windows date-time picker window
// ("SysDateTimePick32"): creates it on a parent or adopts the handle of
// one that exists, and reads and sets the picked value, the range, the
// format and the colours of the drop-down calendar. Every operation asks
// IsWindow first and, without a window, answers a fixed value. A value
// class: a copy drives the same window, and neither destroying nor
// copying it touches the window. Dates cross as SYSTEMTIME records
// converted as the month-calendar wrapper converts them.
#pragma once

#include "core/message.h"
#include "system_time_record.h"

class nvo_comctl_datetime : public rt::NonVisualObject {
  RT_DECLARE_CLASS(nvo_comctl_datetime)

 public:
  using Long = rt::Long;
  using ULong = rt::ULong;
  using Boolean = rt::Boolean;
  using String = rt::String;
  using DateTime = rt::DateTime;

  class systemtime : public rt::NonVisualObject {
    RT_DECLARE_CLASS(systemtime)

   public:
    CTLKIT_SYSTEMTIME_FIELDS;
  };
  class initcommoncontrols : public rt::NonVisualObject {
    RT_DECLARE_CLASS(initcommoncontrols)

   public:
    RT_VARIABLE(ULong, dwsize) = 0u;
    RT_VARIABLE(ULong, dwicc) = 0u;
  };

  // Runs the constructor event, as declaring an instance does.
  nvo_comctl_datetime();

  RT_VARIABLE(Long, ilhandle) = -1;
  RT_VARIABLE(Long, dts_updown) = 1;
  RT_VARIABLE(Long, dts_shownone) = 2;
  RT_VARIABLE(Long, dts_shortdateformat) = 0;
  RT_VARIABLE(Long, dts_longdateformat) = 4;
  RT_VARIABLE(Long, dts_timeformat) = 9;
  RT_VARIABLE(Long, dts_appcanparse) = 16;
  RT_VARIABLE(Long, dts_rightalign) = 32;
  RT_VARIABLE(Long, mcsc_background) = 0;
  RT_VARIABLE(Long, mcsc_text) = 1;
  RT_VARIABLE(Long, mcsc_titlebk) = 2;
  RT_VARIABLE(Long, mcsc_titletext) = 3;
  RT_VARIABLE(Long, mcsc_monthbk) = 4;
  RT_VARIABLE(Long, mcsc_trailingtext) = 5;
  RT_VARIABLE(String, datetime_class) = String("SysDateTimePick32");
  RT_VARIABLE(Long, id_datetime) = 100;
  RT_VARIABLE(Long, icc_listview_classes) = 0x1;
  RT_VARIABLE(Long, icc_treeview_classes) = 0x2;
  RT_VARIABLE(Long, icc_bar_classes) = 0x4;
  RT_VARIABLE(Long, icc_tab_classes) = 0x8;
  RT_VARIABLE(Long, icc_updown_class) = 0x10;
  RT_VARIABLE(Long, icc_progress_class) = 0x20;
  RT_VARIABLE(Long, icc_hotkey_class) = 0x40;
  RT_VARIABLE(Long, icc_animate_class) = 0x80;
  RT_VARIABLE(Long, icc_win95_classes) = 0xFF;
  RT_VARIABLE(Long, icc_date_classes) = 0x100;
  RT_VARIABLE(Long, icc_userex_classes) = 0x200;
  RT_VARIABLE(Long, icc_cool_classes) = 0x400;
  RT_VARIABLE(Long, gdt_error) = -1;
  RT_VARIABLE(Long, gdt_valid) = 0;
  RT_VARIABLE(Long, gdt_none) = 1;
  RT_VARIABLE(Long, gdtr_min) = 1;
  RT_VARIABLE(Long, gdtr_max) = 2;
  RT_VARIABLE(Long, dtm_first) = 0x1000;
  RT_VARIABLE(Long, dtm_getsystemtime) = 0x1001;
  RT_VARIABLE(Long, dtm_setsystemtime) = 0x1002;
  RT_VARIABLE(Long, dtm_getrange) = 0x1003;
  RT_VARIABLE(Long, dtm_setrange) = 0x1004;
  RT_VARIABLE(Long, dtm_setformat) = 0x1005;
  RT_VARIABLE(Long, dtm_setmccolor) = 0x1006;
  RT_VARIABLE(Long, dtm_getmccolor) = 0x1007;

  // The declared external functions.
  Boolean initcommoncontrolsex(initcommoncontrols& lpinitcommoncontrols);
  Long createwindowexa(ULong dwexstyle, String lpclassname, String lpwindowname, ULong dwstyle, Long xpos, Long ypos,
                       Long nwidth, Long nheight, Long hwndparent, Long hmenu, Long hinstance, Long lpparam);
  Boolean destroywindow(Long hwnd);
  Boolean iswindow(Long hwnd);
  Long sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, systemtime& lpst);
  Long sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, rt::Array<systemtime>& lpst);

  Long of_create(Long alparent, Long alstyle, Long alx, Long aly, Long alwidth, Long alheight);
  Boolean of_destroy();
  // Null when the picker holds no date.
  DateTime of_getdatetime();
  DateTime of_getdatetime(const systemtime& apsystemtime);
  Long of_gethandle();
  Long of_getmcolor(rt::Integer icolor);
  Long of_getrange(DateTime& adtmin, DateTime& adtmax);
  void of_getsystemtime(DateTime adtdatetime, systemtime& apsystemtime);
  Boolean of_setdatetime(DateTime adtdatetime);
  Boolean of_setformat(const String& asformat);
  // Adopting the handle already held keeps that window.
  void of_sethandle(Long alhandle);
  // True unless the picker refused (answered -1).
  Boolean of_setmcolor(rt::Integer icolor, Long lrgb);
  Boolean of_setrange(DateTime adtmin, DateTime adtmax);

  Long constructor();

 private:
  bool Live() { return iswindow(ilhandle) == Boolean(true); }
};
