// Retrieval arguments in a SELECT: `:name` placeholders become "?" bound
// by name. Names match the declared arguments without regard to case; a
// name used twice binds twice, in the order the placeholders appear. An
// argument declared as a list ("stringlist", "numberlist" ...) given an
// array expands to "?, ?, ?" (nothing for an empty array), so it belongs
// inside "in (...)". Placeholders inside string literals, quoted names and
// comments are left alone, and so is "::" (a cast, not a placeholder).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "dw/syntax/definition.h"

namespace rt::dw {

struct BoundSql {
  std::string sql;          // with "?" for every placeholder
  std::vector<Any> params;  // one per "?", in order
};

// False and an error text for fewer values than declared arguments, a
// placeholder naming no declared argument, or an array given to an
// argument that is no list; values past the declared ones are ignored.
// Never throws.
bool BindArguments(std::string_view sql, const std::vector<Argument>& declared, const std::vector<Any>& values,
                   BoundSql* out, std::string* error);

// Whether a retrieve text is the painter's PBSELECT form rather than SQL.
bool IsPbSelect(std::string_view retrieve);

}  // namespace rt::dw
