// The application's command buttons. u_button takes its text, position,
// size and tab order from the window and answers ue_Click as a click;
// u_command supplies its own height and font.
#pragma once

#include "ui/buttons.h"

namespace rt {

class u_button : public ui::CommandButton {
  RT_DECLARE_CLASS(u_button)

 public:
  // Raises the button's clicked event, as if the user had clicked it.
  Long ue_click();
};

class u_command : public ui::CommandButton {
  RT_DECLARE_CLASS(u_command)

 public:
  u_command();
};

}  // namespace rt
