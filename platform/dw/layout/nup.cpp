/*
 * Finds which row of a side-by-side detail line an object shows, by counting its copies further
 * left. CopyKey decides what counts as a copy, NupSlot counts, and ObjectRow adds the slot to the
 * line's first row.
 */
#include "dw/layout/nup.h"

#include "core/names.h"
#include "dw/layout/measured_heights.h"

namespace rt::dw::layout {

namespace {

std::string CopyKey(const Clause& o) {
  if (o.kind == "column") return "c" + o.Get("id");
  if (o.kind == "compute") return "e" + o.Get("expression");
  if (o.kind == "text") return "t" + o.Get("text");
  return "";
}

}  // namespace

int NupSlot(const Definition& d, const Clause& object) {
  const std::string key = CopyKey(object);
  if (key.empty() || !EqualsIgnoreCase(object.Get("band"), "detail")) return 0;
  const int x = ParseLength(object.Get("x"), 0, -(1 << 20), 1 << 20);
  int slot = 0;
  for (const Clause& o : d.objects) {
    if (&o == &object || o.kind != object.kind || !EqualsIgnoreCase(o.Get("band"), "detail")) continue;
    if (CopyKey(o) != key) continue;
    const int ox = ParseLength(o.Get("x"), 0, -(1 << 20), 1 << 20);
    // Copies at the same x are ordered by address, so they still get different slots.
    if (ox < x || (ox == x && &o < &object)) ++slot;
  }
  return slot;
}

int64_t ObjectRow(const Definition& d, const Clause& object, int64_t first, int64_t last) {
  // In the line [5, 6] slots 0 and 1 show rows 5 and 6; slot 2 would be row 7 and gives 0.
  const int64_t row = first + NupSlot(d, object);
  return row <= last ? row : 0;
}

}  // namespace rt::dw::layout
