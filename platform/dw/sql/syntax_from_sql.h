// SyntaxFromSQL: the object source of a grid over a SELECT, made from the
// statement's result columns as the database describes them, ready for
// Create. The transaction must be connected; the statement is prepared
// (and, when some column has no declared type, stepped once) but no rows
// are kept. By name it is the transaction's "syntaxfromsql"(sql,
// presentation, ref error).
//
// Column types from the declared types: CHAR(n) and VARCHAR(n) char(n);
// TEXT, CLOB and unsized character types char(255); INTEGER and the other
// INT types long; NUMERIC(p,s) and DECIMAL(p,s) decimal(s), without a
// scale decimal(0); REAL, DOUBLE and FLOAT number; DATE date; DATETIME and
// TIMESTAMP datetime; TIME time. A column without a declared type (an
// expression) takes its kind from the first row's value: long, number or
// char(255) (also for null and for no row).
//
// Columns are named after the result columns in lower case (expressions
// that are no name become compute_0001 ...); dbname is "table.column" where
// SQLite knows the origin, else the result column's name. Each column gets
// a header text named <column>_t showing its name and a column object in
// the detail band. The object has no update properties.
#pragma once

#include <string>
#include <string_view>

namespace rt::db {
class Transaction;
}

namespace rt::dw {

// The presentation is "style(type=grid)" or "style(type=tabular)" (no
// style clause: tabular). "" and an error text for another style, an
// empty or PBSELECT statement, no connection, a statement that changes the
// database, one the database refuses, or a result column from a table
// column whose table or column name is no plain identifier
// (sql_identifier.h). Never throws.
std::string SyntaxFromSQL(db::Transaction& trans, std::string_view sql, std::string_view presentation,
                          std::string* error);

}  // namespace rt::dw
