// The printed page: paper size ("print.paper.size": 1 letter, 5 legal,
// 8 A3, 9 A4, 11 A5, 13 B5, 256 custom with "print.custompage.width" and
// ".length" in the grid's units; anything else A4), orientation
// ("print.orientation": 1 landscape, otherwise portrait) and margins
// ("print.margin.top/bottom/left/right" in the grid's units; absent: 96,
// 96, 110, 110 layout units). A malformed value counts as absent.
#pragma once

#include "dw/syntax/definition.h"

namespace rt::dw::layout {

struct Paper {
  long width = 0;  // in the grid's units
  long height = 0;
  long top = 0, bottom = 0, left = 0, right = 0;
  // The height the bands may fill, at least 1.
  long printable_height() const;
};

Paper PaperOf(const Definition& definition);

}  // namespace rt::dw::layout
