#include "uo_comctl_month_fordw_time.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "f_get_token.h"
#include "month_drop_down.h"
#include "ui/display.h"
#include "win32/window_messages.h"

using T = uo_comctl_month_fordw_time;
using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

namespace {

uo_comctl_month_fordw_time& DropDownOf(const rt::ui::GraphicObject& control) {
  auto* drop_down = dynamic_cast<uo_comctl_month_fordw_time*>(control.Parent());
  if (!drop_down) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "no drop-down calendar");
  return *drop_down;
}

void ButtonFont(rt::ui::DragObject& c, int points) {
  c.FaceName = "Arial";
  c.TextSize = static_cast<int16_t>(-points);
  c.Weight = Integer(400);
  c.FontCharSet = Integer(0);
  c.FontPitch = rt::ui::FontPitch::kVariable;
  c.FontFamily = Integer(2);
}

// Layout arithmetic is on 16-bit integers.
Integer Units(int value) { return Integer(static_cast<int16_t>(value)); }

// Closes the drop-down on the parameter object's window, writing nothing.
void CloseWithoutWriting(uo_comctl_month_fordw_time& drop_down) {
  drop_down.lnvo_month->iw_parent->CloseUserObject(rt::RefOf<rt::ui::DragObject>(drop_down));
}

}  // namespace

RT_DEFINE_CLASS(uo_comctl_month_fordw_time_uo_cancel, "commandbutton") {}
RT_DEFINE_CLASS(uo_comctl_month_fordw_time_uo_ok, "commandbutton") {}
RT_DEFINE_CLASS(uo_comctl_month_fordw_time_cb_close, "n_tipcommandbtn") {}
RT_DEFINE_CLASS(uo_comctl_month_fordw_time_uo_clock, "u_analog_clock") {}
RT_DEFINE_CLASS(uo_comctl_month_fordw_time_uo_month, "uo_comctl_monthcal") {
  c.Event("ue_postopen", &uo_comctl_month_fordw_time_uo_month::ue_postopen)
      .Event("ue_paint", &uo_comctl_month_fordw_time_uo_month::ue_paint);
}
RT_DEFINE_CLASS(uo_comctl_month_fordw_time, "userobject") {
  c.Function("of_getmonthcal", &T::of_getmonthcal)
      .Function("of_setmonthcal", &T::of_setmonthcal)
      .Function("of_resize", &T::of_resize)
      .Event("ue_timer", &T::ue_timer)
      .Event("ue_lbuttondown", &T::ue_lbuttondown);
}

uo_comctl_month_fordw_time_uo_cancel::uo_comctl_month_fordw_time_uo_cancel() {
  rt::ui::Place(*this, 1477, 504, 229, 88);
  TabOrder = Integer(40);
  Text = "放弃";
  Cancel = true;
  ButtonFont(*this, 8);
}

Long uo_comctl_month_fordw_time_uo_cancel::clicked() {
  CloseWithoutWriting(DropDownOf(*this));
  return rt::message().ReturnValue;
}

uo_comctl_month_fordw_time_uo_ok::uo_comctl_month_fordw_time_uo_ok() {
  rt::ui::Place(*this, 1234, 504, 233, 88);
  TabOrder = Integer(30);
  Text = "确定";
  Default = true;
  ButtonFont(*this, 8);
}

Long uo_comctl_month_fordw_time_uo_ok::clicked() {
  uo_comctl_month_fordw_time& drop_down = DropDownOf(*this);
  const String ls_getdate = drop_down.of_getmonthcal();
  if (!ls_getdate.IsNull() && ls_getdate.str() == ctlkit::kNoSelection) return rt::message().ReturnValue;
  nvo_month_dw& parm = *drop_down.lnvo_month;
  rt::dw::DataWindow& grid = *parm.idw_datawindow;
  const Long row = grid.GetRow();
  const rt::Date day = rt::ToDate(ls_getdate);
  if (parm.IsDate()) {
    grid.SetItem(row, Any(parm.ls_colname), Any(day));
  } else if (drop_down.uo_clock.Enabled == rt::Boolean(true)) {
    grid.SetItem(row, Any(parm.ls_colname), Any(rt::ToDateTime(day, rt::ToTime(drop_down.uo_clock.em_time.Text))));
  } else {
    grid.SetItem(row, Any(parm.ls_colname), Any(rt::ToDateTime(day, rt::ToTime(String("00:00:00")))));
  }
  parm.iw_parent->CloseUserObject(rt::RefOf<rt::ui::DragObject>(drop_down));
  return rt::message().ReturnValue;
}

uo_comctl_month_fordw_time_cb_close::uo_comctl_month_fordw_time_cb_close() {
  rt::ui::Place(*this, 1632, 4, 64, 60);
  TabOrder = Integer(10);
  Visible = false;
  Text = "r";
  FaceName = "Webdings";
  TextSize = Integer(-6);
  FontCharSet = Integer(2);
  FontFamily = Integer(1);
  Cancel = true;
  powertip_text = String("取消并返回");
}

Long uo_comctl_month_fordw_time_cb_close::clicked() {
  n_tipcommandbtn::clicked();
  CloseWithoutWriting(DropDownOf(*this));
  return rt::message().ReturnValue;
}

uo_comctl_month_fordw_time_uo_clock::uo_comctl_month_fordw_time_uo_clock() {
  rt::ui::Place(*this, 1248, 24, 448, 468);
  Border = false;
}

Long uo_comctl_month_fordw_time_uo_clock::destructor() {
  u_analog_clock::destructor();
  DropDownOf(*this).lnvo_month->iw_parent->Timer(rt::Double(0.0));
  return rt::message().ReturnValue;
}

uo_comctl_month_fordw_time_uo_month::uo_comctl_month_fordw_time_uo_month() {
  rt::ui::Place(*this, 0, 16, 1230, 580);
  TabOrder = Integer(40);
  Border = true;
}

Long uo_comctl_month_fordw_time_uo_month::constructor() {
  uo_comctl_monthcal::constructor();
  PostEvent("ue_postopen");
  uo_comctl_month_fordw_time& drop_down = DropDownOf(*this);
  drop_down.of_resize();
  drop_down.of_setmonthcal(ctlkit::StartText(drop_down.lnvo_month));
  return rt::message().ReturnValue;
}

Long uo_comctl_month_fordw_time_uo_month::ue_postopen() {
  uo_comctl_month_fordw_time& drop_down = DropDownOf(*this);
  nvo_month_dw& parm = *drop_down.lnvo_month;
  rt::dw::DataWindow& grid = *parm.idw_datawindow;
  if (parm.ls_colname.IsNull()) return rt::message().ReturnValue;
  const String format = grid.Describe(String(parm.ls_colname.str() + ".Format"));
  const Long blank = rt::Pos(format, String(" "));
  if (!blank.IsNull() && blank.value() == 0) {
    drop_down.uo_clock.Enabled = false;
    drop_down.uo_clock.em_time.Enabled = false;
  }
  return rt::message().ReturnValue;
}

Long uo_comctl_month_fordw_time_uo_month::ue_paint(Long) { return rt::message().ReturnValue; }

T::uo_comctl_month_fordw_time() {
  Width = Integer(1728);
  Height = Integer(636);
  Border = true;
  BorderStyle = rt::ui::BorderStyle::kRaised;
  BackColor = Long(67108864);

  rt::ui::Place(gb_clock, 1239, 0, 471, 496);
  gb_clock.TabOrder = Integer(20);
  gb_clock.Text = "";
  ButtonFont(gb_clock, 4);
  gb_clock.TextColor = Long(33554432);
  gb_clock.BackColor = Long(67108864);
}

// The controls go in creation order, not the list's default reverse order.
T::~uo_comctl_month_fordw_time() {
  rt::ui::ControlList& list = *Controls();
  while (list.size() > 0) list.Remove(*list.items().front());
}

String T::of_getmonthcal() { return ctlkit::SelectedDayText(uo_month); }

rt::Boolean T::of_setmonthcal(String ls_date) { return ctlkit::SelectDayFromText(uo_month, ls_date, f_get_token); }

void T::of_resize() {
  nvo_comctl_monthcal cal;
  uo_month.of_getmonthcal(cal);
  Long llleft = 0, lltop = 0, llright = 0, llbottom = 0;
  cal.of_getminreqrect(llleft, lltop, llright, llbottom);
  const Integer li_width =
      rt::ui::PixelsToUnits(Units(llright.value() - llleft.value()), rt::ui::ConvertType::kXPixelsToUnits);
  const Integer li_height =
      rt::ui::PixelsToUnits(Units(llbottom.value() - lltop.value()), rt::ui::ConvertType::kYPixelsToUnits);
  uo_month.Width = li_width;
  uo_month.Height = li_height;
  gb_clock.X = Units(uo_month.X.value() + uo_month.Width.value() + 5);
  uo_clock.X = Units(gb_clock.X.value() + 10);
  uo_ok.X = gb_clock.X;
  uo_cancel.X = Units(uo_ok.X.value() + uo_ok.Width.value() + 5);
  Width = Units(uo_month.X.value() + uo_month.Width.value() + 5 + gb_clock.Width.value() + 20);
  Height = Units(uo_month.Height.value() + 28);
  uo_ok.Y = Units(Height.value() - uo_ok.Height.value() - 20);
  uo_cancel.Y = uo_ok.Y;
  cb_close.X = Units(Width.value() - cb_close.Width.value() - 20);
}

Long T::constructor() {
  lnvo_month = ctlkit::ParameterObject();
  u_analog_clock& clock = uo_clock;
  if (lnvo_month->IsDate()) {
    clock.TriggerEvent("timer", {Any(ctlkit::CurrentTime())});
    clock.em_time.Text = rt::ToString(Any(ctlkit::CurrentTime()));
    clock.em_time.Enabled = false;
    return rt::message().ReturnValue;
  }
  nvo_month_dw& parm = *lnvo_month;
  rt::dw::DataWindow& grid = *parm.idw_datawindow;
  const rt::Time ltt_time = rt::ToTime(grid.GetItemDateTime(grid.GetRow(), Any(parm.ls_colname)));
  if (ltt_time.IsNull() || ltt_time == rt::Time(0, 0, 0)) {
    clock.em_time.Text = rt::ToString(Any(ctlkit::CurrentTime()));
    clock.TriggerEvent("timer", {Any(ctlkit::CurrentTime())});
  } else {
    clock.em_time.Text = rt::ToString(Any(ltt_time));
    clock.TriggerEvent("timer", {Any(ltt_time)});
  }
  return rt::message().ReturnValue;
}

void T::ue_timer(rt::Time it_time) { uo_clock.TriggerEvent("timer", {Any(it_time)}); }

Long T::ue_lbuttondown(ULong, Integer, Integer) { return ctlkit::DragByCaption(*this); }

const char* T::MappedEvent(uint32_t message) const {
  return message == rt::win32::kWmLButtonDown ? "ue_lbuttondown" : nullptr;
}
