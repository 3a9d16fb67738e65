// A thin bar between grids that the user drags with the left button: the
// neighbours named by of_setleftright and of_setupdown are resized and
// moved by the bar's step, the bar keeps il_distance pixels from their far
// edges, a right or lower neighbour's far edge never moves (its size stops
// at nothing), and ue_drag fires after every step that moved it. The drag ends on
// the release, or when another window takes the mouse capture. The bar
// never owns its neighbours.
#pragma once

#include "dw/datawindow.h"
#include "ui/static_controls.h"

class qrn_vo_splitter : public rt::ui::StaticText {
  RT_DECLARE_CLASS(qrn_vo_splitter)

 public:
  using Long = rt::Long;
  using ULong = rt::ULong;
  using Integer = rt::Integer;
  using Grid = rt::Ref<rt::dw::DataWindow>;

  qrn_vo_splitter();

  RT_VARIABLE(rt::Boolean, mousedown) = false;
  RT_VARIABLE(Long, oldxpos) = 0;
  RT_VARIABLE(Long, oldypos) = 0;
  Grid dw_left, dw_right, dw_up, dw_down;
  RT_VARIABLE(Long, il_distance) = 6;

  Long ue_lbuttondown(ULong flags, Integer xpos, Integer ypos);
  Long ue_lbuttonup(ULong flags, Integer xpos, Integer ypos);
  Long ue_mousemove(ULong flags, Integer xpos, Integer ypos);
  Long constructor() override;
  void of_setleftright(Grid dw_l, Grid dw_r);
  void of_setpointer();
  void of_setupdown(Grid dw_u, Grid dw_d);
};
