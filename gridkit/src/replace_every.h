// Every occurrence of a text replaced, as the dialogs' scripts replace it
// with the runtime's Pos and Replace: search from byte position `start`
// (code page 936 bytes, as Pos counts), replace, and search again in the
// changed text from just after the inserted text, so what was put in is
// never searched again. The result is that of the loop, also where bytes
// that are no whole characters join with inserted ones into other
// characters; the work is linear in the length of the text.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace gridkit_detail {

// `fold`: ASCII letters match whatever their case (as Lower or Upper of
// both sides would); the inserted text keeps its case. `find` must not be
// empty; a null argument gives `text`.
rt::String ReplaceEvery(const rt::String& text, const rt::String& find, const rt::String& with, int64_t start,
                        bool fold);

}  // namespace gridkit_detail
