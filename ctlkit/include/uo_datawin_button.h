// A grid control used as a button bar. The application's DataWindow object
// draws each button as objects named after its request word W:
// "button_W" (the button's area; the tag "disabled" marks it protected),
// "text_W" (its caption) and optionally "picture_W" (whose tag names a
// hover picture); "title_a1" and "title_a2" show the bar's title.
//
// The enabled button under the pointer is framed raised by four shared
// lines (border_top, border_bottom, border_left, border_right, created on
// first use and afterwards only moved, to -1 when hidden), lowered while
// the left button is down on it; releasing it there raises the frame again
// and triggers the event of its request word on the bar (ue_W; "exit"
// gives ue_close), fifteen of which forward to the same-named event of the
// parent window and ue_close closes that window. The frame functions
// answer modify texts that the bar's events apply in one Modify.
//
// The bar owns its timing object `time`: it ticks from construction on,
// hides the frame once the pointer is off the bar, and is stopped and
// destroyed with the bar. A null dwo (the grid's background) counts as no
// button. A name that no object of a grid can have (blanks, quotes, an
// equals sign ...) names no button: the frame functions answer "" for it
// and set_protect does nothing, so no text given by name can become a
// statement of its own.
#pragma once

#include <string>

#include "core/value.h"
#include "dw/datawindow.h"
#include "dw/dwobject.h"
#include "uo_timer.h"

class uo_datawin_button : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(uo_datawin_button)

 public:
  using Long = rt::Long;
  using String = rt::String;
  using Integer = rt::Integer;
  using Dwo = rt::Ref<rt::dw::DwObject>;

  uo_datawin_button();
  ~uo_datawin_button() override;

  RT_VARIABLE(rt::Ref<uo_timer>, time);
  RT_VARIABLE(String, current_obj);
  RT_VARIABLE(rt::Boolean, is_lowered);
  RT_VARIABLE(String, normal_color);
  RT_VARIABLE(String, selected_color);
  RT_VARIABLE(String, disable_color);
  RT_VARIABLE(String, shade_color);

  // The frame's modify texts; each sets current_obj and is_lowered.
  String add_3d_raised_border(String obj_name);
  String add_3d_lowered_border(String obj_name);
  String hide_3d_border();
  // Protects (true) or frees (false) a button, applying its own Modify.
  void set_protect(String button_name, rt::Boolean on_off);
  // Writes a title that is not blank into both title objects.
  void uf_title(String as_name);

  // Events the runtime raises.
  Long constructor() override;
  Long destructor() override { return Long(0); }
  using rt::dw::DataWindow::clicked;
  virtual Long clicked(Integer xpos, Integer ypos, Long row, Dwo dwo);
  virtual Long mousemove(Integer xpos, Integer ypos, Long row, Dwo dwo);
  virtual Long mouseup(Integer xpos, Integer ypos, Long row, Dwo dwo);
  virtual Long dwnkey(Integer key, rt::ULong keyflags) { return Long(0); }
  virtual Long timer();

  // The request dispatch by a button object's name.
  virtual Long ue_eventclicked(String obj_name);

  // Requests forwarded to the parent window.
  virtual Long ue_headinsert() { return Forward("ue_headinsert"); }
  virtual Long ue_modify() { return Forward("ue_modify"); }
  virtual Long ue_headdelete() { return Forward("ue_headdelete"); }
  virtual Long ue_detailinsert() { return Forward("ue_detailinsert"); }
  virtual Long ue_detaildelete() { return Forward("ue_detaildelete"); }
  virtual Long ue_search() { return Forward("ue_search"); }
  virtual Long ue_retrieve() { return Forward("ue_retrieve"); }
  virtual Long ue_print() { return Forward("ue_print"); }
  virtual Long ue_save() { return Forward("ue_save"); }
  virtual Long ue_first() { return Forward("ue_first"); }
  virtual Long ue_previous() { return Forward("ue_previous"); }
  virtual Long ue_next() { return Forward("ue_next"); }
  virtual Long ue_last() { return Forward("ue_last"); }
  virtual Long ue_locate() { return Forward("ue_locate"); }
  virtual Long ue_others() { return Forward("ue_others"); }
  // Closes the parent window.
  virtual Long ue_close();
  // Requests with no step of their own, for descendants to give one.
  virtual Long ue_browse() { return Long(0); }
  virtual Long ue_cancel() { return Long(0); }
  virtual Long ue_copy() { return Long(0); }
  virtual Long ue_ok() { return Long(0); }
  virtual Long ue_setup() { return Long(0); }
  virtual Long ue_sign() { return Long(0); }
  virtual Long ue_temp1() { return Long(0); }
  virtual Long ue_temp2() { return Long(0); }
  virtual Long ue_temp3() { return Long(0); }
  virtual Long ue_temp4() { return Long(0); }

 private:
  struct Frame {
    int x = 0, y = 0, right = 0, bottom = 0;
    std::string band;
  };
  Long Forward(const char* event);
  Frame ReadFrame(const std::string& obj_name);
  bool LinesExist();
  // Creates the four lines around `frame` (from the lowered function: its
  // closing pieces).
  void CreateLines(const Frame& frame, bool lowered);
  // The look of a hovered button: picture swap and selected caption colour.
  std::string RaisedLook(const std::string& obj_name);
};
