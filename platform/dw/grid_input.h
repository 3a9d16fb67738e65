// The user's hand on a grid control, as the runtime delivers it: clicks on
// rows and objects, clicks on button objects, typing into a cell. Each call
// is one delivered action: runtime errors end there, posted events run
// after it. For the scripted user, the Grid* functions make script steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dw/datawindow.h"
#include "ui/scripted_user.h"

namespace rt::dw {

// clicked(xpos, ypos, row, dwo) with row 0 outside the rows and dwo the
// named object (null for ""). Unless clicked answers 1, a click on a row
// makes it current (raising the row-focus events); on an editable column
// (tab order above 0) it makes that column current too, and on a check box
// column that takes input toggles its value between the on and off values
// (accepted at once, raising itemchanged). A column out of the tab order
// keeps the current column where it was.
void ClickGrid(DataWindow& grid, int64_t row, std::string_view object = "");
// The click, then doubleclicked(xpos, ypos, row, dwo).
void DoubleClickGrid(DataWindow& grid, int64_t row, std::string_view object = "");
// The same at a point of the control (layout units from its top left): the
// row and the object there come from the grid's hit test (row 0 outside
// the detail rows), and events get the point as xpos and ypos. A right
// button down raises rbuttondown(xpos, ypos, row, dwo), a move
// mousemove(xpos, ypos, row, dwo), a left button up mouseup(xpos, ypos,
// row, dwo). The pointer is at the point from then on (PointerX, PointerY).
enum class PointAction { kClick, kDoubleClick, kRightButtonDown, kMouseMove, kLeftButtonUp };
void PointGrid(DataWindow& grid, PointAction action, int x, int y);
// The click, then buttonclicking(row, dwo) and, unless it answers 1,
// buttonclicked(row, actionreturncode, dwo).
void ClickGridButton(DataWindow& grid, int64_t row, std::string_view button);
// Row and column made current, the text typed into the cell's edit and
// accepted (itemchanged as the runtime raises it). The AcceptText result.
int EditGridCell(DataWindow& grid, int64_t row, std::string_view column, std::string_view text);
// Row and column made current and the entry that shows `shown` chosen from
// the cell's list: a drop-down DataWindow's first row whose display column
// shows it, else the column's code table entry with that display text. Its
// data value becomes the edit text and is accepted. The AcceptText result;
// -1, nothing chosen, when the list offers no such entry.
int ChooseGridCellItem(DataWindow& grid, int64_t row, std::string_view column, std::string_view shown);

// Script steps for the same, on the grid control at `path` of the window.
ui::Action GridClick(std::string path, int64_t row, std::string object = "");
ui::Action GridDoubleClick(std::string path, int64_t row, std::string object = "");
ui::Action GridButton(std::string path, int64_t row, std::string button);
ui::Action GridPoint(std::string path, PointAction action, int x, int y);
ui::Action GridEdit(std::string path, int64_t row, std::string column, std::string text);
// A ScriptError when the list offers no such entry.
ui::Action GridChoose(std::string path, int64_t row, std::string column, std::string shown);

}  // namespace rt::dw
