/*
 * Checks f_get_token, which returns the text before the first separator and shortens the source
 * argument to what remains, so repeated calls walk through a text. It is called directly, by name
 * through the runtime, and as the member of uo_comctl_datetime, which leaves its argument whole.
 */
#include "f_get_token.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/runtime_fixture.h"
#include "uo_comctl_datetime.h"

namespace {

using rt::String;

class TokenTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override { rt::testing::LoadLibraries({"ctlkit"}); }
};

TEST_F(TokenTest, CutsTheFirstTokenOffTheText) {
  struct Case {
    const char* source;
    const char* separator;
    const char* token;
    const char* rest;
  };
  // Without a separator the whole text is the token and the source ends empty. Of two spaces in "a
  // b" one stays in the rest, so a further call would give an empty token, as " lead" does.
  for (const Case& c : std::vector<Case>{{"hello world", " ", "hello", "world"},
                                         {"2024/01/31 10:20:30", " ", "2024/01/31", "10:20:30"},
                                         {"10:20:30", " ", "10:20:30", ""},
                                         {"", " ", "", ""},
                                         {" lead", " ", "", "lead"},
                                         {"tail,", ",", "tail", ""},
                                         {"a--b", "--", "a", "-b"},
                                         {"a  b", " ", "a", " b"},
                                         {"日期 时间", " ", "日期", "时间"}}) {
    String source(c.source);
    // The message prints c.source because source has already been cut.
    EXPECT_EQ(f_get_token(source, String(c.separator)).str(), c.token) << c.source;
    EXPECT_EQ(source.str(), c.rest) << c.source;
  }
  String source("2024/01/31 10:20:30");
  EXPECT_EQ(f_get_token(source, String(" ")).str(), "2024/01/31");
  EXPECT_EQ(f_get_token(source, String(" ")).str(), "10:20:30");
  EXPECT_EQ(source.str(), "");
}

// A null in either argument also nulls the source, so "text" is lost.
TEST_F(TokenTest, NullInGivesNullOut) {
  String source("text");
  EXPECT_TRUE(f_get_token(source, String::Null()).IsNull());
  EXPECT_TRUE(source.IsNull());
  String null_source = String::Null();
  EXPECT_TRUE(f_get_token(null_source, String(" ")).IsNull());
  EXPECT_TRUE(null_source.IsNull());
}

TEST_F(TokenTest, ByNameTheGlobalConsumesAndTheDateTimeHostsCopyDoesNot) {
  std::vector<rt::Any> args = {String("first second"), String(" ")};
  EXPECT_EQ(runtime().CallGlobal("f_get_token", args).as<String>().str(), "first");
  EXPECT_EQ(args[0].as<String>().str(), "second");

  uo_comctl_datetime host;
  std::vector<rt::Any> member = {String("first second"), String(" ")};
  EXPECT_EQ(host.Call("f_get_token", member).as<String>().str(), "first");
  EXPECT_EQ(member[0].as<String>().str(), "first second");
  // The same argument gives "first" again, since the member call did not shorten it.
  EXPECT_EQ(host.Call("f_get_token", member).as<String>().str(), "first");
}

}  // namespace
