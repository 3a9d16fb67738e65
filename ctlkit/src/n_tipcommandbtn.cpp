#include "n_tipcommandbtn.h"

#include "core/library.h"
#include "core/runtime.h"

namespace {

// An nvo_tooltip of the class in effect under that name.
std::unique_ptr<rt::PowerObject> MakeTooltip() {
  const rt::ClassInfo* info = rt::Runtime::Get().FindClass("nvo_tooltip");
  if (!info) info = &rt::nvo_tooltip::StaticClass();
  std::unique_ptr<rt::PowerObject> made = info->Make();
  if (!dynamic_cast<rt::nvo_tooltip*>(made.get())) return std::make_unique<rt::nvo_tooltip>();
  made->SetRuntimeClass(info);
  return made;
}

}  // namespace

RT_DEFINE_CLASS(n_tipcommandbtn, "commandbutton") {
  c.Event("constructor", &n_tipcommandbtn::constructor)
      .Event("mousemove", &n_tipcommandbtn::ue_mousemove)
      .Event("ue_mousemove", &n_tipcommandbtn::ue_mousemove);
}

n_tipcommandbtn::n_tipcommandbtn() : tooltip_object_(MakeTooltip()) {
  tooltip = rt::Ref<rt::nvo_tooltip>::FromLife(tooltip_object_->life());
  Width = rt::Integer(279);
  Height = rt::Integer(112);
  TextSize = rt::Integer(-10);
  Weight = rt::Integer(400);
  FontCharSet = rt::Integer(0);
  FontPitch = rt::ui::FontPitch::kVariable;
  FontFamily = rt::Integer(2);
  FaceName = "Arial";
  Text = "none";
}

n_tipcommandbtn::~n_tipcommandbtn() = default;

rt::Long n_tipcommandbtn::constructor() {
  tooltip->Call("addtool",
                {rt::Any(rt::RefOf<rt::ui::DragObject>(*this)), rt::Any(powertip_text), rt::Any(rt::Integer(0))});
  return rt::message().ReturnValue;
}

rt::Long n_tipcommandbtn::ue_mousemove(rt::ULong, rt::Integer, rt::Integer) {
  tooltip->Call("relaymsg", {rt::Any(rt::RefOf<rt::ui::DragObject>(*this))});
  return rt::Long(0);
}
