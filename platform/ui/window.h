// A window: its properties, its controls, focus, timer, menu and MDI sheets.
// Controls are created by the window's constructor (AddControl in the C++
// class, or by class name from a "create" event of a class defined by name)
// and die with the window. Opening and closing go through desktop.h (Open,
// Close, CloseWithReturn ...), which raises the window's events in the
// runtime's order; a window is only ever made by them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/control_list.h"
#include "ui/drag_object.h"

namespace rt::ui {

enum class WindowType { kMain, kChild, kPopup, kResponse, kMdi, kMdiHelp };
// "Main!", "Child!", "Popup!", "Response!", "MDI!", "MDIHelp!".
const char* WindowTypeName(WindowType type);

class Menu;

class Window : public GraphicObject {
  RT_DECLARE_CLASS(Window)

 public:
  Window();
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  RT_VARIABLE(String, Title);
  RT_VARIABLE(Integer, X) = Integer(0);
  RT_VARIABLE(Integer, Y) = Integer(0);
  RT_VARIABLE(Integer, Width) = Integer(2000);
  RT_VARIABLE(Integer, Height) = Integer(1200);
  RT_VARIABLE(Long, BackColor) = Long(67108864);
  RT_VARIABLE(String, Icon) = String("Application!");
  RT_VARIABLE(Boolean, Center) = false;
  RT_VARIABLE(Boolean, ControlMenu) = true;
  RT_VARIABLE(Boolean, MinBox) = false;
  RT_VARIABLE(Boolean, MaxBox) = false;
  RT_VARIABLE(Boolean, Resizable) = false;
  RT_VARIABLE(Boolean, TitleBar) = true;
  RT_VARIABLE(Boolean, Border) = true;
  RT_VARIABLE(String, MenuName);
  ui::WindowType WindowType = ui::WindowType::kMain;
  RT_VARIABLE(Ref<Menu>, MenuID);

  // Events.
  virtual Long open() { return Long(0); }
  virtual Long close() { return Long(0); }
  // 1 refuses the close.
  virtual Long closequery() { return Long(0); }
  virtual Long activate() { return Long(0); }
  virtual Long deactivate() { return Long(0); }
  virtual Long show() { return Long(0); }
  virtual Long hide() { return Long(0); }
  virtual Long timer() { return Long(0); }
  virtual Long resize(ULong sizetype, Integer newwidth, Integer newheight) { return Long(0); }
  virtual Long key(Integer key, ULong keyflags) { return Long(0); }
  virtual Long clicked(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long doubleclicked(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long rbuttondown(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long mousedown(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long mousemove(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long mouseup(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long dragdrop(Ref<DragObject> source) { return Long(0); }

  // Show and Hide raise show and hide.
  Integer Show() override;
  Integer Hide() override;
  Integer Move(Integer x, Integer y);
  // Raises resize with the new size.
  Integer Resize(Integer width, Integer height);
  Integer SetRedraw(Boolean redraw);
  bool Redraws() const { return redraw_; }
  Ref<Window> ParentWindow() const;
  // MDI sheets of a frame, the most recently active first.
  Ref<Window> GetFirstSheet() const;
  Ref<Window> GetNextSheet(Ref<Window> sheet) const;
  Ref<Window> GetActiveSheet() const;
  // Raises timer every `seconds` of the platform clock; 0 stops.
  Integer Timer(Double seconds);
  Integer PointerX() const;
  Integer PointerY() const;
  Integer ChangeMenu(String menu_class);

  // User objects opened on the window at run time, named after their class
  // and appended to Control[]; closing destroys them once no script of the
  // window runs.
  Integer OpenUserObject(Ref<DragObject>& object, String class_name, Integer x, Integer y);
  Integer OpenUserObjectWithParm(Ref<DragObject>& object, const Any& parm, String class_name, Integer x,
                                 Integer y);
  Integer CloseUserObject(Ref<DragObject> object);

  // Controls.
  ControlList* Controls() override { return &controls_; }
  template <class T>
  T& AddControl(std::string_view name) {
    return controls_.Add<T>(name);
  }
  WindowObject& AddControl(std::string_view name, std::string_view class_name) {
    return controls_.Add(name, class_name);
  }
  Array<Ref<WindowObject>> ControlArray() const { return controls_.AsArray(); }
  // A control by name, or by a path through tabs and user objects
  // ("tab_1.tabpage_1.dw_1"); nullptr when there is none.
  WindowObject* FindControl(std::string_view path) const;
  DragObject* Focused() const { return focus_.get(); }
  // Moves the focus: the old control commits its typing and loses the focus,
  // the new one gets it. nullptr leaves no control with the focus.
  void FocusControl(DragObject* control);

  // Open: past its open event and not closed. Closed: a close was carried
  // out (the object lives on until no script of it runs).
  bool IsOpen() const { return opened_ && !closed_; }
  bool Closed() const { return closed_; }
  bool IsSheet() const { return sheet_; }
  bool IsModal() const { return modal_; }

 private:
  friend class Desktop;

  ControlList controls_{*this};
  Ref<DragObject> focus_;
  bool redraw_ = true;
  bool opened_ = false;
  bool closed_ = false;
  bool sheet_ = false;
  bool modal_ = false;
  std::vector<Ref<Window>> sheets_;
  // Where CloseWithReturn leaves its value for the modal loop that waits.
  std::shared_ptr<std::optional<Any>> result_;
};

}  // namespace rt::ui
