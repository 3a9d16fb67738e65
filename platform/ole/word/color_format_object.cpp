/*
 * Reads and writes a colour in place through the reference its callback returns, so fills and
 * lines share one implementation.
 */
#include "ole/word/color_format_object.h"

namespace rt::ole::word {

std::span<const AutomationMember> ColorFormatObject::members() const {
  static const AutomationMember kMembers[] = {
      {"rgb", [](AutomationObject& o) -> Any { return Long(Self<ColorFormatObject>(o).color()); },
       [](AutomationObject& o, const Any& v) { Self<ColorFormatObject>(o).color() = ColorArg(v, "rgb"); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
