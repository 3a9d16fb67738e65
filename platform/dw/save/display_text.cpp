/*
 * Turns items into the text a user sees, in two stages. The constructor reads each column's code
 * table and display format once; Text then looks an item up in the codes and, when there is no
 * match, formats it. The lookups are a snapshot: later changes to a drop-down child do not reach
 * an existing DisplayText.
 */
#include "dw/save/display_text.h"

#include "core/convert.h"
#include "core/names.h"
#include "dw/engine.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

namespace {

// The code table of a column from GetValue: "display<TAB>data" entries.
void ReadCodeTable(Engine& engine, int col, std::unordered_map<std::string, std::string>* codes) {
  // Entries count from 1, and the first one without a tab ends the table.
  for (int index = 1;; ++index) {
    const std::string entry = engine.GetValue(col, index);
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) return;
    // emplace keeps the first entry when a data value occurs twice.
    codes->emplace(entry.substr(tab + 1), entry.substr(0, tab));
  }
}

// A drop-down child's data values and what its display column shows.
void ReadDropDown(Engine& engine, const Clause& object, int col,
                  std::unordered_map<std::string, std::string>* codes) {
  Engine* child = engine.GetChild(engine.ColumnName(col));
  if (!child) return;
  const int data = child->ColumnNumber(object.Get("dddw.datacolumn"));
  const int display = child->ColumnNumber(object.Get("dddw.displaycolumn"));
  // Column number 0 means the name was not found; the codes then stay empty and items show in
  // their format.
  if (data == 0 || display == 0) return;
  for (int64_t r = 1; r <= child->RowCount(); ++r) {
    const Any value = child->GetItem(r, data);
    if (value.IsNull()) continue;
    const Any shown = child->GetItem(r, display);
    codes->emplace(ToString(value).str(), shown.IsNull() ? std::string() : ToString(shown).str());
  }
}

}  // namespace

DisplayText::DisplayText(Engine& engine) : engine_(engine) {
  const Definition& d = engine.definition();
  columns_.resize(d.columns.size());
  for (int col = 1; col <= static_cast<int>(d.columns.size()); ++col) {
    Column& c = columns_[static_cast<size_t>(col - 1)];
    ReadCodeTable(engine, col, &c.codes);
    const Clause* object = d.ColumnObject(col);
    if (!object) continue;
    const std::string style = EditStyleOf(*object);
    // The column's own code table takes precedence; the child is read only when that table is
    // empty.
    if (c.codes.empty() && style == "dddw") ReadDropDown(engine, *object, col, &c.codes);
    std::string format, expression;
    SplitPropertyExpression(object->Get("format"), &format, &expression);
    if (format.empty() && style == "editmask") {
      format = object->Get("editmask.mask");
      c.mask = true;
    }
    // An empty format makes Text use the plain conversion, which is what "[general]" asks for.
    if (!EqualsIgnoreCase(format, "[general]")) c.format = String(format);
  }
}

std::string DisplayText::Text(int64_t row, int col) const {
  const Any v = engine_.GetItem(row, col);
  if (v.IsNull() || col < 1 || col > static_cast<int>(columns_.size())) return "";
  const Column& c = columns_[static_cast<size_t>(col - 1)];
  if (!c.codes.empty()) {
    // Codes are keyed by the plain text of the data value, so the lookup must convert the item the
    // same way.
    const auto it = c.codes.find(ToString(v).str());
    if (it != c.codes.end()) return it->second;
  }
  if (c.format.empty()) return ToString(v).str();
  // A string mask applies to strings only; other types use the mask as an ordinary format.
  if (c.mask && v.type() == Type::kString) return ApplyStringMask(v.as<String>(), c.format).str();
  return ToString(v, c.format).str();
}

}  // namespace rt::dw
