// A push button with a 13-pixel arrow strip glued to its right side. The
// button part (hus_r) sizes, paints and fires exactly as a push button; a
// press on the strip shows it sunken and pops the drop-down menu below the
// button part, firing nothing. The item's extent, as of_getrect reports and
// of_mousein tests it, is hus_r widened by the strip. The item never owns
// its menu, which may be unset.
#pragma once

#include "qrn_nvo_toolbar_button.h"

class qrn_nvo_toolbar_btnmenu : public qrn_nvo_toolbar_button {
  RT_DECLARE_CLASS(qrn_nvo_toolbar_btnmenu)

 public:
  RT_VARIABLE(rt::Ref<rt::ui::Menu>, hm_dropdown);
  // -1 while the strip is pressed (its menu open); 0 shows hl_status.
  RT_VARIABLE(Long, hl_menubarstatus) = 0;

  Long of_getrect(us_rect& r) override;
  Long of_lbuttondown(Long xpos, Long ypos) override;
  Long of_lbuttonup(Long xpos, Long ypos) override;
  Boolean of_mousein(Long xpos, Long ypos) override;
  Long of_paint(ULong dc) override;
  using qrn_nvo_toolbar_button::of_init;
  Long of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r, String bmpname, String atext, String aevent,
               String atips, rt::Ref<rt::ui::Menu> amenu);
  Long of_drawmenubar(ULong dc);
};
