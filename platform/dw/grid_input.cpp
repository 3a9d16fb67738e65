/*
 * Plays a user's clicks, typing and list choices on a grid by raising its events and driving its
 * cell edit. Click is the shared core: the double-click and button paths run it first and then
 * raise their own events, while cell edits and list choices set row and column directly and end in
 * AcceptText. Scripts run inside these calls and may destroy the grid, so a reference is taken
 * before events and tested after them. The step makers at the end wrap the same calls and look the
 * grid up by path when the step runs.
 */
#include "dw/grid_input.h"

#include <optional>

#include "core/convert.h"
#include "core/runtime.h"
#include "dw/dwobject.h"
#include "ui/input.h"

namespace rt::dw {

namespace {

// An empty name gives a null object reference, so an event for a click on no object still gets its
// dwo argument.
Any ObjectArg(DataWindow& grid, std::string_view object) {
  return object.empty() ? Any(Ref<DwObject>()) : Any(grid.ObjectOf(object));
}

// A click on a check box cell is its edit: the other of its on and off
// values, accepted at once (itemchanged as for typing).
void ToggleCheckBox(DataWindow& grid, const std::string& column) {
  // Describe answers with the style's name, so a column with another edit style leaves here and
  // the click changes no value.
  if (grid.Describe(String(column + ".edit.style")).str() != "checkbox") return;
  Engine& engine = grid.engine();
  if (!engine.CellTakesInput()) return;
  const std::string on = grid.Describe(String(column + ".checkbox.on")).str();
  const std::string off = grid.Describe(String(column + ".checkbox.off")).str();
  // Whatever is not the on value turns on, an empty or unknown text included. With on "Y" and off
  // "N", "Y" becomes "N", while "N" and "" become "Y".
  engine.SetText(engine.GetText() == on ? off : on);
  grid.AcceptText();
}

// The click itself: the row becomes current, and an editable column too.
void Click(DataWindow& grid, int64_t row, std::string_view object, int x = 0, int y = 0) {
  // Tests false once a script has destroyed the grid, after which neither the grid nor its engine
  // may be touched.
  const Ref<DataWindow> alive = RefOf(grid);
  const Any dwo = ObjectArg(grid, object);
  EventResult r = grid.TriggerEvent("clicked", {Integer(x), Integer(y), Long(static_cast<int32_t>(row)), dwo});
  if (!alive) return;
  // The click is stopped only by a script that ran and returned 1; a grid without a script, or one
  // that returned nothing, goes on.
  if (r.ran && !r.value.IsUnset() && ToWholeValue(r.value) == 1) return;
  // A click outside the rows has raised clicked by now, but has no row to make current.
  if (row <= 0 || row > grid.engine().RowCount()) return;
  // SetRow is left out for the row that is current already, so a click inside it asks for no row
  // change. A refused change ends the click before the column moves.
  if (grid.engine().GetRow() != row && grid.SetRow(Long(static_cast<int32_t>(row))).value() != 1) return;
  if (!alive || object.empty()) return;  // destroyed by its focus events
  const std::string tab = grid.Describe(String(std::string(object) + ".tabsequence")).str();
  // Besides tab order 0, Describe's "!" and "?" answers count as not editable, as does an object
  // that is not a column, such as a button or a text.
  if (grid.Describe(String(std::string(object) + ".type")).str() != "column" || tab == "0" || tab == "!" ||
      tab == "?") {
    return;
  }
  // The grid is tested after SetColumn, since the focus events of the column change can destroy it
  // too. A column that was refused is not toggled.
  if (grid.SetColumn(Any(String(std::string(object)))) == Long(1) && alive) ToggleCheckBox(grid, std::string(object));
}

void AsOneAction(const std::function<void()>& fn) { Runtime::Get().Deliver(fn, "grid.input"); }

DataWindow& GridAt(ui::Window& w, const std::string& path) { return ui::ScriptTarget<DataWindow>(w, path); }

}  // namespace

void ClickGrid(DataWindow& grid, int64_t row, std::string_view object) {
  AsOneAction([&] { Click(grid, row, object); });
}

void DoubleClickGrid(DataWindow& grid, int64_t row, std::string_view object) {
  AsOneAction([&] {
    Ref<DataWindow> alive = RefOf(grid);
    Click(grid, row, object);
    // Click reports nothing back, so doubleclicked follows even when clicked returned 1; only the
    // loss of the grid prevents it.
    if (alive) {
      grid.TriggerEvent("doubleclicked",
                        {Integer(0), Integer(0), Long(static_cast<int32_t>(row)), ObjectArg(grid, object)});
    }
  });
}

void PointGrid(DataWindow& grid, PointAction action, int x, int y) {
  AsOneAction([&] {
    // The pointer moves before any event is raised, so a script that asks for its position gets
    // this point.
    ui::input::PlacePointer(grid, x, y);
    int64_t row = 0;
    std::string object;
    // The hit test runs once, before the click. A click that scrolls the grid therefore doesn't
    // change the row and object that doubleclicked reports.
    grid.PointAt(x, y, &row, &object);
    const Ref<DataWindow> alive = RefOf(grid);
    const auto raise = [&](const char* event) {
      grid.TriggerEvent(event, {Integer(x), Integer(y), Long(static_cast<int32_t>(row)), ObjectArg(grid, object)});
    };
    switch (action) {
      case PointAction::kClick: Click(grid, row, object, x, y); break;
      case PointAction::kDoubleClick:
        Click(grid, row, object, x, y);
        if (alive) raise("doubleclicked");
        break;
      case PointAction::kRightButtonDown: raise("rbuttondown"); break;
      case PointAction::kMouseMove: raise("mousemove"); break;
      case PointAction::kLeftButtonUp: raise("mouseup"); break;
    }
  });
}

void ClickGridButton(DataWindow& grid, int64_t row, std::string_view button) {
  AsOneAction([&] {
    Ref<DataWindow> alive = RefOf(grid);
    Click(grid, row, button);
    if (!alive) return;
    // Made after the click, whose scripts may have destroyed the grid, and then shared by both
    // button events.
    const Any dwo = ObjectArg(grid, button);
    EventResult r = grid.TriggerEvent("buttonclicking", {Long(static_cast<int32_t>(row)), dwo});
    if (r.ran && !r.value.IsUnset() && ToWholeValue(r.value) == 1) return;
    if (alive) grid.TriggerEvent("buttonclicked", {Long(static_cast<int32_t>(row)), Long(0), dwo});
  });
}

int EditGridCell(DataWindow& grid, int64_t row, std::string_view column, std::string_view text) {
  // Stays -1 on each early return below, so the caller sees a refused row, column or edit as a
  // failed accept.
  int result = -1;
  AsOneAction([&] {
    if (grid.SetRow(Long(static_cast<int32_t>(row))).value() != 1) return;
    if (grid.SetColumn(Any(String(std::string(column)))).value() != 1) return;
    Engine& engine = grid.engine();
    if (!engine.CellTakesInput()) return;
    engine.SetText("");  // the typing replaces the cell's text
    // Taken before the typing, because editchanged scripts run inside Type.
    const Ref<DataWindow> alive = RefOf(grid);
    engine.Type(text);
    if (!alive) return;  // destroyed by editchanged
    result = grid.AcceptText().value();
  });
  return result;
}

namespace {

// The data value of the entry of the cell's list that shows `shown`.
std::optional<std::string> ListedData(DataWindow& grid, std::string_view column, std::string_view shown) {
  Engine& engine = grid.engine();
  const std::string name(column);
  // A column with a child DataWindow is looked up there alone; its code table is not tried when
  // the child has no match.
  if (Engine* child = engine.GetChild(name)) {
    const std::string display = engine.Describe(name + ".dddw.displaycolumn");
    const std::string data = engine.Describe(name + ".dddw.datacolumn");
    // Rows count from 1 and the first match wins, so of two rows with the same display text the
    // later one can't be chosen.
    for (int64_t r = 1; r <= child->RowCount(); ++r) {
      const Any text = child->GetItem(r, std::string_view(display));
      if (!text.IsNull() && ToString(text).str() == shown) {
        const Any value = child->GetItem(r, std::string_view(data));
        // A null data value becomes an empty text, which is still a match; nullopt is kept for an
        // entry that isn't there.
        return value.IsNull() ? std::string() : ToString(value).str();
      }
    }
    return std::nullopt;
  }
  for (int i = 1;; ++i) {
    const std::string entry = engine.GetValue(name, i);
    // The first empty entry ends the code table, so the loop needs no count.
    if (entry.empty()) return std::nullopt;
    const size_t tab = entry.find('\t');
    // The entry "Open\tO" shows "Open" and gives "O". Without a tab, find returns npos: the first
    // substr takes the whole entry and npos + 1 wraps to 0, so the display text is also the data.
    if (entry.substr(0, tab) == shown) return entry.substr(tab + 1);
  }
}

}  // namespace

int ChooseGridCellItem(DataWindow& grid, int64_t row, std::string_view column, std::string_view shown) {
  int result = -1;
  AsOneAction([&] {
    // Looked up before row and column move, so a text the list doesn't offer leaves the current
    // cell as it was.
    const std::optional<std::string> data = ListedData(grid, column, shown);
    if (!data) return;
    if (grid.SetRow(Long(static_cast<int32_t>(row))).value() != 1) return;
    if (grid.SetColumn(Any(String(std::string(column)))).value() != 1) return;
    Engine& engine = grid.engine();
    if (!engine.CellTakesInput()) return;
    engine.SetText(*data);
    result = grid.AcceptText().value();
  });
  return result;
}

ui::Action GridClick(std::string path, int64_t row, std::string object) {
  // The step runs after this function has returned, so the lambda holds copies of its arguments.
  return {"click row " + std::to_string(row) + " of " + path,
          [=](ui::Window& w) { ClickGrid(GridAt(w, path), row, object); }};
}

ui::Action GridDoubleClick(std::string path, int64_t row, std::string object) {
  return {"double-click row " + std::to_string(row) + " of " + path,
          [=](ui::Window& w) { DoubleClickGrid(GridAt(w, path), row, object); }};
}

ui::Action GridButton(std::string path, int64_t row, std::string button) {
  return {"press " + button + " in row " + std::to_string(row) + " of " + path,
          [=](ui::Window& w) { ClickGridButton(GridAt(w, path), row, button); }};
}

ui::Action GridPoint(std::string path, PointAction action, int x, int y) {
  // Indexed by the value of PointAction, so the words must stay in the order of its enumerators.
  static const char* const kWhat[] = {"click", "double-click", "right-press", "move to", "release"};
  return {std::string(kWhat[static_cast<int>(action)]) + " " + std::to_string(x) + "," + std::to_string(y) + " of " +
              path,
          [=](ui::Window& w) { PointGrid(GridAt(w, path), action, x, y); }};
}

ui::Action GridEdit(std::string path, int64_t row, std::string column, std::string text) {
  return {"type " + text + " into " + path + " row " + std::to_string(row) + " " + column,
          [=](ui::Window& w) { EditGridCell(GridAt(w, path), row, column, text); }};
}

ui::Action GridChoose(std::string path, int64_t row, std::string column, std::string shown) {
  return {"choose " + shown + " in " + path + " row " + std::to_string(row) + " " + column, [=](ui::Window& w) {
            DataWindow& grid = GridAt(w, path);
            // ChooseGridCellItem answers an unlisted text with -1 only, so the step looks it up
            // first to stop the script with an error.
            if (!ListedData(grid, column, shown))
              throw ui::ScriptError(shown + ": not offered in " + path + " " + column);
            ChooseGridCellItem(grid, row, column, shown);
          }};
}

}  // namespace rt::dw
