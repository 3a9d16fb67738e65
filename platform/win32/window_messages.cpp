/*
 * Carries a message from its sender to whatever answers for the window. SendMessage finds the
 * record and hands it to the class's model or to the control's event; SendFunction is the script
 * entry that first sorts its last argument into a number or a script value. Events and models can
 * destroy the window they run for, so both dispatchers note the handle beforehand and look the
 * record up again before touching it.
 */
#include "win32/window_messages.h"

#include <vector>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "ui/display.h"
#include "ui/user_object.h"
#include "ui/window.h"
#include "win32/script_record.h"
#include "win32/window_painting.h"
#include "win32/window_record.h"

namespace rt::win32 {

namespace {

// An event that did not run, or that answered null or something not numeric, counts as 0 and so
// does not suppress the default processing.
int32_t ResultOf(const EventResult& r) {
  if (!r.ran || r.value.IsNull() || !IsNumeric(r.value.type())) return 0;
  return static_cast<int32_t>(ToWholeValue(r.value));
}

Integer ToUnits(int pixels, ui::ConvertType type) {
  return ui::PixelsToUnits(Integer(static_cast<int16_t>(pixels)), type);
}

std::vector<Any> ArgsOf(uint32_t msg, uint32_t wparam, int32_t lparam) {
  if (msg == kWmEraseBkgnd) return {Long(static_cast<int32_t>(wparam))};
  if (msg >= kWmMouseMove && msg <= kWmMouseLast) {
    // The words are read as signed, so points left of or above the client area survive: an lparam
    // of 0xFFFB000A gives x 10 and y -5 before conversion to units.
    return {ULong(wparam), ToUnits(LowWord(lparam), ui::ConvertType::kXPixelsToUnits),
            ToUnits(HighWord(lparam), ui::ConvertType::kYPixelsToUnits)};
  }
  return {};
}

// With message.WordParm and LongParm holding the raw parameters.
EventResult Raise(ui::GraphicObject& owner, const char* event, uint32_t msg, uint32_t wparam, int32_t lparam) {
  MessageObject& m = message();
  // The old parameters are put back after delivery, so an event that sends another message finds
  // its own values again when the inner one returns.
  const ULong word = m.WordParm;
  const Long lng = m.LongParm;
  m.WordParm = ULong(wparam);
  m.LongParm = Long(lparam);
  m.ReturnValue = Long(0);
  const EventResult r = Runtime::Get().Deliver(owner, event, ArgsOf(msg, wparam, lparam));
  m.WordParm = word;
  m.LongParm = lng;
  return r;
}

const char* MappedEventOf(const ui::GraphicObject& owner, uint32_t msg) {
  const auto* u = dynamic_cast<const ui::UserObject*>(&owner);
  return u ? u->MappedEvent(msg) : nullptr;
}

int32_t DispatchToControl(WindowRecord& w, uint32_t msg, uint32_t wparam, int32_t lparam) {
  ui::GraphicObject* owner = w.owner.get();
  if (!owner) return 0;
  const bool is_window = dynamic_cast<ui::Window*>(owner) != nullptr;
  const char* event = MappedEventOf(*owner, msg);
  if (!event) {
    switch (msg) {
      case kWmNcPaint:
        event = "ncpaint";
        break;
      case kWmEraseBkgnd:
        event = "erasebkgnd";
        break;
      case kWmMouseMove:
      case kWmLButtonDown:
      case kWmLButtonUp:
      case kWmRButtonDown:
        event = msg == kWmMouseMove    ? "mousemove"
                : msg == kWmRButtonDown ? "rbuttondown"
                : msg == kWmLButtonDown ? (is_window ? "mousedown" : "lbuttondown")
                                        : (is_window ? "mouseup" : "lbuttonup");
        break;
      default:
        // A message without an event goes straight to the default, which answers 0 for all but the
        // erase.
        return DefaultPaintMessage(w, msg, wparam);
    }
  }
  const Handle self = w.handle();
  const EventResult r = Raise(*owner, event, msg, wparam, lparam);
  const int32_t result = ResultOf(r);
  WindowRecord* still = FindWindowRecord(self);
  // The record may be gone once the event has run; from here on w must not be used, only the fresh
  // lookup.
  if (result == 1 || !still) return result;
  const int32_t def = DefaultPaintMessage(*still, msg, wparam);
  // The default processing has run either way, but its answer counts only when no event ran. An
  // erase event answering 0 still gets the background filled, and the sender receives 0, not the
  // default's 1.
  return r.ran ? result : def;
}

// The window of an external user object: its class answers, then the
// object's event mapped to the message runs.
int32_t DispatchToClass(WindowRecord& w, uint32_t msg, uint32_t wparam, const MessageParam& lparam) {
  const Handle self = w.handle();
  const int32_t answer = w.cls->Dispatch(*w.model, msg, wparam, lparam);
  WindowRecord* still = FindWindowRecord(self);
  ui::GraphicObject* owner = still ? still->owner.get() : nullptr;
  // The event runs only if the window survived the model and has an owner. Its result is dropped:
  // the sender gets the model's answer.
  if (const char* event = owner ? MappedEventOf(*owner, msg) : nullptr) Raise(*owner, event, msg, wparam, lparam.value());
  return answer;
}

}  // namespace

bool ReadRecord(const Any& record, Msg* out) {
  // A value that is no record leaves out untouched.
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
  // The class is tested first because an external user object's window has both a class and an
  // owner. If its class was not found, it is handled like any other control.
  if (w->cls) return DispatchToClass(*w, msg, wparam, lparam);
  return DispatchToControl(*w, msg, wparam, lparam.value());
}

Long SendFunction(Long window, ULong msg, ULong word, Any lparam) {
  if (window.IsNull() || msg.IsNull()) return Long(0);
  const uint32_t w = word.IsNull() ? 0u : word.value();
  if (lparam.IsUnset() || IsNumeric(lparam.type())) {
    // A missing or null last argument is sent as 0.
    const int32_t value = lparam.IsUnset() || lparam.IsNull() ? 0 : static_cast<int32_t>(ToWholeValue(lparam));
    return Long(SendMessage(static_cast<Handle>(window.value()), msg.value(), w, value));
  }
  return Long(SendMessage(static_cast<Handle>(window.value()), msg.value(), w, MessageParam::Script(lparam)));
}
RT_GLOBAL_FUNCTION("send", SendFunction)

}  // namespace rt::win32
