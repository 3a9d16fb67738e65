/*
 * Calls multibytetowidechar through the runtime's global functions, as a script does, and checks
 * its return value and its output argument. Convert builds the argument list and copies the output
 * back, and Count uses it with a capacity of 0, which asks only for the number of units. Lengths
 * are given in bytes of the code page, results in characters.
 */
#include "win32/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "core/strings.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::String;
using rt::ULong;

class CodePageTest : public rt::testing::RuntimeTest {
 protected:
  // multibytetowidechar by name, as a script calls it; `out` is written back.
  int32_t Convert(uint32_t code_page, const String& text, uint32_t length, String& out, uint32_t capacity) {
    // The output is the fifth argument. Any holds its own value, so the result has to be read back
    // from args[4] after the call.
    std::vector<Any> args = {Any(ULong(code_page)), Any(ULong(0u)), Any(text), Any(ULong(length)), Any(out),
                             Any(ULong(capacity))};
    const Any n = runtime().CallGlobal("multibytetowidechar", args);
    out = args[4].as<String>();
    return n.as<rt::Long>().value();
  }
  int32_t Count(const std::string& text) {
    String out = String::Null();
    const String s(text);
    return Convert(0, s, static_cast<uint32_t>(rt::Len(s).value()), out, 0);
  }
};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A Chinese character counts as one unit although it takes two bytes, and line ends are not
// translated: "ab\r\nc" gives 5.
TEST_F(CodePageTest, CountsOneUnitPerCharacter) {
  struct Case {
    std::string text;
    int32_t units;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"ab\r\nc", 5},
      {"请输入您要发送的短信内容", 12},
      {Repeat("车", 70), 70},
      {Repeat("车", 71), 71},
      {"张三您好，A1", 7},
      {"\xF0\x9F\x98\x80", 1},  // no character of the code page: its '?'
  };
  for (const Case& c : cases) EXPECT_EQ(Count(c.text), c.units) << c.text;
}

TEST_F(CodePageTest, LengthCodePageAndCapacity) {
  const String text("预约ab");  // 6 bytes
  String out = String::Null();
  EXPECT_EQ(Convert(936, text, 6, out, 0), 4);
  EXPECT_EQ(Convert(3, text, 6, out, 0), 4);
  // Four bytes are the two Chinese characters, giving 2. Three bytes are one character and a half,
  // and the half counts too, so the answer is again 2.
  EXPECT_EQ(Convert(0, text, 4, out, 0), 2);
  EXPECT_EQ(Convert(0, text, 3, out, 0), 2);       // a character cut in half counts one
  EXPECT_EQ(Convert(0, text, 100, out, 0), 4);     // no further than the text
  EXPECT_EQ(Convert(0, text, 0xFFFFFFFFu, out, 0), 5);  // and its terminating zero
  // Code pages 65001 and 1252 are refused with 0, even for a mere count.
  EXPECT_EQ(Convert(65001, text, 6, out, 0), 0);
  EXPECT_EQ(Convert(1252, text, 6, out, 0), 0);
  EXPECT_TRUE(out.IsNull());

  out = String("keep");
  // The text needs four units, so a capacity of 3 fails as a whole, and the output keeps its
  // earlier value instead of a truncated one.
  EXPECT_EQ(Convert(0, text, 6, out, 3), 0);  // too small: nothing written
  EXPECT_EQ(out.str(), "keep");
  EXPECT_EQ(Convert(0, text, 6, out, 4), 4);
  EXPECT_EQ(out.str(), "预约ab");
  EXPECT_EQ(Convert(0, String::Null(), 6, out, 0), 0);
}

}  // namespace
