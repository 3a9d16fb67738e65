// The application's windows: opening and closing them in the runtime's
// order, which one is active, modal loops, and destroying closed windows
// once no script of theirs runs. Everything runs on the one thread.
//
// Open: the window is made (its constructor creates the controls), its
// create event runs, then every control's constructor event in Control[]
// order (a user object before its own controls), the user is shown
// the window, its open event runs and it becomes active. Events posted on
// the way (ue_postopen) run when the outermost script returns. A response
// window is modal: Open runs it in a nested loop in which the user acts on
// it, and returns after it closed. A window whose user has nothing left to
// do is closed as by its close box, forced if closequery refuses.
//
// Close: closequery (1 refuses, Close answers -1), the windows it owns are
// closed, its close event runs, it is hidden and leaves the open windows.
// Its destruction (the controls' destructor events, then the object) waits
// until the outermost script has returned and no modal loop that started
// while it was open still runs: nothing is destroyed under a running script.
//
// The message object: OpenWithParm puts an object into PowerObjectParm, a
// number into DoubleParm and anything else into StringParm, the other two
// emptied. When a response window has closed, Open leaves its result there
// (CloseWithReturn) or empties all three (plain Close).
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/window.h"

namespace rt::ui {

class Desktop {
 public:
  static Desktop& Get();

  // `parm` may be null (Open); `frame` opens an MDI sheet.
  Integer Open(Ref<Window>& out, std::string_view class_name, const Any* parm, Window* parent, Window* frame);
  // `result` null: a plain Close. `query` false skips closequery.
  Integer Close(Window& w, const Any* result, bool query);
  Integer OpenUserObject(Window& w, Ref<DragObject>& out, const Any* parm, std::string_view class_name,
                         Integer x, Integer y);
  // -1 also for an object already closed, which goes once no script runs.
  Integer CloseUserObject(Window& w, const Ref<DragObject>& object);
  // Destroys `object`, which belonged to `owner` (a menu it no longer shows),
  // as closed windows are destroyed: once no script runs that it could be in.
  void DestroyWhenUnwound(Window& owner, const Ref<PowerObject>& object);

  Window* Active() const;
  void Activate(Window& w);
  // Open windows in the order they were opened.
  std::vector<Window*> OpenWindows() const;

  // Lets the user act on the open non-modal windows until it has nothing
  // left to do for any of them; answers the number of steps taken.
  int RunEventLoop();

  // Destroys the closed windows that can be destroyed now (the runtime calls
  // it when the outermost delivery returns).
  void DestroyClosed();
  // Back to no windows (for tests, with Runtime::Reset).
  void Reset();

 private:
  Desktop();
  void Launch(Window& w);
  void ModalLoop(const Ref<Window>& w);
  void Destroy(const Ref<Window>& w);
  void WhenUnwound(const Ref<Window>& owner, std::function<void()> destroy);
  bool Busy(const Window* w) const;
  bool Closing(const DragObject& o) const;
  void Forget(Window& w);

  std::vector<Ref<Window>> open_;
  Ref<Window> active_;
  struct Pending {
    Ref<Window> owner;
    std::function<void()> destroy;
  };
  std::deque<Pending> pending_;
  // User objects closed whose removal waits in pending_.
  std::vector<Ref<DragObject>> closing_;
  bool destroying_ = false;
  // For each running modal loop, the windows that were open when it began.
  std::vector<std::vector<Ref<Window>>> modal_frames_;
};

Integer Open(Ref<Window>& w, std::string_view class_name, Window* parent = nullptr);
template <class T>
Integer Open(Ref<T>& w, Window* parent = nullptr) {
  Ref<Window> opened;
  Integer rc = Open(opened, T::StaticClass().name(), parent);
  w = Ref<T>::FromLife(opened.life());
  return rc;
}
Integer OpenWithParm(Ref<Window>& w, const Any& parm, std::string_view class_name, Window* parent = nullptr);
Integer OpenSheet(Ref<Window>& sheet, std::string_view class_name, Window& frame);
Integer OpenSheetWithParm(Ref<Window>& sheet, const Any& parm, std::string_view class_name, Window& frame);
Integer Close(Window& w);
// `result` a string, a number or an object.
Integer CloseWithReturn(Window& w, const Any& result);

Window* ActiveWindow();
// Runs the posted events and calls now, from inside a script; true when
// there were any.
Boolean Yield();
inline int RunEventLoop() { return Desktop::Get().RunEventLoop(); }

}  // namespace rt::ui
