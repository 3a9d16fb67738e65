/*
 * Checks that a text search written as an expression takes wildcard characters literally and can
 * be read back into its parts. LiteralMatch writes the condition, Matching runs it over a small
 * table to show which rows it picks, and ReadLiteralMatch must recover what went in. The last test
 * feeds the reader near misses, which it must refuse.
 */
#include "dw/expr/literal_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/expr/expr_table_context.h"
#include "dw/expr/expression.h"

namespace rt::dw {
namespace {

// The rows of a one-column table whose condition holds.
std::vector<std::string> Matching(const std::string& condition) {
  const std::vector<const char*> texts = {"a_b", "AXB", "axb", "50%", "500", "x50%", "~'\"", "中_文", nullptr};
  TableContext t({{"name", Type::kString}});
  for (const char* s : texts) t.AddRow({s ? Any(String(s)) : Any(String::Null())});
  std::string error;
  const auto e = Expression::Parse(condition, t, &error);
  EXPECT_TRUE(e) << condition << ": " << error;
  std::vector<std::string> out;
  for (int64_t row = 1; e && row <= static_cast<int64_t>(texts.size()); ++row) {
    const Any v = e->Evaluate(t, row, &error);
    // The null check comes first because a null name can make the whole condition null. Rows count
    // from 1 and texts from 0, hence the shift.
    if (!v.IsNull() && v.as<Boolean>().value()) out.emplace_back(texts[static_cast<size_t>(row - 1)]);
  }
  EXPECT_EQ(error, "") << condition;
  return out;
}

TEST(LiteralMatch, WildcardsMatchThemselves) {
  struct Case {
    MatchKind kind;
    const char* text;
    bool negated;
    const char* written;
    std::vector<std::string> rows;
  };
  // As a wildcard, the underscore in a_b would also pick axb. Tilde and both quotes are each
  // written with a tilde before them, so three characters become six. The null row is missing even
  // from the negated case.
  const std::vector<Case> cases = {
      {MatchKind::kContains, "_", false, "Pos(name,'_') > 0", {"a_b", "中_文"}},
      {MatchKind::kContains, "a_b", false, "Pos(name,'a_b') > 0", {"a_b"}},
      {MatchKind::kStarts, "50%", false, "Pos(name,'50%') = 1", {"50%"}},
      {MatchKind::kEnds, "50%", false, "Right(name,Len('50%')) = '50%'", {"50%", "x50%"}},
      {MatchKind::kEnds, "_文", false, "Right(name,Len('_文')) = '_文'", {"中_文"}},
      {MatchKind::kContains, "~'\"", false, "Pos(name,'~~~'~\"') > 0", {"~'\""}},
      {MatchKind::kContains, "%", true, "not (Pos(name,'%') > 0)", {"a_b", "AXB", "axb", "500", "~'\"", "中_文"}},
  };
  for (const Case& c : cases) {
    const std::string written = LiteralMatch("name", c.kind, c.text, c.negated);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(Matching(written), c.rows) << written;
    const auto parts = ReadLiteralMatch(written);
    ASSERT_TRUE(parts) << written;
    EXPECT_EQ(parts->subject, "name");
    EXPECT_EQ(parts->kind, c.kind) << written;
    EXPECT_EQ(parts->text, c.text);
    EXPECT_EQ(parts->negated, c.negated);
  }
  EXPECT_TRUE(HasWildcard("5%") && HasWildcard("a_") && !HasWildcard("ab") && !HasWildcard(""));
}

TEST(LiteralMatch, ReadsASubjectWithCommasAndOnlyWhatItWrites) {
  // Both the subject and the text hold commas, so splitting at the first comma would cut the
  // subject short.
  const auto parts = ReadLiteralMatch(LiteralMatch("String(qty,'#,##0')", MatchKind::kStarts, "1,2"));
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->subject, "String(qty,'#,##0')");
  EXPECT_EQ(parts->text, "1,2");
  // Each string is close to the written form but differs in one respect, such as a trailing blank,
  // a second condition, double quotes or two texts that disagree.
  for (const char* other : {"Pos(name,'a') > 1", "Pos(name,'a') > 0 ", "Pos(name,'a'", "Pos(,'a') > 0",
                            "Right(name,Len('a')) = 'b'", "Right(name,Len('a')) = 'a' or 1=1", "Pos(name,'a~x') > 0",
                            "Pos(name,\"a\") > 0", "Pos(name),'a') > 0", "Pos(name,'a') > 0) or (1 = 1", "name"}) {
    EXPECT_FALSE(ReadLiteralMatch(other)) << other;
  }
}

}  // namespace
}  // namespace rt::dw
