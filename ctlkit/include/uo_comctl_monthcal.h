// A month calendar placed on a window: an external visual user object of
// the window class "sysmonthcal32" from "comctl32.dll", whose wrapper
// (iuomonthcal) drives the control's own window from the constructor on
// and is handed out as copies. The calendar window's left-button-up
// message raises clicked(flags, xpos, ypos), positions in layout units.
#pragma once

#include "nvo_comctl_monthcal.h"
#include "ui/user_object.h"

class uo_comctl_monthcal : public rt::ui::UserObject {
  RT_DECLARE_CLASS(uo_comctl_monthcal)

 public:
  uo_comctl_monthcal();

  RT_VARIABLE(nvo_comctl_monthcal, iuomonthcal);

  virtual rt::Long clicked(rt::ULong flags, rt::Integer xpos, rt::Integer ypos);
  void of_getmonthcal(nvo_comctl_monthcal& anvomonthcal);
  rt::Long constructor() override;

  const char* MappedEvent(uint32_t message) const override;
};
