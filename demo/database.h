// The sample database: its tables and sample rows made where missing, and
// sqlca connected to it. Either an SQLite file of the data folder, or a
// PostgreSQL server as libpq's environment names it (PGHOST, PGPORT,
// PGDATABASE, PGUSER, and PGPASSWORD or the password file). Several demos
// may set it up at once: each waits for the other.
#pragma once

#include <filesystem>
#include <string>

namespace demo {

// False, with the reason printed, when it cannot be had.
bool OpenFileDatabase(const std::filesystem::path& file, const std::string& schema);
bool OpenServerDatabase(const std::string& schema);

// Where the database is, for the story: the file, or the server's database.
const std::string& DatabasePlace();

}  // namespace demo
