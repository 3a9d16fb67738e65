// The presentation style as "DataWindow.Processing" answers it, and the
// band list of "DataWindow.Bands". A definition that states its
// processing code keeps it; otherwise the code follows from what the
// definition holds: 7 rich text, 4 crosstab, 3 graph, 2 label, 5 composite
// (only report objects), 1 grid (grid properties), else 0 (tabular,
// freeform, group, n-up).
#pragma once

#include <string>

#include "dw/syntax/definition.h"

namespace rt::dw {

std::string Processing(const Definition& definition);
// "header", "detail", "summary", "footer", then "header.N" and "trailer.N"
// for each group level in order, tab-separated.
std::string BandNames(const Definition& definition);

}  // namespace rt::dw
