// Command buttons, check boxes and radio buttons. A click toggles a check
// box (three states when ThreeState: unchecked, checked, third) and checks a
// radio button while clearing the other radio buttons of its group: those
// on the same window, tab page or user object that lie in the same group
// box, or in none. Both only when Automatic. Setting Checked from a script
// changes that control alone.
#pragma once

#include <vector>

#include "ui/drag_object.h"

namespace rt::ui {

class CommandButton : public DragObject {
  RT_DECLARE_CLASS(CommandButton)

 public:
  // Enter presses the default button, Escape the cancel button.
  RT_VARIABLE(Boolean, Default) = false;
  RT_VARIABLE(Boolean, Cancel) = false;

  bool IsButton() const override { return true; }
};

class CheckBox : public DragObject {
  RT_DECLARE_CLASS(CheckBox)

 public:
  RT_VARIABLE(Boolean, Checked) = false;
  RT_VARIABLE(Boolean, ThreeState) = false;
  RT_VARIABLE(Boolean, ThirdState) = false;
  RT_VARIABLE(Boolean, Automatic) = true;
  RT_VARIABLE(Boolean, LeftText) = false;

  bool IsButton() const override { return true; }
  void OnUserClick() override;
};

class RadioButton : public DragObject {
  RT_DECLARE_CLASS(RadioButton)

 public:
  RT_VARIABLE(Boolean, Checked) = false;
  RT_VARIABLE(Boolean, Automatic) = true;
  RT_VARIABLE(Boolean, LeftText) = false;

  // The radio buttons this one excludes, itself included, in Control[] order.
  std::vector<RadioButton*> Group();

  bool IsButton() const override { return true; }
  void OnUserClick() override;
};

}  // namespace rt::ui
