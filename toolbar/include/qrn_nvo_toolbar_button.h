// The toolbar's push button: an image drawn transparently (its mask is
// white where the image has the colour of its top-left pixel), an optional
// caption and tooltip, and a click that posts a named event through the
// control or the clicked event of the menu item the button stands for. Its
// size follows the image, the caption (6 pixels per byte, 12 per line) and
// the control's text mode; it follows the pointer as normal (0), hot (1),
// pressed (-1) or pressed with the pointer off it (-2), repainting itself
// through the control at each change. It owns its image and mask bitmaps
// and its tool in the control's tooltip window.
#pragma once

#include "qrn_nvo_toolbar_object.h"

class qrn_nvo_toolbar_button : public qrn_nvo_toolbar_object {
  RT_DECLARE_CLASS(qrn_nvo_toolbar_button)

 public:
  using ULong = rt::ULong;
  using String = rt::String;

  RT_VARIABLE(String, hs_tips) = String::Null();
  RT_VARIABLE(String, hs_event) = String::Null();
  RT_VARIABLE(Long, hl_tipsid) = 0;
  RT_VARIABLE(ULong, hl_bmp) = ULong(0u);
  RT_VARIABLE(ULong, hl_mask) = ULong(0u);
  RT_VARIABLE(ULong, hl_w) = ULong(0u);
  RT_VARIABLE(ULong, hl_h) = ULong(0u);
  RT_VARIABLE(Long, hl_status) = 0;
  RT_VARIABLE(rt::Ref<rt::ui::Menu>, hm_item);

  Long constructor();
  Long destructor();

  Long of_calcsize() override;
  Long of_copybmp(ULong bmp, Long ax, Long ay, Long aw, Long ah) override;
  Long of_getorder() override;
  Long of_lbuttondown(Long xpos, Long ypos) override;
  Long of_lbuttonup(Long xpos, Long ypos) override;
  Long of_mouseenter(Long xpos, Long ypos) override;
  Long of_mouseleave(Long xpos, Long ypos) override;
  Long of_move(Long xpos, Long ypos) override;
  Long of_paint(ULong dc) override;
  Long of_postevent() override;
  void of_setchecked(Boolean ischecked) override;
  void of_setenabled(Boolean isenabled) override;
  Long of_setmenuitem(rt::Ref<rt::ui::Menu> amenuitem) override;
  Long of_setrect(us_rect r) override;

  // Deletes the image and the mask.
  Long of_free();
  // Loads the image from a bitmap file and makes its mask: 0, or -1 when
  // the file cannot be loaded (the button is then without image).
  Long of_setbmp(String bmpname);
  // 0 drawn, -1 no image; a disabled button draws its mask embossed.
  Long of_drawbmp(ULong dc, Long lx, Long ly);
  // Black, or etched when disabled.
  Long of_drawtext(ULong dc, Long lx, Long ly);
  using qrn_nvo_toolbar_object::of_init;
  Long of_init(rt::Ref<qrn_vo_toolbar> aparent, us_rect r, String bmpname, String atext, String aevent,
               String atips);
  // Turns the transparent colour of the image black and makes the mask.
  Long of_makemask();

 private:
  // The tool follows the rectangle the item reports.
  void ResetTipRect();
  void Repaint();
};
