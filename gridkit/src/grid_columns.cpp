/*
 * Asks a grid, through Describe, which computed fields and headed columns it has. One function
 * hands each computed field to a visitor as soon as it is found. The other fills a list box and a
 * name array in step, so a list position leads back to its column.
 */
#include "grid_columns.h"

#include <cstdint>
#include <string>

#include "core/convert.h"
#include "core/strings.h"
#include "screen_center.h"

using rt::Long;
using rt::String;

namespace gridkit_detail {

void ForEachComputedField(rt::dw::DataWindow& grid, const std::function<void(const String& name)>& visit) {
  const String list = grid.Describe("DataWindow.Objects");
  if (list.IsNull()) return;
  const std::string objects = rt::Upper(rt::Trim(list)).str();
  if (objects.empty()) return;
  ForEachPiece(objects, '\t', [&](std::string_view piece) {
    if (piece.empty()) return;
    const String name{std::string(piece)};
    if (rt::Upper(grid.Describe(name + ".Type")) == String("COMPUTE")) visit(name);
  });
}

void ListHeadedColumns(rt::dw::DataWindow& grid, rt::ui::DropDownListBox& list, rt::Array<String>& names) {
  const Long count = rt::ToLong(grid.Describe("DataWindow.Column.Count"));
  for (int32_t n = 1; !count.IsNull() && n <= count.value(); ++n) {
    const String name = grid.Describe("#" + String(std::to_string(n)) + ".Name");
    String header = grid.Describe(name + "_t.Text");
    if (header.IsNull() || header == String("!")) continue;
    StripColon(header);
    // Counted from the list and not from n, so skipped columns leave no gap: with columns 1 and 3
    // headed, column 3 takes position 2 of an empty list.
    const int32_t at = static_cast<int32_t>(list.items().size()) + 1;
    if (at > INT16_MAX) return;  // as many as a list holds
    names[at] = name;
    list.InsertItem(header, rt::Integer(static_cast<int16_t>(at)));
  }
}

}  // namespace gridkit_detail
