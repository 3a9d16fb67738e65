// A set-up script (a database's tables and first rows) as its statements,
// to run one by one through a transaction. A statement ends with ";" at the
// end of a line; pieces holding only comments are left out. "{identity key}"
// stands for the column definition of a key the database numbers itself
// (Dialect::IdentityKey), the one thing such scripts cannot write alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/driver.h"

namespace rt::db {

std::vector<std::string> ScriptStatements(std::string_view script, const Dialect& dialect);

}  // namespace rt::db
