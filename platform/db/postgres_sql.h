// The statement texts the PostgreSQL driver sends, made from the runtime's:
// "?" placeholders numbered "$1", "$2" ..., only the first statement of a
// text, and what the driver needs to know of a text without asking the
// server. Quoted texts and names, dollar-quoted bodies and comments are
// never looked into.
#pragma once

#include <string>
#include <string_view>

namespace rt::db::postgres {

struct FirstStatement {
  std::string sql;       // "" when the text holds no statement
  int placeholders = 0;  // the "?" numbered
  bool more = false;     // another statement follows
};

// The first statement of `sql` without its ";", "?" numbered as "$n".
FirstStatement Numbered(std::string_view sql);

// True when the statement can only read: it begins with SELECT, VALUES,
// TABLE or SHOW, or with WITH and holds no INSERT, UPDATE, DELETE or MERGE.
// A function the statement calls is not looked into.
bool ReadsOnly(std::string_view sql);

// The database's error code as a number: a SQLSTATE of digits its decimal
// value (23505), one with letters read in base 36 ("42P01").
int SqlStateCode(std::string_view sqlstate);

// Every occurrence of `secret` in `text` as "***".
void Scrub(std::string* text, std::string_view secret);

}  // namespace rt::db::postgres
