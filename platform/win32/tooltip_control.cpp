#include "win32/tooltip_control.h"

#include "core/strings.h"

namespace rt::win32 {

namespace {

constexpr uint32_t kToolInfoV1Size = 40;

// At most `capacity - 1` bytes of code page 936 text, never half a character.
std::string Truncated(const std::string& utf8, size_t capacity) {
  if (capacity == 0) return "";
  const String s(utf8);
  if (static_cast<size_t>(Len(s).value()) < capacity) return utf8;
  return Left(s, Long(static_cast<int32_t>(capacity - 1))).str();
}

}  // namespace

void InitCommonControls() {
  if (!IsWindowClassRegistered(kTooltipsClass)) {
    RegisterWindowClass(kTooltipsClass, [] { return std::make_unique<TooltipControl>(); });
  }
}

TooltipControl* TooltipOf(Handle window) { return dynamic_cast<TooltipControl*>(ClassOf(window)); }

TooltipControl::Tool* TooltipControl::FindTool(uint32_t hwnd, uint32_t id) {
  for (Tool& t : tools_) {
    if (t.hwnd == hwnd && t.id == id) return &t;
  }
  return nullptr;
}

std::string TooltipControl::ShownText() const {
  const int i = tracking_ ? tracked_ : shown_;
  return i >= 0 && static_cast<size_t>(i) < tools_.size() ? tools_[static_cast<size_t>(i)].text : "";
}

int32_t TooltipControl::Message(Handle /*self*/, uint32_t msg, uint32_t wparam, const MessageParam& lparam) {
  ToolInfo* ti = lparam.tool;
  auto index_of = [&](const Tool* t) { return t ? static_cast<int>(t - tools_.data()) : -1; };
  switch (msg) {
    case kTtmAddTool:
      if (!ti || ti->size < kToolInfoV1Size || !IsWindow(ti->hwnd) || FindTool(ti->hwnd, ti->id)) return 0;
      tools_.push_back(Tool{ti->hwnd, ti->id, ti->rect, ti->text});
      return 1;
    case kTtmDelTool: {
      if (!ti) return 0;
      const int i = index_of(FindTool(ti->hwnd, ti->id));
      if (i < 0) return 0;
      tools_.erase(tools_.begin() + i);
      // Indexes past the removed tool move down by one.
      for (int* k : {&shown_, &tracked_}) {
        if (*k == i) *k = -1;
        else if (*k > i) --*k;
      }
      return 0;
    }
    case kTtmNewToolRect:
      if (ti) {
        if (Tool* t = FindTool(ti->hwnd, ti->id)) t->rect = ti->rect;
      }
      return 0;
    case kTtmGetText:
      if (ti) {
        const Tool* t = FindTool(ti->hwnd, ti->id);
        ti->text = t ? Truncated(t->text, ti->capacity) : "";
      }
      return 0;
    case kTtmUpdateTipText:
      if (ti) {
        if (Tool* t = FindTool(ti->hwnd, ti->id)) t->text = ti->text;
      }
      return 0;
    case kTtmGetToolCount:
      return static_cast<int32_t>(tools_.size());
    case kTtmTrackActivate:
      tracked_ = wparam != 0 && ti ? index_of(FindTool(ti->hwnd, ti->id)) : -1;
      tracking_ = tracked_ >= 0;
      return 0;
    case kTtmTrackPosition:
      track_ = Point{LowWord(lparam.value), HighWord(lparam.value)};
      return 0;
    case kTtmRelayEvent:
      if (lparam.msg) {
        relayed_ = *lparam.msg;
        if (relayed_.message >= kWmMouseMove && relayed_.message <= 0x209) {
          const int x = LowWord(relayed_.lparam), y = HighWord(relayed_.lparam);
          shown_ = -1;
          for (size_t i = 0; i < tools_.size(); ++i) {
            if (tools_[i].hwnd == relayed_.hwnd && tools_[i].rect.Contains(x, y)) {
              shown_ = static_cast<int>(i);
              break;
            }
          }
        }
      }
      return 0;
    case kWmSetFont:
      font_ = wparam;
      return 0;
    case kWmGetFont:
      return static_cast<int32_t>(font_);
    default:
      return 0;
  }
}

}  // namespace rt::win32
