// The flow cut into printed pages. Each page has the page header on top
// and the footer at the bottom; the rest of the printable height takes
// flow items in order until the next does not fit (an item higher than a
// whole page stands alone on its page). A group with `newpage=yes` starts
// a new page; with `resetpagecount=yes` it also starts a new count, so
// Page() and PageCount() count within it. Pages are 1-based.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dw/layout/band_flow.h"

namespace rt::dw::layout {

struct PrintPage {
  int64_t first_row = 0;  // 0 when the page shows no detail line
  int64_t last_row = 0;
  int number = 1;   // within its count
  int section = 0;  // which count
  size_t first_item = 0;  // flow items [first_item, end_item)
  size_t end_item = 0;
};

class PrintPages {
 public:
  // `band_height(first_row)`: header plus footer height of a page whose
  // first row is that.
  template <class HeaderFooter>
  void Build(const BandFlow& flow, long printable_height, HeaderFooter band_height);

  const std::vector<PrintPage>& pages() const { return pages_; }
  size_t count() const { return pages_.size(); }
  // The page (0-based) holding a row's detail line; 0 for rows out of range.
  size_t IndexOf(const BandFlow& flow, int64_t row) const;
  int Number(const BandFlow& flow, int64_t row) const;
  // The pages of the count that holds the row's page.
  int CountFor(const BandFlow& flow, int64_t row) const;

 private:
  void Start(size_t item, bool reset, long printable, long header_footer);
  std::vector<PrintPage> pages_;
  std::vector<int> section_pages_;
  std::vector<uint32_t> line_pages_;
  long avail_ = 0;
  long used_ = 0;
};

template <class HeaderFooter>
void PrintPages::Build(const BandFlow& flow, long printable_height, HeaderFooter band_height) {
  pages_.clear();
  section_pages_.clear();
  line_pages_.clear();
  const std::vector<FlowItem>& items = flow.items();
  line_pages_.reserve(items.size());
  const auto first_row = [&](size_t i) { return i < items.size() ? items[i].first : int64_t{0}; };
  Start(0, true, printable_height, band_height(first_row(0)));
  for (size_t i = 0; i < items.size(); ++i) {
    const FlowItem& item = items[i];
    const bool has_items = pages_.back().first_item < i;
    if (has_items && (item.new_page || (used_ + item.height > avail_ && used_ > 0))) {
      pages_.back().end_item = i;
      Start(i, item.reset, printable_height, band_height(item.first));
    }
    used_ += item.height;
    PrintPage& page = pages_.back();
    if (item.kind == FlowItem::kDetail) {
      if (page.first_row == 0) page.first_row = item.first;
      page.last_row = item.last;
      line_pages_.push_back(static_cast<uint32_t>(pages_.size() - 1));
    }
  }
  pages_.back().end_item = items.size();
}

}  // namespace rt::dw::layout
