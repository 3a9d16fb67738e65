// The SQLite driver: the database in a file, or in memory for ":memory:".
// Connections wait up to 5 s for a lock and enforce foreign keys. Dates and
// times are bound as their default texts, which SQLite's date functions
// read too; a decimal is bound as its exact text.
#pragma once

#include <memory>
#include <string>

#include "db/driver.h"

struct sqlite3;

namespace rt::db {

// Null, with the code and text, when the database cannot be opened.
std::unique_ptr<Driver> OpenSqlite(const std::string& file, int* code, std::string* text);
// The connection under an SQLite driver (null for another driver), for
// programs that tune it, such as a fuzzer bounding statement work.
sqlite3* SqliteHandle(Driver* driver);

}  // namespace rt::db
