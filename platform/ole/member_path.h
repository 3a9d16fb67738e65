// Members of an automation object reached by a dotted path of names, as a
// script writes them ("activedocument.shapes.addtextbox"): every name but
// the last is a property read afresh from `root` for each statement, the
// last is read, set or called. Whatever a member raises (a missing member,
// a refused value, a dead object) reaches the caller as that member's
// runtime error.
#pragma once

#include <string_view>
#include <vector>

#include "core/object.h"

namespace rt::ole {

// The object at the end of `path` ("" for `root` itself).
Ref<PowerObject> ReachPath(const Ref<PowerObject>& root, std::string_view path);
Any GetPath(const Ref<PowerObject>& root, std::string_view path);
void SetPath(const Ref<PowerObject>& root, std::string_view path, const Any& value);
Any CallPath(const Ref<PowerObject>& root, std::string_view path, std::vector<Any> args = {});

}  // namespace rt::ole
