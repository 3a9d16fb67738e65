// The application's string service. Callers declare it as a local value.
#pragma once

#include "core/message.h"
#include "core/value.h"

namespace rt {

class u_xsv_string : public NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_string)

 public:
  // The text before the first separator; the source loses that text and the
  // separator. With no separator left, the whole source, which becomes empty.
  String uf_gettoken(String& as_source, const String& as_separator);
  // Every occurrence of as_old replaced by as_new, left to right without
  // rescanning what was put in. An empty as_old replaces nothing.
  String uf_globalreplace(const String& as_source, const String& as_old, const String& as_new);
  // What follows the first as_key and the as_separator after it (to the end
  // of the source); "" when the key or the separator is missing.
  String uf_getkeyvalue(const String& as_source, const String& as_key, const String& as_separator);
  // The value of "[key=value]" in the source, the key matched without regard
  // to case; "" when missing.
  String uf_getstringkey(const String& as_source, const String& as_key);
  // The pieces of the source between delimiters, from element 1; the array
  // is emptied first. An empty source has no pieces.
  Long uf_parsetoarray(const String& as_source, const String& as_delimiter, Array<String>& as_array);
  // "true", "false", or "null".
  String uf_boolean_to_string(const Boolean& ab_value);
};

}  // namespace rt
