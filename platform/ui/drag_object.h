// The base of every control: position, text, tab order, font, colours and
// border as stored properties, focus, and the events the runtime raises on
// any control. The DataWindow control derives from it too, so this header
// stays light.
//
// A control class derives like this:
//
//   class CommandButton : public DragObject {
//     RT_DECLARE_CLASS(CommandButton)
//    public:
//     Boolean Default = false;                 // stored properties
//    protected:
//     void OnUserClick() override;             // what a click does itself
//   };
//   RT_DEFINE_NAMED_CLASS(CommandButton, "commandbutton", "dragobject") {
//     c.Property("default", &CommandButton::Default);
//   }
//
// Events are the virtual members below, registered by name here; a system
// class (u_button, a dialog's cb_ok) overrides them in C++ or by name. A
// control whose events take other arguments (the DataWindow's clicked gets
// xpos, ypos, row and dwo) registers its own member under the same name.
// What the user's input does to the control before the event (a check box
// toggles) goes into the input hooks at the bottom; input.h calls them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/window_object.h"

namespace rt::ui {

enum class BorderStyle { kBox, kLowered, kRaised, kShadowBox };
// By name as the runtime's codes: Default! 0, Fixed! 1, Variable! 2.
enum class FontPitch { kDefault = 0, kFixed = 1, kVariable = 2 };

class DragObject : public WindowObject {
  RT_DECLARE_CLASS(DragObject)

 public:
  RT_VARIABLE(String, Text);
  RT_VARIABLE(Integer, TabOrder) = Integer(0);
  RT_VARIABLE(String, FaceName) = String("宋体");
  RT_VARIABLE(Integer, TextSize) = Integer(-9);  // negative: points
  RT_VARIABLE(Integer, Weight) = Integer(400);
  RT_VARIABLE(Boolean, Italic) = false;
  RT_VARIABLE(Boolean, Underline) = false;
  // The font's character set (0 ANSI) and family (2 Swiss), as the runtime
  // numbers them; 0 is the default of each.
  RT_VARIABLE(Integer, FontCharSet) = Integer(0);
  RT_VARIABLE(ui::FontPitch, FontPitch) = ui::FontPitch::kDefault;
  RT_VARIABLE(Integer, FontFamily) = Integer(0);
  RT_VARIABLE(Long, TextColor) = Long(33554432);  // window text
  RT_VARIABLE(Long, BackColor) = Long(67108864);  // button face
  RT_VARIABLE(Boolean, Border) = false;
  ui::BorderStyle BorderStyle = ui::BorderStyle::kBox;
  RT_VARIABLE(String, Pointer) = String("Arrow!");
  RT_VARIABLE(String, DragIcon);
  RT_VARIABLE(Boolean, DragAuto) = false;
  RT_VARIABLE(String, AccessibleName);

  // Events.
  virtual Long constructor() { return Long(0); }
  virtual Long destructor() { return Long(0); }
  virtual Long getfocus() { return Long(0); }
  virtual Long losefocus() { return Long(0); }
  virtual Long clicked() { return Long(0); }
  virtual Long doubleclicked() { return Long(0); }
  virtual Long rbuttondown(ULong flags, Integer xpos, Integer ypos) { return Long(0); }
  virtual Long dragdrop(Ref<DragObject> source) { return Long(0); }
  virtual Long dragenter(Ref<DragObject> source) { return Long(0); }
  virtual Long dragleave(Ref<DragObject> source) { return Long(0); }
  virtual Long dragwithin(Ref<DragObject> source) { return Long(0); }

  // Moves the window's focus here: losefocus on the control that had it,
  // then getfocus here. 1, or -1 when the control is on no window.
  Integer SetFocus();
  bool HasFocus() const;

  // --- input hooks ---
  // Whether a click or SetFocus gives the control the focus.
  virtual bool TakesFocus() const { return true; }
  // What the control does itself when clicked, before its clicked event.
  virtual void OnUserClick() {}
  // Typing replaces the control's text; false for controls that take none.
  virtual bool AcceptTyping(const String& text) { return false; }
  // The typed text is done with (focus leaves, Enter): raise what the
  // control raises for it (modified).
  virtual void CommitEdit() {}
  // Space and access keys press it (command buttons, check boxes, radio
  // buttons).
  virtual bool IsButton() const { return false; }
  // A key while the control has the focus (keyflags as input::PressKey);
  // true when the control took it.
  virtual bool OnUserKey(int key, uint32_t keyflags) { return false; }
  // The user chose item `index` (a list's item, a tree's handle, a tab's
  // page): select it and raise the control's events; false when it has none.
  virtual bool OnUserChoose(int64_t index) { return false; }
  virtual bool OnUserLabelEdit(int64_t item, const String& label) { return false; }
};

// How the runtime raises an event of a control: the message object's return
// value goes back to 0 first, so an earlier script's answer never reaches it.
EventResult RaiseControlEvent(PowerObject& control, std::string_view event, std::vector<Any> args = {});

}  // namespace rt::ui
