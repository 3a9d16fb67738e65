/*
 * Plays the user's part: clicks, typing, keys, mouse moves, drags and menu choices become calls on
 * controls and events for their scripts. Nearly every entry point goes through one helper that
 * refuses unreachable targets, activates the window and runs the action as a single delivery.
 * Scripts run in the middle of an action and may destroy or disable the control, so references and
 * reachability are checked again between steps. The pointer position, the dragged object, the
 * queued clicks and the mouse router are shared by the whole process.
 */
#include "ui/input.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/names.h"
#include "core/runtime.h"
#include "ui/buttons.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace rt::ui::input {

namespace {

Point& Pointer() {
  static Point p;
  return p;
}

Ref<DragObject>& Dragged() {
  static Ref<DragObject> dragged;
  return dragged;
}

// Held by both the queue and the posted function. The flag lets a click be cancelled although its
// function stays posted.
struct QueuedClick {
  Ref<DragObject> control;
  bool dropped = false;
};
std::vector<std::shared_ptr<QueuedClick>>& Queued() {
  static std::vector<std::shared_ptr<QueuedClick>> queued;
  return queued;
}

Window* WindowOf(GraphicObject& o) {
  if (auto* w = dynamic_cast<Window*>(&o)) return w;
  if (auto* c = dynamic_cast<WindowObject*>(&o)) return c->ParentWindow();
  return nullptr;
}

// One piece of input: a delivered script on the target's window.
bool Perform(GraphicObject& target, const char* what, const std::function<void()>& fn) {
  // Checked before anything happens, so a refused action neither activates the window nor moves
  // the focus. True means only that the action was delivered; callers that need its outcome record
  // it in a variable of their own, which the action sets.
  if (!target.Reachable()) return false;
  Runtime::Get().Deliver(
      [&] {
        if (Window* w = WindowOf(target)) Desktop::Get().Activate(*w);
        fn();
      },
      target.Class().name() + "." + what);
  return true;
}

void Focus(DragObject& c) {
  // A control that already has the focus is left alone, so repeated clicks cause no further focus
  // change.
  if (c.TakesFocus() && !c.HasFocus()) c.SetFocus();
}

// A click moves the focus first; a button pressed from the keyboard
// (Enter, Escape) does not.
void Press(DragObject& c, bool focus = true) {
  // Moving the focus can run scripts, such as modified on the control that loses it. These may
  // destroy, hide or disable this control, which is why both are tested again before the click
  // takes effect.
  Ref<DragObject> ref = RefOf(c);
  if (focus) Focus(c);
  if (!ref || !c.Reachable()) return;
  // The control's own reaction comes first, so the clicked script already sees the new state, for
  // example a toggled check box.
  c.OnUserClick();
  if (ref) Runtime::Get().Deliver(c, "clicked");
}

// Every control in the holder, depth first in Control[] order.
void Collect(ControlList& list, std::vector<DragObject*>& out) {
  // A container is listed before the controls inside it, and an object that is no DragObject is
  // still searched for inner ones.
  for (WindowObject* o : list.items()) {
    if (auto* d = dynamic_cast<DragObject*>(o)) out.push_back(d);
    if (ControlList* inner = o->Controls()) Collect(*inner, out);
  }
}

// The result holds plain pointers, so it should not be used after a script has run. Filtering
// keeps the order of collection.
std::vector<DragObject*> Reachable(Window& w) {
  std::vector<DragObject*> all;
  Collect(*w.Controls(), all);
  all.erase(std::remove_if(all.begin(), all.end(), [](DragObject* c) { return !c->Reachable(); }), all.end());
  return all;
}

// The member pointer selects which flag to test, Default or Cancel. With several flagged buttons
// the first reachable one wins.
DragObject* ButtonWith(Window& w, Boolean CommandButton::*flag) {
  for (DragObject* c : Reachable(w)) {
    auto* b = dynamic_cast<CommandButton*>(c);
    if (b && (b->*flag).value()) return b;
  }
  return nullptr;
}

void TabToNext(Window& w) {
  std::vector<DragObject*> order;
  // A tab order of 0 takes a control out of the cycle.
  for (DragObject* c : Reachable(w)) {
    if (c->TakesFocus() && c->TabOrder.value() > 0) order.push_back(c);
  }
  if (order.empty()) return;
  // A stable sort keeps controls with equal tab order in Control[] order.
  std::stable_sort(order.begin(), order.end(),
                   [](DragObject* a, DragObject* b) { return a->TabOrder.value() < b->TabOrder.value(); });
  auto it = std::find(order.begin(), order.end(), w.Focused());
  // Wraps round: with orders 10, 20 and 30, Tab on 30 goes to 10. It also goes to 10 when the
  // focus is on nothing in the cycle.
  DragObject* next = (it == order.end() || it + 1 == order.end()) ? order.front() : *(it + 1);
  next->SetFocus();
}

bool HasAccessKey(const std::string& text, char letter) {
  // "&&" stands for a plain ampersand and is skipped whole, and the first single "&" decides:
  // "Save && E&xit" answers to x only. The bound keeps a trailing "&" from reading past the end.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return ToLowerAscii(text[i + 1]) == ToLowerAscii(letter);
  }
  return false;
}

MouseRouter& Router() {
  static MouseRouter router = nullptr;
  return router;
}

bool Mouse(GraphicObject& target, int x, int y, uint32_t flags, MouseAction action, const char* window_event,
           const char* control_event) {
  const bool is_window = dynamic_cast<Window*>(&target) != nullptr;
  return Perform(target, "mouse", [&] {
    const Integer xu = PixelsToUnits(Integer(static_cast<int16_t>(x)), ConvertType::kXPixelsToUnits);
    const Integer yu = PixelsToUnits(Integer(static_cast<int16_t>(y)), ConvertType::kYPixelsToUnits);
    // The pointer is stored before any script runs, so a handler that asks for it gets this
    // event's position. A control 40 units into a window at X 100, hit at 10, gives 150.
    const Point origin = OriginOnScreen(target);
    Pointer() = {origin.x + xu.value(), origin.y + yu.value()};
    // The router has first refusal; the ordinary event follows only when there is none or it
    // answers false.
    if (Router() && Router()(target, xu.value(), yu.value(), flags, action)) return;
    Runtime::Get().Deliver(target, is_window ? window_event : control_event, {ULong(flags), xu, yu});
  });
}

// The virtual-key code of the last character of a typed text: letters and
// digits as their upper-case ASCII code, a blank as Space, 0 for the rest.
Integer KeyOf(const String& text) {
  const std::string& s = text.str();
  if (s.empty()) return Integer(0);
  // Only the last byte counts: "ab7" gives 55 and "Hello" gives 79, the code of "O".
  const char c = s.back();
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ') return Integer(static_cast<int16_t>(c));
  if (c >= 'a' && c <= 'z') return Integer(static_cast<int16_t>(c - 'a' + 'A'));
  return Integer(0);
}

}  // namespace

Point PointerOnScreen() { return Pointer(); }

Point OriginOnScreen(GraphicObject& target) {
  if (auto* w = dynamic_cast<Window*>(&target)) return {w->X.value(), w->Y.value()};
  auto* c = dynamic_cast<WindowObject*>(&target);
  if (!c) return {0, 0};
  Window* w = c->ParentWindow();
  return {(w ? w->X.value() : 0) + c->WindowX(), (w ? w->Y.value() : 0) + c->WindowY()};
}

void PlacePointer(GraphicObject& target, int x, int y) {
  const Point origin = OriginOnScreen(target);
  Pointer() = {origin.x + x, origin.y + y};
}

void SetMouseRouter(MouseRouter router) { Router() = router; }

bool Click(DragObject& control) {
  return Perform(control, "click", [&] { Press(control); });
}

bool DoubleClick(DragObject& control) {
  return Perform(control, "doubleclick", [&] {
    // The clicked script may destroy the control, so the second event depends on this reference.
    Ref<DragObject> ref = RefOf(control);
    Press(control);
    if (ref) Runtime::Get().Deliver(control, "doubleclicked");
  });
}

bool RightClick(DragObject& control, int x, int y) {
  return Mouse(control, x, y, 2, MouseAction::kRightDown, "rbuttondown", "rbuttondown");
}

bool Type(DragObject& control, const String& text) {
  bool typed = false;
  const bool reached = Perform(control, "type", [&] {
    Ref<DragObject> ref = RefOf(control);
    Focus(control);
    if (ref) typed = control.AcceptTyping(text);
    // A control that refused the text gets no keyup.
    if (typed && ref) Runtime::Get().Deliver(control, "keyup", {KeyOf(text), ULong(0u)});
  });
  return reached && typed;
}

bool PressKey(Window& w, Key key, uint32_t keyflags) {
  return Perform(w, "key", [&] {
    Runtime& rt = Runtime::Get();
    DragObject* focused = w.Focused();
    const int code = static_cast<int>(key);
    switch (key) {
      case Key::kEnter: {
        // The focused control may keep Enter for itself, as a multi-line edit does; then no button
        // is pressed.
        if (focused && focused->OnUserKey(code, keyflags)) return;
        if (focused) focused->CommitEdit();
        // The focus is read again because committing the edit may have run a script that moved it.
        // A focused command button takes precedence over the default one.
        DragObject* button = dynamic_cast<CommandButton*>(w.Focused());
        if (!button) button = ButtonWith(w, &CommandButton::Default);
        if (button) Press(*button, false);
        return;
      }
      case Key::kEscape:
        if (DragObject* button = ButtonWith(w, &CommandButton::Cancel)) Press(*button, false);
        return;
      case Key::kTab: TabToNext(w); return;
      case Key::kSpace:
        if (focused && focused->IsButton()) {
          Press(*focused, false);
          return;
        }
        // Space on anything but a button is handled like the remaining keys: first offered to the
        // focused control, then sent to the window's key event. Enter, Escape and Tab do not get
        // that far.
        break;
      default: break;
    }
    if (focused && focused->OnUserKey(code, keyflags)) return;
    rt.Deliver(w, "key", {Integer(static_cast<int16_t>(code)), ULong(keyflags)});
  });
}

bool PressAccessKey(Window& w, char letter) {
  bool found = false;
  const bool reached = Perform(w, "accesskey", [&] {
    for (DragObject* c : Reachable(w)) {
      if (!HasAccessKey(c->Text.str(), letter)) continue;
      // Set as soon as the letter matches, even if the control then takes no focus. Later controls
      // with the same letter are not tried.
      found = true;
      if (c->IsButton()) {
        Press(*c);
      } else {
        Focus(*c);
      }
      return;
    }
  });
  return reached && found;
}

bool ChooseItem(DragObject& control, int64_t index) {
  bool chosen = false;
  const bool reached = Perform(control, "choose", [&] {
    Ref<DragObject> ref = RefOf(control);
    Focus(control);
    if (ref) chosen = control.OnUserChoose(index);
  });
  return reached && chosen;
}

bool EditLabel(DragObject& control, int64_t item, const String& label) {
  bool edited = false;
  const bool reached = Perform(control, "labeledit", [&] { edited = control.OnUserLabelEdit(item, label); });
  return reached && edited;
}

bool MouseMove(GraphicObject& target, int x, int y, uint32_t flags) {
  return Mouse(target, x, y, flags, MouseAction::kMove, "mousemove", "mousemove");
}

bool MouseDown(GraphicObject& target, int x, int y, uint32_t flags) {
  return Mouse(target, x, y, flags, MouseAction::kDown, "mousedown", "lbuttondown");
}

bool MouseUp(GraphicObject& target, int x, int y, uint32_t flags) {
  return Mouse(target, x, y, flags, MouseAction::kUp, "mouseup", "lbuttonup");
}

bool DragDrop(DragObject& source, DragObject& target, int64_t source_item, int64_t target_item) {
  // The target is checked by Perform; the source has to be checked here.
  if (!source.Reachable()) return false;
  return Perform(target, "dragdrop", [&] {
    Ref<DragObject> src = RefOf(source);
    // Set before begindrag, so that all three events can ask for the dragged object, and cleared
    // after the last. The reference is tested before each target event, as a script may have
    // destroyed the source.
    Dragged() = src;
    if (source_item > 0) RaiseControlEvent(source, "begindrag", {Long(static_cast<int32_t>(source_item))});
    if (auto* tree = dynamic_cast<TreeView*>(&target); tree && target_item > 0) {
      tree->SetDropHighlight(Long(static_cast<int32_t>(target_item)));
    }
    if (src) RaiseControlEvent(target, "dragenter", {Any(src)});
    if (src) RaiseControlEvent(target, "dragdrop", {Any(src), Long(static_cast<int32_t>(target_item))});
    Dragged() = Ref<DragObject>();
  });
}

DragObject* DraggedObject() { return Dragged().get(); }

bool ChooseMenuItem(Menu& item) {
  if (!item.Reachable()) return false;
  Runtime& rt = Runtime::Get();
  Ref<Menu> ref = RefOf(item);
  rt.Deliver(
      [&] {
        // The window comes from the menu item itself, as WindowOf knows only windows and the
        // objects on them.
        if (Window* w = item.ParentWindow().get()) Desktop::Get().Activate(*w);
        rt.Deliver(item, "selected");
        if (ref) rt.Deliver(item, "clicked");
      },
      item.Class().name() + ".choose");
  return true;
}

void QueueClick(DragObject& control) {
  auto click = std::make_shared<QueuedClick>(QueuedClick{RefOf(control)});
  Queued().push_back(click);
  Runtime::Get().PostFunction([click] {
    auto& queued = Queued();
    // The entry leaves the queue before the click runs, so a script that discards clicks does not
    // count the one in progress. Click tests reachability at that moment, not when the click was
    // queued.
    queued.erase(std::remove(queued.begin(), queued.end(), click), queued.end());
    if (!click->dropped && click->control) Click(*click->control);
  });
}

int DiscardQueuedClicks(Window& w) {
  int n = 0;
  for (const auto& click : Queued()) {
    if (!click->dropped && click->control && WindowOf(*click->control) == &w) {
      // Entries are marked rather than erased; their posted functions remove them later. A second
      // call therefore does not count them again.
      click->dropped = true;
      ++n;
    }
  }
  return n;
}

void Reset() {
  // The mouse router is left installed.
  Queued().clear();
  Pointer() = Point();
  Dragged() = Ref<DragObject>();
}

}  // namespace rt::ui::input
