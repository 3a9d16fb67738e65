/*
 * Cuts a script into statements line by line, gathering lines until one ends with ";" and keeping
 * a piece only if some line in it is neither blank nor a "--" comment.
 */
#include "db/sql_script.h"

namespace rt::db {

std::vector<std::string> ScriptStatements(std::string_view script, const Dialect& dialect) {
  constexpr std::string_view kIdentityKey = "{identity key}";
  std::vector<std::string> out;
  std::string current;
  bool code = false;
  while (!script.empty()) {
    const size_t eol = script.find('\n');
    std::string line(script.substr(0, eol));
    script.remove_prefix(eol == std::string_view::npos ? script.size() : eol + 1);
    for (size_t at = line.find(kIdentityKey); at != std::string::npos; at = line.find(kIdentityKey, at)) {
      line.replace(at, kIdentityKey.size(), dialect.IdentityKey());
    }
    const size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos && line.compare(first, 2, "--") != 0) code = true;
    current += line + "\n";
    // "\r" counts as a blank, so a ";" before a CRLF line end still closes the statement.
    const size_t last = line.find_last_not_of(" \t\r");
    if (last != std::string::npos && line[last] == ';') {
      if (code) out.push_back(current);
      current.clear();
      code = false;
    }
  }
  // A last statement without its ";" is still kept.
  if (code) out.push_back(current);
  return out;
}

}  // namespace rt::db
