// The common controls' tooltip window class "tooltips_class32", made
// available by InitCommonControls. A tooltip window keeps its tools (owner
// window, identifier, rectangle, text). Its message table decodes lParam
// as a TOOLINFO for TTM_ADDTOOL (refused, answering 0, for a record
// shorter than 40 bytes, an owner that is no window or an identifier
// already taken), TTM_DELTOOL, TTM_NEWTOOLRECT, TTM_GETTEXT (copied into a
// buffer of the record's capacity, never past it), TTM_UPDATETIPTEXT and
// TTM_TRACKACTIVATE; as a MSG for TTM_RELAYEVENT; as a point for
// TTM_TRACKPOSITION; and answers TTM_GETTOOLCOUNT and WM_SETFONT /
// WM_GETFONT. From relayed mouse moves it tells which tool the pointer
// rests on and shows that tool's tip at once, until the pointer leaves
// it; a tracking tip shows while active, wherever the pointer is.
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
// A script's TOOLINFO: cbsize, uflags, hwnd, uid, rect, hinstance and
// lpsztext, whose text is the caller's buffer (its bytes and the zero
// after them). Only the text is written back, as TTM_GETTEXT answers.
bool ReadRecord(const Any& record, ToolInfo* out);
void WriteRecord(const ToolInfo& ti, const Any& record);

void InitCommonControls();

class TooltipControl : public WindowModel {
 public:
  struct Tool {
    uint32_t hwnd = 0, id = 0;
    Rect rect;
    std::string text;
  };
  static const MessageTable<TooltipControl>& Messages();

  const std::vector<Tool>& tools() const { return tools_; }
  // The tip showing now, "" for none.
  std::string ShownText() const;
  bool tracking() const { return tracking_; }
  Point track_position() const { return track_; }
  Handle font() const { return font_; }
  // The last relayed message.
  const Msg& last_relayed() const { return relayed_; }

 private:
  int32_t AddTool(uint32_t wparam, const MessageParam& lparam);
  int32_t DelTool(uint32_t wparam, const MessageParam& lparam);
  int32_t NewToolRect(uint32_t wparam, const MessageParam& lparam);
  int32_t GetText(uint32_t wparam, const MessageParam& lparam);
  int32_t UpdateTipText(uint32_t wparam, const MessageParam& lparam);
  int32_t GetToolCount(uint32_t wparam, const MessageParam& lparam);
  int32_t TrackActivate(uint32_t wparam, const MessageParam& lparam);
  int32_t TrackPosition(uint32_t wparam, const MessageParam& lparam);
  int32_t RelayEvent(uint32_t wparam, const MessageParam& lparam);
  int32_t SetFont(uint32_t wparam, const MessageParam& lparam);
  int32_t GetFont(uint32_t wparam, const MessageParam& lparam);

  Tool* FindTool(uint32_t hwnd, uint32_t id);
  int IndexOf(const Tool* t) const { return t ? static_cast<int>(t - tools_.data()) : -1; }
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
