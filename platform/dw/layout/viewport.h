// The visible part of a grid's body: the flow from a top item down for the
// body's height (the view less header and footer). Its first row is the
// first detail line shown whole (else the first one shown at all), its
// last row the last detail line shown whole (at least the first). The top
// never goes past the point where the rest of the flow fits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dw/layout/band_flow.h"

namespace rt::dw::layout {

class Viewport {
 public:
  struct Rows {
    int64_t first = 0;
    int64_t last = 0;
  };
  size_t top(const BandFlow& flow) const;
  void SetTop(const BandFlow& flow, long body, size_t item);
  Rows Visible(const BandFlow& flow, long body) const;
  // The first item of a row's line: the group headers the line starts.
  size_t BlockStart(const BandFlow& flow, int64_t row) const;
  size_t MaxTop(const BandFlow& flow, long body) const;
  // The top that shows the item after the last one shown whole.
  size_t NextPageTop(const BandFlow& flow, long body) const;
  // The top from which the body ends just above the current top.
  size_t PriorPageTop(const BandFlow& flow, long body) const;

 private:
  size_t top_ = 0;
};

}  // namespace rt::dw::layout
