// The runtime's string functions. Lengths and positions count bytes of the
// code-page 936 form of the text (an ASCII character 1, a Chinese character
// 2), positions start at 1, and no function ever splits a character: a byte
// range takes the characters that lie wholly inside it. A character that
// code page 936 cannot hold counts 1, as the '?' it would become on disk.
// Every function answers null when an argument is null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/nullable.h"
#include "core/string.h"

namespace rt {

Long Len(const String& s);
// Byte position of the first `find` at or after byte `start` (1 when
// omitted); 0 when not found. A start inside a character begins at the
// next character. An empty `find` is not found.
Long Pos(const String& s, const String& find, const Long& start = Long(1));
// The same on texts that are not null, without building a String.
int32_t LenOf(std::string_view s);
int32_t PosOf(std::string_view s, std::string_view find, int64_t start);
// Whether every byte is below 0x80 (where byte positions are positions).
bool IsAscii(std::string_view s);
// Byte position of the last `find` that begins at or before `start`
// (the end when omitted or 0); 0 when not found.
Long LastPos(const String& s, const String& find, const Long& start = Long(0));
// `length` bytes from byte `start`; to the end when `length` is omitted.
String Mid(const String& s, const Long& start);
String Mid(const String& s, const Long& start, const Long& length);
String Left(const String& s, const Long& n);
String Right(const String& s, const Long& n);
// The text with `n` bytes from byte `start` replaced by `with`.
String Replace(const String& s, const Long& start, const Long& n, const String& with);
// `chars` repeated to fill `n` bytes.
String Fill(const String& chars, const Long& n);
String Space(const Long& n);
// Only blanks (" ") are trimmed.
String Trim(const String& s);
String LeftTrim(const String& s);
String RightTrim(const String& s);
// ASCII letters only; other characters are left as they are.
String Upper(const String& s);
String Lower(const String& s);
// The character with code page 936 code `code` (0..255, or a two-byte code
// lead * 256 + trail); "" for a code that is no character.
String Char(const Long& code);
// The code page 936 code of the first character (a two-byte character as
// lead * 256 + trail); 0 for an empty text.
Long Asc(const String& s);

// Code page 936 conversion for files. Characters that code page 936 cannot
// hold become '?'; undecodable bytes become U+FFFD.
std::string ToCp936(std::string_view utf8);
std::string FromCp936(std::string_view bytes);
// The code page 936 form only when every character has one (a byte that
// starts no UTF-8 character has none).
std::optional<std::string> ToCp936Exactly(std::string_view utf8);

// Bytes that one UTF-8 character (given by its code point) takes in code
// page 936: 1 or 2.
int Cp936Width(char32_t cp);

// A UTF-8 character. A byte that starts no well-formed sequence (a
// continuation byte, C0, C1 or F5..FF, an overlong form, a surrogate, a
// code point past U+10FFFF, a sequence cut short by a bad byte or by the end
// of the text) is a character of its own: 1 byte, `bad`, `cp` the byte.
struct Utf8Char {
  char32_t cp;
  size_t len;
  bool bad;
};
// The character at byte i; {0, 0, true} at or past the end of s.
Utf8Char Utf8At(std::string_view s, size_t i);
// Bytes of the character at byte i: 1..4 and never past the end of s; 0 at
// or past the end.
inline size_t Utf8CharLength(std::string_view s, size_t i) {
  if (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) return 1;
  return Utf8At(s, i).len;
}

}  // namespace rt
