// The separator: an etched vertical line 2 pixels wide in the middle of a
// 6-pixel slot. It keeps the line in its rectangle and reports the whole
// slot; it is no button, so button numbers skip it.
#pragma once

#include "qrn_nvo_toolbar_object.h"

class qrn_nvo_toolbar_line : public qrn_nvo_toolbar_object {
  RT_DECLARE_CLASS(qrn_nvo_toolbar_line)

 public:
  Long of_paint(rt::ULong dc) override;
  Long of_getrect(us_rect& r) override;
  Long of_setrect(us_rect r) override;
  Boolean of_isbutton() override;
  using qrn_nvo_toolbar_object::of_mousein;
  Boolean of_mousein();
};
