/*
 * Opens the pages that Build fills and answers lookups by row. A lookup goes from the row to its
 * detail line, to that line's page, and from there to the page's number or its section's page
 * count.
 */
#include "dw/layout/print_pages.h"

#include <algorithm>

namespace rt::dw::layout {

void PrintPages::Start(size_t item, bool reset, long printable, long header_footer) {
  PrintPage page;
  page.first_item = item;
  // The first page opens a section even without a reset. If the third of five pages resets, the
  // numbers run 1, 2, 1, 2, 3 and section_pages_ ends as 2, 3.
  if (reset || pages_.empty()) {
    section_pages_.push_back(0);
    page.number = 1;
  } else {
    page.number = pages_.back().number + 1;
  }
  page.section = static_cast<int>(section_pages_.size() - 1);
  ++section_pages_.back();
  pages_.push_back(page);
  avail_ = std::max(1L, printable - header_footer);
  used_ = 0;
}

size_t PrintPages::IndexOf(const BandFlow& flow, int64_t row) const {
  const int64_t line = flow.LineOf(row);
  if (line < 0 || line >= static_cast<int64_t>(line_pages_.size())) return 0;
  return line_pages_[static_cast<size_t>(line)];
}

int PrintPages::Number(const BandFlow& flow, int64_t row) const {
  // IndexOf answers 0 for an unknown row, so the list must be known not to be empty before it is
  // indexed.
  return pages_.empty() ? 1 : pages_[IndexOf(flow, row)].number;
}

int PrintPages::CountFor(const BandFlow& flow, int64_t row) const {
  if (pages_.empty()) return 1;
  return section_pages_[static_cast<size_t>(pages_[IndexOf(flow, row)].section)];
}

}  // namespace rt::dw::layout
