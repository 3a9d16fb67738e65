/*
 * Wraps one native tooltip window and drives it with messages. The constructor event creates the
 * window and keeps its handle in hwndtt, the target of the later messages, and the destructor
 * event destroys it. A tool is known by the pair of owner window and uid: of_add draws the uid
 * from the counter toolid, and callers pass the same pair back to change, move or delete the tool.
 * longest_tip_ carries the greatest text length from of_add and of_settext to of_gettext, which
 * sizes its buffer by it. Tools are registered without flags, so the control learns of the pointer
 * from the mouse moves that of_show relays.
 */
#include "qrn_nvo_tooltip.h"

#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "win32/external_call.h"
#include "win32/window_manager.h"

using T = qrn_nvo_tooltip;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;
using rt::win32::Bind;

namespace {

// Ten four-byte fields make up the 32-bit structure: cbsize, uflags, hwnd, uid, the four edges of
// rect, hinstance and lpsztext, so 10 * 4 = 40.
constexpr int32_t kToolInfoSize = 40;
constexpr int32_t kWmMouseMove = 512;
constexpr uint32_t kWsExTopmost = 8, kTtsNoPrefix = 2, kCwUseDefault = 0x80000000u;

}  // namespace

void T::initcommoncontrols() { Bind<void>("comctl32", "InitCommonControls"); }

Long T::createwindowexa(ULong dwexstyle, String classname, Long windowname, ULong dwstyle, ULong x, ULong y,
                        ULong nwidth, ULong nheight, ULong hwndparent, ULong hmenu, ULong hinstance, ULong lpparam) {
  return Bind<Long>("user32", "CreateWindowExA", dwexstyle, classname, windowname, dwstyle, x, y, nwidth, nheight,
                    hwndparent, hmenu, hinstance, lpparam);
}

Integer T::destroywindow(Long hwnd) { return Bind<Integer>("user32", "DestroyWindow", hwnd); }

// The structure goes by reference because the control may write into it; of_gettext depends on
// that to get its text back.
Integer T::tooltipmsg(Long hwnd, Long umsg, Long wparam, toolinfo& lparam) {
  return Bind<Integer>("user32", "SendMessageA", hwnd, umsg, wparam, lparam);
}
Integer T::relaymsg(Long hwnd, Long umsg, Long wparam, msg& lparam) {
  return Bind<Integer>("user32", "SendMessageA", hwnd, umsg, wparam, lparam);
}

// Fills the part that the tool messages share; the caller adds rect or lpsztext where its message
// needs them. With uflags at 0 the control takes uid as a plain number, not as a window handle,
// and rect as client coordinates of hwnd.
T::toolinfo T::Tool(Long hwnd, Long uid) const {
  toolinfo ti;
  ti.cbsize = kToolInfoSize;
  ti.uflags = 0;
  ti.hwnd = hwnd;
  ti.uid = uid;
  ti.hinstance = 0;
  return ti;
}

// Both coordinates travel in one value, x in the low word and y in the high word. The control
// reads them as screen coordinates.
void T::of_setposition(Integer x, Integer y) {
  const int32_t lparam = rt::win32::MakeLParam(x.value(), y.value());
  Bind<Integer>("user32", "SendMessageA", Long(hwndtt), Long(ttm_trackposition), Long(0), Long(lparam));
}

// The last argument asks for an immediate redraw. The control does not take ownership of the font,
// so the caller must keep it alive while the tooltip uses it.
void T::of_setfont(Long hfont) {
  Bind<Integer>("user32", "SendMessageA", Long(hwndtt), Long(wm_setfont), hfont, Long(1));
}

// The control writes the text into the caller's buffer, so lpsztext is filled with longest_tip_
// spaces beforehand. After texts of length 5 and 12 the buffer has 12.
String T::of_gettext(Long hwnd, Long uid) {
  toolinfo ti = Tool(hwnd, uid);
  ti.lpsztext = rt::Space(longest_tip_);
  tooltipmsg(hwndtt, Long(ttm_gettext), Long(0), ti);
  return ti.lpsztext;
}

Boolean T::of_settext(Long hwnd, Long uid, String newtips) {
  toolinfo ti = Tool(hwnd, uid);
  ti.lpsztext = newtips;
  // The maximum grows but does not shrink, since a longer text may still belong to another tool.
  if (rt::Len(newtips) > longest_tip_) longest_tip_ = rt::Len(newtips);
  tooltipmsg(hwndtt, Long(ttm_updatetiptext), Long(0), ti);
  return true;
}

// Returns the uid of the new tool, or 0 when none was registered. A null or blank text is turned
// away before the counter moves.
Long T::of_add(Long hwnd, us_rect r, String tips) {
  if (tips.IsNull() || rt::Trim(tips) == String("")) return Long(0);
  toolinfo ti = Tool(hwnd, Long(0));
  // The number is used up even if the control refuses the tool: with toolid at 4, a refused add
  // takes 5 and returns 0, and the next attempt gets 6. No uid is handed out twice this way.
  toolid += Long(1);
  ti.uid = toolid;
  ti.lpsztext = tips;
  ti.rect = r;
  if (rt::Len(tips) > longest_tip_) longest_tip_ = rt::Len(tips);
  if (tooltipmsg(hwndtt, Long(ttm_addtool), Long(0), ti).value() == 0) return Long(0);
  return toolid;
}

Long T::of_del(Long hwnd, Long uid) {
  toolinfo ti = Tool(hwnd, uid);
  tooltipmsg(hwndtt, Long(ttm_deltool), Long(0), ti);
  return Long(0);
}

void T::of_setrect(Long hwnd, Long uid, us_rect r) {
  toolinfo ti = Tool(hwnd, uid);
  ti.rect = r;
  tooltipmsg(hwndtt, Long(ttm_newtoolrect), Long(0), ti);
}

// The control takes 1 in wparam to start tracking and 0 to stop it; of_setposition then places a
// tracked tip.
void T::of_settrack(Long hwnd, Long uid, Boolean status) {
  toolinfo ti = Tool(hwnd, uid);
  tooltipmsg(hwndtt, Long(ttm_trackactivate), Long(status == Boolean(true) ? 1 : 0), ti);
}

// Builds a mouse move for the control to judge whether a tip is due. With isshow true the key
// state and position come from the message being handled, so the call belongs inside a mouse event
// handler.
void T::of_show(Long hwnd, Boolean isshow) {
  msg m;
  m.hwnd = hwnd;
  m.message = kWmMouseMove;
  if (isshow == Boolean(true)) {
    m.wparam = Long(static_cast<int32_t>(rt::message().WordParm.value()));
    m.lparam = rt::message().LongParm.value();
  }
  relaymsg(hwndtt, Long(ttm_relayevent), Long(0), m);
}

// The common controls must be initialised first, because that registers the window class named in
// the next call.
Long T::constructor() {
  initcommoncontrols();
  hwndtt = createwindowexa(ULong(kWsExTopmost), String("tooltips_class32"), Long(0), ULong(kTtsNoPrefix),
                           ULong(kCwUseDefault), ULong(kCwUseDefault), ULong(kCwUseDefault), ULong(kCwUseDefault),
                           ULong(0u), ULong(0u), ULong(rt::win32::ApplicationInstance()), ULong(0u));
  return Long(0);
}

// hwndtt keeps its old number afterwards, so no other method may be called once this has run.
Long T::destructor() {
  destroywindow(hwndtt);
  return Long(0);
}

RT_DEFINE_NAMED_CLASS(qrn_nvo_tooltip::toolinfo, "qrn_nvo_tooltip_toolinfo", "nonvisualobject") {}

RT_DEFINE_NAMED_CLASS(qrn_nvo_tooltip::msg, "qrn_nvo_tooltip_msg", "nonvisualobject") {}

// The message numbers are offsets from wm_user: 1027 is 1024 + 3 and 1043 is 1024 + 19.
RT_DEFINE_CLASS(qrn_nvo_tooltip, "nonvisualobject") {
  c.Constant("tooltips_class", String("tooltips_class32"))
      .Constant("cw_usedefault", ULong(kCwUseDefault))
      .Constant("wm_user", Long(1024))
      .Constant("ws_ex_topmost", Long(8))
      .Constant("wm_setfont", Long(wm_setfont))
      .Constant("ttm_setdelaytime", Long(1027))
      .Constant("ttm_addtool", Long(ttm_addtool))
      .Constant("ttm_deltool", Long(ttm_deltool))
      .Constant("ttm_newtoolrect", Long(ttm_newtoolrect))
      .Constant("ttm_relayevent", Long(ttm_relayevent))
      .Constant("ttm_gettext", Long(ttm_gettext))
      .Constant("ttm_updatetiptext", Long(ttm_updatetiptext))
      .Constant("ttm_trackactivate", Long(ttm_trackactivate))
      .Constant("ttm_trackposition", Long(ttm_trackposition))
      .Constant("ttm_settipbkcolor", Long(1043))
      .Constant("ttm_settiptextcolor", Long(1044))
      .Constant("ttm_getdelaytime", Long(1045))
      .Constant("ttm_gettipbkcolor", Long(1046))
      .Constant("ttm_gettiptextcolor", Long(1047))
      .Function("initcommoncontrols", &T::initcommoncontrols)
      .Function("createwindowexa", &T::createwindowexa)
      .Function("destroywindow", &T::destroywindow)
      .Function("tooltipmsg", &T::tooltipmsg)
      .Function("relaymsg", &T::relaymsg)
      .Function("of_setposition", &T::of_setposition)
      .Function("of_setfont", &T::of_setfont)
      .Function("of_gettext", &T::of_gettext)
      .Function("of_settext", &T::of_settext)
      .Function("of_add", &T::of_add)
      .Function("of_del", &T::of_del)
      .Function("of_setrect", &T::of_setrect)
      .Function("of_settrack", &T::of_settrack)
      .Function("of_show", &T::of_show)
      .Event("constructor", &T::constructor)
      .Event("destructor", &T::destructor);
}
