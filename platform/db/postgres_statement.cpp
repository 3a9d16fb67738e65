/*
 * Runs one planned statement on a libpq connection and reads its rows as the runtime's values.
 * Bind stores each parameter as text or raw bytes, the first Step hands them to the connection's
 * Send, and each Step makes one row current until none is left. The connection carries one stream
 * of results at a time, so Receive(true) can move the remaining rows into `ahead_`, from which
 * later Steps serve them. Take sorts each result libpq returns, and End closes the stream and
 * reports to the connection. Kind, Text and the other value readers work on `row_`, which the next
 * Step frees.
 */
#include <charconv>
#include <cstdint>
#include <utility>

#include "core/convert.h"
#include "db/postgres_connection.h"
#include "db/postgres_sql.h"

namespace rt::db::postgres {

namespace {

// Type oids of the server's built-in types.
enum : Oid {
  kBool = 16,
  kBytea = 17,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kText = 25,
  kOid = 26,
  kFloat4 = 700,
  kFloat8 = 701,
  kBpchar = 1042,
  kVarchar = 1043,
  kDate = 1082,
  kTime = 1083,
  kTimestamp = 1114,
  kTimestampTz = 1184,
  kTimeTz = 1266,
  kNumeric = 1700,
};

// A parameter that would hold text cannot hold a NUL: refused, never cut.
constexpr int kBindRefused = 22023;

// Cuts at the first sign at or after `from`, which must lie past the date, as its "-" would match
// too: "2024-03-05 14:30:00+02" from 19 gives "2024-03-05 14:30:00".
std::string_view WithoutZone(std::string_view v, size_t from) {
  const size_t zone = v.find_first_of("+-", from);
  return zone == std::string_view::npos ? v : v.substr(0, zone);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of a bytea's hex text "\x0a1b...".
void Unhex(std::string_view hex, std::string* out) {
  out->clear();
  // Text without the "\x" mark is taken as it stands.
  if (hex.size() < 2 || hex[0] != '\\' || hex[1] != 'x') {
    out->assign(hex);
    return;
  }
  out->reserve((hex.size() - 2) / 2);
  // Two digits make a byte, so "\x0a1b" gives 10 and 27. The first character that is no hex digit
  // ends the decoding.
  for (size_t i = 2; i + 1 < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) break;
    out->push_back(static_cast<char>(hi * 16 + lo));
  }
}

bool Integral(Oid type) { return type == kBool || type == kInt2 || type == kInt4 || type == kInt8 || type == kOid; }

}  // namespace

// A parameter that is never bound stays an empty optional, just like one bound to null.
Statement::Statement(Connection& connection, std::shared_ptr<const Plan> plan)
    : c_(connection), plan_(std::move(plan)), values_(plan_->parameters.size()), formats_(plan_->parameters.size()) {}

Statement::~Statement() {
  PQclear(row_);
  // Unread results would block the connection's next command, so they are drained and dropped, but
  // only while the stream is still this statement's.
  if (state_ == State::kReceiving && c_.receiving(*this)) Receive(false);
  for (PGresult* r : ahead_) PQclear(r);
  c_.Forget(*this);
}

int Statement::Bind(int index, const Any& value) {
  if (index < 1 || static_cast<size_t>(index) > values_.size()) return kBindRefused;
  const size_t i = static_cast<size_t>(index - 1);
  const Oid type = plan_->parameters[i];
  // Reset first, so that a text bound after a blob is not sent as binary.
  formats_[i] = 0;
  if (value.IsNull()) {
    values_[i].reset();
    return 0;
  }
  std::string text;
  switch (value.type()) {
    case Type::kBlob:
    case Type::kString:
      text = value.type() == Type::kBlob ? value.as<Blob>().bytes() : value.as<String>().str();
      if (type == kBytea) {
        formats_[i] = 1;  // the bytes themselves
      } else if (text.find('\0') != std::string::npos) {
        return kBindRefused;
      }
      break;
    case Type::kBoolean:
      // A boolean parameter gets a word, any other type a digit, so that a flag kept in an integer
      // column can be bound too.
      text = value.as<Boolean>().value() ? (type == kBool ? "true" : "1") : (type == kBool ? "false" : "0");
      break;
    case Type::kInteger:
    case Type::kLong:
    case Type::kULong:
    case Type::kLongLong:
    case Type::kDecimal:
    case Type::kDouble:
    case Type::kReal:
    case Type::kDate:
    case Type::kTime:
    case Type::kDateTime: text = ToString(value).str(); break;
    default: return kBindRefused;
  }
  values_[i] = std::move(text);
  return 0;
}

bool Statement::Step() {
  // This ends every string_view that Text gave out for the old row, except the fixed "1" and "0"
  // of a boolean.
  PQclear(row_);
  row_ = nullptr;
  if (state_ == State::kBound) {
    if (!c_.Send(*this, *plan_, values_, formats_, &guarded_)) {
      state_ = State::kDone;
      failed_ = true;
      return false;
    }
    state_ = State::kReceiving;
  }
  // Rows read ahead came off the connection earlier, so they go out before anything else is
  // fetched.
  if (!ahead_.empty()) {
    row_ = ahead_.front();
    ahead_.pop_front();
    return true;
  }
  // A loop, because a COPY result yields no row and yet does not end the stream; End does, by
  // setting kDone.
  while (state_ == State::kReceiving) {
    if (Take(PQgetResult(c_.conn()), false)) return true;
  }
  // An error that ended the stream is reported only once the rows that came before it have been
  // handed out.
  if (error_) {
    c_.Record(std::move(*error_));
    error_.reset();
    failed_ = true;
  }
  return false;
}

// Reads the stream to its end, putting the rows in `ahead_` when `keep` is set and freeing them
// otherwise.
void Statement::Receive(bool keep) {
  while (state_ == State::kReceiving) {
    if (Take(PQgetResult(c_.conn()), keep) && !keep) {
      PQclear(row_);
      row_ = nullptr;
    }
  }
}

// Takes ownership of `result` and answers true only for a row. A null result has the status of a
// fatal error and so reaches End as a failure.
bool Statement::Take(PGresult* result, bool keep) {
  switch (PQresultStatus(result)) {
    case PGRES_SINGLE_TUPLE:
      // Remembers the first non-null value of an integral first column, which End passes to the
      // connection's Ended.
      if (!first_value_ && PQnfields(result) > 0 && Integral(PQftype(result, 0)) && !PQgetisnull(result, 0, 0)) {
        int64_t v = 0;
        const char* text = PQgetvalue(result, 0, 0);
        std::from_chars(text, text + PQgetlength(result, 0, 0), v);
        first_value_ = v;
      }
      if (keep) {
        ahead_.push_back(result);
      } else {
        row_ = result;
      }
      return true;
    case PGRES_COPY_IN:  // nothing to send: the server ends the COPY with an error
      PQputCopyEnd(c_.conn(), "COPY FROM STDIN is not supported");
      PQclear(result);
      return false;
    // The copied data has to be read off before libpq moves on to the next result.
    case PGRES_COPY_OUT: {
      char* data = nullptr;
      while (PQgetCopyData(c_.conn(), &data, 0) > 0) PQfreemem(data);
      PQclear(result);
      return false;
    }
    default: End(result); return false;
  }
}

void Statement::End(PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  const bool ok = result && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK);
  // Kept in `error_` rather than recorded at once, since rows in `ahead_` may still be waiting.
  // The loop below then reads until null, which libpq requires before another command.
  if (!ok) error_ = c_.ErrorOf(result);
  while (PGresult* more = PQgetResult(c_.conn())) PQclear(more);
  state_ = State::kDone;
  // Ended still reads `result`, so it is cleared only afterwards.
  c_.Ended(*this, ok ? result : nullptr, guarded_, first_value_);
  PQclear(result);
}

bool Statement::ReadOnly() const { return ReadsOnly(plan_->sql); }

std::string Statement::ColumnName(int index) const {
  return index >= 0 && index < ColumnCount() ? plan_->columns[static_cast<size_t>(index)].name : "";
}

std::string Statement::ColumnDeclType(int index) const {
  if (index < 0 || index >= ColumnCount()) return "";
  const ResultColumn& c = plan_->columns[static_cast<size_t>(index)];
  // A varchar(20) has modifier 24, and 24 - 4 = 20. A negative modifier means that no length was
  // declared.
  const int m = c.modifier - 4;  // the declared length or precision, after the server's offset
  switch (c.type) {
    case kBool: return "boolean";
    case kInt2: return "smallint";
    case kInt4: return "integer";
    case kInt8: return "bigint";
    case kFloat4: return "real";
    case kFloat8: return "double precision";
    case kNumeric:
      // Precision sits in the high 16 bits, scale in the low ones: numeric(10,2) has m = 10 *
      // 65536 + 2 = 655362, which splits into 10 and 2.
      return c.modifier < 0 ? "numeric"
                            : "numeric(" + std::to_string(m >> 16 & 0xffff) + "," + std::to_string(m & 0x7ff) + ")";
    case kText: return "text";
    case kVarchar: return c.modifier < 0 ? "character varying" : "character varying(" + std::to_string(m) + ")";
    case kBpchar: return c.modifier < 0 ? "character" : "character(" + std::to_string(m) + ")";
    case kDate: return "date";
    case kTime: return "time without time zone";
    case kTimeTz: return "time with time zone";
    case kTimestamp: return "timestamp without time zone";
    case kTimestampTz: return "timestamp with time zone";
    case kBytea: return "bytea";
    default: return "";
  }
}

std::string Statement::ColumnOrigin(int index) const {
  if (index < 0 || index >= ColumnCount()) return "";
  const ResultColumn& c = plan_->columns[static_cast<size_t>(index)];
  // A column with no table behind it, such as an expression, has no origin.
  return c.table == 0 ? "" : c_.TableColumn(c.table, c.attribute);
}

// 0 is no valid type oid, so it stands for a null, a missing row and an index out of range alike;
// Kind and Text turn it into null.
Oid Statement::TypeOf(int index) const {
  if (!row_ || index < 0 || index >= PQnfields(row_) || PQgetisnull(row_, 0, index)) return 0;
  return PQftype(row_, index);
}

ValueKind Statement::Kind(int index) const {
  const Oid type = TypeOf(index);
  if (type == 0) return ValueKind::kNull;
  if (Integral(type)) return ValueKind::kInteger;
  if (type == kFloat4 || type == kFloat8) return ValueKind::kFloat;
  if (type == kNumeric) return ValueKind::kDecimal;
  if (type == kBytea) return ValueKind::kBlob;
  return ValueKind::kText;
}

std::optional<std::string_view> Statement::Text(int index) const {
  const Oid type = TypeOf(index);
  if (type == 0) return std::nullopt;
  const std::string_view v(PQgetvalue(row_, 0, index), static_cast<size_t>(PQgetlength(row_, 0, index)));
  switch (type) {
    case kBool: return v == "t" ? "1" : "0";
    case kTimestampTz: return WithoutZone(v, 19);
    case kTimeTz: return WithoutZone(v, 8);
    default: return v;
  }
}

// Whole numbers are parsed directly, because a double would lose digits beyond 2^53. Other text
// goes through Float: "12.5" gives 12, and a null gives 0.
int64_t Statement::Integer(int index) const {
  const std::string_view v = Text(index).value_or("");
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec == std::errc() && end == v.data() + v.size()) return n;
  const double d = Float(index);  // "12.5": cut as the embedded database does, within range
  // Casting a double outside int64_t's range is undefined, so large values and infinities are
  // clamped. NaN fails both comparisons and gives 0.
  if (!(d > -9.2e18 && d < 9.2e18)) return d > 0 ? INT64_MAX : d < 0 ? INT64_MIN : 0;
  return static_cast<int64_t>(d);
}

double Statement::Float(int index) const {
  const std::string_view v = Text(index).value_or("");
  double d = 0;
  std::from_chars(v.data(), v.data() + v.size(), d);
  return d;
}

// A bytea is decoded into a buffer kept for its column, since the row holds only the hex text;
// other types give their text directly.
std::string_view Statement::Bytes(int index) const {
  const std::optional<std::string_view> v = Text(index);
  if (!v) return {};
  if (TypeOf(index) != kBytea) return *v;
  if (bytes_.size() <= static_cast<size_t>(index)) bytes_.resize(static_cast<size_t>(index) + 1);
  Unhex(*v, &bytes_[static_cast<size_t>(index)]);
  return bytes_[static_cast<size_t>(index)];
}

}  // namespace rt::db::postgres
