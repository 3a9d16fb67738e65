// Update: the INSERT, UPDATE and DELETE statements that write the rows'
// changes back through the transaction, with bound values and quoted names
// only. They run inside a savepoint, so that a failing Update changes
// nothing in the database.
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "core/names.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/sql/grid_sql.h"
#include "dw/sql/sql_identifier.h"

namespace rt::dw {

namespace {

constexpr int64_t kRowChanged = -3;

bool Yes(const Clause& c, std::string_view property) { return EqualsIgnoreCase(c.Get(property), "yes"); }

// What a column is called in the database: its dbname, else its name.
std::string DatabaseName(const TableColumn& column) {
  const std::string dbname = column.clause.Get("dbname");
  return dbname.empty() ? column.name() : dbname;
}

// "car.price" and "main.car.price" name column price; "" when the name is
// no plain identifier.
std::string QuotedColumn(const std::string& dbname) {
  const std::vector<std::string_view> parts = SplitQualifiedName(dbname, 3);
  return parts.empty() ? "" : QuoteIdentifier(parts.back());
}

struct Sql {
  SqlType type;
  std::string text;
  std::vector<Any> params;
};

}  // namespace

// One Update: what the definition allows, and the statements for each row.
class UpdateWriter {
 public:
  UpdateWriter(GridSql& sql, db::Transaction& trans)
      : sql_(sql),
        life_(sql.data_),
        storage_(sql.data_.shared_storage()),
        s_(*storage_),
        trans_(trans),
        alive_(RefOf(trans)) {}
  // An Update left by an exception leaves no savepoint open.
  ~UpdateWriter() { Abandon(); }
  UpdateWriter(const UpdateWriter&) = delete;
  UpdateWriter& operator=(const UpdateWriter&) = delete;

  // Reads the update properties; false and the reason when rows need
  // statements the definition cannot give.
  bool Plan(std::string* why);
  // Sends every statement; 1, or -1 with the rows and the database as they
  // were.
  int Run();

 private:
  struct Column {
    int index;  // 0-based
    std::string dbname;
    std::string name;  // quoted for the SQL text
    bool key, updatable, identity, where;
  };
  enum class Sent { kOk, kSkipped, kFailed };

  // A row of the delete buffer the database has (not one inserted since).
  bool FromDatabase(uint32_t slot) const {
    const RowStatus st = s_.status(slot);
    return st == RowStatus::kNotModified || st == RowStatus::kDataModified;
  }
  bool KeyChanged(uint32_t slot) const;
  void AddWhere(uint32_t slot, Sql* sql) const;
  Sql Delete(uint32_t slot) const;
  Sql Insert(uint32_t slot) const;
  // The UPDATE of the modified updatable columns; nullopt when none is.
  std::optional<Sql> Change(uint32_t slot) const;
  Sent Send(const Sql& sql, Buffer buffer, int64_t row, uint32_t slot);
  int RowStatements(Buffer buffer, int64_t row, uint32_t slot);
  // The statements of every row: 1 or -1.
  int Statements();
  // Puts back the identity values read back so far.
  void Undo();
  // Rolls the database back to before the Update, keeping the codes of
  // what failed.
  void Abandon();
  Sent Fail(int64_t code, std::string text, const std::string& sql, Buffer buffer, int64_t row);

  GridSql& sql_;
  const GridData::Lifeline life_;
  // Held, so that a script that replaces the grid's rows mid-update leaves
  // these valid until the update notices and stops.
  std::shared_ptr<RowStorage> storage_;
  RowStorage& s_;
  db::Transaction& trans_;
  Ref<db::Transaction> alive_;  // goes invalid when a script destroys the transaction
  std::string table_;  // quoted for the SQL text
  bool any_ = false;   // some row has something to write
  bool savepoint_ = false;
  int mode_ = 0;  // updatewhere
  bool key_in_place_ = false;
  std::vector<Column> columns_;
  // Identity values read back, with what they replaced, to undo on failure.
  std::vector<std::tuple<uint32_t, int, Any>> written_;
};

bool UpdateWriter::Plan(std::string* why) {
  const Definition& def = sql_.data_.definition();
  const std::string table = def.table.Get("update");
  const std::string mode = def.table.Get("updatewhere", "0");
  mode_ = mode == "1" ? 1 : mode == "2" ? 2 : 0;
  key_in_place_ = Yes(def.table, "updatekeyinplace");
  bool any_key = false, any_updatable = false;
  for (size_t i = 0; i < def.columns.size(); ++i) {
    const TableColumn& c = def.columns[i];
    const std::string dbname = DatabaseName(c);
    Column col{static_cast<int>(i), dbname, QuotedColumn(dbname), Yes(c.clause, "key"), Yes(c.clause, "update"),
               Yes(c.clause, "identity"), !EqualsIgnoreCase(c.clause.Get("updatewhereclause"), "no")};
    any_key = any_key || col.key;
    any_updatable = any_updatable || col.updatable;
    columns_.push_back(std::move(col));
  }
  // A source written by hand may name the update table and no updatable
  // column: then the columns of that table are.
  if (!any_updatable && !table.empty()) {
    for (Column& col : columns_) {
      const size_t dot = col.dbname.rfind('.');
      col.updatable = !col.name.empty() && (dot == std::string::npos ||
                                            EqualsIgnoreCase(std::string_view(col.dbname).substr(0, dot), table));
      any_updatable = any_updatable || col.updatable;
    }
  }
  bool changes = false, changes_rows = false;
  for (uint32_t slot : s_.buffer(Buffer::kDelete)) changes_rows = changes_rows || FromDatabase(slot);
  for (Buffer b : {Buffer::kPrimary, Buffer::kFilter}) {
    for (uint32_t slot : s_.buffer(b)) {
      changes = changes || s_.status(slot) == RowStatus::kNewModified;
      changes_rows = changes_rows || s_.status(slot) == RowStatus::kDataModified;
    }
  }
  any_ = changes || changes_rows;
  if (!any_) return true;
  table_ = QuoteQualifiedName(table, 2);
  if (table.empty()) {
    *why = "The DataWindow object is not updatable: it names no update table";
  } else if (table_.empty()) {
    *why = "The update table name is not a plain identifier: " + table;
  } else if (!any_updatable) {
    *why = "The DataWindow object has no updatable columns";
  } else if (changes_rows && !any_key) {
    *why = "The DataWindow object has no key columns to update rows by";
  }
  for (const Column& c : columns_) {
    if (why->empty() && c.name.empty() && (c.key || c.updatable)) {
      *why = "The database name of column " + def.columns[static_cast<size_t>(c.index)].name() +
             " is not a plain identifier: " + c.dbname;
    }
  }
  return why->empty();
}

bool UpdateWriter::KeyChanged(uint32_t slot) const {
  for (const Column& c : columns_) {
    if (c.key && c.updatable && s_.modified(slot, c.index)) return true;
  }
  return false;
}

// Original values identify the row; a null original is matched by IS NULL.
void UpdateWriter::AddWhere(uint32_t slot, Sql* sql) const {
  bool first = true;
  for (const Column& c : columns_) {
    const bool by_value = c.updatable && c.where && (mode_ == 1 || (mode_ == 2 && s_.modified(slot, c.index)));
    if (!c.key && !by_value) continue;
    sql->text += first ? " WHERE " : " AND ";
    first = false;
    const Any original = s_.Original(slot, c.index);
    if (original.IsNull()) {
      sql->text += c.name + " IS NULL";
    } else {
      sql->text += c.name + " = ?";
      sql->params.push_back(original);
    }
  }
}

Sql UpdateWriter::Delete(uint32_t slot) const {
  Sql sql{SqlType::kDelete, "DELETE FROM " + table_, {}};
  AddWhere(slot, &sql);
  return sql;
}

Sql UpdateWriter::Insert(uint32_t slot) const {
  Sql sql{SqlType::kInsert, "INSERT INTO " + table_, {}};
  std::string names, marks;
  for (const Column& c : columns_) {
    if (!c.updatable || c.identity) continue;
    Any v = s_.Get(slot, c.index);
    if (v.IsNull()) continue;
    names += (names.empty() ? "" : ", ") + c.name;
    marks += marks.empty() ? "?" : ", ?";
    sql.params.push_back(std::move(v));
  }
  sql.text += names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + marks + ")";
  // Where the database keeps no last identity, the insert answers it.
  for (const Column& c : columns_) {
    if (!c.identity || c.name.empty()) continue;
    sql.text += trans_.dialect().ReturnIdentity(c.name);
    break;
  }
  return sql;
}

std::optional<Sql> UpdateWriter::Change(uint32_t slot) const {
  Sql sql{SqlType::kUpdate, "UPDATE " + table_ + " SET ", {}};
  bool any = false;
  for (const Column& c : columns_) {
    if (!c.updatable || !s_.modified(slot, c.index)) continue;
    sql.text += (any ? ", " : "") + c.name + " = ?";
    sql.params.push_back(s_.Get(slot, c.index));
    any = true;
  }
  if (!any) return std::nullopt;
  AddWhere(slot, &sql);
  return sql;
}

void UpdateWriter::Undo() {
  for (auto it = written_.rbegin(); it != written_.rend(); ++it) s_.Set(std::get<0>(*it), std::get<1>(*it), std::get<2>(*it));
  written_.clear();
}

void UpdateWriter::Abandon() {
  if (!std::exchange(savepoint_, false) || !alive_.get()) return;  // a destroyed transaction rolled back as it closed
  const Long code = trans_.SQLCode, db_code = trans_.SQLDBCode, rows = trans_.SQLNRows;
  const String text = trans_.SQLErrText;
  trans_.RollbackToSavepoint();
  trans_.SQLCode = code;
  trans_.SQLDBCode = db_code;
  trans_.SQLErrText = text;
  trans_.SQLNRows = rows;
}

UpdateWriter::Sent UpdateWriter::Fail(int64_t code, std::string text, const std::string& sql, Buffer buffer,
                                      int64_t row) {
  Undo();
  Abandon();
  sql_.DbFailure(code, std::move(text), sql, buffer, row);
  return Sent::kFailed;
}

UpdateWriter::Sent UpdateWriter::Send(const Sql& sql, Buffer buffer, int64_t row, uint32_t slot) {
  const uint64_t generation = s_.generation();
  const int preview = sql_.data_.events().SqlPreview(SqlRequest::kUpdate, sql.type, sql.text, buffer, row);
  if (life_.gone()) return Sent::kFailed;
  if (sql_.data_.shared_storage() != storage_ || s_.generation() != generation || !alive_.get()) {
    written_.clear();  // the rows are not the ones read back into
    Abandon();
    sql_.DbFailure(-1, alive_.get() ? "The rows changed during the update" : "The transaction was destroyed",
                 sql.text, buffer, row);
    return Sent::kFailed;
  }
  if (preview == 1) {  // stopped by the script: nothing to report
    Undo();
    Abandon();
    return Sent::kFailed;
  }
  if (preview == 2) return Sent::kSkipped;
  if (db::Execute(trans_, sql.text, sql.params).value() != 0) {
    return Fail(trans_.SQLDBCode.value(), trans_.SQLErrText.str(), sql.text, buffer, row);
  }
  if (sql.type != SqlType::kInsert && trans_.SQLNRows.value() == 0) {
    return Fail(kRowChanged, "Row changed between retrieve and update.", sql.text, buffer, row);
  }
  if (sql.type == SqlType::kInsert) {
    const int64_t id = trans_.driver()->LastIdentity();
    for (const Column& c : columns_) {
      if (!c.identity) continue;
      written_.emplace_back(slot, c.index, s_.Get(slot, c.index));
      s_.Set(slot, c.index, LongLong(id));
    }
  }
  return Sent::kOk;
}

// The statements for one primary or filtered row: 1 or -1.
int UpdateWriter::RowStatements(Buffer buffer, int64_t row, uint32_t slot) {
  const RowStatus status = s_.status(slot);
  if (status == RowStatus::kNewModified) return Send(Insert(slot), buffer, row, slot) == Sent::kFailed ? -1 : 1;
  if (status != RowStatus::kDataModified) return 1;
  if (KeyChanged(slot) && !key_in_place_) {
    if (Send(Delete(slot), buffer, row, slot) == Sent::kFailed) return -1;
    return Send(Insert(slot), buffer, row, slot) == Sent::kFailed ? -1 : 1;
  }
  const std::optional<Sql> change = Change(slot);
  if (!change) return 1;
  return Send(*change, buffer, row, slot) == Sent::kFailed ? -1 : 1;
}

int UpdateWriter::Run() {
  if (!any_) return 1;
  if (!trans_.BeginSavepoint()) {
    return sql_.DbFailure(trans_.SQLDBCode.value(), trans_.SQLErrText.str(), "", Buffer::kPrimary, 0);
  }
  savepoint_ = true;
  if (Statements() < 0) {
    Abandon();
    return -1;
  }
  // With AutoCommit on this commits, and a deferred constraint can fail it.
  if (!trans_.ReleaseSavepoint()) {
    const Long code = trans_.SQLDBCode;
    const String text = trans_.SQLErrText;
    Undo();
    Abandon();
    return sql_.DbFailure(code.value(), text.str(), "", Buffer::kPrimary, 0);
  }
  savepoint_ = false;
  return 1;
}

int UpdateWriter::Statements() {
  const auto& deleted = s_.buffer(Buffer::kDelete);
  for (size_t i = 0; i < deleted.size(); ++i) {
    if (!FromDatabase(deleted[i])) continue;
    if (Send(Delete(deleted[i]), Buffer::kDelete, static_cast<int64_t>(i) + 1, deleted[i]) == Sent::kFailed) return -1;
  }
  for (Buffer b : {Buffer::kPrimary, Buffer::kFilter}) {
    const auto& list = s_.buffer(b);
    for (size_t i = 0; i < list.size(); ++i) {
      if (RowStatements(b, static_cast<int64_t>(i) + 1, list[i]) < 0) return -1;
    }
  }
  return 1;
}

int GridSql::Update(bool accept, bool reset_flags) {
  db_error_.clear();
  if (accept && data_.AcceptText() < 0) return -1;
  if (!data_.has_definition()) return DbFailure(-1, "No DataWindow object to update", "", Buffer::kPrimary, 0);
  db::Transaction* trans = transaction();
  if (!trans) return DbFailure(-1, NoTransaction(), "", Buffer::kPrimary, 0);
  UpdateWriter writer(*this, *trans);
  std::string why;
  if (!writer.Plan(&why)) return DbFailure(-1, why, "", Buffer::kPrimary, 0);
  if (!trans->IsConnected()) return DbFailure(-1, "Transaction not connected", "", Buffer::kPrimary, 0);
  const GridData::Lifeline life(data_);
  if (writer.Run() < 0) {
    if (!life.gone()) data_.Changed();
    return -1;
  }
  if (reset_flags) data_.ResetUpdate();
  data_.Changed();
  return 1;
}

}  // namespace rt::dw
