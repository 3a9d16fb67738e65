// The reader of the object source grammar, shared by Definition::Parse,
// Definition::Create, ListItems and Modify. Offsets are bytes into the whole
// text the caller holds, so an error found inside a nested list or inside
// one statement of a Modify names its place in that text. Nothing here
// throws; malformed text gives false and an Error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dw/syntax/definition.h"

namespace rt::dw::syntax {

struct Error {
  size_t offset = 0;
  std::string message;
  bool refused = false;  // well-formed, but not allowed (a create of a taken name ...)
};

// 1-based line and column (counted in characters) of a byte offset.
std::pair<int, int> LineColumn(std::string_view text, size_t offset);
// "line 3 column 12: message".
std::string Located(std::string_view text, const Error& error);

// Past the closing quote of the string whose quote (either kind) is at
// `open`; "~" escapes the next character. npos when unterminated.
size_t QuotedEnd(std::string_view text, size_t open);
// Past the ')' that balances the '(' at `open`, quoted strings inside
// skipped whole; npos when unbalanced.
size_t ListEnd(std::string_view text, size_t open);
// Whether the text is written unquoted and reads back as itself.
bool IsBareValue(std::string_view value);

// A count written in digits only ("12"); nullopt for anything else or for
// more than six digits.
std::optional<int> SmallNumber(std::string_view digits);

bool IsObjectKind(std::string_view kind);
// The bands: header, summary, footer, detail, and the numbered header
// bands "header[1]", "header[2]" ... that crosstabs have.
bool IsBandKind(std::string_view kind);
bool IsNumberedHeader(std::string_view kind);

// Reads a whole object source into `definition` (a fresh one).
bool ReadSource(std::string_view text, Definition* definition, Error* error);

// Reads drawn-object clauses from `begin` for as long as the text goes on
// with another "kind(" and adds them to `definition`: all of them or,
// on an error, none. At least one clause is required. *end is set past the
// last clause read.
bool CreateObjects(Definition& definition, std::string_view text, size_t begin, size_t* end, Error* error);

}  // namespace rt::dw::syntax
