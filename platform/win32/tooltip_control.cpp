#include "win32/tooltip_control.h"

#include "core/strings.h"
#include "win32/script_record.h"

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

bool ReadRecord(const Any& record, ToolInfo* out) {
  if (!IsRecord(record)) return false;
  out->size = static_cast<uint32_t>(RecordInt(record, "cbsize"));
  out->flags = static_cast<uint32_t>(RecordInt(record, "uflags"));
  out->hwnd = static_cast<uint32_t>(RecordInt(record, "hwnd"));
  out->id = static_cast<uint32_t>(RecordInt(record, "uid"));
  out->rect = RecordRect(RecordField(record, "rect"));
  out->instance = static_cast<uint32_t>(RecordInt(record, "hinstance"));
  out->text = RecordText(record, "lpsztext");
  out->capacity = static_cast<size_t>(Len(String(out->text)).value()) + 1;
  return true;
}

void WriteRecord(const ToolInfo& ti, const Any& record) { SetRecordField(record, "lpsztext", String(ti.text)); }

void InitCommonControls() {
  if (!IsWindowClassRegistered(kTooltipsClass)) RegisterWindowClass(kTooltipsClass, TooltipControl::Messages());
}

TooltipControl* TooltipOf(Handle window) { return dynamic_cast<TooltipControl*>(ModelOf(window)); }

const MessageTable<TooltipControl>& TooltipControl::Messages() {
  static const MessageTable<TooltipControl> table = MessageTable<TooltipControl>()
                                                        .On(kTtmAddTool, &TooltipControl::AddTool)
                                                        .On(kTtmDelTool, &TooltipControl::DelTool)
                                                        .On(kTtmNewToolRect, &TooltipControl::NewToolRect)
                                                        .On(kTtmGetText, &TooltipControl::GetText)
                                                        .On(kTtmUpdateTipText, &TooltipControl::UpdateTipText)
                                                        .On(kTtmGetToolCount, &TooltipControl::GetToolCount)
                                                        .On(kTtmTrackActivate, &TooltipControl::TrackActivate)
                                                        .On(kTtmTrackPosition, &TooltipControl::TrackPosition)
                                                        .On(kTtmRelayEvent, &TooltipControl::RelayEvent)
                                                        .On(kWmSetFont, &TooltipControl::SetFont)
                                                        .On(kWmGetFont, &TooltipControl::GetFont);
  return table;
}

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

int32_t TooltipControl::AddTool(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<ToolInfo> ti(lparam);
  if (!ti || ti->size < kToolInfoV1Size || !IsWindow(ti->hwnd) || FindTool(ti->hwnd, ti->id)) return 0;
  tools_.push_back(Tool{ti->hwnd, ti->id, ti->rect, ti->text});
  return 1;
}

int32_t TooltipControl::DelTool(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<ToolInfo> ti(lparam);
  if (!ti) return 0;
  const int i = IndexOf(FindTool(ti->hwnd, ti->id));
  if (i < 0) return 0;
  tools_.erase(tools_.begin() + i);
  // Indexes past the removed tool move down by one.
  for (int* k : {&shown_, &tracked_}) {
    if (*k == i) *k = -1;
    else if (*k > i) --*k;
  }
  return 0;
}

int32_t TooltipControl::NewToolRect(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<ToolInfo> ti(lparam);
  if (!ti) return 0;
  if (Tool* t = FindTool(ti->hwnd, ti->id)) t->rect = ti->rect;
  return 0;
}

int32_t TooltipControl::GetText(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<ToolInfo> ti(lparam);
  if (!ti) return 0;
  const Tool* t = FindTool(ti->hwnd, ti->id);
  ti->text = t ? Truncated(t->text, ti->capacity) : "";
  ti.Store();
  return 0;
}

int32_t TooltipControl::UpdateTipText(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<ToolInfo> ti(lparam);
  if (!ti) return 0;
  if (Tool* t = FindTool(ti->hwnd, ti->id)) t->text = ti->text;
  return 0;
}

int32_t TooltipControl::GetToolCount(uint32_t /*wparam*/, const MessageParam& /*lparam*/) {
  return static_cast<int32_t>(tools_.size());
}

int32_t TooltipControl::TrackActivate(uint32_t wparam, const MessageParam& lparam) {
  const RecordParam<ToolInfo> ti(lparam);
  tracked_ = wparam != 0 && ti ? IndexOf(FindTool(ti->hwnd, ti->id)) : -1;
  tracking_ = tracked_ >= 0;
  return 0;
}

int32_t TooltipControl::TrackPosition(uint32_t /*wparam*/, const MessageParam& lparam) {
  track_ = Point{LowWord(lparam.value()), HighWord(lparam.value())};
  return 0;
}

int32_t TooltipControl::RelayEvent(uint32_t /*wparam*/, const MessageParam& lparam) {
  const RecordParam<Msg> m(lparam);
  if (!m) return 0;
  relayed_ = *m;
  if (relayed_.message < kWmMouseMove || relayed_.message > kWmMouseLast) return 0;
  const int x = LowWord(relayed_.lparam), y = HighWord(relayed_.lparam);
  shown_ = -1;
  for (size_t i = 0; i < tools_.size(); ++i) {
    if (tools_[i].hwnd == relayed_.hwnd && tools_[i].rect.Contains(x, y)) {
      shown_ = static_cast<int>(i);
      break;
    }
  }
  return 0;
}

int32_t TooltipControl::SetFont(uint32_t wparam, const MessageParam& /*lparam*/) {
  font_ = wparam;
  return 0;
}

int32_t TooltipControl::GetFont(uint32_t /*wparam*/, const MessageParam& /*lparam*/) {
  return static_cast<int32_t>(font_);
}

}  // namespace rt::win32
