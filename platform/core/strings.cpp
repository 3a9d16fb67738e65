// The string functions over UTF-8 text, counting bytes of the code page 936
// form. A byte that starts no well-formed UTF-8 sequence is a character of
// its own, 1 byte wide, and becomes '?' in code page 936.
//
// Out-of-range arguments: a start below 1 counts as 1 (for LastPos a
// negative start finds nothing), a negative length or count as 0, and a
// Replace that starts past the end appends.
#include "core/strings.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/error.h"
#include "core/names.h"

namespace rt {

namespace {

// Code page 936

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // iconv_open reports failure as -1 cast to iconv_t, not as null. Throwing here also keeps the
    // destructor from closing an invalid descriptor.
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw RuntimeError(ErrorCode::kApplication, std::string("no iconv from ") + from + " to " + to);
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts `in`. Where iconv stops on a sequence it cannot take,
  // `bad(offset, out)` appends a replacement and answers the bytes to skip.
  template <class Bad>
  std::string Convert(std::string_view in, Bad bad) {
    // This call resets the descriptor, which is reused between conversions, so no shift state left
    // by an earlier text leaks into this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 3 + 8, '\0');
    size_t used = 0;
    size_t done = 0;
    while (done < in.size()) {
      char* ip = const_cast<char*>(in.data() + done);
      size_t il = in.size() - done;
      char* op = out.data() + used;
      size_t ol = out.size() - used;
      const size_t r = iconv(cd_, &ip, &il, &op, &ol);
      const int err = errno;
      done = in.size() - il;
      used = out.size() - ol;
      if (r != static_cast<size_t>(-1)) break;
      // The output was full. What fitted is already counted in `done` and `used`, so the loop
      // resumes behind it with a larger buffer.
      if (err == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // Cut the buffer to the converted bytes so that `bad` appends right behind them, then make
      // room for the rest. `bad` must answer at least 1, or the loop would stop on the same
      // sequence forever.
      out.resize(used);
      done += bad(done, out);
      used = out.size();
      out.resize(used + (in.size() - done) * 3 + 8);
    }
    out.resize(used);
    return out;
  }

  // Bytes that one code point (fed as UTF-32LE) encodes to; 0 when it cannot.
  size_t EncodedLength(char32_t cp) {
    // The two upper bytes are fixed at zero, so this holds only for code points below 0x10000:
    // U+4E2D is fed as 2D 4E 00 00.
    char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>(cp >> 8 & 0xFF), 0, 0};
    char out[8];
    char* ip = in;
    char* op = out;
    size_t il = sizeof in;
    size_t ol = sizeof out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return 0;
    return sizeof out - ol;
  }

 private:
  iconv_t cd_;
};

// A bit per BMP code point: set when code page 936 takes two bytes for it.
using WideTable = std::array<uint8_t, 0x10000 / 8>;

// Asks iconv once per code point so that later width queries are a bit test. U+4E2D uses byte
// 0x9C5, bit 5. ASCII is left out because Cp936Width answers it before looking here.
WideTable BuildWideTable() {
  WideTable t{};
  Iconv cd("CP936", "UTF-32LE");
  for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;
    if (cd.EncodedLength(cp) == 2) t[cp >> 3] |= static_cast<uint8_t>(1u << (cp & 7));
  }
  return t;
}

// A character of the text: where it is in the UTF-8 and in the code page
// 936 form (`pos` counts from 1).
struct Piece {
  size_t off;
  size_t len;
  int64_t pos;
  int width;
};

// "A中B" gives offsets 0, 1, 4 and positions 1, 2, 4. Both rise from piece to piece, which the
// searches over the result rely on.
std::vector<Piece> Split(std::string_view s) {
  std::vector<Piece> pieces;
  pieces.reserve(s.size());
  int64_t pos = 1;
  for (size_t i = 0; i < s.size();) {
    const Utf8Char c = Utf8At(s, i);
    const int w = c.bad ? 1 : Cp936Width(c.cp);
    pieces.push_back({i, c.len, pos, w});
    i += c.len;
    pos += w;
  }
  return pieces;
}

// The characters lying wholly inside bytes [first, last) of the code page
// 936 form.
String Bytes(const String& s, int64_t first, int64_t last) {
  const std::string& t = s.str();
  const auto pieces = Split(t);
  // A character that begins before `first` is skipped, and the range stops at the first one that
  // ends past `last`. For "A中B" with [1, 3), 中 would end at 4, so only "A" is taken. Searching for
  // the end from `b` keeps `to` from falling below `from`.
  auto b = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.pos >= first; });
  auto e = std::find_if(b, pieces.end(), [&](const Piece& p) { return p.pos + p.width > last; });
  const size_t from = b == pieces.end() ? t.size() : b->off;
  const size_t to = e == pieces.end() ? t.size() : e->off;
  return String(t.substr(from, to - from));
}

// Whether `find` occurs at piece `p` and ends on a character boundary.
bool MatchAt(const std::string& s, const std::vector<Piece>& pieces, const Piece& p, const std::string& find) {
  if (s.compare(p.off, find.size(), find) != 0) return false;
  const size_t end = p.off + find.size();
  if (end == s.size()) return true;
  // A search text holding only the lead byte of 中 matches the bytes of 中 but ends inside it; no
  // piece starts at that offset, so it is refused.
  auto it = std::lower_bound(pieces.begin(), pieces.end(), end, [](const Piece& q, size_t o) { return q.off < o; });
  return it != pieces.end() && it->off == end;
}

constexpr int64_t kEnd = std::numeric_limits<int64_t>::max() / 4;

}  // namespace

Utf8Char Utf8At(std::string_view s, size_t i) {
  if (i >= s.size()) return {0, 0, true};
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = byte(i);
  if (c < 0x80) return {c, 1, false};
  const Utf8Char bad{c, 1, true};
  size_t len;
  char32_t cp;
  char32_t min;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return bad;
  }
  // Subtracting is sound because i < s.size() was checked above; the test keeps the loop below
  // from reading past the end.
  if (len > s.size() - i) return bad;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return bad;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  // `min` is the smallest code point that needs this length, so E0 80 80, which decodes to 0, is
  // refused as overlong. The upper limit is needed because lead byte F4 can reach 0x13FFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad;
  return {cp, len, false};
}

int Cp936Width(char32_t cp) {
  if (cp < 0x80 || cp > 0xFFFF) return 1;
  // Built on the first non-ASCII query and then shared by all threads; the language makes this
  // initialization run once. A clear bit covers both one-byte characters and those that become
  // '?'.
  static const WideTable table = BuildWideTable();
  return (table[cp >> 3] >> (cp & 7) & 1) ? 2 : 1;
}

namespace {
Iconv& Utf8ToCp936() {
  // A descriptor carries conversion state, so each thread keeps its own instead of sharing one or
  // opening one per call.
  thread_local Iconv cd("CP936", "UTF-8");
  return cd;
}
}  // namespace

// Skipping the whole UTF-8 character gives one '?' for it, even for a four-byte one, which agrees
// with the width of 1 that Cp936Width reports.
std::string ToCp936(std::string_view utf8) {
  return Utf8ToCp936().Convert(utf8, [&](size_t at, std::string& out) {
    out += '?';
    return Utf8At(utf8, at).len;
  });
}

std::optional<std::string> ToCp936Exactly(std::string_view utf8) {
  bool lost = false;
  // The callback only notes the loss; the conversion still runs to the end and its result is then
  // dropped.
  std::string out = Utf8ToCp936().Convert(utf8, [&](size_t at, std::string&) {
    lost = true;
    return Utf8At(utf8, at).len;
  });
  if (lost) return std::nullopt;
  return out;
}

std::string FromCp936(std::string_view bytes) {
  thread_local Iconv cd("UTF-8", "CP936");
  // Only one byte is skipped, so the byte after a bad lead byte gets its own chance to decode.
  return cd.Convert(bytes, [](size_t, std::string& out) {
    out += "\xEF\xBF\xBD";
    return size_t{1};
  });
}

bool IsAscii(std::string_view s) {
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    // The mask picks the top bit of each of the eight bytes, so byte order does not matter; memcpy
    // avoids an unaligned read.
    if (word & 0x8080808080808080ULL) return false;
  }
  for (; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  }
  return true;
}

Long Len(const String& s) {
  if (s.IsNull()) return Long::Null();
  return LenOf(s.str());
}

int32_t LenOf(std::string_view s) {
  if (IsAscii(s)) return static_cast<int32_t>(s.size());
  int64_t n = 0;
  for (size_t i = 0; i < s.size();) {
    const Utf8Char c = Utf8At(s, i);
    n += c.bad ? 1 : Cp936Width(c.cp);
    i += c.len;
  }
  return static_cast<int32_t>(n);
}

Long Pos(const String& s, const String& find, const Long& start) {
  if (s.IsNull() || find.IsNull() || start.IsNull()) return Long::Null();
  return PosOf(s.str(), find.str(), start.value());
}

// The byte search finds candidates; a walk over the characters, never
// going back, says where each lies and whether it starts and ends on a
// character.
int32_t PosOf(std::string_view s, std::string_view find, int64_t start) {
  // Must come first: string_view::find would report an empty text as found.
  if (find.empty()) return 0;
  if (IsAscii(s)) {
    if (start > static_cast<int64_t>(s.size())) return 0;
    const size_t at = s.find(find, start <= 1 ? 0 : static_cast<size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
  }
  size_t off = 0;  // a character's first byte
  int64_t pos = 1;  // and its position
  // `off` and `pos` move only here, so they keep describing the same character.
  const auto step = [&] {
    const Utf8Char c = Utf8At(s, off);
    pos += c.bad ? 1 : Cp936Width(c.cp);
    off += c.len;
  };
  while (off < s.size() && pos < start) step();
  while (off < s.size()) {
    const size_t at = s.find(find, off);
    if (at == std::string_view::npos) return 0;
    while (off < at) step();
    // The walk passed `at`, so the candidate began in the middle of a character; the next search
    // starts from the boundary just reached.
    if (off != at) continue;  // inside a character
    // Walk the match character by character. Overshooting its length means it ends inside a
    // character, and the search goes on from the next one.
    size_t end = at;
    while (end < at + find.size()) end += Utf8At(s, end).len;
    if (end == at + find.size()) return static_cast<int32_t>(pos);
    step();
  }
  return 0;
}

Long LastPos(const String& s, const String& find, const Long& start) {
  if (s.IsNull() || find.IsNull() || start.IsNull()) return Long::Null();
  if (find.empty() || start.value() < 0) return 0;
  const int64_t limit = start.value() == 0 ? kEnd : start.value();
  const auto pieces = Split(s.str());
  // Going backwards, the first match is the last occurrence. In "abab" with start 2, the "ab" at 3
  // is past the limit and the one at 1 is answered.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    if (it->pos <= limit && MatchAt(s.str(), pieces, *it, find.str())) return static_cast<int32_t>(it->pos);
  }
  return 0;
}

String Mid(const String& s, const Long& start) {
  if (s.IsNull() || start.IsNull()) return String::Null();
  return Bytes(s, start.value(), kEnd);
}

String Mid(const String& s, const Long& start, const Long& length) {
  if (s.IsNull() || start.IsNull() || length.IsNull()) return String::Null();
  if (length.value() <= 0) return String("");
  // The start is raised to 1 before the length is added, so start -2 with length 3 still takes
  // bytes 1 to 3.
  const int64_t first = std::max<int64_t>(start.value(), 1);
  return Bytes(s, first, first + length.value());
}

String Left(const String& s, const Long& n) {
  if (s.IsNull() || n.IsNull()) return String::Null();
  return Bytes(s, 1, 1 + std::max<int64_t>(n.value(), 0));
}

String Right(const String& s, const Long& n) {
  if (s.IsNull() || n.IsNull()) return String::Null();
  if (n.value() <= 0) return String("");
  const int64_t len = Len(s).value();
  // For "A中B" and n = 2 the range starts at 4 - 2 + 1 = 3, inside 中, so the result is "B". An n
  // above the length gives a start below 1 and thus the whole text.
  return Bytes(s, len - n.value() + 1, kEnd);
}

String Replace(const String& s, const Long& start, const Long& n, const String& with) {
  if (s.IsNull() || start.IsNull() || n.IsNull() || with.IsNull()) return String::Null();
  const int64_t first = std::max<int64_t>(start.value(), 1);
  const int64_t last = first + std::max<int64_t>(n.value(), 0);
  const std::string& t = s.str();
  const auto pieces = Split(t);
  // Picks the range as Bytes does, so a character only partly covered stays. Replacing 1 byte at 2
  // in "A中B" with "x" removes nothing and gives "Ax中B".
  auto b = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.pos >= first; });
  auto e = std::find_if(b, pieces.end(), [&](const Piece& p) { return p.pos + p.width > last; });
  const size_t from = b == pieces.end() ? t.size() : b->off;
  const size_t to = e == pieces.end() ? t.size() : e->off;
  return String(t.substr(0, from) + with.str() + t.substr(to));
}

String Fill(const String& chars, const Long& n) {
  if (chars.IsNull() || n.IsNull()) return String::Null();
  const std::string& t = chars.str();
  const auto pieces = Split(t);
  std::string out;
  int64_t bytes = 0;
  // Empty `chars` skips the loop; otherwise only the break ends it, which must come since each
  // width is at least 1. Filling 4 bytes from "中A" stops at "中A", 3 bytes, because another 中 would
  // make 5.
  for (size_t i = 0; !pieces.empty(); i = (i + 1) % pieces.size()) {
    const Piece& p = pieces[i];
    if (bytes + p.width > n.value()) break;
    out.append(t, p.off, p.len);
    bytes += p.width;
  }
  return String(std::move(out));
}

String Space(const Long& n) { return Fill(String(" "), n); }

String Trim(const String& s) { return RightTrim(LeftTrim(s)); }

String LeftTrim(const String& s) {
  if (s.IsNull()) return s;
  // Searching bytes is enough, since 0x20 cannot occur inside a multi-byte UTF-8 character. A text
  // of blanks alone becomes empty, not null.
  const size_t b = s.str().find_first_not_of(' ');
  return String(b == std::string::npos ? std::string() : s.str().substr(b));
}

String RightTrim(const String& s) {
  if (s.IsNull()) return s;
  const size_t e = s.str().find_last_not_of(' ');
  return String(e == std::string::npos ? std::string() : s.str().substr(0, e + 1));
}

String Upper(const String& s) {
  if (s.IsNull()) return s;
  std::string t = s.str();
  // Bytes of multi-byte characters are 0x80 or above, so this range test passes them by, whatever
  // the locale.
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return String(std::move(t));
}

String Lower(const String& s) {
  if (s.IsNull()) return s;
  return String(ToLowerAscii(s.str()));
}

String Char(const Long& code) {
  if (code.IsNull()) return String::Null();
  const int32_t c = code.value();
  if (c <= 0 || c > 0xFFFF) return String("");
  if (c < 0x80) return String(std::string(1, static_cast<char>(c)));
  std::string bytes;
  if (c > 0xFF) bytes += static_cast<char>(c >> 8);
  bytes += static_cast<char>(c & 0xFF);
  // A code is a character when it decodes to exactly one.
  const std::string utf8 = FromCp936(bytes);
  // Code 0x4142 decodes to "AB", whose first character is shorter than the whole, so it gives "".
  // Code 0xD6D0 decodes to 中 alone and is accepted.
  const Utf8Char d = Utf8At(utf8, 0);
  if (d.bad || d.len != utf8.size() || d.cp == 0xFFFD) return String("");
  return String(utf8);
}

Long Asc(const String& s) {
  if (s.IsNull()) return Long::Null();
  if (s.empty()) return 0;
  // Only the first character is converted. 中 becomes D6 D0 and gives 214 * 256 + 208 = 54992; one
  // that code page 936 lacks gives the code of '?', 63.
  const std::string bytes = ToCp936(std::string_view(s.str()).substr(0, Utf8At(s.str(), 0).len));
  const auto byte = [&](size_t i) { return static_cast<int32_t>(static_cast<unsigned char>(bytes[i])); };
  return bytes.size() == 2 ? byte(0) * 256 + byte(1) : byte(0);
}

}  // namespace rt
