/*
 * Works out which flow items a body of a given height shows and where scrolling may put the top.
 * The state is one item index, top_; the flow and body are passed in by the caller. BlockStart and
 * the page methods just compute an index, and SetTop stores one after limiting it.
 */
#include "dw/layout/viewport.h"

#include <algorithm>

namespace rt::dw::layout {

size_t Viewport::top(const BandFlow& flow) const {
  const size_t n = flow.items().size();
  // The flow may have become shorter since top_ was stored, so it is limited again at each look.
  return n == 0 ? 0 : std::min(top_, n - 1);
}

void Viewport::SetTop(const BandFlow& flow, long body, size_t item) { top_ = std::min(item, MaxTop(flow, body)); }

Viewport::Rows Viewport::Visible(const BandFlow& flow, long body) const {
  Rows rows;
  int64_t partial = 0;
  long y = 0;
  const auto& items = flow.items();
  for (size_t i = top(flow); i < items.size() && y < body; ++i) {
    const FlowItem& item = items[i];
    const long bottom = y + item.height;
    if (item.kind == FlowItem::kDetail) {
      if (partial == 0) partial = item.first;
      if (bottom <= body) {
        if (rows.first == 0) rows.first = item.first;
        rows.last = item.last;
      }
    }
    y = bottom;
  }
  // When no detail line fits whole, the first one partly in view stands for both ends.
  if (rows.first == 0 && partial > 0) rows.first = rows.last = partial;
  return rows;
}

// Steps back over the group headers directly above the row's line, so that they come into view
// with it.
size_t Viewport::BlockStart(const BandFlow& flow, int64_t row) const {
  const int64_t item = flow.DetailItem(flow.LineOf(row));
  if (item < 0) return 0;
  size_t i = static_cast<size_t>(item);
  while (i > 0 && flow.items()[i - 1].kind == FlowItem::kGroupHeader) --i;
  return i;
}

size_t Viewport::MaxTop(const BandFlow& flow, long body) const {
  const auto& items = flow.items();
  long sum = 0;
  // Adds heights from the end: five items of 10 in a body of 25 take two, so the last top is item
  // 3.
  size_t i = items.size();
  while (i > 0 && sum + items[i - 1].height <= body) sum += items[--i].height;
  if (i == items.size() && i > 0) --i;  // an item higher than the body
  return i;
}

size_t Viewport::NextPageTop(const BandFlow& flow, long body) const {
  const auto& items = flow.items();
  size_t i = top(flow);
  long y = 0;
  while (i < items.size() && y + items[i].height <= body) y += items[i++].height;
  if (i == top(flow)) ++i;  // the top item alone is higher than the body
  return std::min(i, MaxTop(flow, body));
}

size_t Viewport::PriorPageTop(const BandFlow& flow, long body) const {
  const auto& items = flow.items();
  size_t i = top(flow);
  const size_t from = i;
  long sum = 0;
  while (i > 0 && sum + items[i - 1].height <= body) sum += items[--i].height;
  // Moves at least one item even when the one above is higher than the body, so paging up cannot
  // get stuck.
  if (i == from && i > 0) --i;
  return i;
}

}  // namespace rt::dw::layout
