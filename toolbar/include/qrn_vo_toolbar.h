// The drawn toolbar control: a child window (derived from the grid
// control, none of whose data features it uses) that paints its own frame,
// background, gripper and items through the application's Win32 wrapper
// g_api, and handles the left button and pointer moves itself. It owns
// its items (push buttons and separators, in display order), its tooltip
// wrapper, its caption font and its background bitmap; it destroys the
// items before the tooltip wrapper, since a button removes its tool when
// it dies.
//
// Items are addressed two ways: an index is a position in the list,
// separators included; a button number counts only the items that are
// buttons. Rectangles are client pixels (right and bottom exclusive); the
// control's own Width, Height and the positions its mouse events receive
// are layout units. A click is posted by name, after the mouse message has
// been handled, to igo_event when it is set and otherwise to the control.
#pragma once

#include <cstdint>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "qrn_nvo_toolbar_object.h"
#include "qrn_nvo_tooltip.h"
#include "ui/window.h"

class qrn_vo_toolbar : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(qrn_vo_toolbar)

 public:
  using Long = rt::Long;
  using ULong = rt::ULong;
  using Boolean = rt::Boolean;
  using Integer = rt::Integer;
  using String = rt::String;
  using Item = rt::Ref<qrn_nvo_toolbar_object>;

  static constexpr int32_t tbm_groupchecked = 1, tb_border = 3, tb_textwidth = 6, tb_textheight = 12;
  static constexpr int32_t tb_linewidth = 6, tb_menubarwidth = 13, tb_arrowwidth = 7;

  qrn_vo_toolbar();

  RT_VARIABLE(rt::Ref<qrn_nvo_tooltip>, hnvo_tooltip);
  RT_VARIABLE(rt::Ref<rt::ui::Window>, hw_frame);
  RT_VARIABLE(rt::Ref<rt::ui::GraphicObject>, igo_event);
  // Readable by name, set only by the control's own operations.
  Long hl_textmode = 1;
  Boolean hb_samesize = false;
  Long GetTextMode() const { return hl_textmode; }
  Boolean GetSameSize() const { return hb_samesize; }

  // The control's own state, not reachable by name (tests read it).
  rt::Array<Item> h_button;
  ULong hl_bmp = ULong(0u);
  ULong hl_w = ULong(0u);
  ULong hl_h = ULong(0u);
  ULong hl_font = ULong(0u);
  Long hl_max = 0;
  Long hl_current = 0;
  Long hl_clicked = 0;
  Long hl_border = 1;
  Boolean hb_resizedraw = false;
  us_rect hus_left;
  Long hl_left = 10;
  ULong hl_imagelist = ULong(0u);
  ULong hl_imagew = ULong(0u);
  ULong hl_imageh = ULong(0u);
  Long hl_imagecount = 0;  // images in the strip, for range checks

  // Events bound to window messages.
  Long ncpaint();
  Long erasebkgnd(Long hdc);
  Long lbuttondown(ULong flags, Integer xpos, Integer ypos);
  Long lbuttonup(ULong flags, Integer xpos, Integer ypos);
  Long mousemove(ULong flags, Integer xpos, Integer ypos);
  Long constructor() override;
  Long destructor() override;

  // Painting and layout.
  Boolean of_setbkbmp(String fn);
  Long of_resize(Long newwidth, Long newheight);
  Long of_resetall();
  Long of_settextmode(Long mode);
  Long of_setsamesize(Boolean issame);
  Long of_refresh();
  Integer of_resizeexit(Integer fi_width);

  // Items.
  Long of_add(String bmpname, String atext, String aevent, String atips);
  void of_add();
  // A drop-down menu item; its index.
  Long of_add(String bmpname, String atext, String atips, rt::Ref<rt::ui::Menu> amenu);
  // A button with a drop-down arrow; its index.
  Long of_add(String bmpname, String atext, String aevent, String atips, rt::Ref<rt::ui::Menu> amenu);
  // A point in the control's pixels to window units relative to the client
  // area of hw_frame, else of the window holding the control: 0, or -1 with
  // the point unchanged when there is no such window.
  Long of_getpopuppos(Long& lx, Long& ly);

  // The image strip: images side by side, each the strip's width divided
  // by their number. Loading replaces the strip: 0, or -1 for fewer than
  // one image (the old strip stays) or a file that cannot be loaded (no
  // strip, sizes 0). Buttons keep the copies they took.
  Long of_loadimagelist(String bmpname, Long bmpnum);
  // Image bmpindex (from 1) into button number index: -1 no such button
  // or image, else the button's of_copybmp result.
  Long of_setimagelist(Long index, Long bmpindex);
  // The image-number forms of the of_add overloads: the item is added
  // without image, then takes the strip's image; its index either way.
  Long of_add(Long bmpindex, String atext, String atips, rt::Ref<rt::ui::Menu> amenu);
  Long of_add(Long bmpindex, String atext, String aevent, String atips);
  Long of_add(Long bmpindex, String atext, String aevent, String atips, rt::Ref<rt::ui::Menu> amenu);

  // Moves the item at oldindex to newindex, shifting those between, and
  // lines the shifted span up again; the control is not repainted. Bad or
  // equal indexes change nothing; always 0.
  Long of_moveitem(Long oldindex, Long newindex);

  // Items named by the start of their trimmed caption (the first match
  // only) or by index. A hidden item keeps its index but is parked far
  // left with no size, and the row closes up behind it; one shown again is
  // sized and chained back in. An exit item ("退出") never moves.
  void of_setproperty(String as_name, String as_text, Boolean ab_propery);
  Integer of_setvisible(Integer fi_index, Boolean fb_true);
  Integer of_setvisible(String ls_text, Boolean fb_true);
  Integer of_setenabled(String ls_text, Boolean lb_true);
  Integer of_sort(Integer fi_index, Integer fi_top);

  // Mirrors the menu items that carry a toolbar picture, ordered by their
  // toolbar order (menu order among equals): a command becomes a push
  // button bound to it, an item with sub-items a drop-down item popping
  // them; a toolbar space puts a separator first. A picture of plain
  // digits is an image number of the strip. hl_max after mirroring; -1 a
  // null menu, -2 an invalid one.
  Long of_readmenu(rt::Ref<rt::ui::Menu>& amenu);
  // Collects those menu items into alist, sorted: 0; -1 null, -2 invalid,
  // -3 a command without picture.
  Long of_getmenuitemlist(rt::Ref<rt::ui::Menu> amenu, rt::Array<rt::Ref<rt::ui::Menu>>& alist);
  // Binds button number abutton to the menu item: 0, or -1 no such button.
  Long of_setmenuitem(Long abutton, rt::Ref<rt::ui::Menu> amenuitem);
  virtual Long of_drawbutton(Item abutton);
  void of_resetflag();
  void of_getnewrect(us_rect& r);
  Long of_setborder(Long mode);
  virtual Long of_message(Item sender, Long msgid, Long lparm);
  Long of_setenabled(Long btnnum, Boolean isenabled);
  Long of_getindex(Long btnnum);
  Long of_setchecked(Long btnnum, Boolean ischecked);
  Long of_freeimagelist();
  Long of_getbuttonindex(Long aindex);
  Long of_drawbkgnd(ULong dc, us_rect& r);
  Long of_setgroup(Long aindex, Long agroupindex);
  Boolean of_isenabled(Long index);
  Boolean of_ischecked(Long index);
  Long of_addtooltip(ULong hwnd, us_rect r, String tips);
  Long of_deltooltip(ULong hwnd, Long uid);
  Long of_resettooltiprect(ULong hwnd, Long uid, us_rect nr);
  Boolean of_getrect(Long index, us_rect& r);
  Long of_getborderwidth();
  Long of_postevent(String aevent);

  // The control's window handle.
  ULong Hwnd();
  // Layout units of the control to pixels.
  static int32_t PixelsX(Integer units);
  static int32_t PixelsY(Integer units);

 private:
  // A new item of class T at the end of the list.
  template <class T>
  rt::Ref<T> Append();
  // What the mouse events answer: the message object's return value.
  static Long ReturnValue();
};

template <class T>
rt::Ref<T> qrn_vo_toolbar::Append() {
  hl_max += Long(1);
  rt::Ref<T> item = rt::runtime().Create<T>();
  h_button[hl_max.value()] = item;
  return item;
}
