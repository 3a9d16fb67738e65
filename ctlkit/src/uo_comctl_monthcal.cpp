#include "uo_comctl_monthcal.h"

#include "core/library.h"
#include "core/runtime.h"
#include "win32/window_record.h"

using T = uo_comctl_monthcal;
using rt::Integer;
using rt::Long;
using rt::ULong;

namespace {

constexpr uint32_t kWmLButtonUp = 0x0202;

}  // namespace

T::uo_comctl_monthcal() {
  Kind = rt::ui::UserObjectKind::kExternalVisual;
  WindowClass = "sysmonthcal32";
  LibraryName = "comctl32.dll";
  Style = 0x46000000u;
  Width = Integer(1221);
  Height = Integer(584);
  BackColor = 0;
}

Long T::clicked(ULong /*flags*/, Integer /*xpos*/, Integer /*ypos*/) { return rt::message().ReturnValue; }

void T::of_getmonthcal(nvo_comctl_monthcal& anvomonthcal) { anvomonthcal = iuomonthcal; }

Long T::constructor() {
  iuomonthcal.of_sethandle(rt::win32::HandleFunction(rt::RefOf<rt::PowerObject>(*this)));
  return Long(0);
}

const char* T::MappedEvent(uint32_t message) const { return message == kWmLButtonUp ? "clicked" : nullptr; }

RT_DEFINE_CLASS(uo_comctl_monthcal, "userobject") {
  c.Event("clicked", &T::clicked)
      .Function("of_getmonthcal", &T::of_getmonthcal)
      .Event<Long()>("constructor", &T::constructor);
}
