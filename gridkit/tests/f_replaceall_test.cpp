#include "f_replaceall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "core/strings.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::Integer;
using rt::String;

class ReplaceAll : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"})); }
  // Called by name, as the saved-filter editor calls it.
  String ByName(const String& str, const String& str1, const String& str2, const Integer& pos1) {
    std::vector<Any> args = {Any(str), Any(str1), Any(str2), Any(pos1)};
    const String result = runtime().CallGlobal("f_replaceall", args).as<String>();
    // Passed by value: the caller's variables are left alone.
    EXPECT_EQ(args[0].as<String>().str(), str.str());
    EXPECT_EQ(args[1].as<String>().str(), str1.str());
    EXPECT_EQ(args[2].as<String>().str(), str2.str());
    return result;
  }
};

TEST_F(ReplaceAll, ReplacesEveryOccurrenceFromTheStartPosition) {
  struct Case {
    const char* str;
    const char* str1;
    const char* str2;
    int16_t pos1;
    const char* result;
  };
  const std::vector<Case> cases = {
      {"a^tb^tc", "^t", "\t", 1, "a\tb\tc"},
      {"x^r^ny", "^r^n", "\r\n", 1, "x\r\ny"},
      {"^ta^tb", "^t", "-", 3, "^ta-b"},     // occurrences before byte 3 stay
      {"^ta^tb", "^t", "-", 2, "^ta-b"},
      {"aa", "a", "aa", 1, "aaaa"},          // what was put in is never searched again
      {"aaa", "aa", "b", 1, "ba"},           // left to right, no overlaps
      {"ab", "b", "b", 1, "ab"},
      {"xab", "ab", "yz", 1, "xyz"},         // ends at the replacement: the search stops
      {"abc", "c", "cc", 3, "abcc"},         // start at the last byte
      {"ABC abc", "ABC", "x", 1, "x abc"},   // case-sensitive
      {"表^t", "^t", "|", 3, "表|"},         // a Chinese character counts two bytes
      {"表^t", "^t", "|", 4, "表^t"},
      {"表^t表", "表", "B", 2, "表^tB"},      // a start inside a character begins at the next one
      {"表表", "表", "表表", 1, "表表表表"},
      {"a^tb", "^t", "^t^t", -5, "a^t^tb"},  // a start below 1 searches from the beginning
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ByName(c.str, c.str1, c.str2, c.pos1).str(), c.result) << c.str << " " << c.str1 << " " << c.pos1;
  }
}

TEST_F(ReplaceAll, WhatItDoesNotHandleComesBackUnchanged) {
  struct Case {
    String str;
    String str1;
    String str2;
    Integer pos1;
  };
  const std::vector<Case> cases = {
      {"ab", "abc", "x", 1},            // the searched text is longer than the text
      {"abc", "c", "x", 4},             // the start lies past the end
      {"表", "表", "x", 3},
      {"a^t", "^t", "", 1},             // a missing replacement never deletes
      {"a^t", "^t", String::Null(), 1},
      {"a^t", "", "x", 1},
      {"a^t", String::Null(), "x", 1},
      {"abc", "b", "x", Integer::Null()},
  };
  for (const Case& c : cases) {
    const String result = ByName(c.str, c.str1, c.str2, c.pos1);
    EXPECT_EQ(result.str(), c.str.str()) << c.str.str() << " " << c.str1.str();
    EXPECT_FALSE(result.IsNull());
  }
  EXPECT_EQ(ByName("", "a", "b", 1).str(), "");
  EXPECT_TRUE(ByName(String::Null(), "a", "b", 1).IsNull());
}

TEST_F(ReplaceAll, LongTextsAreReplacedInFull) {
  const std::string block(40000, 'x');
  const std::string text = "^t" + block + "^t" + block + "^t";
  const std::string expected = "\t" + block + "\t" + block + "\t";
  EXPECT_EQ(ByName(String(text), "^t", "\t", 1).str(), expected);
  // Many occurrences in one long text.
  std::string many;
  std::string replaced;
  for (int i = 0; i < 50000; ++i) {
    many += "表^t";
    replaced += "表\t";
  }
  EXPECT_EQ(f_replaceall(String(many), "^t", "\t", 1).str(), replaced);
}

TEST_F(ReplaceAll, LongTextsWithBytesThatAreNoCharactersAreReplacedInFull) {
  // One bad byte anywhere: the text is still replaced in one pass.
  std::string many = "\xFF";
  std::string replaced = "\xFF";
  for (int i = 0; i < 50000; ++i) {
    many += "表^t\xE4";
    replaced += "表\t\xE4";
  }
  EXPECT_EQ(f_replaceall(String(many), "^t", "\t", 1).str(), replaced);
}

// The loop of the runtime's own functions that the replacement stands for.
String Searched(const String& str, const String& str1, const String& str2, int64_t pos1) {
  String work = str;
  rt::Long found = rt::Pos(work, str1, rt::Long(static_cast<int32_t>(pos1)));
  while (found > rt::Long(0)) {
    work = rt::Replace(work, found, rt::Len(str1), str2);
    found = rt::Pos(work, str1, found + rt::Len(str2));
  }
  return work;
}

TEST_F(ReplaceAll, PiecesOfCharactersJoinAsTheRuntimesSearchJoinsThem) {
  // Lead and continuation bytes that join with what is put in.
  const std::vector<std::string> pieces = {"a", "^t", "\xE4", "\xB8", "\xAD", "表", "\xF0\x9F", "\x98\x80", "\xC3"};
  uint64_t state = 12345;
  const auto next = [&](size_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<size_t>((state >> 33) % n);
  };
  const auto text = [&](size_t most) {
    std::string s;
    for (size_t k = 0, n = 1 + next(most); k < n; ++k) s += pieces[next(pieces.size())];
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    const String str(text(12)), str1(text(2)), str2(text(3));
    const int16_t pos1 = static_cast<int16_t>(next(6));
    const String got = f_replaceall(str, str1, str2, pos1);
    if (rt::Len(str) < rt::Len(str1) || pos1 > rt::Len(str).value()) continue;
    EXPECT_EQ(got.str(), Searched(str, str1, str2, pos1).str()) << round;
  }
}

TEST_F(ReplaceAll, BytesThatAreNoWholeCharactersAreSearchedAsTheRuntimeSearches) {
  // A lone continuation byte is a character of its own; joining the
  // replacement to it makes no new character appear to the search.
  const std::string bad = "a\x80^tb\xE4";
  EXPECT_EQ(f_replaceall(String(bad), "^t", "-", 1).str(), "a\x80-b\xE4");
  EXPECT_EQ(f_replaceall(String("x^ty"), "^t", String("\xE4\xB8"), 1).str(), "x\xE4\xB8y");
  EXPECT_EQ(f_replaceall(String("a^t^tb"), String("^t"), String("\xE4"), 1).str(), "a\xE4\xE4" "b");
}

}  // namespace
