// Save as SQLInsert: one statement per primary row, each ended by CR LF,
//   INSERT INTO "table" ( "col1", "col2" ) VALUES ( 'text', 12.5, NULL ) ;
// in code page 936 on disk. The table is DataWindow.Table.UpdateTable,
// else the first table after the FROM of the object's SELECT (a PBSELECT
// translated first); the columns are the table columns by name. Table and
// column names must be plain identifiers (dw/sql/sql_identifier.h) and go
// in quoted; anything else fails the save. Texts go in single quotes with
// their quotes doubled, a run of characters that code page 936 cannot hold
// (NUL among them) as char(code, ...) joined on by || (at most 100 codes
// a call, long chains in parenthesised groups, within SQLite's limits); dates, times and
// date-times as quoted text, numbers plain, infinities as 9e999 and -9e999
// (as SQLite reads them), null as NULL. A value no statement can give back
// (NaN, a text that is no UTF-8) fails the save. Headings do not apply.
#pragma once

#include <string>
#include <string_view>

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;
class Definition;

// The first table named after the outermost FROM of `sql` (its quotes
// undone, parts joined by dots); "" when there is none.
std::string FirstSelectTable(std::string_view sql);

class SqlInsertWriter {
 public:
  explicit SqlInsertWriter(const Engine& engine) : engine_(engine) {}
  bool Write(AtomicFile& out) const;

 private:
  // The quoted table name; "" when it cannot be had.
  std::string Table() const;
  const Engine& engine_;
};

}  // namespace rt::dw
