/*
 * Answers an empty member list, so scripts can only hold a table.
 */
#include "ole/word/table_object.h"

namespace rt::ole::word {

std::span<const AutomationMember> TableObject::members() const { return {}; }

}  // namespace rt::ole::word
