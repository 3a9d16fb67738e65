// What the dialogs read of a target grid's columns and objects, each in one
// pass over the grid's answers.
#pragma once

#include <functional>
#include <string_view>

#include "core/value.h"
#include "dw/datawindow.h"
#include "ui/list_boxes.h"

namespace gridkit_detail {

// Each piece of `text` between `separator`s, left to right, the last one
// what follows the last separator, in one pass (an ASCII separator never
// stands inside a character).
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit visit) {
  for (size_t from = 0;;) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) return visit(text.substr(from));
    visit(text.substr(from, at - from));
    from = at + 1;
  }
}

// Each name of the grid's object list ("DataWindow.Objects", blanks
// trimmed, upper-cased) whose type is "compute", in list order; the type
// of every named object is asked, and `visit` runs right after the answer.
void ForEachComputedField(rt::dw::DataWindow& grid, const std::function<void(const rt::String& name)>& visit);

// The columns that have a header text object (the column's name with
// "_t"), in column order: each header text, one trailing ":" dropped, goes
// to the end of `list`, and the column's name to the same position of
// `names`.
void ListHeadedColumns(rt::dw::DataWindow& grid, rt::ui::DropDownListBox& list, rt::Array<rt::String>& names);

}  // namespace gridkit_detail
