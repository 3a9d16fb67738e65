// The Word exporter's progress bar: a message above a bar that grows over
// its trough, with the percentage drawn on top of it. An export opens it
// on the exported grid's window (nvo_dwtoword::uf_setposition), writes
// st_info, st_position and the width of st_positionbar, and closes it at
// its end. st_maxbar is never shown: its width is the bar's full length.
//
// The controls are made in this order, the first in front; every one uses
// Arial at 9 points, st_position bold.
#pragma once

#include "core/value.h"
#include "ui/static_controls.h"
#include "ui/user_object.h"

class uo_hprogressbar_st_position : public rt::ui::StaticText {
  RT_DECLARE_CLASS(uo_hprogressbar_st_position)

 public:
  // Made transparent, so the bar shows through the text.
  rt::Long constructor() override;
  // The text's paint: it lets no pending work run, so nothing the user
  // does reaches the application in the middle of an export.
  virtual rt::Long ue_paint(rt::Long hdc);
};

class uo_hprogressbar : public rt::ui::UserObject {
  RT_DECLARE_CLASS(uo_hprogressbar)

 public:
  uo_hprogressbar();

  // True while st_position runs its paint handling.
  RT_VARIABLE(rt::Boolean, ib_painting) = false;

  uo_hprogressbar_st_position& st_position = AddControl<uo_hprogressbar_st_position>("st_position");
  rt::ui::StaticText& st_positionbar = AddControl<rt::ui::StaticText>("st_positionbar");
  rt::ui::StaticText& st_maxbar = AddControl<rt::ui::StaticText>("st_maxbar");
  rt::ui::StaticText& st_info = AddControl<rt::ui::StaticText>("st_info");
  rt::ui::StaticText& st_1 = AddControl<rt::ui::StaticText>("st_1");
  rt::ui::StaticText& st_2 = AddControl<rt::ui::StaticText>("st_2");
  rt::ui::StaticText& st_3 = AddControl<rt::ui::StaticText>("st_3");
};
