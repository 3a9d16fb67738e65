/*
 * Splits, searches and rewrites text by its UTF-8 bytes, keeping no state between calls. In the
 * text functions a null argument gives a null result. uf_gettoken consumes its source from the
 * front, and uf_parsetoarray calls it repeatedly on a copy until nothing is left.
 */
#include "app/u_xsv_string.h"

#include "core/library.h"
#include "core/names.h"

namespace rt {

RT_DEFINE_CLASS(u_xsv_string, "nonvisualobject") {
  c.Function("uf_gettoken", &u_xsv_string::uf_gettoken)
      .Function("uf_globalreplace", &u_xsv_string::uf_globalreplace)
      .Function("uf_getkeyvalue", &u_xsv_string::uf_getkeyvalue)
      .Function("uf_getstringkey", &u_xsv_string::uf_getstringkey)
      .Function("uf_parsetoarray", &u_xsv_string::uf_parsetoarray)
      .Function("uf_boolean_to_string", &u_xsv_string::uf_boolean_to_string);
}

// UTF-8 is self-synchronising, so byte searches never match inside a character.

String u_xsv_string::uf_gettoken(String& as_source, const String& as_separator) {
  if (as_source.IsNull() || as_separator.IsNull()) return String::Null();
  const std::string& src = as_source.str();
  // An empty separator counts as not found. A search for it would match at once and remove
  // nothing, so a loop taking tokens would never end.
  size_t at = as_separator.empty() ? std::string::npos : src.find(as_separator.str());
  if (at == std::string::npos) {
    String token = as_source;
    as_source = String("");
    return token;
  }
  // The token is copied before as_source is overwritten, because `src` refers to its text. "a,b"
  // split at "," returns "a" and leaves "b".
  String token(src.substr(0, at));
  as_source = String(src.substr(at + as_separator.str().size()));
  return token;
}

String u_xsv_string::uf_globalreplace(const String& as_source, const String& as_old, const String& as_new) {
  if (as_source.IsNull() || as_old.IsNull() || as_new.IsNull()) return String::Null();
  // An empty as_old would match at the same position for ever in the loop below.
  if (as_old.empty()) return as_source;
  const std::string& src = as_source.str();
  const std::string& old = as_old.str();
  std::string out;
  size_t from = 0;
  // The search resumes after each match in the source, and replacements go only to `out`: "aaa"
  // with "aa" replaced by "b" gives "ba".
  for (size_t at = src.find(old); at != std::string::npos; at = src.find(old, from)) {
    out.append(src, from, at - from).append(as_new.str());
    from = at + old.size();
  }
  out.append(src, from, std::string::npos);
  return String(std::move(out));
}

String u_xsv_string::uf_getkeyvalue(const String& as_source, const String& as_key, const String& as_separator) {
  if (as_source.IsNull() || as_key.IsNull() || as_separator.IsNull()) return String::Null();
  const std::string& src = as_source.str();
  size_t key = as_key.empty() ? std::string::npos : src.find(as_key.str());
  if (key == std::string::npos) return String("");
  // The separator is sought only behind the key, and nothing ends the value: in "a=1;b=2" with
  // "=", key "b" gives "2" but key "a" gives "1;b=2".
  size_t sep = src.find(as_separator.str(), key + as_key.str().size());
  if (sep == std::string::npos) return String("");
  return String(src.substr(sep + as_separator.str().size()));
}

String u_xsv_string::uf_getstringkey(const String& as_source, const String& as_key) {
  if (as_source.IsNull() || as_key.IsNull()) return String::Null();
  // Lowering ASCII letters keeps byte positions, so the value is cut from the original with its
  // case intact: "[Mode=Fast]" and "mode" give "Fast".
  const std::string src = ToLowerAscii(as_source.str());
  const std::string open = "[" + ToLowerAscii(as_key.str()) + "=";
  size_t at = src.find(open);
  if (at == std::string::npos) return String("");
  size_t start = at + open.size();
  size_t end = src.find(']', start);
  if (end == std::string::npos) return String("");
  return String(as_source.str().substr(start, end - start));
}

Long u_xsv_string::uf_parsetoarray(const String& as_source, const String& as_delimiter, Array<String>& as_array) {
  as_array.Clear();
  if (as_source.IsNull() || as_delimiter.IsNull()) return Long::Null();
  if (as_source.empty()) return Long(0);
  String rest = as_source;
  bool split_at_end = false;
  do {
    const size_t before = rest.str().size();
    String token = uf_gettoken(rest, as_delimiter);
    // The rest is empty both after a last piece and after a closing delimiter; only in the second
    // case is the token shorter than what was left. "a," has 2 bytes against a token of 1, so it
    // yields "a" and "".
    split_at_end = rest.empty() && token.str().size() < before;
    as_array.Append(std::move(token));
  } while (!rest.empty());
  // A delimiter at the very end leaves one empty piece after it.
  if (split_at_end) as_array.Append(String(""));
  return Long(static_cast<int32_t>(as_array.size()));
}

String u_xsv_string::uf_boolean_to_string(const Boolean& ab_value) {
  if (ab_value.IsNull()) return String("null");
  return String(ab_value.value() ? "true" : "false");
}

}  // namespace rt
