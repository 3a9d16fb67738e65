// The engine's presentation operations: scrolling, hit tests and the
// drawing order of objects.
#include <algorithm>

#include "core/names.h"
#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "dw/layout/measured_heights.h"

namespace rt::dw {

layout::Layout& Engine::layout() const {
  // Made on first use, so an engine that is never scrolled, hit-tested or asked for pages has
  // none. The cast is needed because the layout measures through a non-const engine.
  if (!layout_) layout_ = std::make_unique<layout::Layout>(const_cast<Engine&>(*this));
  return *layout_;
}

int Engine::ScrollToRow(int64_t row) {
  if (!has_definition_) return -1;
  const int64_t n = RowCount();
  // With no rows there is nothing to scroll to, which counts as success; the clamp below also
  // needs n to be at least 1.
  if (n == 0) return 1;
  row = std::clamp<int64_t>(row, 1, n);
  layout().ScrollToRow(row);
  // SetRow raises events that may destroy the engine, so the answer comes from a local that
  // outlives it and no member is read afterwards.
  const Lifeline life(*this);
  SetRow(row);
  return life.gone() ? -1 : 1;
}

namespace {

enum class Move { kNextPage, kPriorPage, kNextRow, kPriorRow };

int64_t Scroll(Engine& engine, Move move) {
  if (!engine.has_definition()) return -1;
  layout::Layout& l = engine.layout();
  int64_t current = engine.GetRow();
  switch (move) {
    // A page move takes the new top row as current, while a row move steps the current row by one
    // and stops at the first or last row.
    case Move::kNextPage: l.ScrollNextPage(); current = l.TopRow(); break;
    case Move::kPriorPage: l.ScrollPriorPage(); current = l.TopRow(); break;
    case Move::kNextRow: l.ScrollBy(1); current = std::min(current + 1, engine.RowCount()); break;
    case Move::kPriorRow: l.ScrollBy(-1); current = std::max<int64_t>(current - 1, 1); break;
  }
  // The range test also covers an empty grid, where a prior-row move computes 1 with no row to
  // match. An unchanged row isn't set again.
  if (current > 0 && current <= engine.RowCount() && current != engine.GetRow()) engine.SetRow(current);
  return l.TopRow();
}

}  // namespace

int64_t Engine::ScrollNextPage() {
  const Lifeline life(*this);
  const int64_t top = Scroll(*this, Move::kNextPage);
  return life.gone() ? -1 : top;
}

int64_t Engine::ScrollPriorPage() {
  const Lifeline life(*this);
  const int64_t top = Scroll(*this, Move::kPriorPage);
  return life.gone() ? -1 : top;
}

int64_t Engine::ScrollNextRow() {
  const Lifeline life(*this);
  const int64_t top = Scroll(*this, Move::kNextRow);
  return life.gone() ? -1 : top;
}

int64_t Engine::ScrollPriorRow() {
  const Lifeline life(*this);
  const int64_t top = Scroll(*this, Move::kPriorRow);
  return life.gone() ? -1 : top;
}

std::string Engine::ObjectAt(long x, long y) const {
  const layout::Hit hit = layout().HitTest(x, y);
  // Name and row are joined by a tab, such as "name\t3"; a point on no object gives an empty text,
  // not a row alone.
  return hit.object.empty() ? "" : hit.object + "\t" + std::to_string(hit.row);
}

std::string Engine::BandAt(long x, long y) const {
  const layout::Hit hit = layout().HitTest(x, y);
  return hit.band.empty() ? "" : hit.band + "\t" + std::to_string(hit.row);
}

int Engine::SetPosition(std::string_view object, std::string_view band, bool to_top) {
  std::vector<Clause>& objects = def_->objects;
  const Clause* found = def_->FindObject(object);
  if (!found) return -1;
  // FindObject gives a pointer, and erase needs an iterator at the same place.
  const auto it = objects.begin() + (found - objects.data());
  const std::string b = ToLowerAscii(band);
  if (!b.empty()) {
    // The band is checked before anything is changed, so an unknown one leaves the definition
    // untouched. Group bands count only for levels the definition has. An empty band keeps the
    // object where it is.
    bool known = b == "header" || b == "detail" || b == "summary" || b == "footer" || b == "background" ||
                 b == "foreground";
    for (const Group& g : def_->groups) {
      known = known || b == "header." + std::to_string(g.level) || b == "trailer." + std::to_string(g.level);
    }
    if (!known) return -1;
    it->Set("band", b, false);
  }
  Clause moved = std::move(*it);
  objects.erase(it);
  // Objects are drawn in list order, so the end of the list is on top. The positions are asked for
  // after the erase, which invalidates earlier ones.
  objects.insert(to_top ? objects.end() : objects.begin(), std::move(moved));
  // The objects after the old place have shifted, so lookups by name must be renewed before the
  // definition is used again.
  def_->NamesChanged();
  DefinitionChanged();
  return 1;
}

}  // namespace rt::dw
