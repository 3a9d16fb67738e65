/*
 * Keeps the state shared by visible objects, their flags and parent link, and answers questions
 * about it. Reachability is worked out on each call by climbing the parents, so hiding a container
 * cuts off its contents without touching their own flags. Type names come from a similar climb
 * through class ancestors, matched against a fixed table.
 */
#include "ui/graphic_object.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/convert.h"
#include "core/library.h"
#include "core/names.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(GraphicObject, "graphicobject", "powerobject") {
  c.Function("getparent", &GraphicObject::GetParent)
      .Function("typeof", &GraphicObject::TypeOf)
      .Function("show", &GraphicObject::Show)
      .Function("hide", &GraphicObject::Hide);
}

void GraphicObject::SetParent(GraphicObject* parent) { parent_ = parent ? RefOf(*parent) : Ref<GraphicObject>(); }

// The qualifier is needed: inside the class, the member's name hides the free function.
String GraphicObject::TypeOf() const { return ui::TypeOf(*this); }

Integer GraphicObject::Show() {
  Visible = true;
  return Integer(1);
}

Integer GraphicObject::Hide() {
  Visible = false;
  return Integer(1);
}

// The climb starts with the object itself and ends at the first one without a parent. A visible
// button on a disabled tab is therefore not reachable.
bool GraphicObject::Reachable() const {
  for (const GraphicObject* o = this; o; o = o->Parent()) {
    if (!o->Visible.value() || !o->Enabled.value()) return false;
  }
  return true;
}

bool AnsweredOne(const EventResult& result) {
  // The order matters: the value is converted only once it is known to come from a script that
  // ran, to be non-null and to be numeric.
  if (!result.ran || result.value.IsNull() || !IsNumeric(result.value.type())) return false;
  return ToWholeValue(result.value) == 1;
}

namespace {

// System class names as TypeOf answers them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kSystemTypes{{
    {"window", "Window!"},
    {"commandbutton", "CommandButton!"},
    {"checkbox", "CheckBox!"},
    {"radiobutton", "RadioButton!"},
    {"groupbox", "GroupBox!"},
    {"statictext", "StaticText!"},
    {"singlelineedit", "SingleLineEdit!"},
    {"multilineedit", "MultiLineEdit!"},
    {"editmask", "EditMask!"},
    {"dropdownlistbox", "DropDownListBox!"},
    {"listbox", "ListBox!"},
    {"listview", "ListView!"},
    {"treeview", "TreeView!"},
    {"picture", "Picture!"},
    {"line", "Line!"},
    {"rectangle", "Rectangle!"},
    {"oval", "Oval!"},
    {"tab", "Tab!"},
    {"userobject", "UserObject!"},
    {"menu", "Menu!"},
    {"datawindow", "DataWindow!"},
    {"datastore", "DataStore!"},
    {"datawindowchild", "DataWindowChild!"},
    {"transaction", "Transaction!"},
    {"timing", "Timing!"},
    {"message", "Message!"},
    {"environment", "Environment!"},
    {"nonvisualobject", "NonVisualObject!"},
    {"drawobject", "DrawObject!"},
    {"dragobject", "DragObject!"},
    {"windowobject", "WindowObject!"},
    {"graphicobject", "GraphicObject!"},
    {"structure", "Structure!"},
    {"powerobject", "PowerObject!"},
}};

}  // namespace

// The class itself is tried before its ancestors, so the nearest listed name wins. For a list box
// that is its own entry; "listcontrol" has none, so a class with only that above it would go on to
// "DragObject!".
String TypeOf(const PowerObject& object) {
  for (const ClassInfo* c = &object.Class(); c; c = c->ancestor()) {
    for (const auto& [name, type] : kSystemTypes) {
      if (EqualsIgnoreCase(c->name(), name)) return String(type);
    }
  }
  return String("PowerObject!");
}

}  // namespace rt::ui
