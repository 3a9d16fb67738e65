// The common controls' tooltip window class "tooltips_class32", made
// available by InitCommonControls. A tooltip window keeps its tools (owner
// window, identifier, rectangle, text) and answers TTM_ADDTOOL (refused,
// answering 0, for a record shorter than 40 bytes, an owner that is no
// window or an identifier already taken), TTM_DELTOOL, TTM_NEWTOOLRECT,
// TTM_GETTEXT (copied into a buffer of the record's capacity, never past
// it), TTM_UPDATETIPTEXT, TTM_GETTOOLCOUNT, TTM_TRACKACTIVATE,
// TTM_TRACKPOSITION, TTM_RELAYEVENT and WM_SETFONT / WM_GETFONT. From
// relayed mouse moves it tells which tool the pointer rests on and shows
// that tool's tip at once, until the pointer leaves it; a tracking tip
// shows while active, wherever the pointer is.
#pragma once

#include <string>
#include <vector>

#include "win32/window_manager.h"

namespace rt::win32 {

inline constexpr uint32_t kTtmAddTool = 0x404, kTtmDelTool = 0x405, kTtmNewToolRect = 0x406;
inline constexpr uint32_t kTtmRelayEvent = 0x407, kTtmGetText = 0x40B, kTtmUpdateTipText = 0x40C;
inline constexpr uint32_t kTtmGetToolCount = 0x40D, kTtmTrackActivate = 0x411, kTtmTrackPosition = 0x412;
inline constexpr const char* kTooltipsClass = "tooltips_class32";

// The TOOLINFOA record.
struct ToolInfo {
  uint32_t size = 0, flags = 0, hwnd = 0, id = 0;
  Rect rect;
  uint32_t instance = 0;
  std::string text;
  // TTM_GETTEXT: bytes the caller's buffer holds, the terminating zero included.
  size_t capacity = 0;
};

void InitCommonControls();

class TooltipControl : public WindowClass {
 public:
  struct Tool {
    uint32_t hwnd = 0, id = 0;
    Rect rect;
    std::string text;
  };
  int32_t Message(Handle self, uint32_t msg, uint32_t wparam, const MessageParam& lparam) override;

  const std::vector<Tool>& tools() const { return tools_; }
  // The tip showing now, "" for none.
  std::string ShownText() const;
  bool tracking() const { return tracking_; }
  Point track_position() const { return track_; }
  Handle font() const { return font_; }
  // The last relayed message.
  const Msg& last_relayed() const { return relayed_; }

 private:
  Tool* FindTool(uint32_t hwnd, uint32_t id);
  std::vector<Tool> tools_;
  int shown_ = -1;  // index into tools_
  bool tracking_ = false;
  int tracked_ = -1;
  Point track_;
  Handle font_ = 0;
  Msg relayed_;
};

// The tooltip model behind a window, nullptr when it is none.
TooltipControl* TooltipOf(Handle window);

}  // namespace rt::win32
