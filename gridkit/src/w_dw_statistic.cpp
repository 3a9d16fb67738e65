/*
 * Computes summary figures for one column of the DataWindow passed to it and shows them in a
 * popup. open stores that DataWindow and fills the drop-down and is_columnname together, so a list
 * position also serves as an array index. Picking an item only records the index; Compute reads it
 * with the options, builds one Evaluate expression per figure and shows the text that Describe
 * returns.
 */
#include "w_dw_statistic.h"

#include <string>

#include "core/convert.h"
#include "core/library.h"
#include "core/message.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "grid_columns.h"
#include "screen_center.h"

using rt::Integer;
using rt::Long;
using rt::String;

namespace {

constexpr int32_t kRed = 255;
constexpr int32_t kWhite = 16777215;

w_dw_statistic& Dialog(const rt::ui::GraphicObject& control) {
  return dynamic_cast<w_dw_statistic&>(*control.GetParent());
}

void Label(rt::ui::StaticText& text, const char* caption, int x, int y, int width) {
  text.Text = caption;
  text.Enabled = false;
  text.Alignment = rt::ui::Alignment::kRight;
  rt::ui::Place(text, x, y, width, 64);
}

void Figure(rt::ui::SingleLineEdit& field, int y) {
  rt::ui::Place(field, 338, y, 681, 84);
  field.DisplayOnly = true;
  field.AutoHScroll = false;
  field.TextColor = kRed;
  field.BackColor = kWhite;
  field.Border = true;
  field.BorderStyle = rt::ui::BorderStyle::kLowered;
}

// One figure: the aggregate's opening text, its field (n of sle_n),
// whether only number columns get it. In the order they are computed.
struct FigureRequest {
  const char* opening;
  int field;
  bool numbers_only;
};
// Field numbers do not follow screen order: the count goes to sle_4, which sits above the median
// in sle_3. Each opening ends inside an open bracket and quote that Compute closes.
constexpr FigureRequest kFigures[] = {
    {"Evaluate('min(", 1, false},   {"Evaluate('max(", 2, false}, {"Evaluate('count(", 4, false},
    {"Evaluate('median(", 3, true}, {"Evaluate('avg(", 5, true},  {"Evaluate('mode(", 6, true},
    {"Evaluate('sum(", 7, true},
};

}  // namespace

RT_DEFINE_CLASS(w_dw_statistic_st_9, "statictext") {}
RT_DEFINE_CLASS(w_dw_statistic_cb_ok, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_statistic_cb_cancel, "commandbutton") {}
RT_DEFINE_CLASS(w_dw_statistic_ddlb_column, "dropdownlistbox") {}
RT_DEFINE_CLASS(w_dw_statistic, "window") {
  c.Event("ue_center", &w_dw_statistic::ue_center).Function("wf_strip", &w_dw_statistic::wf_strip);
}

w_dw_statistic::w_dw_statistic() {
  Title = "指标统计";
  WindowType = rt::ui::WindowType::kPopup;
  TitleBar = true;
  ControlMenu = true;
  MinBox = true;
  Width = 1870;
  Height = 952;
  BackColor = 67108864;  // button face

  Label(st_1, "统计字段:", 23, 44, 293);
  rt::ui::Place(ddlb_column, 338, 32, 681, 500);
  ddlb_column.VScrollBar = true;
  ddlb_column.TabOrder = 10;
  Label(st_2, "最小值:", 23, 164, 293);
  Figure(sle_1, 152);
  Label(st_3, "最大值:", 23, 264, 293);
  Figure(sle_2, 252);
  Label(st_5, "记录数:", 23, 364, 293);
  Figure(sle_4, 352);
  Label(st_4, "中间值:", 23, 464, 293);
  Figure(sle_3, 452);
  Label(st_6, "平均数:", 23, 564, 293);
  Figure(sle_5, 552);
  Label(st_7, "频率最高:", 23, 664, 293);
  Figure(sle_6, 652);
  Label(st_8, "合计:", 23, 764, 293);
  Figure(sle_7, 752);

  gb_1.Text = "范围/选项";
  rt::ui::Place(gb_1, 1097, 20, 709, 420);
  rb_1.Text = "所有记录";
  rb_1.Checked = true;
  rb_1.Enabled = false;
  rt::ui::Place(rb_1, 1143, 96, 549, 72);
  rb_2.Text = "当前页";
  rb_2.Enabled = false;
  rt::ui::Place(rb_2, 1143, 188, 549, 72);
  // Is given no caption here; st_9 beside it supplies the text and forwards its clicks.
  rt::ui::Place(cbx_1, 1143, 296, 73, 72);
  cbx_1.TabOrder = 20;
  rt::ui::Place(st_9, 1225, 280, 475, 128);
  st_9.TextColor = kRed;
  cb_ok.Text = "统计(&S)";
  rt::ui::Place(cb_ok, 1280, 500, 343, 100);
  cb_ok.TabOrder = 30;
  cb_cancel.Text = "取消(&C)";
  rt::ui::Place(cb_cancel, 1280, 640, 343, 100);
  cb_cancel.TabOrder = 40;
  cb_cancel.Cancel = true;
}

void w_dw_statistic::wf_strip(String& as_zarg) { gridkit_detail::StripColon(as_zarg); }

Long w_dw_statistic::ue_center() {
  gridkit_detail::CenterOnScreen(*this);
  return Long(0);
}

Long w_dw_statistic::open() {
  rt::Runtime::Get().CallGlobal("window_center", {rt::Any(rt::RefOf<rt::ui::Window>(*this))});
  // Not a grid: no list, nothing to compute.
  auto* target = dynamic_cast<rt::dw::DataWindow*>(rt::message().PowerObjectParm.get());
  // idw_active stays unset on this path, and the validity check in Compute then makes the button
  // do nothing.
  if (!target) return Long(0);
  idw_active = rt::RefOf(*target);
  gridkit_detail::ListHeadedColumns(*idw_active, ddlb_column, is_columnname);
  if (ddlb_column.TotalItems() >= Integer(1)) {
    ddlb_column.Text = ddlb_column.ItemText(1);
    // Matches the item shown in the box, so Compute works before the user picks anything.
    is_column_no = 1;
  }
  TriggerEvent("ue_center");
  return Long(0);
}

void w_dw_statistic::Compute() {
  const int chosen = is_column_no.IsNull() ? 0 : is_column_no.value();
  // Covers a missing grid, a null or zero index, and an index past the end of the array.
  if (!idw_active.IsValid() || chosen < 1 || chosen > is_columnname.UpperBound().value()) return;
  rt::dw::DataWindow& grid = *idw_active;
  // Pushes a value still being typed in the grid into its data, so the figures include it.
  grid.AcceptText();
  String range(rb_2.Checked.value() ? " page " : " all ");
  if (cbx_1.Checked.value()) range += String(" distinct ");
  const String column = is_columnname.Get(chosen);
  const String type = grid.Describe(column + String(".coltype"));
  rt::ui::SingleLineEdit* const fields[] = {&sle_1, &sle_2, &sle_3, &sle_4, &sle_5, &sle_6, &sle_7};
  // Cleared first because a text column skips four of the figures, and those fields would
  // otherwise keep the previous column's numbers.
  for (rt::ui::SingleLineEdit* field : fields) field->Text = "";
  // Only the first four letters are compared, which drops any length or scale: "decimal(2)" gives
  // "deci" and is found, "char(10)" gives "char" and is not.
  const String piece = rt::Left(rt::Lower(type), 4);
  const Long at = rt::Pos(String("numb, long, inte, deci"), piece);
  const bool numeric = !at.IsNull() && at > Long(0);
  for (const FigureRequest& f : kFigures) {
    if (f.numbers_only && !numeric) continue;
    // For column qty with distinct ticked, the sum is asked for as Evaluate('sum(qty  for   all
    // distinct )',1); the blanks around the options keep the words apart.
    fields[f.field - 1]->Text =
        grid.Describe(String(f.opening) + column + String("  for  ") + range + String(")',1)  "));
  }
}

Long w_dw_statistic_ddlb_column::selectionchanged(Integer index) {
  // Takes effect at the next Compute; until then the figures on screen still belong to the earlier
  // column.
  Dialog(*this).is_column_no = index;
  return Long(0);
}

Long w_dw_statistic_st_9::constructor() {
  Text = "重复记录\r\n统计一次";
  return Long(0);
}

Long w_dw_statistic_st_9::clicked() {
  rt::ui::CheckBox& box = Dialog(*this).cbx_1;
  box.Checked = !box.Checked.value();
  return Long(0);
}

Long w_dw_statistic_cb_ok::clicked() {
  Dialog(*this).Compute();
  return Long(0);
}

Long w_dw_statistic_cb_cancel::clicked() {
  rt::ui::Close(Dialog(*this));
  return Long(0);
}
