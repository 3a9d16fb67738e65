/*
 * Opens, runs, closes and frees windows and the user objects placed on them. Open creates a window
 * and Launch raises its first events; a response window then stays in ModalLoop until it is
 * closed, while the others are served by RunEventLoop. Close raises the close event but only
 * queues the freeing in pending_, which DestroyClosed works off once no script is running. Scripts
 * run inside the deliveries and may close or destroy windows, so the code holds a Ref and tests it
 * again afterwards.
 */
#include "ui/desktop.h"

#include <algorithm>

#include "core/convert.h"
#include "core/runtime.h"
#include "ui/delivery_scope.h"
#include "ui/menu.h"
#include "ui/placement.h"
#include "ui/timers.h"
#include "ui/user.h"

namespace rt::ui {

namespace {

// The three message parameters emptied, then `value` put where its type
// belongs.
void PutInMessage(const Any* value) {
  MessageObject& m = message();
  m.StringParm = String("");
  m.DoubleParm = Double(0.0);
  m.PowerObjectParm = Ref<PowerObject>();
  // A missing or unset value leaves the three parameters empty, so no older value remains to be
  // read.
  if (!value || value->IsUnset()) return;
  if (value->type() == Type::kObject) {
    m.PowerObjectParm = value->object();
  } else if (IsNumeric(value->type())) {
    m.DoubleParm = value->IsNull() ? Double::Null() : Double(ToDoubleValue(*value));
  } else if (value->type() == Type::kString) {
    m.StringParm = value->as<String>();
  } else {
    // Types without a parameter of their own travel as text.
    m.StringParm = ToString(*value);
  }
}

// A control's constructor event, then, for a user object, its own
// controls' (they may read what the holder's constructor set up).
void Construct(ControlList& list);

void Construct(WindowObject& c) {
  Ref<WindowObject> ref = RefOf(c);
  Runtime::Get().Deliver(c, "constructor");
  // The constructor script may have destroyed the control, and c must not be touched then.
  if (!ref) return;
  if (ControlList* inner = c.Controls()) Construct(*inner);
}

void Construct(ControlList& list) {
  std::vector<Ref<WindowObject>> controls;
  // A copy by reference: constructors may add or remove controls. Removed ones are skipped, and
  // added ones are not visited by this loop.
  for (WindowObject* c : list.items()) controls.push_back(RefOf(*c));
  for (const Ref<WindowObject>& c : controls) {
    if (c) Construct(*c);
  }
}

// `closed`: user objects whose destructor event has run already.
void Destruct(ControlList& list, const std::vector<Ref<DragObject>>& closed = {}) {
  for (WindowObject* c : std::vector<WindowObject*>(list.items())) {
    if (std::any_of(closed.begin(), closed.end(), [&](const Ref<DragObject>& r) { return r.get() == c; })) continue;
    // Inner controls come before their holder, the reverse of Construct.
    if (ControlList* inner = c->Controls()) Destruct(*inner);
    Runtime::Get().Deliver(*c, "destructor");
  }
}

}  // namespace

Desktop& Desktop::Get() {
  // Never deleted, so it outlives the other static objects at program exit.
  static Desktop* desktop = new Desktop();
  return *desktop;
}

Desktop::Desktop() {
  Runtime::Get().SetUnwoundHook([] { Desktop::Get().DestroyClosed(); });
}

Integer Desktop::Open(Ref<Window>& out, std::string_view class_name, const Any* parm, Window* parent, Window* frame) {
  Runtime& rt = Runtime::Get();
  const ClassInfo* info = rt.FindClass(class_name);
  if (!info || !info->IsA("window")) return Integer(-1);
  if (frame && frame->WindowType != WindowType::kMdi && frame->WindowType != WindowType::kMdiHelp) return Integer(-1);
  // Done before the window is created, so that its first events can find the parameter.
  if (parm) PutInMessage(parm);
  Ref<PowerObject> made;
  try {
    made = rt.Create(class_name);
  } catch (const RuntimeError&) {
    return Integer(-1);
  }
  Window* w = dynamic_cast<Window*>(made.get());
  if (!w) {
    rt.Destroy(made);
    return Integer(-1);
  }
  out = RefOf(*w);
  if (frame) {
    w->sheet_ = true;
    w->SetParent(frame);
    // Sheets are kept with the latest active one first; Activate keeps the same order.
    frame->sheets_.insert(frame->sheets_.begin(), out);
  } else if (w->WindowType != WindowType::kMain && w->WindowType != WindowType::kMdi &&
             w->WindowType != WindowType::kMdiHelp) {
    // Other window types belong to the given parent or else to the active window, and are closed
    // along with it.
    w->SetParent(parent ? parent : Active());
  }
  open_.push_back(out);
  // A response window opened as a sheet is not modal and returns at once like the rest.
  if (w->WindowType != WindowType::kResponse || frame) {
    Launch(*w);
    return Integer(1);
  }

  w->modal_ = true;
  // Shared between this call and the window, because the window may already be freed when the
  // result is read below.
  auto result = std::make_shared<std::optional<Any>>();
  w->result_ = result;
  // The windows that were open before this one. Scripts of theirs may be waiting in this call, so
  // Busy holds back their freeing until the frame is popped. The new window itself is taken out
  // and can be freed earlier.
  std::vector<Ref<Window>> already_open = open_;
  already_open.pop_back();
  modal_frames_.push_back(std::move(already_open));
  {
    // The block ends the scope before the depth is read below, so that it is the caller's depth
    // again.
    DeliveryScope nested(DeliveryScope::kNested);
    Launch(*w);
    ModalLoop(out);
  }
  modal_frames_.pop_back();
  // Set after the loop, since the window's own events may have used the message object. Without a
  // result the parameters are emptied.
  PutInMessage(*result ? &**result : nullptr);
  // At depth 0 no outer delivery follows that would free the windows held back by the frame, so it
  // is done here.
  if (rt.depth() == 0) DestroyClosed();
  return Integer(1);
}

// One delivery, so that a close asked for anywhere in it is carried out
// after the open event, and posted events run after the window is active.
void Desktop::Launch(Window& w) {
  Runtime& rt = Runtime::Get();
  Ref<Window> ref = RefOf(w);
  rt.Deliver(
      [&] {
        rt.Deliver([&] { w.TriggerEvent("create"); }, w.Class().name() + ".create");
        if (!ref) return;
        Construct(w.controls_);
        // A constructor may already have closed the window, which then gets no open event.
        if (!ref || w.closed_) return;
        if (w.Center.value()) CenterOnDisplay(w);
        CurrentUser().WindowOpened(w);
        w.opened_ = true;
        rt.Deliver(w, "open");
        if (ref && !w.closed_) Activate(w);
      },
      w.Class().name() + ".open");
}

void Desktop::ModalLoop(const Ref<Window>& ref) {
  Runtime& rt = Runtime::Get();
  // Copied now, because the window may be gone when the name is needed.
  const std::string name = ref ? ref->Class().name() : std::string();
  while (ref && !ref->closed_) {
    bool acted = false;
    rt.Deliver(
        [&] {
          Activate(*ref);
          acted = CurrentUser().Act(*ref);
        },
        name + ".user");
    if (acted || !ref || ref->closed_) continue;
    // The user has nothing left to do here: the close box.
    rt.Deliver(
        [&] {
          // The close box asks first. If closequery refuses, the window is closed without asking,
          // or the loop would never end with a user who has nothing left to do.
          if (Close(*ref, nullptr, true) != 1 && ref) Close(*ref, nullptr, false);
        },
        name + ".closebox");
  }
}

Integer Desktop::Close(Window& w, const Any* result, bool query) {
  // Closing twice succeeds and raises no events again.
  if (w.closed_) return Integer(1);
  Runtime& rt = Runtime::Get();
  Ref<Window> ref = RefOf(w);
  int rc = 1;
  rt.Deliver(
      [&] {
        if (query && AnsweredOne(rt.Deliver(w, "closequery"))) {
          rc = -1;
          return;
        }
        // The closequery script may itself have closed the window; the answer is then still 1.
        if (!ref || w.closed_) return;
        // Set before the close event, so that a Close called from there returns at once.
        w.closed_ = true;
        if (result) {
          // A modal window hands its result to the waiting Open, which puts it in the message
          // later. For other windows it goes there directly.
          if (w.result_) {
            *w.result_ = *result;
          } else {
            PutInMessage(result);
          }
        }
        // Windows that belong to this one, sheets included, close with it and are not asked. The
        // loop runs over a copy, since closing takes them out of open_.
        for (Window* other : OpenWindows()) {
          if (other != &w && (other->Parent() == &w)) Close(*other, nullptr, false);
        }
        rt.Deliver(w, "close");
        if (!ref) return;
        w.Visible = false;
        Timers::Get().Stop(w);
        Forget(w);
        WhenUnwound(ref, [this, ref] { Destroy(ref); });
      },
      w.Class().name() + ".close");
  return Integer(rc);
}

// The window leaves the open windows; the one it belongs to becomes active.
void Desktop::Forget(Window& w) {
  open_.erase(std::remove_if(open_.begin(), open_.end(), [&](const Ref<Window>& r) { return !r || r.get() == &w; }),
              open_.end());
  if (Window* frame = dynamic_cast<Window*>(w.Parent())) {
    auto& sheets = frame->sheets_;
    sheets.erase(std::remove(sheets.begin(), sheets.end(), RefOf(w)), sheets.end());
  }
  if (active_.get() != &w) return;
  active_ = Ref<Window>();
  Window* next = dynamic_cast<Window*>(w.Parent());
  // The parent comes first if it is still open, otherwise the window opened last.
  if (!next || !next->IsOpen()) next = open_.empty() ? nullptr : open_.back().get();
  if (next && next->IsOpen()) Activate(*next);
}

void Desktop::Destroy(const Ref<Window>& ref) {
  Runtime& rt = Runtime::Get();
  if (!ref) return;
  // Freed inside the delivery, so that what the destructor events posted
  // for the window is dropped with it.
  rt.Deliver(
      [&] {
        Destruct(ref->controls_, closing_);
        if (ref) ref->TriggerEvent("destroy");
        // The reference is tested before each step, because the event before it may have destroyed
        // the window.
        if (ref && ref->MenuID) rt.Destroy(ref->MenuID);
        if (ref) rt.Destroy(ref);
      },
      ref->Class().name() + ".destroy");
}

void Desktop::WhenUnwound(const Ref<Window>& owner, std::function<void()> destroy) {
  pending_.push_back(Pending{owner, std::move(destroy)});
  // With no delivery running nothing would trigger the freeing later, so it happens at once.
  if (Runtime::Get().depth() == 0) DestroyClosed();
}

void Desktop::DestroyWhenUnwound(Window& owner, const Ref<PowerObject>& object) {
  WhenUnwound(RefOf(owner), [object] {
    // Something else may have destroyed the object while it waited in the queue.
    if (!object) return;
    Runtime& rt = Runtime::Get();
    rt.Deliver([&] { rt.Destroy(object); }, object->Class().name() + ".destroy");
  });
}

bool Desktop::Busy(const Window* w) const {
  for (const auto& frame : modal_frames_) {
    for (const Ref<Window>& r : frame) {
      if (r.get() == w) return true;
    }
  }
  return false;
}

void Desktop::DestroyClosed() {
  // The destroy functions make deliveries of their own, whose end can lead back here. The flag
  // turns that inner call away, and the loop below picks up what was added meanwhile.
  if (destroying_ || pending_.empty()) return;
  destroying_ = true;
  std::deque<Pending> waiting;
  while (!pending_.empty()) {
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    if (p.owner && Busy(p.owner.get())) {
      waiting.push_back(std::move(p));
    } else {
      p.destroy();
    }
  }
  // The loop has emptied pending_, so putting the held-back entries there loses nothing, and they
  // are tried again next time.
  pending_ = std::move(waiting);
  destroying_ = false;
}

Integer Desktop::OpenUserObject(Window& w, Ref<DragObject>& out, const Any* parm, std::string_view class_name,
                                Integer x, Integer y) {
  Runtime& rt = Runtime::Get();
  const ClassInfo* info = rt.FindClass(class_name);
  if (!info || !info->IsA("dragobject") || w.closed_) return Integer(-1);
  if (parm) PutInMessage(parm);
  WindowObject* made = nullptr;
  try {
    made = &w.controls_.Add(info->name(), class_name);
  } catch (const RuntimeError&) {
    return Integer(-1);
  }
  made->Move(x, y);
  out = Ref<DragObject>(dynamic_cast<DragObject*>(made));
  Ref<WindowObject> ref = RefOf(*made);
  rt.Deliver([&] { Construct(*made); }, info->name() + ".constructor");
  return Integer(1);
}

Integer Desktop::CloseUserObject(Window& w, const Ref<DragObject>& object) {
  DragObject* o = object.get();
  // An object that is already closing is refused, so its destructor event is not raised twice.
  if (!o || !w.controls_.Contains(*o) || Closing(*o)) return Integer(-1);
  Runtime& rt = Runtime::Get();
  Ref<Window> owner = RefOf(w);
  // Entered before the events run: if the window is destroyed meanwhile, Destruct skips the
  // objects listed here.
  closing_.push_back(object);
  rt.Deliver(
      [&] {
        if (w.Focused() == o) w.focus_ = Ref<DragObject>();
        if (ControlList* inner = o->Controls()) Destruct(*inner);
        if (object) rt.Deliver(*o, "destructor");
        if (object) object->Visible = false;
        WhenUnwound(owner, [this, owner, object] {
          // The window may have been freed first and its controls with it, so both are tested.
          // After the removal the reference is empty, and the next line drops it from closing_.
          if (owner && object) owner->controls_.Remove(*object);
          std::erase_if(closing_, [](const Ref<DragObject>& r) { return !r; });
        });
      },
      o->Class().name() + ".close");
  return Integer(1);
}

bool Desktop::Closing(const DragObject& o) const {
  return std::any_of(closing_.begin(), closing_.end(), [&](const Ref<DragObject>& r) { return r.get() == &o; });
}

Window* Desktop::Active() const {
  Window* w = active_.get();
  return w && w->IsOpen() ? w : nullptr;
}

void Desktop::Activate(Window& w) {
  if (active_.get() == &w || w.closed_) return;
  Runtime& rt = Runtime::Get();
  Ref<Window> old = active_;
  // Set before the events, so that a script asking for the active window gets the new one.
  active_ = RefOf(w);
  if (Window* frame = w.sheet_ ? dynamic_cast<Window*>(w.Parent()) : nullptr) {
    auto& sheets = frame->sheets_;
    sheets.erase(std::remove(sheets.begin(), sheets.end(), active_), sheets.end());
    sheets.insert(sheets.begin(), active_);
  }
  if (old && old->IsOpen()) rt.Deliver(*old, "deactivate");
  // The deactivate script may have activated another window, and this one then gets no activate
  // event.
  if (active_.get() == &w) rt.Deliver(w, "activate");
}

std::vector<Window*> Desktop::OpenWindows() const {
  std::vector<Window*> out;
  for (const Ref<Window>& r : open_) {
    if (r && !r->closed_) out.push_back(r.get());
  }
  return out;
}

int Desktop::RunEventLoop() {
  Runtime& rt = Runtime::Get();
  int steps = 0;
  // After an action the pass starts over with a fresh copy of the open windows. The loop ends when
  // a whole pass finds nothing to do.
  for (bool acted = true; acted;) {
    acted = false;
    // By reference: a window that the events of another destroy is skipped.
    for (const Ref<Window>& ref : std::vector<Ref<Window>>(open_)) {
      // Modal windows are served by their own ModalLoop.
      if (!ref || ref->IsModal() || !ref->IsOpen()) continue;
      rt.Deliver(
          [&] {
            Activate(*ref);
            acted = CurrentUser().Act(*ref);
          },
          ref->Class().name() + ".user");
      if (acted) {
        ++steps;
        break;
      }
    }
  }
  return steps;
}

// Forgets the state without raising events or running the queued destroy functions.
void Desktop::Reset() {
  open_.clear();
  active_ = Ref<Window>();
  pending_.clear();
  closing_.clear();
  modal_frames_.clear();
  destroying_ = false;
}

// --- the runtime's functions ---

Integer Open(Ref<Window>& w, std::string_view class_name, Window* parent) {
  return Desktop::Get().Open(w, class_name, nullptr, parent, nullptr);
}

Integer OpenWithParm(Ref<Window>& w, const Any& parm, std::string_view class_name, Window* parent) {
  return Desktop::Get().Open(w, class_name, &parm, parent, nullptr);
}

Integer OpenSheet(Ref<Window>& sheet, std::string_view class_name, Window& frame) {
  return Desktop::Get().Open(sheet, class_name, nullptr, nullptr, &frame);
}

Integer OpenSheetWithParm(Ref<Window>& sheet, const Any& parm, std::string_view class_name, Window& frame) {
  return Desktop::Get().Open(sheet, class_name, &parm, nullptr, &frame);
}

Integer Close(Window& w) { return Desktop::Get().Close(w, nullptr, true); }

Integer CloseWithReturn(Window& w, const Any& result) { return Desktop::Get().Close(w, &result, true); }

Window* ActiveWindow() { return Desktop::Get().Active(); }

Boolean Yield() {
  Runtime& rt = Runtime::Get();
  // Read before the drain, which empties the queue.
  const bool any = rt.PendingPosted() > 0;
  DeliveryScope drain(DeliveryScope::kDrain);
  rt.DrainPosted();
  return any;
}

}  // namespace rt::ui
