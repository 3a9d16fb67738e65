// A libFuzzer-style entry for the expression language: the input is parsed
// as an expression against a fixed small table, then evaluated and tested
// on one row. It must return 0 for every input; a crash or a sanitizer
// report is the finding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rt::dw {

int FuzzExpression(const uint8_t* data, size_t size);

}  // namespace rt::dw
