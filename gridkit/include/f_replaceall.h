// f_replaceall: every occurrence of `str1` in `str`, from byte position
// `pos1` on, replaced by `str2`, left to right; a replacement is never
// searched again. Lengths and positions count code-page 936 bytes, as the
// runtime's string functions do, and are 32-bit, so long texts are replaced
// in full. A null or empty text among the three, a `str1` longer than
// `str`, a null `pos1` or a `pos1` past the end answer `str` unchanged. The
// arguments are values: the caller's variables never change.
#pragma once

#include "core/value.h"

rt::String f_replaceall(rt::String str, rt::String str1, rt::String str2, rt::Integer pos1);
