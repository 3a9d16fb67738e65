// The numeric service on signed 32-bit values: a bit test, binary text in
// both directions and the bitwise operations on the values' 32-bit
// patterns. A null argument gives a null result. A value type with no state.
#pragma once

#include "core/message.h"

namespace rt {

class pfc_n_cst_numerical : public NonVisualObject {
  RT_DECLARE_CLASS(pfc_n_cst_numerical)

 public:
  // Bit `ai_bit` of the pattern, 1 the lowest and 32 the sign; null for a
  // bit outside 1 to 32.
  Boolean of_getbit(Long al_decimal, Integer ai_bit);
  // The binary digits without leading zeros ("0" for 0); a negative value
  // gives its 32-digit pattern.
  String of_binary(Long al_decimal);
  // The value of a binary text, read as a 32-bit pattern (longer texts keep
  // their last 32 digits); null for an empty text or one with any other
  // character than 0 and 1.
  Long of_decimal(String as_binary);
  Long of_bitwiseand(Long al_value1, Long al_value2);
  Long of_bitwiseor(Long al_value1, Long al_value2);
  Long of_bitwisexor(Long al_value1, Long al_value2);
  Long of_bitwisenot(Long al_value);
};

}  // namespace rt
