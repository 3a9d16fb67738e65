/*
 * Checks the string service: taking tokens, replacing text, looking up keys, splitting into arrays
 * and naming booleans. Most tests call an instance on the stack directly and run tables of inputs
 * and expected results. The last one creates the service by class name and checks that arguments
 * changed by reference come back in the caller's argument vector.
 */
#include "app/u_xsv_string.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::String;

TEST(StringService, GetTokenTakesTheTextBeforeTheSeparator) {
  struct Case {
    const char* source;
    const char* separator;
    const char* token;
    const char* rest;
  };
  // Each case holds the token returned and what must be left in the source: "a,b,c" gives "a" and
  // leaves "b,c". C++ has no ~t escape, so that separator is two characters, a tilde and a t.
  const std::vector<Case> cases = {
      {"a,b,c", ",", "a", "b,c"},
      {",b", ",", "", "b"},
      {"单价,数量", ",", "单价", "数量"},
      {"arg1~targ2", "~t", "arg1", "arg2"},
      {"no separator", ",", "no separator", ""},  // the whole rest; the source empties
      {"", ",", "", ""},
      {"a,b", "", "a,b", ""},
  };
  rt::u_xsv_string svc;
  for (const Case& c : cases) {
    // The call shortens its argument, so every case needs a copy of its own.
    String source = c.source;
    EXPECT_EQ(svc.uf_gettoken(source, c.separator).str(), c.token) << c.source;
    EXPECT_EQ(source.str(), c.rest) << c.source;
    // A used-up source ends empty rather than null, which lets callers loop until it is empty.
    EXPECT_FALSE(source.IsNull());
  }
  String null_source = String::Null();
  EXPECT_TRUE(svc.uf_gettoken(null_source, ",").IsNull());
}

TEST(StringService, GetTokenAlwaysMakesProgress) {
  rt::u_xsv_string svc;
  String source = "x, y ,,z";
  std::vector<std::string> tokens;
  // The guard stops after 10 tokens, so a call that took nothing off the source would fail the
  // comparison below instead of hanging the test.
  for (int guard = 0; !source.empty() && guard < 10; ++guard) tokens.push_back(svc.uf_gettoken(source, ",").str());
  // Blanks around a token are kept, and two separators in a row give an empty token.
  EXPECT_EQ(tokens, (std::vector<std::string>{"x", " y ", "", "z"}));
}

TEST(StringService, GlobalReplace) {
  struct Case {
    const char* source;
    const char* old_text;
    const char* new_text;
    const char* expected;
  };
  // In "aaa" each of the three letters becomes "aa", which makes six. An empty old text matches
  // nothing and leaves the source as it is.
  const std::vector<Case> cases = {
      {"name = ~\"x~\"", "~\"", "", "name = x"},
      {"aaa", "a", "aa", "aaaaaa"},  // what was put in is not scanned again
      {"1,234,567", ",", "", "1234567"},
      {"车型车型", "车型", "型号", "型号型号"},
      {"abc", "", "z", "abc"},
  };
  rt::u_xsv_string svc;
  for (const Case& c : cases) EXPECT_EQ(svc.uf_globalreplace(c.source, c.old_text, c.new_text).str(), c.expected);
  EXPECT_TRUE(svc.uf_globalreplace(String::Null(), "a", "b").IsNull());
}

TEST(StringService, KeyValues) {
  rt::u_xsv_string svc;
  // The blank between key and separator is skipped, but the value comes back untrimmed, with the
  // blanks on both sides.
  EXPECT_EQ(svc.uf_getkeyvalue("name = ab_c ", "name", "=").str(), " ab_c ");
  EXPECT_EQ(svc.uf_getkeyvalue("type = number", "type", "=").str(), " number");
  // Without the separator the key has no value, even though its name is there.
  EXPECT_EQ(svc.uf_getkeyvalue("type number", "type", "=").str(), "");
  EXPECT_EQ(svc.uf_getkeyvalue("", "name", "=").str(), "");

  const String text = "[dataobject=d_model][valuecolumn=model_id][value=]";
  EXPECT_EQ(svc.uf_getstringkey(text, "dataobject").str(), "d_model");
  // Keys match without regard to case.
  EXPECT_EQ(svc.uf_getstringkey(text, "ValueColumn").str(), "model_id");
  // The key must match whole: valuecolumn stands earlier in the text and would give model_id. An
  // empty value and a missing key both answer an empty string.
  EXPECT_EQ(svc.uf_getstringkey(text, "value").str(), "");
  EXPECT_EQ(svc.uf_getstringkey(text, "missing").str(), "");
  EXPECT_EQ(svc.uf_getstringkey("[value=帕萨特]", "value").str(), "帕萨特");
}

TEST(StringService, ParseToArray) {
  struct Case {
    const char* source;
    std::vector<std::string> pieces;
  };
  const std::vector<Case> cases = {
      {"header\tdetail\tsummary\tfooter", {"header", "detail", "summary", "footer"}},
      {"one", {"one"}},
      {"a\t\tb", {"a", "", "b"}},
      {"a\t", {"a", ""}},
      {"", {}},
  };
  rt::u_xsv_string svc;
  for (const Case& c : cases) {
    rt::Array<String> out;
    // Writing element 5 makes the array five long, so a call that only overwrote the front would
    // leave too many pieces.
    out[5] = "left over";  // emptied first
    // The answer is the number of pieces, 0 for an empty source.
    EXPECT_EQ(svc.uf_parsetoarray(c.source, "\t", out).value(), static_cast<int32_t>(c.pieces.size())) << c.source;
    std::vector<std::string> got;
    for (const String& s : out) got.push_back(s.str());
    EXPECT_EQ(got, c.pieces) << c.source;
  }
}

TEST(StringService, ParseToArrayEndsWithAnEmptyPieceOnlyAfterASplit) {
  rt::u_xsv_string svc;
  rt::Array<String> out;
  // "aaa" by "aa": "" then "a"; the "aa" at the end overlaps the split.
  EXPECT_EQ(svc.uf_parsetoarray("aaa", "aa", out).value(), 2);
  EXPECT_EQ(out[2].str(), "a");
  // The first "aa" leaves an empty piece and "aa"; the second leaves another empty piece and
  // nothing after it, which counts as the third.
  EXPECT_EQ(svc.uf_parsetoarray("aaaa", "aa", out).value(), 3);
  EXPECT_EQ(out[3].str(), "");
}

TEST(StringService, BooleanTexts) {
  rt::u_xsv_string svc;
  EXPECT_EQ(svc.uf_boolean_to_string(true).str(), "true");
  EXPECT_EQ(svc.uf_boolean_to_string(false).str(), "false");
  EXPECT_EQ(svc.uf_boolean_to_string(rt::Boolean::Null()).str(), "null");
}

class StringServiceByName : public rt::testing::RuntimeTest {};

TEST_F(StringServiceByName, CallsWriteBackTheSourceAndTheArray) {
  rt::Ref<rt::PowerObject> svc = runtime().Create("u_xsv_string");
  // The source is passed by reference, so args[0] holds the rest of the text after the call.
  std::vector<rt::Any> args = {String("a;b"), String(";")};
  EXPECT_EQ(svc->Call("uf_gettoken", args).as<String>().str(), "a");
  EXPECT_EQ(args[0].as<String>().str(), "b");

  // The array argument may start unset; the call puts a string array in its place.
  std::vector<rt::Any> parse = {String("x,y"), String(","), rt::Any()};
  EXPECT_EQ(svc->Call("uf_parsetoarray", parse).as<rt::Long>().value(), 2);
  const rt::AnyArray& pieces = parse[2].array();
  ASSERT_EQ(pieces.items.size(), 2u);
  EXPECT_EQ(pieces.element, rt::Type::kString);
  // items counts from 0, unlike the service's arrays above, where out[2] is the second piece.
  EXPECT_EQ(pieces.items[1].as<String>().str(), "y");
}

}  // namespace
