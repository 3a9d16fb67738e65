// The wrapper of one Windows month-calendar window ("SysMonthCal32"). It
// creates the window on a parent (sized to the control's minimum
// rectangle) or adopts the handle of one that exists; every operation asks
// IsWindow first and, without a window, answers a fixed value. The
// wrapper is a value: a copy holds the same handle and drives the same
// window, and neither destroying nor copying it touches the window. Dates
// cross to the window only as SYSTEMTIME records; a null datetime becomes
// a record of zeros, which the control refuses.
#pragma once

#include "core/message.h"
#include "system_time_record.h"

class nvo_comctl_monthcal : public rt::NonVisualObject {
  RT_DECLARE_CLASS(nvo_comctl_monthcal)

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
  class rect : public rt::NonVisualObject {
    RT_DECLARE_CLASS(rect)

   public:
    RT_VARIABLE(Long, left) = 0;
    RT_VARIABLE(Long, top) = 0;
    RT_VARIABLE(Long, right) = 0;
    RT_VARIABLE(Long, bottom) = 0;
  };
  class point : public rt::NonVisualObject {
    RT_DECLARE_CLASS(point)

   public:
    RT_VARIABLE(Long, xpos) = 0;
    RT_VARIABLE(Long, ypos) = 0;
  };
  class mchittestinfo : public rt::NonVisualObject {
    RT_DECLARE_CLASS(mchittestinfo)

   public:
    RT_VARIABLE(Long, cbsize) = 0;
    RT_VARIABLE(point, pt);
    RT_VARIABLE(ULong, uhit) = 0u;
    RT_VARIABLE(systemtime, st);
  };

  // Runs the constructor event, as declaring an instance does.
  nvo_comctl_monthcal();

  RT_VARIABLE(Long, ilhandle) = -1;

  // The declared external functions.
  Boolean initcommoncontrolsex(initcommoncontrols& lpinitcommoncontrols);
  Long createwindowexa(ULong dwexstyle, String lpclassname, String lpwindowname, ULong dwstyle, Long xpos, Long ypos,
                       Long nwidth, Long nheight, Long hwndparent, Long hmenu, Long hinstance, Long lpparam);
  Boolean movewindow(Long hwnd, Long xpos, Long ypos, Long nwidth, Long nheight, Boolean brepaint);
  Boolean destroywindow(Long hwnd);
  Boolean iswindow(Long hwnd);
  Long sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, systemtime& lpst);
  Long sendmessagesystemtime(Long hwnd, Long umsg, Long wparam, rt::Array<systemtime>& lpst);
  Long sendmessagerect(Long hwnd, Long umsg, Long wparam, rect& lprect);
  Long sendmessagehittest(Long hwnd, Long umsg, Long wparam, mchittestinfo& lphittest);

  // The window.
  Long of_create(Long alparent, Long alstyle, Long alx, Long aly);
  Boolean of_destroy();
  Long of_gethandle();
  // Adopting the handle already held keeps that window.
  void of_sethandle(Long alhandle);
  Boolean of_getminreqrect(Long& alleft, Long& altop, Long& alright, Long& albottom);
  DateTime of_getdatetime(const systemtime& apsystemtime);
  void of_getsystemtime(DateTime adtdatetime, systemtime& asystemtime);

  // The calendar.
  DateTime of_getcursel();
  Boolean of_setcursel(DateTime adtselected);
  Long of_getmaxselcount();
  Boolean of_setmaxselcount(Long almaxselcount);
  void of_getselrange(DateTime& adtstart, DateTime& adtend);
  Boolean of_setselrange(DateTime adtstart, DateTime adtend);
  Long of_getmonthrange(DateTime& adtstart, DateTime& adtend);
  Boolean of_setdaystate();
  void of_settoday(const DateTime& adttoday);
  DateTime of_gettoday();
  Long of_hittest();
  void of_setcolor(Long alarea, Long alcolor);
  Long of_getcolor(Long alarea);
  void of_setfirstdayofweek(Long alday);
  Long of_getfirstdayofweek();
  void of_getrange(DateTime& adtmin, DateTime& adtmax);
  Boolean of_setrange(Long algdtr, DateTime adtmin, DateTime adtmax);
  Long of_getmonthdelta();
  void of_setmonthdelta(Long aldelta);

  Long constructor();
  Long destructor();

 private:
  bool Live() { return iswindow(ilhandle) == Boolean(true); }
  // A message with plain numbers, through the runtime's Send.
  Long Send(int32_t msg, Long wparam, Long lparam);
  Long SendPair(int32_t msg, Long wparam, rt::Array<systemtime>& pair);
};
