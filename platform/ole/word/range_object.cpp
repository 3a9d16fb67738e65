/*
 * Snapshots the insertion point and whether a shape is selected; scripts get no members.
 */
#include "ole/word/range_object.h"

namespace rt::ole::word {

void RangeObject::Take() {
  place_ = document().place();
  on_shape_ = document().selected_shape().has_value();
}

std::span<const AutomationMember> RangeObject::members() const { return {}; }

}  // namespace rt::ole::word
