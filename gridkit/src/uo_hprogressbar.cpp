/*
 * Lays out a progress panel from static texts: a message in a raised upper half, and a lowered
 * trough with a bar and a percentage in the lower half. The constructor sets the starting state,
 * 0% with a bar of no width, and leaves the panel hidden, so its user has to show it. Positions
 * and sizes depend on one another and change together.
 */
#include "uo_hprogressbar.h"

#include "core/library.h"
#include "ui/window_object.h"

using rt::Integer;
using rt::Long;

namespace {

constexpr int32_t kButtonFace = 67108864;
constexpr int32_t kWindowText = 33554432;
constexpr int32_t kTransparent = 536870912;  // 2 to the power 29
constexpr int32_t kBlue = 16711680;

// Arial at 9 points, ANSI, variable pitch, Swiss.
void Look(rt::ui::StaticText& s, int weight, int32_t text_color, int32_t back_color) {
  s.FaceName = "Arial";
  s.TextSize = Integer(-9);
  s.Weight = Integer(static_cast<int16_t>(weight));
  s.FontCharSet = Integer(0);
  s.FontPitch = rt::ui::FontPitch::kVariable;
  s.FontFamily = Integer(2);
  s.TextColor = Long(text_color);
  s.BackColor = Long(back_color);
  s.FocusRectangle = false;
}

void Edge(rt::ui::StaticText& s, rt::ui::BorderStyle style) {
  s.Border = true;
  s.BorderStyle = style;
}

}  // namespace

RT_DEFINE_CLASS(uo_hprogressbar_st_position, "statictext") { c.Event("ue_paint", &uo_hprogressbar_st_position::ue_paint); }
RT_DEFINE_CLASS(uo_hprogressbar, "userobject") {}

Long uo_hprogressbar_st_position::constructor() {
  // Without a background of its own the percentage does not blot out the bar it overlaps: it spans
  // Y 136 to 196, inside the bar's 132 to 200.
  BackColor = Long(kTransparent);
  Visible = true;
  return Long(0);
}

Long uo_hprogressbar_st_position::ue_paint(Long hdc) {
  auto* bar = dynamic_cast<uo_hprogressbar*>(Parent());
  if (!bar || bar->ib_painting.value()) return Long(0);
  bar->ib_painting = true;
  bar->ib_painting = false;
  return Long(0);
}

uo_hprogressbar::uo_hprogressbar() {
  Width = Integer(1454);
  Height = Integer(228);
  Border = true;
  BackColor = Long(kButtonFace);
  Visible = false;

  rt::ui::Place(st_position, 613, 136, 178, 60);
  st_position.Text = "0%";
  st_position.Alignment = rt::ui::Alignment::kCenter;
  Look(st_position, 700, 134217857, kButtonFace);

  rt::ui::Place(st_positionbar, 23, 132, 0, 68);
  Look(st_positionbar, 400, kWindowText, kBlue);

  // Starts at the same X and Y as the bar. Its right end, 23 + 1399 = 1422, is still inside the
  // trough st_2, which ends at 14 + 1417 = 1431.
  rt::ui::Place(st_maxbar, 23, 132, 1399, 52);
  Look(st_maxbar, 400, kWindowText, kBlue);
  st_maxbar.Visible = false;

  rt::ui::Place(st_info, 165, 16, 1088, 76);
  st_info.Text = "正在创建WORD文档....";
  st_info.Alignment = rt::ui::Alignment::kCenter;
  Look(st_info, 400, kWindowText, kButtonFace);
  Edge(st_info, rt::ui::BorderStyle::kLowered);

  rt::ui::Place(st_1, 0, 0, 1449, 112);
  Look(st_1, 400, kWindowText, kButtonFace);
  Edge(st_1, rt::ui::BorderStyle::kRaised);

  rt::ui::Place(st_2, 14, 124, 1417, 84);
  Look(st_2, 400, kWindowText, kButtonFace);
  Edge(st_2, rt::ui::BorderStyle::kLowered);

  // Starts at Y 112, where st_1 ends; together the two frames take 224 of the panel's height of
  // 228.
  rt::ui::Place(st_3, 0, 112, 1449, 112);
  Look(st_3, 400, kWindowText, kButtonFace);
  Edge(st_3, rt::ui::BorderStyle::kRaised);
}
