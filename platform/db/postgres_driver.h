// The PostgreSQL driver, over libpq: a connection to a server that several
// workstations share.
//
// The settings become libpq's connection keywords one by one, never a
// connection string: `server` is the host, or "host:port" ("[::1]:5432"
// for an IPv6 address); `dbparm` holds further settings as the runtime
// writes them, "sslmode='require',connect_timeout=5,application_name='x'",
// and only those three. A setting left empty takes libpq's default (its
// environment variables PGHOST, PGPORT, PGDATABASE, PGUSER, and the
// password file). The password goes to libpq alone: no error text holds it.
//
// Each statement is parsed and described once per text and sent with its
// parameters bound ("?" numbered "$n"), as text in the form the server
// reads, a blob as bytes. Rows arrive one at a time (libpq's single-row
// mode); when another statement needs the connection first, the rest of
// the rows are read ahead. Inside a transaction every statement runs in a
// savepoint of its own, so that one that fails undoes only itself and the
// transaction goes on, as on the embedded database.
//
// Values: integers and booleans read as integers, real and double as
// floats, numeric as its exact text (kDecimal), bytea as bytes, the rest as
// text; dates and times in ISO form, a time zone's offset left off (the
// session's local time).
#pragma once

#include <memory>
#include <string>

#include "db/driver.h"

namespace rt::db {

struct PostgresSettings {
  std::string server;
  std::string database;
  std::string user;
  std::string password;
  std::string dbparm;
};

// Null, with the code and text, when no connection can be had.
std::unique_ptr<Driver> OpenPostgres(const PostgresSettings& settings, int* code, std::string* text);

const Dialect& PostgresDialect();

}  // namespace rt::db
