// Splits an expression text into tokens. Strings are in single or double
// quotes with the '~' escapes (~' ~" ~~ ~t ~n ~r; '~' before any other
// character gives that character). Identifiers take letters, digits, '_',
// '$', '#' and every byte of a non-ASCII character, so Chinese column names
// work; "#3" is a column number. A comment "/* ... */" counts as a blank.
// Keywords are left to the parser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt::dw::expr {

struct Token {
  enum Kind : uint8_t {
    kEnd,
    kNumber,        // text: the literal as written
    kString,        // text: unescaped
    kIdentifier,    // text: as written
    kColumnNumber,  // text: the digits after '#'
    kPlus, kMinus, kStar, kSlash, kCaret,
    kEq, kNe, kLt, kGt, kLe, kGe,
    kLParen, kRParen, kComma,
  };
  Kind kind = kEnd;
  std::string text;
  size_t offset = 0;  // in the source, for messages
};

// The tokens, ending with kEnd; false and *error for a text that holds an
// unterminated string or a character that starts no token.
bool Tokenize(std::string_view text, std::vector<Token>* tokens, std::string* error);

}  // namespace rt::dw::expr
