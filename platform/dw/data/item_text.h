// Items as text without a value object or an allocation per item: the
// plain text ToString gives a value (numbers without exponent unless a
// double needs one, decimals without trailing zeros, dates "yyyy-mm-dd",
// times "hh:mm:ss" with ".ffffff" only for microseconds, date-times both),
// which ImportString reads back; and the quoting of an ImportString field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dw/data/row_storage.h"

namespace rt::dw {

// Appends the item's text; nothing for a null item.
void AppendItemText(const ColumnData& column, uint32_t slot, std::string* out);

// Whether a field must go in double quotes for ImportString: it holds a
// tab, a quote, a carriage return or a line feed.
bool NeedsImportQuotes(std::string_view text);
// Appends a field as ImportString reads it: as it is, or in double quotes
// with its quotes doubled when it needs them.
void AppendImportField(std::string_view text, std::string* out);

}  // namespace rt::dw
