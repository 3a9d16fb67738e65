/*
 * Runs text to be typed through a table of inputs, with line breaks kept or dropped, and compares
 * the results byte for byte.
 */
#include "ole/word/typed_text.h"

#include <gtest/gtest.h>

namespace rt::ole::word {
namespace {

TEST(PlainText, KeepsWhatADocumentCanHold) {
  struct Case {
    std::string in;
    bool keep_line_breaks;
    std::string out;
  };
  // CR LF counts as one break. Broken UTF-8 gives one U+FFFD per bad byte, so the surrogate ED A0
  // 80 gives three.
  const Case cases[] = {
      {"a\r\nb\rc\nd", true, "a\nb\nc\nd"},
      {"a\r\nb\rc\nd", false, "abcd"},
      {"\r\n\r\n", true, "\n\n"},
      {"tab\there", true, "tab\there"},
      {std::string("x\x01\x07\x1F\x7Fy\0z", 8), true, "xyz"},
      {"合计 Total", true, "合计 Total"},
      {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
      {"a\xFF" "b", true, "a\xEF\xBF\xBD" "b"},
      {"\xE5\x90", true, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xAF", true, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainText(c.in, c.keep_line_breaks), c.out) << c.in;
}

}  // namespace
}  // namespace rt::ole::word
