// Expressions: parsing and evaluating any text never crashes.
#include <cstdint>

#include "dw/expr/expr_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return rt::dw::FuzzExpression(data, size);
}
