#include "win32/window_messages.h"

#include <vector>

#include "core/convert.h"
#include "core/runtime.h"
#include "ui/display.h"
#include "ui/window.h"
#include "win32/script_record.h"
#include "win32/window_painting.h"
#include "win32/window_record.h"

namespace rt::win32 {

namespace {

int32_t ResultOf(const EventResult& r) {
  if (!r.ran || r.value.IsNull() || !IsNumeric(r.value.type())) return 0;
  return static_cast<int32_t>(ToWholeValue(r.value));
}

Integer ToUnits(int pixels, ui::ConvertType type) {
  return ui::PixelsToUnits(Integer(static_cast<int16_t>(pixels)), type);
}

int32_t DispatchToControl(WindowRecord& w, uint32_t msg, uint32_t wparam, int32_t lparam) {
  ui::GraphicObject* owner = w.owner.get();
  if (!owner) return 0;
  const bool is_window = dynamic_cast<ui::Window*>(owner) != nullptr;
  const char* event = nullptr;
  std::vector<Any> args;
  switch (msg) {
    case kWmNcPaint:
      event = "ncpaint";
      break;
    case kWmEraseBkgnd:
      event = "erasebkgnd";
      args = {Long(static_cast<int32_t>(wparam))};
      break;
    case kWmMouseMove:
    case kWmLButtonDown:
    case kWmLButtonUp:
    case kWmRButtonDown:
      event = msg == kWmMouseMove    ? "mousemove"
              : msg == kWmRButtonDown ? "rbuttondown"
              : msg == kWmLButtonDown ? (is_window ? "mousedown" : "lbuttondown")
                                      : (is_window ? "mouseup" : "lbuttonup");
      args = {ULong(wparam), ToUnits(LowWord(lparam), ui::ConvertType::kXPixelsToUnits),
              ToUnits(HighWord(lparam), ui::ConvertType::kYPixelsToUnits)};
      break;
    default:
      return DefaultPaintMessage(w, msg, wparam);
  }
  MessageObject& m = message();
  const ULong word = m.WordParm;
  const Long lng = m.LongParm;
  m.WordParm = ULong(wparam);
  m.LongParm = Long(lparam);
  m.ReturnValue = Long(0);
  const Handle self = w.handle();
  const EventResult r = Runtime::Get().Deliver(*owner, event, std::move(args));
  m.WordParm = word;
  m.LongParm = lng;
  const int32_t result = ResultOf(r);
  WindowRecord* still = FindWindowRecord(self);
  if (result == 1 || !still) return result;
  const int32_t def = DefaultPaintMessage(*still, msg, wparam);
  return r.ran ? result : def;
}

}  // namespace

bool ReadRecord(const Any& record, Msg* out) {
  if (!IsRecord(record)) return false;
  out->hwnd = static_cast<uint32_t>(RecordInt(record, "hwnd"));
  out->message = static_cast<uint32_t>(RecordInt(record, "message"));
  out->wparam = static_cast<uint32_t>(RecordInt(record, "wparam"));
  out->lparam = RecordInt(record, "lparam");
  out->time = static_cast<uint32_t>(RecordInt(record, "time"));
  const Any pt = RecordField(record, "pt");
  out->pt = Point{RecordInt(pt, "x"), RecordInt(pt, "y")};
  return true;
}

int32_t SendMessage(Handle window, uint32_t msg, uint32_t wparam, const MessageParam& lparam) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  if (w->cls) return w->cls->Dispatch(*w->model, msg, wparam, lparam);
  return DispatchToControl(*w, msg, wparam, lparam.value());
}

}  // namespace rt::win32
