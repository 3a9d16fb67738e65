#include "f_replaceall.h"

#include <string>
#include <string_view>

#include "app/app_functions.h"
#include "core/library.h"
#include "core/strings.h"

using rt::Long;
using rt::String;

namespace {

bool WellFormed(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const rt::Utf8Char c = rt::Utf8At(s, i);
    if (c.bad) return false;
    i += c.len;
  }
  return true;
}

// One pass over well-formed texts: their characters keep their boundaries
// when joined, so scanning the original after each match is the same as
// searching the working text again from just after the replacement.
String ReplaceInOnePass(const std::string& s, const std::string& find, const std::string& with, int64_t start) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  for (int64_t pos = 1; i < s.size() && pos < start;) {
    const rt::Utf8Char c = rt::Utf8At(s, i);
    out.append(s, i, c.len);
    pos += rt::Cp936Width(c.cp);
    i += c.len;
  }
  while (i < s.size()) {
    if (s.compare(i, find.size(), find) == 0) {
      out += with;
      i += find.size();
      continue;
    }
    const size_t len = rt::Utf8At(s, i).len;
    out.append(s, i, len);
    i += len;
  }
  return String(std::move(out));
}

// The search as the runtime's functions see it, for texts whose bytes are
// not all whole characters (joining such texts may change the characters).
String ReplaceBySearching(const String& str, const String& str1, const String& str2, const Long& pos1) {
  String work = str;
  Long found = rt::Pos(work, str1, pos1);
  while (found > Long(0)) {
    work = rt::Replace(work, found, rt::Len(str1), str2);
    const Long start = found + rt::Len(str2);
    if (start > rt::Len(work)) break;
    found = rt::Pos(work, str1, start);
  }
  return work;
}

}  // namespace

String f_replaceall(String str, String str1, String str2, rt::Integer pos1) {
  const bool no_text = rt::f_str_isnull(str).value();
  const bool no_find = rt::f_str_isnull(str1).value();
  const bool no_with = rt::f_str_isnull(str2).value();
  if (no_text || no_find || no_with || pos1.IsNull()) return str;
  const Long start = Long(pos1.value());
  if (rt::Len(str) < rt::Len(str1) || start > rt::Len(str)) return str;
  if (WellFormed(str.str()) && WellFormed(str1.str()) && WellFormed(str2.str())) {
    return ReplaceInOnePass(str.str(), str1.str(), str2.str(), start.value());
  }
  return ReplaceBySearching(str, str1, str2, start);
}

RT_GLOBAL_FUNCTION("f_replaceall", f_replaceall)
