// The text functions. Lengths and positions count code page 936 bytes, as
// the runtime's string functions do (core/strings.h).
#include <optional>

#include "core/convert.h"
#include "core/strings.h"
#include "dw/expr/expr_function.h"
#include "dw/expr/expr_like.h"
#include "dw/expr/expr_match.h"

namespace rt::dw::expr {

namespace {

// fill() and space() refuse to build texts past this many bytes.
constexpr int32_t kMaxFill = 1 << 20;

// Plain ranges instead of the C library's tests, so the answer does not depend on the locale.
bool IsAsciiAlnum(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

Any FnLen(const Call& c) {
  std::string_view s;
  return c.TextView(0, &s) ? Long(rt::LenOf(s)) : Long::Null();
}
Any FnLeft(const Call& c) { return rt::Left(c.Text(0), c.Whole(1)); }
Any FnRight(const Call& c) { return rt::Right(c.Text(0), c.Whole(1)); }
Any FnMid(const Call& c) {
  return c.size() == 2 ? rt::Mid(c.Text(0), c.Whole(1)) : rt::Mid(c.Text(0), c.Whole(1), c.Whole(2));
}
Any FnPos(const Call& c) {
  std::string_view s, find;
  // `found` says that the second argument is a text, not that it occurs in the first. Both views
  // are read before the null test, so a wrong type in either one fails the call.
  const bool text = c.TextView(0, &s), found = c.TextView(1, &find);
  const Long start = c.size() == 3 ? c.Whole(2) : Long(1);
  if (!text || !found || start.IsNull()) return Long::Null();
  return Long(rt::PosOf(s, find, start.value()));
}
Any FnLastPos(const Call& c) { return rt::LastPos(c.Text(0), c.Text(1), c.size() == 3 ? c.Whole(2) : Long(0)); }
Any FnTrim(const Call& c) { return rt::Trim(c.Text(0)); }
Any FnLeftTrim(const Call& c) { return rt::LeftTrim(c.Text(0)); }
Any FnRightTrim(const Call& c) { return rt::RightTrim(c.Text(0)); }
Any FnUpper(const Call& c) { return rt::Upper(c.Text(0)); }
Any FnLower(const Call& c) { return rt::Lower(c.Text(0)); }
Any FnReplace(const Call& c) { return rt::Replace(c.Text(0), c.Whole(1), c.Whole(2), c.Text(3)); }

Any FnFill(const Call& c) {
  const Long n = c.Whole(1);
  // Checked before anything is built. A count of exactly 1048576 still passes.
  if (n.value() > kMaxFill) return c.Fail("text too long");
  return rt::Fill(c.Text(0), n);
}

Any FnSpace(const Call& c) {
  const Long n = c.Whole(0);
  if (n.value() > kMaxFill) return c.Fail("text too long");
  return rt::Space(n);
}

Any FnString(const Call& c) {
  const Type t = c[0].type();
  // Objects and arrays are refused before ToString is reached; the optional second argument is
  // passed on as the format.
  if (t == Type::kObject || t == Type::kArray) return c.Fail("argument 1 has no text");
  return c.size() == 1 ? rt::ToString(c[0]) : rt::ToString(c[0], c.Text(1));
}

Any FnChar(const Call& c) { return rt::Char(c.Whole(0)); }
Any FnAsc(const Call& c) { return rt::Asc(c.Text(0)); }

Any FnMatch(const Call& c) {
  std::string_view text, pattern;
  const bool has_text = c.TextView(0, &text), has_pattern = c.TextView(1, &pattern);
  if (!has_text || !has_pattern) return Boolean::Null();
  // Patterns are nearly always a literal: compile once per pattern.
  static std::string last_text;
  // Shared by all calls: `last` is the compiled form of last_text. Expressions that alternate
  // between two patterns compile at every change.
  static std::optional<MatchPattern> last;
  // Testing `last` is needed besides the text. If pattern A compiles and B then fails, `last` is
  // empty while last_text still says A; a further call with A must compile again and not use the
  // empty optional.
  if (!last || last_text != pattern) {
    std::string error;
    last = MatchPattern::Compile(pattern, &error);
    if (!last) return c.Fail(error);
    // Set only after a successful compile, and as a copy, because the view is valid only during
    // this call.
    last_text = std::string(pattern);
  }
  return Boolean(last->Matches(text));
}

Any FnReverse(const Call& c) {
  const String s = c.Text(0);
  if (s.IsNull()) return s;
  const std::string& t = s.str();
  std::string out(t.size(), '\0');
  for (size_t i = 0; i < t.size();) {
    const size_t n = Utf8Length(t, i);
    // Copies whole characters, so the bytes inside each one keep their order. For "a张" (4 bytes),
    // 'a' goes to 4 - 0 - 1 = 3 and the three bytes of '张' to 4 - 1 - 3 = 0.
    t.copy(out.data() + (t.size() - i - n), n, i);
    i += n;
  }
  return String(std::move(out));
}

// A word starts after anything that is not an ASCII letter or digit.
Any FnWordCap(const Call& c) {
  // Lowering first means that only the first letters need changing in the loop.
  String s = rt::Lower(c.Text(0));
  if (s.IsNull()) return s;
  std::string t = s.str();
  for (size_t i = 0; i < t.size(); ++i) {
    // Bytes from 0x80 up count as part of a word, so a letter right after a Chinese character
    // stays small. "o'neil" becomes "O'Neil", while "3rd" is left alone because a digit precedes
    // the letter.
    const bool starts = i == 0 || (static_cast<unsigned char>(t[i - 1]) < 0x80 && !IsAsciiAlnum(t[i - 1]));
    if (starts && t[i] >= 'a' && t[i] <= 'z') t[i] = static_cast<char>(t[i] - 'a' + 'A');
  }
  return String(std::move(t));
}

// The trailing true on len, pos and match sets text_views and belongs to functions that read their
// texts through TextView; the nullptr before it only fills the place of `view`.
const FunctionDef kFunctions[] = {
    {"len", Args(1), FnLen, Depends::kNothing, nullptr, true},
    {"left", Args(2), FnLeft},
    {"right", Args(2), FnRight},
    {"mid", Args(2, 3), FnMid},
    {"pos", Args(2, 3), FnPos, Depends::kNothing, nullptr, true},
    {"lastpos", Args(2, 3), FnLastPos},
    {"trim", Args(1), FnTrim},
    {"lefttrim", Args(1), FnLeftTrim},
    {"righttrim", Args(1), FnRightTrim},
    {"upper", Args(1), FnUpper},
    {"lower", Args(1), FnLower},
    {"replace", Args(4), FnReplace},
    {"fill", Args(2), FnFill},
    {"space", Args(1), FnSpace},
    {"string", Args(1, 2), FnString},
    {"char", Args(1), FnChar},
    {"asc", Args(1), FnAsc},
    {"match", Args(2), FnMatch, Depends::kNothing, nullptr, true},
    {"reverse", Args(1), FnReverse},
    {"wordcap", Args(1), FnWordCap},
};

}  // namespace

std::span<const FunctionDef> StringFunctions() { return kFunctions; }

}  // namespace rt::dw::expr
