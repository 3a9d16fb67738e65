#include "uo_comctl_month_fordw.h"

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "f_get_token.h"
#include "month_drop_down.h"
#include "win32/window_messages.h"

using T = uo_comctl_month_fordw;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ULong;

namespace {

uo_comctl_month_fordw& DropDownOf(const rt::ui::GraphicObject& control) {
  auto* drop_down = dynamic_cast<uo_comctl_month_fordw*>(control.Parent());
  if (!drop_down) throw rt::RuntimeError(rt::ErrorCode::kNullObjectReference, "no drop-down calendar");
  return *drop_down;
}

// The header of the calendar: its title and weekday names.
constexpr int kHeaderUnits = 170;

}  // namespace

RT_DEFINE_CLASS(uo_comctl_month_fordw_uo_ok, "commandbutton") {}
RT_DEFINE_CLASS(uo_comctl_month_fordw_uo_month, "uo_comctl_monthcal") {}
RT_DEFINE_CLASS(uo_comctl_month_fordw, "userobject") { DeclareDropDownMembers(c); }

uo_comctl_month_fordw_uo_ok::uo_comctl_month_fordw_uo_ok() {
  rt::ui::Place(*this, 1253, 472, 114, 96);
  TabOrder = Integer(30);
  Text = "OK";
  Default = true;
  FaceName = "Arial";
  TextSize = Integer(-8);
  Weight = Integer(400);
  FontCharSet = Integer(0);
  FontPitch = rt::ui::FontPitch::kVariable;
  FontFamily = Integer(2);
}

Long uo_comctl_month_fordw_uo_ok::clicked() {
  uo_comctl_month_fordw& drop_down = DropDownOf(*this);
  const String ls_getdate = drop_down.of_getmonthcal();
  if (ls_getdate.str() == ctlkit::kNoSelection && !ls_getdate.IsNull()) return rt::message().ReturnValue;
  nvo_month_dw& parm = *drop_down.lnvo_month;
  rt::dw::DataWindow& grid = *parm.idw_datawindow;
  const Long row = grid.GetRow();
  if (parm.IsDate()) {
    grid.SetItem(row, rt::Any(parm.ls_colname), rt::Any(rt::ToDate(ls_getdate)));
  } else {
    const rt::Time now = rt::ToTime(rt::ToString(rt::Any(rt::Clock::Now()), String("hh:mm:ss")));
    grid.SetItem(row, rt::Any(parm.ls_colname), rt::Any(rt::ToDateTime(rt::ToDate(ls_getdate), now)));
  }
  parm.iw_parent->CloseUserObject(rt::RefOf<rt::ui::DragObject>(drop_down));
  return rt::message().ReturnValue;
}

uo_comctl_month_fordw_uo_month::uo_comctl_month_fordw_uo_month() {
  rt::ui::Place(*this, 0, 0, 1230, 580);
  TabOrder = Integer(40);
  Border = true;
}

Long uo_comctl_month_fordw_uo_month::constructor() {
  uo_comctl_monthcal::constructor();
  uo_comctl_month_fordw& drop_down = DropDownOf(*this);
  drop_down.of_setmonthcal(ctlkit::StartText(drop_down.lnvo_month));
  return rt::message().ReturnValue;
}

Long uo_comctl_month_fordw_uo_month::clicked(ULong flags, Integer xpos, Integer ypos) {
  uo_comctl_monthcal::clicked(flags, xpos, ypos);
  if (!ypos.IsNull() && ypos.value() > kHeaderUnits) DropDownOf(*this).uo_ok.PostEvent("clicked");
  return rt::message().ReturnValue;
}

T::uo_comctl_month_fordw() {
  Width = Integer(1230);
  Height = Integer(580);
  BackColor = Long(67108864);
  BorderStyle = rt::ui::BorderStyle::kRaised;
}

String T::of_getmonthcal() { return ctlkit::SelectedDayText(uo_month); }

rt::Boolean T::of_setmonthcal(String ls_date) {
  return ctlkit::SelectDayFromText(uo_month, ls_date,
                                   [this](String& source, String separator) { return of_get_token(source, separator); });
}

String T::of_get_token(String& szsource, String szseparator) { return f_get_token(szsource, szseparator); }

Long T::constructor() {
  lnvo_month = ctlkit::ParameterObject();
  return rt::message().ReturnValue;
}

Long T::ue_lbuttondown(ULong, Integer, Integer) { return ctlkit::DragByCaption(*this); }

void T::ue_timer(rt::Time) {}

const char* T::MappedEvent(uint32_t message) const {
  return message == rt::win32::kWmLButtonDown ? "ue_lbuttondown" : nullptr;
}
