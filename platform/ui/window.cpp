#include "ui/window.h"

#include <algorithm>

#include "core/library.h"
#include "core/runtime.h"
#include "ui/desktop.h"
#include "ui/input.h"
#include "ui/menu.h"
#include "ui/timers.h"

namespace rt::ui {

const char* WindowTypeName(WindowType type) {
  switch (type) {
    case WindowType::kMain: return "Main!";
    case WindowType::kChild: return "Child!";
    case WindowType::kPopup: return "Popup!";
    case WindowType::kResponse: return "Response!";
    case WindowType::kMdi: return "MDI!";
    case WindowType::kMdiHelp: return "MDIHelp!";
  }
  return "Main!";
}

RT_DEFINE_NAMED_CLASS(Window, "window", "graphicobject") {
  c.Property("control", &Window::ControlArray)
      .Function("move", &Window::Move)
      .Function("resize", &Window::Resize)
      .Function("setredraw", &Window::SetRedraw)
      .Function("parentwindow", &Window::ParentWindow)
      .Function("getfirstsheet", &Window::GetFirstSheet)
      .Function("getnextsheet", &Window::GetNextSheet)
      .Function("getactivesheet", &Window::GetActiveSheet)
      .Function("timer", &Window::Timer)
      .Function("pointerx", &Window::PointerX)
      .Function("pointery", &Window::PointerY)
      .Function("changemenu", &Window::ChangeMenu)
      .Function("closeuserobject", &Window::CloseUserObject)
      .Event("open", &Window::open)
      .Event("close", &Window::close)
      .Event("closequery", &Window::closequery)
      .Event("activate", &Window::activate)
      .Event("deactivate", &Window::deactivate)
      .Event("show", &Window::show)
      .Event("hide", &Window::hide)
      .Event("timer", &Window::timer)
      .Event("resize", &Window::resize)
      .Event("key", &Window::key)
      .Event("clicked", &Window::clicked)
      .Event("doubleclicked", &Window::doubleclicked)
      .Event("rbuttondown", &Window::rbuttondown)
      .Event("mousedown", &Window::mousedown)
      .Event("mousemove", &Window::mousemove)
      .Event("mouseup", &Window::mouseup)
      .Event("dragdrop", &Window::dragdrop);
}

Window::Window() = default;
Window::~Window() = default;

Integer Window::Show() {
  Visible = true;
  Runtime::Get().Deliver(*this, "show");
  return Integer(1);
}

Integer Window::Hide() {
  Visible = false;
  Runtime::Get().Deliver(*this, "hide");
  return Integer(1);
}

Integer Window::Move(Integer x, Integer y) {
  X = x;
  Y = y;
  return Integer(1);
}

Integer Window::Resize(Integer width, Integer height) {
  Width = width;
  Height = height;
  Runtime::Get().Deliver(*this, "resize", {ULong(0u), width, height});
  return Integer(1);
}

Integer Window::SetRedraw(Boolean redraw) {
  redraw_ = redraw.value();
  return Integer(1);
}

Ref<Window> Window::ParentWindow() const {
  GraphicObject* p = Parent();
  return p ? Ref<Window>(dynamic_cast<Window*>(p)) : Ref<Window>();
}

Ref<Window> Window::GetFirstSheet() const {
  for (const Ref<Window>& s : sheets_) {
    if (s && s->IsOpen()) return s;
  }
  return Ref<Window>();
}

Ref<Window> Window::GetNextSheet(Ref<Window> sheet) const {
  auto it = std::find(sheets_.begin(), sheets_.end(), sheet);
  if (!sheet || it == sheets_.end()) return Ref<Window>();
  for (++it; it != sheets_.end(); ++it) {
    if (*it && (*it)->IsOpen()) return *it;
  }
  return Ref<Window>();
}

Ref<Window> Window::GetActiveSheet() const { return GetFirstSheet(); }

Integer Window::Timer(Double seconds) {
  if (seconds.IsNull() || seconds.value() < 0) return Integer(-1);
  Timers::Get().Start(*this, seconds.value());
  return Integer(1);
}

Integer Window::PointerX() const { return Integer(static_cast<int16_t>(input::PointerOnScreen().x - X.value())); }
Integer Window::PointerY() const { return Integer(static_cast<int16_t>(input::PointerOnScreen().y - Y.value())); }

Integer Window::ChangeMenu(String menu_class) {
  const ClassInfo* info = Runtime::Get().FindClass(menu_class.str());
  if (!info || !info->IsA("menu")) return Integer(-1);
  Ref<Menu> menu = Ref<Menu>::FromLife(Runtime::Get().Create(menu_class.str()).life());
  if (!menu) return Integer(-1);
  // The old menu may be running the script that changes it.
  if (MenuID) Desktop::Get().DestroyWhenUnwound(*this, MenuID);
  MenuID = menu;
  MenuName = menu->ClassName();
  menu->SetParentWindow(this);
  return Integer(1);
}

Integer Window::OpenUserObject(Ref<DragObject>& object, String class_name, Integer x, Integer y) {
  return Desktop::Get().OpenUserObject(*this, object, nullptr, class_name.str(), x, y);
}

Integer Window::OpenUserObjectWithParm(Ref<DragObject>& object, const Any& parm, String class_name, Integer x,
                                       Integer y) {
  return Desktop::Get().OpenUserObject(*this, object, &parm, class_name.str(), x, y);
}

Integer Window::CloseUserObject(Ref<DragObject> object) { return Desktop::Get().CloseUserObject(*this, object); }

WindowObject* Window::FindControl(std::string_view path) const {
  const ControlList* list = &controls_;
  WindowObject* found = nullptr;
  while (list) {
    const size_t dot = path.find('.');
    found = list->Find(path.substr(0, dot));
    if (!found || dot == std::string_view::npos) return found;
    path.remove_prefix(dot + 1);
    list = found->Controls();
  }
  return nullptr;
}

// One delivery for the whole change, so a close asked for by modified or
// losefocus waits until the new control has the focus.
void Window::FocusControl(DragObject* control) {
  if (focus_.get() == control) return;
  Ref<DragObject> target = control ? RefOf(*control) : Ref<DragObject>();
  Runtime& rt = Runtime::Get();
  rt.Deliver(
      [&] {
        if (Ref<DragObject> old = focus_) {
          old->CommitEdit();
          if (focus_ != old) return;  // modified moved the focus itself
          focus_ = Ref<DragObject>();
          rt.Deliver(*old, "losefocus");
        }
        if (!target || focus_) return;
        focus_ = target;
        rt.Deliver(*target, "getfocus");
      },
      "focus");
}

}  // namespace rt::ui
