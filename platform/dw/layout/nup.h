// The n-up presentation: with `rows_per_detail` N the detail band shows N
// rows side by side. The detail objects that show the same thing (columns
// of one id, computes of one expression, texts of one text) are the N
// copies of one object; left to right they show the line's first, second
// ... row. Any other object belongs to the line's first row.
#pragma once

#include <cstdint>

#include "dw/syntax/definition.h"

namespace rt::dw::layout {

// 0-based position of a detail object among its copies, left to right.
int NupSlot(const Definition& definition, const Clause& object);
// The row a detail object shows in the line [first, last]; 0 for a copy
// past the line's last row.
int64_t ObjectRow(const Definition& definition, const Clause& object, int64_t first, int64_t last);

}  // namespace rt::dw::layout
