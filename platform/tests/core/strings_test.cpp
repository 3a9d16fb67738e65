/*
 * Pins down string functions that hold text as UTF-8 but count lengths and positions in the bytes
 * of its CP936 form. Most tests walk a table of cases; one compares Pos with a slow reference
 * search on generated text, and another sends the two-byte characters through both conversions.
 * The same rules return throughout: ranges and matches keep to character boundaries, a malformed
 * byte counts as one, and a null argument gives a null result, except in Compare, which puts null
 * first.
 */
#include "core/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
namespace {

const String kNull = String::Null();

// The width is the number of bytes a character takes once converted. One without a CP936 code
// becomes a single '?', so the emoji is 1 wide although its UTF-8 form has four bytes.
TEST(Strings, Cp936Width) {
  struct Case {
    char32_t cp;
    int width;
  };
  const std::vector<Case> cases = {
      {U'A', 1},      {U'\x7F', 1},   {U'中', 2},      {U'é', 2},        {U'\u3000', 2},  // ideographic space
      {U'\uFF01', 2}, {U'\u20AC', 1},  // the euro is the single byte 0x80
      {U'\u0E01', 1},                  // Thai: no code, becomes '?'
      {U'\U0001F600', 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp936Width(c.cp), c.width) << std::hex << static_cast<uint32_t>(c.cp);
}

// A malformed sequence gives up its first byte alone, with length 1, so a caller that adds len
// moves on and tries again at the next byte. For E4 B8 at the end of the text, that means E4 now
// and B8 on the next call. At the end of the text len is 0, so a loop must test for the end
// itself.
TEST(Strings, Utf8AtTakesWellFormedSequencesAndLoneBadBytes) {
  struct Case {
    std::string_view s;
    // A byte offset into the UTF-8 text, counted from 0, unlike the positions that Pos returns.
    size_t at;
    // For a bad byte, the value of that byte.
    char32_t cp;
    size_t len;
    bool bad;
  };
  const std::vector<Case> cases = {
      {"a", 0, U'a', 1, false},
      {"\xC3\xA9", 0, U'é', 2, false},
      {"中", 0, U'中', 3, false},
      {"😀", 0, U'\U0001F600', 4, false},
      {"\xF4\x8F\xBF\xBF", 0, U'\U0010FFFF', 4, false},
      {"a中", 1, U'中', 3, false},
      {"\x80", 0, 0x80, 1, true},              // a continuation byte as a lead
      {"中", 1, 0xB8, 1, true},                 // inside a character
      {"\xC0\x80", 0, 0xC0, 1, true},          // overlong two-byte form
      {"\xC1\xBF", 0, 0xC1, 1, true},
      {"\xE0\x80\x80", 0, 0xE0, 1, true},      // overlong three-byte form
      {"\xED\xA0\x80", 0, 0xED, 1, true},      // a surrogate
      {"\xF0\x80\x80\x80", 0, 0xF0, 1, true},  // overlong four-byte form
      {"\xF4\x90\x80\x80", 0, 0xF4, 1, true},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0xF5, 1, true},
      {"\xFF", 0, 0xFF, 1, true},
      {"\xE4\xB8", 0, 0xE4, 1, true},          // cut short by the end
      {"\xF0\x9F\x98", 0, 0xF0, 1, true},
      {"\xF0\x9F\x98\x80", 1, 0x9F, 1, true},
      {"\xC3" "A", 0, 0xC3, 1, true},           // cut short by a non-continuation byte
      {"\xE4\xB8" "a", 0, 0xE4, 1, true},
      {"ab", 2, 0, 0, true},                   // at the end
      {"", 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    // The index is worked out from the address of c, so the loop has to take c by reference.
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
    const Utf8Char got = Utf8At(c.s, c.at);
    EXPECT_EQ(static_cast<uint32_t>(got.cp), static_cast<uint32_t>(c.cp));
    EXPECT_EQ(got.len, c.len);
    EXPECT_EQ(got.bad, c.bad);
    EXPECT_EQ(Utf8CharLength(c.s, c.at), c.len);
  }
}

// a中b counts 1 + 2 + 1 = 4 although its UTF-8 form has five bytes, and the euro counts 1 instead
// of three.
TEST(Strings, LenCountsCp936Bytes) {
  struct Case {
    const char* s;
    int32_t len;
  };
  const std::vector<Case> cases = {
      {"", 0},  {"abc", 3}, {"中文", 4}, {"a中b", 4}, {"€", 1}, {"😀", 1},
      {"\xFF", 1}, {"\xE4\xB8", 2},  // bad bytes count one each
  };
  for (const auto& c : cases) EXPECT_EQ(Len(c.s).value(), c.len) << c.s;
}

TEST(Strings, PosAndLastPosAreBytePositionsOnCharacterBoundaries) {
  struct Case {
    const char* s;
    const char* find;
    // For Pos, a start below 1 means the beginning, and one past the end finds nothing.
    int32_t start;
    int32_t pos;
    // The last match that begins at or before start: in 中文中文, start 7 gives 7 but start 4 gives 3.
    // A start of 0 searches the whole text, and a negative one finds nothing.
    int32_t last;  // LastPos with the same start
  };
  const std::vector<Case> cases = {
      {"中文中文", "文", 1, 3, 0},   {"中文中文", "文", 4, 7, 3},  // 4 is inside 文: search from 5
      {"中文中文", "文", 0, 3, 7},   {"中文中文", "文", 7, 7, 7},   {"a中b", "b", 1, 4, 0},
      {"abcabc", "abc", -5, 1, 0},   {"abcabc", "abc", 100, 0, 4}, {"abc", "", 1, 0, 0},
      {"abc", "x", 1, 0, 0},
      {"中", "\xB8", 1, 0, 0},        // a trail byte inside 中
      {"中", "\xE4", 1, 0, 0},        // would end inside 中
      {"\xE4中\xE4", "\xE4", 1, 1, 1}, {"\xE4中\xE4", "\xE4", 2, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << " / " << c.find << " @" << c.start);
    EXPECT_EQ(Pos(c.s, c.find, c.start).value(), c.pos);
    EXPECT_EQ(LastPos(c.s, c.find, c.start).value(), c.last);
  }
  // With no start given, Pos searches from the beginning and LastPos from the end.
  EXPECT_EQ(Pos("中文中文", "中文").value(), 1);
  EXPECT_EQ(LastPos("中文中文", "中文").value(), 5);
}

// Pos against a search at every character: ASCII texts take the byte
// search alone, others walk their characters once.
TEST(Strings, PosFindsWhatASearchAtEveryCharacterFinds) {
  // The first three pieces must stay ASCII, since the ASCII rounds draw from them alone. The loose
  // bytes can join up: E4, B8 and 80 in a row make one well-formed character.
  const char* const pieces[] = {"a", "b", "A", "中", "文", "\xE4", "\xB8", "é", "€", "\x80"};
  // Tries each character start in turn, keeping its byte offset and its CP936 position side by
  // side. A match counts only if it also ends on a character boundary.
  const auto reference = [](const std::string& s, const std::string& find, int64_t start) -> int32_t {
    if (find.empty()) return 0;
    std::vector<size_t> starts;  // character starts, and the end
    std::vector<int64_t> positions;
    int64_t pos = 1;
    for (size_t i = 0; i < s.size();) {
      const Utf8Char c = Utf8At(s, i);
      starts.push_back(i);
      positions.push_back(pos);
      pos += c.bad ? 1 : Cp936Width(c.cp);
      i += c.len;
    }
    // The end of the text is a boundary too; without it a match reaching the end would be refused.
    starts.push_back(s.size());
    // Stops before the end entry, which has no matching element in positions.
    for (size_t k = 0; k + 1 < starts.size(); ++k) {
      const size_t end = starts[k] + find.size();
      if (positions[k] >= start && s.compare(starts[k], find.size(), find) == 0 &&
          std::find(starts.begin(), starts.end(), end) != starts.end()) {
        return static_cast<int32_t>(positions[k]);
      }
    }
    return 0;
  };
  // The fixed seed gives the same rounds on every run, so a failure can be repeated.
  uint64_t state = 3;
  const auto below = [&](size_t n) {
    // A linear congruential step that relies on unsigned arithmetic wrapping at 64 bits. The
    // result uses the high bits, because the low bits of such a generator repeat after short
    // periods.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<size_t>((state >> 33) % n);
  };
  for (int round = 0; round < 4000; ++round) {
    std::string s, find;
    const bool ascii = round % 2 == 0;
    const size_t kinds = ascii ? 3 : std::size(pieces);
    for (size_t n = below(12); n > 0; --n) s += pieces[below(kinds)];
    // One to three pieces, so the searched text is never empty here.
    for (size_t n = 1 + below(3); n > 0; --n) find += pieces[below(kinds)];
    // Starts run from -2 to 13, which covers values before the text and past the end of many of
    // the generated ones.
    const int32_t start = static_cast<int32_t>(below(16)) - 2;
    SCOPED_TRACE(testing::Message() << s << " / " << find << " @" << start);
    ASSERT_EQ(PosOf(s, find, start), reference(s, find, start));
    ASSERT_EQ(Pos(s, find, start).value(), reference(s, find, start));
  }
}

// A character is taken only if all its bytes lie in the range. Mid("中文", 2, 2) covers the second
// half of 中 and the first half of 文, so nothing is left.
TEST(Strings, ByteRangesNeverSplitACharacter) {
  struct Case {
    String got;
    const char* want;
  };
  // A start below 1 counts as 1 without shortening the length, so Mid("abc", 0, 2) gives ab. A
  // negative length gives empty text.
  const std::vector<Case> cases = {
      {Mid("中文", 2, 2), ""},     {Mid("中文", 1, 2), "中"},    {Mid("中文", 1, 3), "中"},
      {Mid("中文", 1, 4), "中文"}, {Mid("a中b", 2, 2), "中"},    {Mid("a中b", 3, 2), "b"},
      {Mid("abc", 0, 2), "ab"},    {Mid("abc", 2, -1), ""},     {Mid("abc", 5, 2), ""},
      {Mid("中文a", 3), "文a"},    {Mid("中文a", 2), "文a"},    {Mid("中文a", -1), "中文a"},
      {Left("中文a", 3), "中"},    {Left("中文a", 5), "中文a"}, {Left("abc", 0), ""},
      {Left("abc", -1), ""},       {Right("中文a", 3), "文a"},  {Right("中文a", 2), "a"},
      {Right("a中", 2), "中"},     {Right("abc", 10), "abc"},   {Right("abc", -2), ""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // An out-of-range request gives empty text, which must stay distinct from the null that a null
    // argument gives.
    EXPECT_FALSE(cases[i].got.IsNull()) << i;
    EXPECT_EQ(cases[i].got.str(), cases[i].want) << i;
  }
}

// If the start falls inside a character, the new text goes in at the next boundary: in 中文 from 2
// that is between the two characters. In a中b, one byte from 2 covers only half of 中, so x lands
// before it and 中 stays.
TEST(Strings, ReplaceTakesWholeCharactersAndAppendsPastTheEnd) {
  struct Case {
    const char* s;
    int32_t start, n;
    const char* with;
    const char* want;
  };
  // A start past the end appends whatever the count, and a negative count removes nothing.
  const std::vector<Case> cases = {
      {"中文中", 3, 2, "x", "中x中"}, {"中文", 2, 2, "x", "中x文"},  // nothing wholly inside: insert
      {"中文", 1, 4, "", ""},         {"a中b", 2, 1, "x", "ax中b"},   {"abc", 2, 1, "中", "a中c"},
      {"abc", 4, 0, "d", "abcd"},     {"abc", 10, 5, "d", "abcd"},   {"abc", 1, -1, "x", "xabc"},
      {"abc", 0, 1, "x", "xbc"},      {"abc", 2, 100, "", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Replace(c.s, c.start, c.n, c.with).str(), c.want) << c.s << " " << c.start;
}

// The number is a length in CP936 bytes, not a count of repeats. 中a is 3 wide, so a length of 4
// leaves one byte, too little for another 中, and the fill stops short; 5 has room for it. Empty
// chars could never reach the length and give empty text.
TEST(Strings, FillAndSpace) {
  struct Case {
    const char* chars;
    int32_t n;
    const char* want;
  };
  const std::vector<Case> cases = {
      {"ab", 5, "ababa"}, {"中a", 4, "中a"}, {"中a", 5, "中a中"}, {"中", 3, "中"},
      {"", 5, ""},        {"ab", 0, ""},      {"ab", -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Fill(c.chars, c.n).str(), c.want) << c.chars << " " << c.n;
  EXPECT_EQ(Space(3).str(), "   ");
  EXPECT_EQ(Space(-3).str(), "");
}

TEST(Strings, TrimOnlyBlanksAndCaseOnlyAscii) {
  EXPECT_EQ(Trim("  a b  ").str(), "a b");
  EXPECT_EQ(LeftTrim("  a ").str(), "a ");
  EXPECT_EQ(RightTrim("  a ").str(), "  a");
  EXPECT_EQ(Trim("   ").str(), "");
  // Tabs, line ends and the ideographic space are kept at the edges.
  EXPECT_EQ(Trim("\ta\n").str(), "\ta\n");
  EXPECT_EQ(Trim("\u3000中\u3000").str(), "\u3000中\u3000");
  EXPECT_EQ(Upper("abc中xyzé").str(), "ABC中XYZé");
  EXPECT_EQ(Lower("ABC中XYZÉ").str(), "abc中xyzÉ");
}

TEST(Strings, CharAndAscUseCp936Codes) {
  struct Case {
    int32_t code;
    const char* ch;
  };
  // A two-byte code holds the lead byte above the trail byte, so 0xD6D0 stands for the bytes D6
  // D0.
  const std::vector<Case> cases = {{65, "A"}, {0xD6D0, "中"}, {0xCEC4, "文"}, {0x80, "€"}, {0xA1A1, "\u3000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Char(c.code).str(), c.ch) << c.code;
    EXPECT_EQ(Asc(c.ch).value(), c.code) << c.ch;
  }
  // None of these makes a character: 0x81 is a lead byte without its trail, 0x4142 starts with an
  // ASCII byte and 0x10000 does not fit in two bytes. The result is empty, not null.
  for (int32_t code : {0, -1, 0x81, 0xFF, 0x4142, 0xA140, 0x10000}) {
    EXPECT_FALSE(Char(code).IsNull());
    EXPECT_EQ(Char(code).str(), "") << code;
  }
  // Only the first character counts, and one without a code gives '?', as in the conversion.
  EXPECT_EQ(Asc("中文").value(), 0xD6D0);
  EXPECT_EQ(Asc("").value(), 0);
  EXPECT_EQ(Asc("😀").value(), '?');
  EXPECT_EQ(Asc("\xFF" "a").value(), '?');
}

TEST(Strings, Cp936Conversion) {
  EXPECT_EQ(ToCp936("中文abc"), "\xD6\xD0\xCE\xC4" "abc");
  EXPECT_EQ(FromCp936("\xD6\xD0\xCE\xC4" "abc"), "中文abc");
  EXPECT_EQ(ToCp936("5€"), "5\x80");
  EXPECT_EQ(FromCp936("5\x80"), "5€");
  // Each bad byte becomes its own '?', so the cut-short E4 B8 at the end gives two.
  EXPECT_EQ(ToCp936("a😀b\xFF" "c\xE4\xB8"), "a?b?c??");
  EXPECT_EQ(FromCp936("a\xFF" "b\x81"), "a\uFFFDb\uFFFD");
  // A pair without a character uses up only its lead byte; 0x40 is then read by itself as @.
  EXPECT_EQ(FromCp936("\xA1\x40"), "\uFFFD@");
  EXPECT_EQ(ToCp936(""), "");
  // Refuses text that ToCp936 would change. A real '?' has to pass, so finding one in the output
  // is no proof of loss.
  EXPECT_EQ(ToCp936Exactly("中文a?€"), std::optional<std::string>("\xD6\xD0\xCE\xC4" "a?\x80"));
  // The explicit length keeps the zero byte inside the string; a plain literal would end there.
  EXPECT_EQ(ToCp936Exactly(std::string("a\0b", 3)), std::optional<std::string>(std::string("a\0b", 3)));
  EXPECT_EQ(ToCp936Exactly(""), std::optional<std::string>(""));
  for (const char* lost : {"a😀", "\xFF", "c\xE4\xB8", "\xC0\xAF"}) EXPECT_EQ(ToCp936Exactly(lost), std::nullopt) << lost;
}

TEST(Strings, EveryTwoByteCharacterRoundTrips) {
  std::string all;
  int32_t count = 0;
  // Ends below 0x10000, so the encoding below needs only the two-byte and three-byte UTF-8 forms.
  for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
    // Surrogates are not characters and have no well-formed UTF-8.
    if (cp >= 0xD800 && cp < 0xE000) continue;
    if (Cp936Width(cp) != 2) continue;
    ++count;
    if (cp < 0x800) {
      // For é, U+00E9, the upper bits give C3 here and the low six bits give A9 below.
      all += static_cast<char>(0xC0 | cp >> 6);
    } else {
      all += static_cast<char>(0xE0 | cp >> 12);
      all += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    all += static_cast<char>(0x80 | (cp & 0x3F));
  }
  // Keeps the test from passing on an empty or nearly empty string.
  EXPECT_GT(count, 20000);
  const std::string bytes = ToCp936(all);
  // Exactly two bytes for each character shows that none fell back to the single '?'.
  EXPECT_EQ(static_cast<int32_t>(bytes.size()), 2 * count);
  EXPECT_EQ(Len(all).value(), 2 * count);
  EXPECT_EQ(FromCp936(bytes), all);
}

// One argument at a time is null and the others are valid, so each line shows that this argument
// alone makes the result null.
TEST(Strings, NullInNullOut) {
  const Long n = Long::Null();
  const std::vector<std::function<bool()>> cases = {
      [&] { return Len(kNull).IsNull(); },
      [&] { return Pos(kNull, "a").IsNull(); },
      [&] { return Pos("a", kNull).IsNull(); },
      [&] { return Pos("a", "a", n).IsNull(); },
      [&] { return LastPos("a", "a", n).IsNull(); },
      [&] { return LastPos(kNull, "a").IsNull(); },
      [&] { return Mid(kNull, 1).IsNull(); },
      [&] { return Mid("a", n).IsNull(); },
      [&] { return Mid("a", 1, n).IsNull(); },
      [&] { return Left("a", n).IsNull(); },
      [&] { return Right(kNull, 1).IsNull(); },
      [&] { return Replace("a", 1, 1, kNull).IsNull(); },
      [&] { return Replace("a", n, 1, "b").IsNull(); },
      [&] { return Fill(kNull, 3).IsNull(); },
      [&] { return Space(n).IsNull(); },
      [&] { return Trim(kNull).IsNull(); },
      [&] { return LeftTrim(kNull).IsNull(); },
      [&] { return RightTrim(kNull).IsNull(); },
      [&] { return Upper(kNull).IsNull(); },
      [&] { return Lower(kNull).IsNull(); },
      [&] { return Char(n).IsNull(); },
      [&] { return Asc(kNull).IsNull(); },
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(cases[i]()) << i;
}

TEST(String, CompareOrdersByCp936BytesWithNullFirst) {
  struct Case {
    String a, b;
    int want;
  };
  const std::vector<Case> cases = {
      {kNull, kNull, 0}, {kNull, "", -1}, {"", kNull, 1}, {"", "a", -1},
      {"abc", "abc", 0}, {"abc", "abd", -1}, {"b", "a", 1}, {"Z", "a", -1},
      {"中", "a", 1},    {"啊", "中", -1},  // U+554A after U+4E2D, but B0A1 before D6D0
      {"€", "中", -1},  {"中文", "中", 1},
      {"😀", "🙂", -1},  // both '?': told apart by their UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.str() << " vs " << c.b.str());
    EXPECT_EQ(String::Compare(c.a, c.b), c.want);
    // Swapping the sides must flip the sign, which also holds Compare to exactly -1, 0 and 1.
    EXPECT_EQ(String::Compare(c.b, c.a), -c.want);
  }
  EXPECT_TRUE(String("啊") < String("中"));
  EXPECT_FALSE(String("a") < kNull);
  // Compare calls two nulls equal, but the operators follow the rule that a comparison with null
  // is not true.
  EXPECT_FALSE(kNull <= kNull);
}

}  // namespace
}  // namespace rt
