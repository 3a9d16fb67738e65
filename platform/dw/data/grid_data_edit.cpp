// The current row and column and the edit control over the current cell:
// its text and selection, the user typing, and AcceptText with the events
// that decide whether the text becomes the item.
#include <algorithm>
#include <cstdlib>

#include "core/convert.h"
#include "core/strings.h"
#include "dw/data/grid_data.h"
#include "dw/data/grid_context.h"
#include "dw/syntax/properties.h"

namespace rt::dw {

namespace {

// Text waiting in the edit control lives in one Edit record whose dirty flag decides whether reads
// come from that text or fall through to the item. Moving to another row or column first passes
// the text through AcceptText, which can refuse and so hold the focus. Once the text is settled,
// the record is replaced by a fresh one. Positions are 1-based and share the unit of Bytes. Events
// may end the grid's life, so the methods raising them hold a Lifeline and ask it before going on.
int64_t Bytes(const std::string& text) { return Len(String(text)).value(); }

}  // namespace

int GridData::GetColumn() const { return current_col_ <= ColumnCount() ? current_col_ : 0; }

std::string GridData::GetColumnName() const { return ColumnName(GetColumn()); }

int GridData::SetRow(int64_t row) {
  if (row < 1 || row > RowCount()) return -1;
  const int64_t current = GetRow();
  // Asking for the row already current succeeds at once: pending text stays pending and no event
  // is raised.
  if (row == current) return 1;
  const Lifeline life(*this);
  // The text must be accepted while the old row is still current, since AcceptText writes to
  // GetRow(). If RowFocusChanging then answers 1, the focus stays but the accepted item is not
  // taken back.
  if (AcceptText() < 0) return -1;
  if (events().RowFocusChanging(current, row) == 1 || life.gone()) return -1;
  current_row_ = row;
  edit_ = Edit();
  events().RowFocusChanged(row);
  return life.gone() ? -1 : 1;
}

int GridData::SetColumn(const ColumnId& col) {
  const int c = ColumnNumber(col);
  if (c == 0) return -1;
  if (c == current_col_) return 1;
  const Lifeline life(*this);
  if (AcceptText() < 0) return -1;
  current_col_ = c;
  edit_ = Edit();
  events().ItemFocusChanged(GetRow(), c);
  return life.gone() ? -1 : 1;
}

std::string GridData::ItemText() const {
  if (!HasCell()) return "";
  const Any v = GetItem(GetRow(), current_col_);
  return v.IsNull() ? "" : ToString(v).str();
}

std::string GridData::GetText() const { return edit_.dirty ? edit_.text : ItemText(); }

int GridData::SetText(std::string_view text) {
  if (!HasCell()) return -1;
  edit_.text.assign(text);
  edit_.dirty = true;
  edit_.select_all = false;
  // The caret goes behind the last byte: "abc" gives start 4 with nothing selected.
  edit_.start = Bytes(edit_.text) + 1;
  edit_.length = 0;
  return 1;
}

int64_t GridData::SelectedStart() const {
  if (!HasCell()) return 0;
  if (edit_.select_all) return 1;
  // The stored caret can outlive the text it was set for, so it is cut to one past the end of the
  // present text.
  return std::min(edit_.start, Bytes(GetText()) + 1);
}

int64_t GridData::SelectedLength() const {
  if (!HasCell()) return 0;
  const int64_t len = Bytes(GetText());
  if (edit_.select_all) return len;
  return std::clamp<int64_t>(edit_.length, 0, len - SelectedStart() + 1);
}

std::string GridData::SelectedText() const {
  if (!HasCell()) return "";
  return Mid(String(GetText()), Long(static_cast<int32_t>(SelectedStart())),
             Long(static_cast<int32_t>(SelectedLength())))
      .str();
}

int64_t GridData::SelectText(int64_t start, int64_t length) {
  if (!HasCell() || start < 1 || length < 0) return -1;
  const int64_t len = Bytes(GetText());
  edit_.select_all = false;
  edit_.start = std::min(start, len + 1);
  // A selection reaching too far is cut, not refused: on "abcde", start 4 with length 10 selects
  // 2, and start 9 becomes 6 with length 0.
  edit_.length = std::min(length, len - edit_.start + 1);
  return edit_.length;
}

bool GridData::CellTakesInput() const {
  if (!HasCell() || def_->datawindow.Get("readonly") == "yes") return false;
  const Clause* object = def_->ColumnObject(current_col_);
  if (!object || object->Get("tabsequence", "1") == "0") return false;
  std::string fixed, expression;
  const std::string protect = object->Get("protect", "0");
  if (!SplitPropertyExpression(protect, &fixed, &expression)) return fixed != "1";
  // A property expression answers a number ("1" protects) or a boolean.
  const std::unique_ptr<Expression> expr = ParseExpression(expression, nullptr);
  // An expression that does not parse leaves the fixed part of the property to decide.
  if (!expr) return fixed != "1";
  const Any v = expr->Evaluate(*context_, GetRow());
  if (v.type() == rt::Type::kBoolean) return !v.as<Boolean>().value();
  if (IsNumeric(v.type())) return v.IsNull() || ToDoubleValue(v) == 0;
  return v.IsNull() || ToString(v).str() == "0";
}

int GridData::Type(std::string_view typed) {
  if (!CellTakesInput()) return -1;
  const Clause* object = def_->ColumnObject(current_col_);
  // A missing or non-numeric limit comes out as 0, which means no limit.
  const int64_t limit = object ? std::atoi(object->Get(EditStyleOf(*object) + ".limit").c_str()) : 0;
  const Lifeline life(*this);
  size_t i = 0;
  while (i < typed.size()) {
    const size_t n = Utf8CharLength(typed, i);
    const std::string ch(typed.substr(i, n));
    i += n;
    // Text and selection are read again for each character, because the EditChanged script may
    // have altered them.
    const String text(GetText());
    int64_t start = SelectedStart();
    int64_t length = SelectedLength();
    std::string insert = ch;
    if (ch == "\b") {  // backspace: the selection, or the character before the caret
      insert.clear();
      if (length == 0 && start > 1) {
        // With "abc" and the caret at 4, before is 3 and kept is 2, so length becomes 1 and start
        // 3. The width is measured this way because a character can take several bytes.
        const int64_t before = Bytes(Left(text, Long(static_cast<int32_t>(start - 1))).str());
        const int64_t kept = Bytes(Left(text, Long(static_cast<int32_t>(before - 1))).str());
        length = start - 1 - kept;
        start = kept + 1;
      }
    }
    std::string next = Left(text, Long(static_cast<int32_t>(start - 1))).str() + insert +
                       Mid(text, Long(static_cast<int32_t>(start + length))).str();
    // A character that would pass the limit is skipped and the next one is still tried. A
    // backspace that removes nothing raises no event.
    if ((limit > 0 && Bytes(next) > limit) || (insert.empty() && next == text.str())) continue;
    edit_.text = std::move(next);
    edit_.dirty = true;
    edit_.select_all = false;
    edit_.start = start + Bytes(insert);
    edit_.length = 0;
    events().EditChanged(GetRow(), current_col_, edit_.text);
    if (life.gone()) return -1;
    if (!HasCell()) return 1;  // the script reacting to the edit moved everything away
  }
  return 1;
}

int GridData::AcceptText() {
  if (!edit_.dirty) return 1;
  if (!HasCell()) {
    edit_ = Edit();
    return 1;
  }
  const int64_t row = GetRow();
  const int col = current_col_;
  const std::string text = edit_.text;
  // Unchanged text skips validation and events. A null item reads as "", so an empty edit over it
  // ends here too.
  if (text == ItemText()) {
    edit_ = Edit();
    return 1;
  }
  const Clause* object = def_->ColumnObject(col);
  const bool nil_is_null = object && object->Get(EditStyleOf(*object) + ".nilisnull") == "yes";
  Any value;
  bool ok = TextToValue(def_->columns[static_cast<size_t>(col - 1)].type, text, nil_is_null, &value);
  // Kept apart from ok: a value that only failed its rule can still be stored, text that never
  // became a value cannot.
  const bool converted = ok;
  const std::string rule = def_->columns[static_cast<size_t>(col - 1)].clause.Get("validation");
  if (ok && !rule.empty()) {
    // A rule that does not parse passes no value, as one that fails.
    const std::unique_ptr<Expression> expr = ParseExpression(rule, nullptr);
    // The item is not written yet, so the scope supplies the candidate value to the rule.
    GridContext::ItemScope scope(*context_, row, col, value);
    ok = expr && expr->Test(*context_, row);
  }
  const Lifeline life(*this);
  if (!ok) {
    const int answer = events().ItemError(row, col, text);
    if (life.gone()) return -1;
    // Answer 3 drops the text and keeps the old item, 2 stores a converted value despite the rule,
    // and anything else leaves the text in the control.
    if (answer == 3) {
      edit_ = Edit();
      return 1;
    }
    if (answer != 2 || !converted) return -1;
  } else {
    const int answer = events().ItemChanged(row, col, text);
    // Answer 1 refuses and keeps the text pending; 2 drops the text, keeps the old item and still
    // counts as success.
    if (answer == 1 || life.gone()) return -1;
    if (answer == 2) {
      edit_ = Edit();
      return 1;
    }
  }
  if (row > RowCount() || col > ColumnCount()) return -1;  // the event took the row away
  edit_ = Edit();
  // The value goes to the cell noted before the events, even if a script has moved the focus
  // since.
  return SetItem(row, col, value);
}

}  // namespace rt::dw
