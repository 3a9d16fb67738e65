#include "dw/dwobject.h"

#include "core/convert.h"
#include "core/library.h"
#include "dw/dw_members.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

RT_DEFINE_NAMED_CLASS(DwObject, "dwobject", "powerobject") {}

// Through the property functions directly: these are no texts the system
// sent, so they stay out of the trace.
Any DwObject::GetProperty(std::string_view property) const {
  const std::string answer = dw::Describe(grid_->engine(), name_ + "." + std::string(property));
  if (answer == "!") throw RuntimeError(ErrorCode::kBadPropertyAccess, "dwobject." + std::string(property));
  return String(answer);
}

void DwObject::SetProperty(std::string_view property, const Any& value) {
  const String text = value.IsNull() ? String("") : ToString(value);
  const std::string error =
      dw::Modify(grid_->engine(), name_ + "." + std::string(property) + "=\"" + Escape(text.str()) + "\"");
  if (!error.empty()) throw RuntimeError(ErrorCode::kBadPropertyAccess, "dwobject." + std::string(property));
}

}  // namespace rt::dw
