// Retrieval: the table's SELECT with its arguments bound, its rows read
// straight from the statement into the typed column storage.
#include "dw/sql/grid_sql.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/convert.h"
#include "db/driver.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/expr/expr_values.h"
#include "dw/sql/pbselect.h"
#include "dw/sql/sql_arguments.h"

namespace rt::dw {

namespace {

// n digits at s as a number; -1 when any is no digit.
int Digits(std::string_view s, size_t at, size_t n) {
  if (at + n > s.size()) return -1;
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// "yyyy-mm-dd" at the start of the text; false for anything else.
bool LeadingDate(std::string_view t, int32_t* serial) {
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') return false;
  const int y = Digits(t, 0, 4), m = Digits(t, 5, 2), d = Digits(t, 8, 2);
  if (y < 0 || m < 0 || d < 0 || !Date::Valid(y, m, d)) return false;
  *serial = Date(y, m, d).Serial();
  return true;
}

// "hh:mm:ss" with an optional fraction of up to six digits, alone.
bool WholeTime(std::string_view t, int64_t* us) {
  if (t.size() < 8 || t[2] != ':' || t[5] != ':') return false;
  const int h = Digits(t, 0, 2), mi = Digits(t, 3, 2), s = Digits(t, 6, 2);
  int fraction = 0;
  if (t.size() > 8) {
    const size_t places = t.size() - 9;
    if (t[8] != '.' || places < 1 || places > 6) return false;
    fraction = Digits(t, 9, places);
    if (fraction < 0) return false;
    for (size_t p = places; p < 6; ++p) fraction *= 10;
  }
  if (h < 0 || mi < 0 || s < 0 || !Time::Valid(h, mi, s, fraction)) return false;
  *us = Time(h, mi, s, fraction).MicrosecondsOfDay();
  return true;
}

std::string_view TextOf(const db::DriverStatement& stmt, int index) { return stmt.Text(index).value_or(""); }

// A database REAL as the decimal its shortest text reads as: the scaled
// whole number directly while the double is exact to the column's places
// (below 2^52 scaled, the one decimal of those places that rounds to it).
void SetDecimalFromReal(ColumnData& column, uint32_t slot, double d) {
  const double scaled = d * static_cast<double>(expr::PowerOfTen(column.places()));
  if (std::fabs(scaled) < 4.0e15) {
    const auto whole = static_cast<int64_t>(std::llround(scaled));
    if (static_cast<double>(whole) / static_cast<double>(expr::PowerOfTen(column.places())) == d) {
      column.SetOrdinal(slot, whole);
      return;
    }
  }
  column.Set(slot, Decimal::FromDouble(d));
}

// A plain decimal text ("-1234.5", as a server sends its numeric) of at
// most the column's places as its scaled whole number, skipping the general
// conversion; false for any other text, which takes that conversion.
bool ScaledText(std::string_view t, int places, int64_t* out) {
  const bool negative = !t.empty() && t[0] == '-';
  int64_t v = 0;
  int fraction = -1, digits = 0;
  for (size_t i = negative ? 1 : 0; i < t.size(); ++i) {
    if (t[i] == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (t[i] < '0' || t[i] > '9' || ++digits > 18) return false;
    v = v * 10 + (t[i] - '0');
    if (fraction >= 0 && ++fraction > places) return false;
  }
  if (digits == 0 || __builtin_mul_overflow(v, expr::PowerOfTen(places - std::max(fraction, 0)), &v)) return false;
  *out = negative ? -v : v;
  return true;
}

// Item `index` of the statement's current row into a fresh (null) slot,
// converted to the column's type as an assignment would: a decimal exact
// from its text, dates and times from the default texts.
void ReadItem(const db::DriverStatement& stmt, int index, ColumnData& column, uint32_t slot) {
  if (column.is_text()) {  // the text alone tells a null, one call fewer per item
    if (const std::optional<std::string_view> text = stmt.Text(index)) column.SetText(slot, *text);
    return;
  }
  const db::ValueKind kind = stmt.Kind(index);
  if (kind == db::ValueKind::kNull) return;
  switch (column.type().kind) {
    case ColumnKind::kChar: return;
    case ColumnKind::kInt:
    case ColumnKind::kLong:
    case ColumnKind::kULong:
      if (kind == db::ValueKind::kInteger) {
        column.SetOrdinal(slot, stmt.Integer(index));
      } else if (kind == db::ValueKind::kFloat) {
        column.Set(slot, Double(stmt.Float(index)));
      } else {
        column.Set(slot, ToDouble(String(TextOf(stmt, index))));
      }
      return;
    case ColumnKind::kNumber:
    case ColumnKind::kReal:
      if (kind == db::ValueKind::kInteger || kind == db::ValueKind::kFloat) {
        column.SetFloat(slot, stmt.Float(index));
      } else {
        column.Set(slot, ToDouble(String(TextOf(stmt, index))));
      }
      return;
    case ColumnKind::kDecimal: {
      if (kind == db::ValueKind::kInteger) {
        int64_t scaled = 0;
        const int64_t v = stmt.Integer(index);
        if (!__builtin_mul_overflow(v, expr::PowerOfTen(column.places()), &scaled)) {
          column.SetOrdinal(slot, scaled);
        } else {
          column.Set(slot, Decimal(v));
        }
      } else if (kind == db::ValueKind::kFloat) {
        SetDecimalFromReal(column, slot, stmt.Float(index));
      } else if (int64_t scaled = 0; ScaledText(TextOf(stmt, index), column.places(), &scaled)) {
        column.SetOrdinal(slot, scaled);
      } else {
        column.Set(slot, ToDec(String(TextOf(stmt, index))));
      }
      return;
    }
    case ColumnKind::kDate: {
      const std::string_view text = TextOf(stmt, index);
      int32_t serial = 0;
      if (LeadingDate(text, &serial) && (text.size() == 10 || text[10] == ' ' || text[10] == 'T')) {
        column.SetOrdinal(slot, serial);
      } else {
        column.Set(slot, ToDate(String(text)));
      }
      return;
    }
    case ColumnKind::kDateTime:
    case ColumnKind::kTimestamp: {
      const std::string_view text = TextOf(stmt, index);
      int32_t serial = 0;
      int64_t us = 0;
      if (LeadingDate(text, &serial) &&
          (text.size() == 10 || ((text[10] == ' ' || text[10] == 'T') && WholeTime(text.substr(11), &us)))) {
        column.SetOrdinal(slot, TotalMicroseconds(serial, us));
      } else {
        column.Set(slot, ToDateTime(String(text)));
      }
      return;
    }
    case ColumnKind::kTime: {
      const std::string_view text = TextOf(stmt, index);
      int64_t us = 0;
      if (WholeTime(text, &us)) {
        column.SetOrdinal(slot, us);
      } else {
        column.Set(slot, ToTime(String(text)));
      }
      return;
    }
  }
}

}  // namespace

int GridSql::SetTransObject(db::Transaction* trans) {
  if (!trans) return -1;
  trans_ = Ref<db::Transaction>(trans);
  return 1;
}

db::Transaction* GridSql::transaction() const { return trans_.get(); }

const char* GridSql::NoTransaction() const {
  return trans_.life() ? "The transaction was destroyed" : "No transaction object (SetTransObject)";
}

int GridSql::DbFailure(int64_t code, std::string text, const std::string& sql, Buffer buffer, int64_t row) {
  db_error_ = std::move(text);
  data_.events().DbError(code, db_error_, sql, buffer, row);
  return -1;
}

int64_t GridSql::Retrieve(db::Transaction* trans, const std::vector<Any>& args, int depth) {
  db_error_.clear();
  if (!data_.has_definition() || data_.ColumnCount() == 0) {
    return DbFailure(-1, "No DataWindow object to retrieve", "", Buffer::kPrimary, 0);
  }
  if (data_.definition().table.Get("retrieve").empty()) {
    return DbFailure(-1, "The DataWindow object has no retrieve statement", "", Buffer::kPrimary, 0);
  }
  std::string retrieve;
  std::vector<Argument> declared;
  std::string why;
  if (!RetrieveSelect(data_.definition(), &retrieve, &declared, &why)) {
    return DbFailure(-1, why, data_.definition().table.Get("retrieve"), Buffer::kPrimary, 0);
  }
  BoundSql select;
  if (!BindArguments(retrieve, declared, args, &select, &why)) {
    return DbFailure(-1, why, retrieve, Buffer::kPrimary, 0);
  }
  data_.SetArguments(args);
  data_.Changed();  // expressions reading the arguments read anew
  if (!trans) return DbFailure(-1, NoTransaction(), select.sql, Buffer::kPrimary, 0);
  if (!trans->IsConnected()) return DbFailure(-1, "Transaction not connected", select.sql, Buffer::kPrimary, 0);

  // Scripts run in the events; one may destroy the transaction.
  const Ref<db::Transaction> alive(trans);
  const GridData::Lifeline life(data_);
  const int start = data_.events().RetrieveStart();
  if (start == 1 || life.gone()) return -1;
  if (start != 2) data_.Reset();
  const int preview =
      data_.events().SqlPreview(SqlRequest::kRetrieve, SqlType::kSelect, select.sql, Buffer::kPrimary, 0);
  if (preview == 1 || life.gone()) return -1;
  if (!alive.get()) return DbFailure(-1, "The transaction was destroyed", select.sql, Buffer::kPrimary, 0);
  if (preview != 2 && ReadRows(*trans, select) < 0) return -1;

  data_.RowsArrived();
  if (!data_.definition().table.Get("filter").empty()) data_.Filter();
  if (!data_.definition().table.Get("sort").empty()) data_.Sort();
  data_.ResetEdit();
  data_.Changed();
  if (alive.get() && !host_.RowsRetrieved(*trans, depth)) return -1;
  data_.events().RetrieveEnd(data_.RowCount());
  return life.gone() ? -1 : data_.RowCount();
}

int64_t GridSql::ReadRows(db::Transaction& trans, const BoundSql& select) {
  db::Statement stmt(trans, select.sql, select.params);
  if (!stmt.ok()) {
    return DbFailure(trans.SQLDBCode.value(), trans.SQLErrText.str(), select.sql, Buffer::kPrimary, 0);
  }
  const db::DriverStatement& row = *stmt.driver();
  const int n = std::min(data_.ColumnCount(), stmt.ColumnCount());
  std::vector<ColumnData*> columns;
  for (int c = 0; c < n; ++c) columns.push_back(&data_.storage().column(c));
  int64_t count = 0;
  while (stmt.Step()) {
    const uint32_t slot = data_.AppendRetrievedRow();
    for (int c = 0; c < n; ++c) ReadItem(row, c, *columns[static_cast<size_t>(c)], slot);
    ++count;
  }
  data_.storage().Settle();
  if (stmt.failed()) {
    // The rows read so far stay.
    return DbFailure(trans.SQLDBCode.value(), trans.SQLErrText.str(), select.sql, Buffer::kPrimary, 0);
  }
  trans.Succeed(count);
  return count;
}

}  // namespace rt::dw
