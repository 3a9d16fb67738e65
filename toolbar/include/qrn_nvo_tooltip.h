// The wrapper of one common-controls tooltip window ("tooltips_class32",
// made when the wrapper is created, destroyed with it). Other windows'
// rectangles are registered as tools under identifiers the wrapper hands
// out (1, 2, 3 ... never reused, a refused tool still using up its
// number); the owner relays its mouse moves (of_show) and the tooltip
// window decides when a tip shows. Tools carry no flags, so nothing is
// subclassed. Nothing checks the window: without one every call does
// nothing and of_add answers 0.
#pragma once

#include "core/message.h"
#include "win32_structures.h"

class qrn_nvo_tooltip : public rt::NonVisualObject {
  RT_DECLARE_CLASS(qrn_nvo_tooltip)

 public:
  using Long = rt::Long;
  using ULong = rt::ULong;
  using Integer = rt::Integer;
  using String = rt::String;

  // The first 40 bytes of TOOLINFOA.
  class toolinfo : public rt::NonVisualObject {
    RT_DECLARE_CLASS(toolinfo)

   public:
    RT_VARIABLE(Long, cbsize) = 0;
    RT_VARIABLE(Long, uflags) = 0;
    RT_VARIABLE(Long, hwnd) = 0;
    RT_VARIABLE(Long, uid) = 0;
    RT_VARIABLE(us_rect, rect);
    RT_VARIABLE(Long, hinstance) = 0;
    RT_VARIABLE(String, lpsztext) = "";
  };
  // The Win32 MSG record.
  class msg : public rt::NonVisualObject {
    RT_DECLARE_CLASS(msg)

   public:
    RT_VARIABLE(Long, hwnd) = 0;
    RT_VARIABLE(Long, message) = 0;
    RT_VARIABLE(Long, wparam) = 0;
    RT_VARIABLE(Long, lparam) = 0;
    RT_VARIABLE(Long, time) = 0;
    RT_VARIABLE(us_point, pt);
  };

  static constexpr int32_t wm_setfont = 48;
  static constexpr int32_t ttm_addtool = 1028, ttm_deltool = 1029, ttm_newtoolrect = 1030, ttm_relayevent = 1031;
  static constexpr int32_t ttm_gettext = 1035, ttm_updatetiptext = 1036, ttm_trackactivate = 1041;
  static constexpr int32_t ttm_trackposition = 1042;

  RT_VARIABLE(Long, hwndtt) = 0;
  RT_VARIABLE(Long, toolid) = 0;
  RT_VARIABLE(Integer, ttf_centertip) = Integer(2);
  RT_VARIABLE(Integer, ttf_rtlreading) = Integer(4);
  RT_VARIABLE(Integer, ttf_subclass) = Integer(16);
  RT_VARIABLE(Integer, ttf_track) = Integer(32);
  RT_VARIABLE(Integer, ttf_absolute) = Integer(128);
  RT_VARIABLE(Integer, ttf_transparent) = Integer(256);
  RT_VARIABLE(Integer, ttf_di_setitem) = Integer(static_cast<int16_t>(0x8000));

  // The declared external functions.
  void initcommoncontrols();
  Long createwindowexa(ULong dwexstyle, String classname, Long windowname, ULong dwstyle, ULong x, ULong y,
                       ULong nwidth, ULong nheight, ULong hwndparent, ULong hmenu, ULong hinstance, ULong lpparam);
  Integer destroywindow(Long hwnd);
  Integer tooltipmsg(Long hwnd, Long umsg, Long wparam, toolinfo& lparam);
  Integer relaymsg(Long hwnd, Long umsg, Long wparam, msg& lparam);

  void of_setposition(Integer x, Integer y);
  void of_setfont(Long hfont);
  // The tool's text, read into a buffer as long as the longest tip this
  // wrapper registered; null when the window answered nothing.
  String of_gettext(Long hwnd, Long uid);
  rt::Boolean of_settext(Long hwnd, Long uid, String newtips);
  // The new tool's identifier; 0 for a null or all-blank tip (no number
  // used) or a tool the window refused.
  Long of_add(Long hwnd, us_rect r, String tips);
  Long of_del(Long hwnd, Long uid);
  void of_setrect(Long hwnd, Long uid, us_rect r);
  void of_settrack(Long hwnd, Long uid, rt::Boolean status);
  // Relays the mouse move being handled (message.WordParm and LongParm),
  // or one to the window's corner when `isshow` is not true.
  void of_show(Long hwnd, rt::Boolean isshow);

  Long constructor();
  Long destructor();

 private:
  toolinfo Tool(Long hwnd, Long uid) const;
  Long longest_tip_ = 0;  // bytes
};
