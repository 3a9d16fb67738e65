/*
 * Guards the arguments of ReplaceEvery: a null pos1, a search text longer than the text or a start
 * past its end returns the text unchanged.
 */
#include "f_replaceall.h"

#include "app/app_functions.h"
#include "core/library.h"
#include "core/strings.h"
#include "replace_every.h"

using rt::Long;
using rt::String;

String f_replaceall(String str, String str1, String str2, rt::Integer pos1) {
  const bool no_text = rt::f_str_isnull(str).value();
  const bool no_find = rt::f_str_isnull(str1).value();
  const bool no_with = rt::f_str_isnull(str2).value();
  if (no_text || no_find || no_with || pos1.IsNull()) return str;
  const Long start = Long(pos1.value());
  // A start equal to the length still passes: for five characters, 5 goes on and 6 does not.
  if (rt::Len(str) < rt::Len(str1) || start > rt::Len(str)) return str;
  return gridkit_detail::ReplaceEvery(str, str1, str2, start.value(), false);
}

RT_GLOBAL_FUNCTION("f_replaceall", f_replaceall)
