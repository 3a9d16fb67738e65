// The root of what the user sees: windows, the controls on them and menus.
// Every such object knows the object it lies on (its parent) through a weak
// reference, so a parent that dies first leaves no dangling pointer.
#pragma once

#include "core/object.h"

namespace rt::ui {

class ControlList;

class GraphicObject : public PowerObject {
  RT_DECLARE_CLASS(GraphicObject)

 public:
  RT_VARIABLE(Boolean, Visible) = true;
  RT_VARIABLE(Boolean, Enabled) = true;
  RT_VARIABLE(String, Tag);

  // A control's window, tab or user object; a menu item's menu; a window's
  // parent window. Null when there is none.
  GraphicObject* Parent() const { return parent_.get(); }
  Ref<GraphicObject> GetParent() const { return parent_; }
  void SetParent(GraphicObject* parent);

  // The system class the object is, as the runtime spells it: "Window!",
  // "CommandButton!", "DataWindow!" ...
  String TypeOf() const;

  virtual Integer Show();
  virtual Integer Hide();

  // The controls the object holds (windows, tabs, user objects).
  virtual ControlList* Controls() { return nullptr; }

  // Visible and enabled, and so are all the objects it lies on: the user
  // can reach it.
  bool Reachable() const;

 private:
  Ref<GraphicObject> parent_;
};

// An event answered 1: how closequery, selectionchanging and the like
// refuse what is about to happen.
bool AnsweredOne(const EventResult& result);

// TypeOf for any object: the name of the nearest system class among the
// object's class and its ancestors ("NonVisualObject!" for a plain service,
// "DataStore!", "Transaction!" ...).
String TypeOf(const PowerObject& object);

}  // namespace rt::ui
