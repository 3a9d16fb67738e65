// The PostgreSQL driver's reading of statement texts: any text ends, its
// first statement comes out with every placeholder numbered, and reading
// that again finds nothing more to number and the same statement.
#include <cstdint>
#include <string_view>

#include "db/postgres_sql.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace pg = rt::db::postgres;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pg::FirstStatement first = pg::Numbered(text);
  if (static_cast<size_t>(first.placeholders) > size) __builtin_trap();
  const pg::FirstStatement again = pg::Numbered(first.sql);
  if (again.placeholders != 0 || again.sql != first.sql || again.more) __builtin_trap();
  pg::ReadsOnly(text);
  pg::SqlStateCode(text);
  return 0;
}
