/*
 * Reads and writes a shape's four inner margins straight in the document model, through one getter
 * and one setter template that take the Shape field as their parameter.
 */
#include "ole/word/text_frame_object.h"

namespace rt::ole::word {

namespace {

template <double Shape::*field>
Any Get(AutomationObject& o) {
  return Double(Self<TextFrameObject>(o).shape().*field);
}

template <double Shape::*field>
void Set(AutomationObject& o, const Any& v) {
  // The upper bound of 1584 points is 31680 twentieths, the same limit at which Twips clamps.
  Self<TextFrameObject>(o).shape().*field = NumberArg(v, "textframe", 0, 1584);
}

}  // namespace

std::span<const AutomationMember> TextFrameObject::members() const {
  static const AutomationMember kMembers[] = {
      {"marginleft", &Get<&Shape::margin_left>, &Set<&Shape::margin_left>},
      {"marginright", &Get<&Shape::margin_right>, &Set<&Shape::margin_right>},
      {"margintop", &Get<&Shape::margin_top>, &Set<&Shape::margin_top>},
      {"marginbottom", &Get<&Shape::margin_bottom>, &Set<&Shape::margin_bottom>},
  };
  return kMembers;
}

}  // namespace rt::ole::word
