// A grid's link to the database: the transaction it retrieves and updates
// through, and why the last Retrieve or Update failed.
//
// Decisions where the runtime leaves room:
// - Retrieve runs the table's `retrieve` SQL (see sql_arguments.h for the
//   arguments), a PBSELECT translated to SQL first (pbselect.h). Result
//   columns fill the table columns by position (extra ones are ignored,
//   missing ones stay null). After the rows arrive the table's filter and
//   sort apply, and the grid above retrieves what follows its rows
//   (SqlHost::RowsRetrieved: drop-down children, nested reports).
// - Update sends DELETEs for the delete buffer, then UPDATEs and INSERTs
//   for the primary and filter rows in buffer order; a changed key is
//   updated in place only with `updatekeyinplace=yes`, else it becomes a
//   DELETE and an INSERT. Names go into the SQL quoted, and a table or
//   column name that is no plain identifier (sql_identifier.h) fails the
//   Update. Its statements run inside a savepoint: a failing Update undoes
//   them, and only them, so the database and the rows are left exactly as
//   they were; a successful one commits only with AutoCommit on. When no
//   column says update=yes, the columns of the update table (by dbname)
//   are the updatable ones.
// - Failures of Retrieve and Update raise DbError: the database's code and
//   text, -3 for an UPDATE or DELETE that found no row ("Row changed
//   between retrieve and update."), -1 for what the grid itself refuses
//   (no transaction, a PBSELECT it cannot translate, a missing argument,
//   nothing updatable, a name that is no plain identifier).
//   A stop asked for by RetrieveStart or SqlPreview raises none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/value.h"
#include "dw/data/grid_data.h"

namespace rt::db {
class Transaction;
}

namespace rt::dw {

struct BoundSql;

// What a retrieval asks of the grid above it once its rows are in.
class SqlHost {
 public:
  virtual ~SqlHost() = default;
  // `depth` counts retrievals of children below the first; false when the
  // grid was destroyed meanwhile.
  virtual bool RowsRetrieved(db::Transaction& trans, int depth) = 0;
};

class GridSql {
 public:
  GridSql(GridData& data, SqlHost& host) : data_(data), host_(host) {}
  GridSql(const GridSql&) = delete;
  GridSql& operator=(const GridSql&) = delete;

  // The transaction Retrieve and Update use, kept as a weak reference: a
  // destroyed transaction makes them fail. -1 for null.
  int SetTransObject(db::Transaction* trans);
  db::Transaction* transaction() const;
  // Retrieval through `trans` (null: none); the row count, or -1. Up to
  // 20 arguments, as many as declared.
  int64_t Retrieve(db::Transaction* trans, const std::vector<Any>& args, int depth);
  // 1 or -1. With `accept` the edit is accepted first; with `reset_flags`
  // a successful update makes every row NotModified.
  int Update(bool accept, bool reset_flags);
  // Why the last Retrieve or Update failed; "" after a success.
  const std::string& last_db_error() const { return db_error_; }

 private:
  friend class UpdateWriter;
  int64_t ReadRows(db::Transaction& trans, const BoundSql& select);
  // Why transaction() is null: never set, or destroyed since.
  const char* NoTransaction() const;
  // Records the failure, raises DbError and answers -1.
  int DbFailure(int64_t code, std::string text, const std::string& sql, Buffer buffer, int64_t row);

  GridData& data_;
  SqlHost& host_;
  Ref<db::Transaction> trans_;
  std::string db_error_;
};

}  // namespace rt::dw
