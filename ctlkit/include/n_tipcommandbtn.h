// A command button that shows a tip through the application's tooltip
// object: its constructor registers the button with `tooltip` under
// powertip_text, and every mouse move over it is relayed there. The text is
// handed over once; a later change of powertip_text does not reach the
// tooltip object. The tooltip object comes and goes with the button; with
// none (tooltip set to null), the constructor and every mouse move end with
// the runtime's null-object error. Otherwise a plain command button.
#pragma once

#include <memory>

#include "app/nvo_tooltip.h"
#include "core/value.h"
#include "ui/buttons.h"

class n_tipcommandbtn : public rt::ui::CommandButton {
  RT_DECLARE_CLASS(n_tipcommandbtn)

 public:
  n_tipcommandbtn();
  ~n_tipcommandbtn() override;

  rt::Long constructor() override;
  // Bound to the button's mouse-move message; the arguments are not read.
  virtual rt::Long ue_mousemove(rt::ULong flags, rt::Integer xpos, rt::Integer ypos);

 private:
  // Made before the variables below, which refer to it.
  std::unique_ptr<rt::PowerObject> tooltip_object_;

 public:
  RT_VARIABLE(rt::Ref<rt::nvo_tooltip>, tooltip);
  RT_VARIABLE(rt::String, powertip_text) = rt::String("");
};
