// Table and column names written into generated SQL. Only plain
// identifiers are taken: a letter (ASCII, or any well-formed non-ASCII
// character such as a Chinese one) or an underscore, then letters, digits
// and underscores. A qualified name ("owner.table", "table.column") is such
// parts joined by dots. Each part goes into the SQL quoted, embedded quotes
// doubled, so that a reserved word works as a name too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt::dw {

bool IsPlainIdentifier(std::string_view name);

// The parts of a qualified name; empty when there are more than
// `max_parts` or one is no plain identifier.
std::vector<std::string_view> SplitQualifiedName(std::string_view name, size_t max_parts);

// The name in double quotes, embedded quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// Every part of a qualified name quoted, joined by dots; "" when refused.
std::string QuoteQualifiedName(std::string_view name, size_t max_parts);

}  // namespace rt::dw
