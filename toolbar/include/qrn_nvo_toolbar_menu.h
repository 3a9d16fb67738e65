// A toolbar item whose whole face opens a drop-down menu: drawn like a push
// button with a small down arrow beside its image, 7 pixels wider to make
// room for it. A press shows it sunken and pops the menu one pixel below
// the item's bottom-left corner; the release is posted, so it runs after
// the modal menu has closed, and fires no event of its own: the menu's
// items do the work. The item never owns its menu, which may be unset.
#pragma once

#include "qrn_nvo_toolbar_button.h"

class qrn_nvo_toolbar_menu : public qrn_nvo_toolbar_button {
  RT_DECLARE_CLASS(qrn_nvo_toolbar_menu)

 public:
  RT_VARIABLE(rt::Ref<rt::ui::Menu>, hm_dropdown);

  // 0, or -1 for a text mode other than 0, 1 and 2 (the rectangle stays).
  Long of_calcsize() override;
  Long of_lbuttondown(Long xpos, Long ypos) override;
  Long of_paint(ULong dc) override;
  Long of_postevent() override;
  using qrn_nvo_toolbar_button::of_init;
  Long of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r, String bmpname, String atext, String atips,
               rt::Ref<rt::ui::Menu> apopmenu);
};

// Shared by both drop-down kinds: repaints the item (already marked pressed)
// first, clears the control's mouse state, posts the item's release and
// pops `menu` (if set) one pixel below the bottom-left corner of `face`.
void PopDropDown(qrn_nvo_toolbar_button& item, const us_rect& face, rt::Ref<rt::ui::Menu> menu, rt::Long xpos,
                 rt::Long ypos);
