// Code page 936 texts cut to a number of bytes for fixed-size fields of
// saved files: a character never loses its trail byte.
#pragma once

#include <cstddef>
#include <string>

namespace rt::dw {

// The bytes of the first whole characters of `cp936` that fit `max` bytes
// (a lead byte 0x81..0xFE takes the next byte with it).
size_t Cp936Fit(const std::string& cp936, size_t max);

}  // namespace rt::dw
