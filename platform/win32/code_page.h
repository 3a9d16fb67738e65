// MultiByteToWideChar for the runtime's strings: the text goes as its code
// page 936 bytes, and the count is of the UTF-16 units those bytes decode
// to (every character of code page 936 is one unit; a byte that starts no
// character counts one, as its replacement character).
#pragma once

#include <cstdint>
#include <string>

#include "core/value.h"

namespace rt::win32 {

// Code pages 0 (the ANSI code page, 936 here), 3 (the thread's, the same)
// and 936; any other answers 0. `length` is the bytes to convert, cut to the
// text's own; 0xFFFFFFFF takes the whole text and its terminating zero.
// With capacity 0 nothing is written and the units needed are answered;
// a capacity below that answers 0 and writes nothing; otherwise `out`
// receives the converted text and the units are answered.
int32_t MultiByteToWideChar(uint32_t code_page, uint32_t flags, const String& text, uint32_t length, String* out,
                            uint32_t capacity);

}  // namespace rt::win32
