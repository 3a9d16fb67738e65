/*
 * Turns items into the text shown for them. The first request for a column makes Read collect its
 * code table, drop-down rows and format into columns_, and later requests reuse that. Shown tries
 * the display codes first and falls back to the format, and both Text overloads end there after
 * fetching the item.
 */
#include "dw/data/display_text.h"

#include <algorithm>

#include "core/convert.h"
#include "core/names.h"
#include "dw/data/grid_data.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

namespace {

// Child rows beyond this count are not read; an item whose match lies there is shown as if it had
// none.
constexpr int64_t kMaxChildRows = 100000;


}  // namespace

DisplayText::DisplayText(GridData& data) : data_(data), columns_(data.definition().columns.size()) {}

const DisplayText::Column& DisplayText::Read(int col) const {
  // columns_ gets its size in the constructor and never grows, so references handed out by Read
  // stay valid as long as this object.
  Column& c = columns_[static_cast<size_t>(col - 1)];
  if (c.read) return c;
  c.read = true;
  c.values = GridData::CodeEntries(data_.CodeTable(col));
  const Clause* object = data_.definition().ColumnObject(col);
  if (!object) return c;
  const std::string style = EditStyleOf(*object);
  // For other styles the property is named after the style, as in "edit.codetable". Without a
  // lookup the table is still returned by Values but does not change what is shown.
  const bool lookup =
      style == "ddlb" || style == "dddw" || style == "radiobuttons" || IsYes(object->Get(style + ".codetable"));
  if (lookup) {
    for (const auto& [display, data] : c.values) c.codes.emplace(data, display);
  }
  if (style == "dddw") {
    GridData* child = data_.host().ChildData(data_.ColumnName(col));
    const int data = child ? child->ColumnNumber(object->Get("dddw.datacolumn")) : 0;
    const int display = child ? child->ColumnNumber(object->Get("dddw.displaycolumn")) : 0;
    // A missing child or an unknown column number gives 0 rows, leaving just the code table's
    // entries.
    const int64_t rows = data > 0 && display > 0 ? std::min(child->RowCount(), kMaxChildRows) : 0;
    for (int64_t r = 1; r <= rows; ++r) {
      const Any value = child->GetItem(r, data);
      if (value.IsNull()) continue;
      const Any shown = child->GetItem(r, display);
      // The first row with a given data text wins. A null display value is stored as "", so the
      // item shows blank and not as its data value.
      c.codes.emplace(ToString(value).str(), shown.IsNull() ? std::string() : ToString(shown).str());
    }
  }
  std::string format, expression;
  if (style == "editmask") {
    c.mask = true;
    format = object->Get("editmask.mask");
  } else {
    // The expression half is not kept: a caller that evaluates it per row passes the result to the
    // Text overload that takes a format.
    SplitPropertyExpression(object->Get("format"), &format, &expression);
  }
  if (!EqualsIgnoreCase(format, "[general]")) c.format = format;
  return c;
}

std::string DisplayText::Text(int64_t row, int col) const {
  if (col < 1 || col > static_cast<int>(columns_.size())) return "";
  return Text(row, col, Read(col).format);
}

std::string DisplayText::Text(int64_t row, int col, const std::string& format) const {
  if (col < 1 || col > static_cast<int>(columns_.size())) return "";
  return Shown(data_.GetItem(row, col), col, format);
}

std::string DisplayText::Shown(const Any& value, int col, const std::string& format) const {
  if (value.IsNull() || col < 1 || col > static_cast<int>(columns_.size())) return "";
  const Column& c = Read(col);
  // A value without an entry falls through to the format instead of showing blank.
  if (!c.codes.empty()) {
    const auto it = c.codes.find(ToString(value).str());
    if (it != c.codes.end()) return it->second;
  }
  if (format.empty() || EqualsIgnoreCase(format, "[general]")) return ToString(value).str();
  // The mask is applied character-wise to strings alone; numbers, dates and the rest use the same
  // text as an ordinary format.
  if (c.mask && value.type() == Type::kString) return ApplyStringMask(value.as<String>(), String(format)).str();
  return ToString(value, String(format)).str();
}

const std::vector<std::pair<std::string, std::string>>& DisplayText::Values(int col) const {
  static const std::vector<std::pair<std::string, std::string>> none;
  if (col < 1 || col > static_cast<int>(columns_.size())) return none;
  return Read(col).values;
}

}  // namespace rt::dw
