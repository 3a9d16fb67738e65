// What the dialogs read of a target grid's columns and objects, each in one
// pass over the grid's answers.
#pragma once

#include <functional>

#include "core/value.h"
#include "dw/datawindow.h"
#include "ui/list_boxes.h"

namespace gridkit_detail {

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
