// Rows stored with the object source (its `data(...)` clause), and the
// primary rows as text: back into that clause, and as DataWindow.Data.
#include "core/convert.h"
#include "dw/data/item_text.h"
#include "dw/data/grid_data.h"

namespace rt::dw {

namespace {

// A double or real column's infinity or NaN, in the text the writer gives it.
bool NonFiniteItem(const ColumnType& type, std::string_view text, Any* out) {
  const std::optional<double> d = NonFiniteValue(text);
  if (!d) return false;
  if (type.value_type() == Type::kDouble) {
    *out = Double(*d);
  } else if (type.value_type() == Type::kReal) {
    *out = Real(static_cast<float>(*d));
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Parses the stored items into one flat list, row after row, so item i belongs to column i %
// columns. With 3 columns, item 7 is in row 7 / 3 + 1 = 3, at column index 1. A failure leaves the
// list empty, so a caller cannot append half the rows.
bool GridData::StoredRowValues(const Definition& definition, std::vector<Any>* values, std::string* error) {
  values->clear();
  if (definition.data.empty()) return true;
  const size_t columns = definition.columns.size();
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    values->clear();
    return false;
  };
  // The zero test comes first because the modulo would otherwise divide by zero.
  if (columns == 0 || definition.data.size() % columns != 0) {
    return fail("the stored rows hold " + std::to_string(definition.data.size()) + " values, not rows of " +
                std::to_string(columns) + " columns");
  }
  values->reserve(definition.data.size());
  for (size_t i = 0; i < definition.data.size(); ++i) {
    const StoredValue& stored = definition.data[i];
    const ColumnType& type = definition.columns[i % columns].type;
    Any v;
    if (stored.null) {
      v = Any::NullOf(type.value_type());
    } else if (!TextToValue(type, stored.text, false, &v) && !NonFiniteItem(type, stored.text, &v)) {
      return fail("stored row " + std::to_string(i / columns + 1) + ": \"" + stored.text + "\" does not fit column " +
                  definition.columns[i % columns].name());
    }
    values->push_back(std::move(v));
  }
  return true;
}

void GridData::AppendStoredRows(const std::vector<Any>& values) {
  const auto columns = static_cast<size_t>(ColumnCount());
  if (columns == 0 || values.empty()) return;
  // One reservation for the whole block spares the storage growing step by step.
  storage_->Reserve(storage_->live_rows() + values.size() / columns);
  for (size_t at = 0; at + columns <= values.size(); at += columns) {
    const uint32_t slot = AppendRetrievedRow();
    for (size_t c = 0; c < columns; ++c) {
      // Nulls are skipped, which counts on a new slot starting out null in each column, as
      // ColumnData::Resize and RowStorage::Release leave it.
      if (!values[at + c].IsNull()) storage_->column(static_cast<int>(c)).Set(slot, values[at + c]);
    }
  }
  RowsArrived();
  Changed();
}

// Writes the syntax in pieces, so that a large grid's text need not sit in memory whole. The sink
// gets the pieces in order, and false from it ends the writing at once.
bool GridData::WriteSyntax(const std::function<bool(std::string_view)>& sink) const {
  constexpr size_t kPiece = size_t{1} << 20;
  std::string out = def_->WriteBeforeData();
  DataClause data(&out);
  std::string text;
  const int columns = ColumnCount();
  for (const uint32_t slot : rows(Buffer::kPrimary)) {
    for (int col = 0; col < columns; ++col) {
      const ColumnData& column = storage_->column(col);
      if (column.IsNull(slot)) {
        data.Add({}, false, true);
        continue;
      }
      text.clear();
      AppendItemText(column, slot, &text);
      data.Add(text, column.is_text(), false);
    }
    // Tested after whole rows, so a piece can run past kPiece by up to a row. The string is
    // cleared in place because data was built on its address.
    if (out.size() >= kPiece) {
      if (!sink(out)) return false;
      out.clear();
    }
  }
  data.Close();
  out += def_->WriteAfterData();
  return sink(out);
}

// Line breaks stand between rows and tabs between columns, with none after the last. A null item
// gives an empty field, as AppendItemText adds nothing for it.
std::string GridData::DataText() const {
  std::string out;
  std::string field;
  const int columns = ColumnCount();
  for (int64_t row = 1; row <= RowCount(); ++row) {
    if (row > 1) out += "\r\n";
    const uint32_t slot = rows(Buffer::kPrimary)[static_cast<size_t>(row - 1)];
    for (int col = 1; col <= columns; ++col) {
      if (col > 1) out += '\t';
      field.clear();
      AppendItemText(storage_->column(col - 1), slot, &field);
      AppendImportField(field, &out);
    }
  }
  return out;
}

}  // namespace rt::dw
