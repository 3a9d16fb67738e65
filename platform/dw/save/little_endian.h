// Little-endian numbers appended to the bytes of a binary file format.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace rt::dw {

// Each wider function splits its value into a low and a high half and passes them, low first, to
// the next narrower one, so the byte order doesn't depend on the machine: Put32 of 0x01020304
// appends 04 03 02 01.
inline void Put8(std::string* out, uint8_t v) { out->push_back(static_cast<char>(v)); }
inline void Put16(std::string* out, uint16_t v) {
  out->push_back(static_cast<char>(v & 0xFF));
  out->push_back(static_cast<char>(v >> 8));
}
inline void Put32(std::string* out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}
inline void Put64(std::string* out, uint64_t v) {
  Put32(out, static_cast<uint32_t>(v & 0xFFFFFFFFu));
  Put32(out, static_cast<uint32_t>(v >> 32));
}
inline void PutDouble(std::string* out, double v) {
  uint64_t bits;
  // Copies the bit pattern, where a cast would convert the value: 1.0 gives 0x3FF0000000000000.
  std::memcpy(&bits, &v, sizeof bits);
  Put64(out, bits);
}
// Overwrites the 16 bits at `at`.
inline void Patch16(std::string* out, size_t at, uint16_t v) {
  (*out)[at] = static_cast<char>(v & 0xFF);
  (*out)[at + 1] = static_cast<char>(v >> 8);
}
// All four bytes from `at` must already exist, since patching never grows the string.
inline void Patch32(std::string* out, size_t at, uint32_t v) {
  Patch16(out, at, static_cast<uint16_t>(v & 0xFFFF));
  Patch16(out, at + 2, static_cast<uint16_t>(v >> 16));
}

}  // namespace rt::dw
