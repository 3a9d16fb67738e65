/*
 * The bit methods turn a value into an unsigned 32-bit pattern, work on that and, where the result
 * is a number, turn it back into a signed one. The sign bit is thereby handled like any other.
 * Nulls are answered before a value is read, and no method depends on an earlier call.
 */
#include "pfc/pfc_n_cst_numerical.h"

#include <cstdint>
#include <string>

#include "core/library.h"

namespace rt {

namespace {

// -1 becomes 32 one bits. Being unsigned, the pattern shifts right with zeros coming in, which the
// loop in of_binary needs to reach 0.
uint32_t Pattern(const Long& v) { return static_cast<uint32_t>(v.value()); }
Long FromPattern(uint32_t bits) { return Long(static_cast<int32_t>(bits)); }

}  // namespace

Boolean pfc_n_cst_numerical::of_getbit(Long al_decimal, Integer ai_bit) {
  if (al_decimal.IsNull() || ai_bit.IsNull() || ai_bit.value() < 1 || ai_bit.value() > 32) return Boolean::Null();
  // The wanted bit is shifted to the lowest place and masked: for 5 (binary 101), bit 3 shifts by
  // 2 and gives true. The range check keeps the shift within 0 to 31, as a shift by 32 is
  // undefined.
  return Boolean((Pattern(al_decimal) >> (ai_bit.value() - 1) & 1u) != 0);
}

String pfc_n_cst_numerical::of_binary(Long al_decimal) {
  if (al_decimal.IsNull()) return String::Null();
  uint32_t v = Pattern(al_decimal);
  std::string text;
  // Testing at the end gives 0 its one digit. 6 yields 0, 1, 1, each put in front: "110".
  do {
    text.insert(text.begin(), static_cast<char>('0' + (v & 1u)));
    v >>= 1;
  } while (v != 0);
  return String(text);
}

Long pfc_n_cst_numerical::of_decimal(String as_binary) {
  if (as_binary.IsNull() || as_binary.empty()) return Long::Null();
  uint32_t v = 0;
  for (char c : as_binary.str()) {
    if (c != '0' && c != '1') return Long::Null();
    // "101" runs through 1, 2 and 5; 32 ones end as -1.
    v = v << 1 | static_cast<uint32_t>(c - '0');
  }
  return FromPattern(v);
}

Long pfc_n_cst_numerical::of_bitwiseand(Long al_value1, Long al_value2) {
  if (al_value1.IsNull() || al_value2.IsNull()) return Long::Null();
  return FromPattern(Pattern(al_value1) & Pattern(al_value2));
}

Long pfc_n_cst_numerical::of_bitwiseor(Long al_value1, Long al_value2) {
  if (al_value1.IsNull() || al_value2.IsNull()) return Long::Null();
  return FromPattern(Pattern(al_value1) | Pattern(al_value2));
}

Long pfc_n_cst_numerical::of_bitwisexor(Long al_value1, Long al_value2) {
  if (al_value1.IsNull() || al_value2.IsNull()) return Long::Null();
  return FromPattern(Pattern(al_value1) ^ Pattern(al_value2));
}

Long pfc_n_cst_numerical::of_bitwisenot(Long al_value) {
  if (al_value.IsNull()) return Long::Null();
  return FromPattern(~Pattern(al_value));
}

RT_DEFINE_CLASS(pfc_n_cst_numerical, "nonvisualobject") {
  c.Function("of_getbit", &pfc_n_cst_numerical::of_getbit)
      .Function("of_binary", &pfc_n_cst_numerical::of_binary)
      .Function("of_decimal", &pfc_n_cst_numerical::of_decimal)
      .Function("of_bitwiseand", &pfc_n_cst_numerical::of_bitwiseand)
      .Function("of_bitwiseor", &pfc_n_cst_numerical::of_bitwiseor)
      .Function("of_bitwisexor", &pfc_n_cst_numerical::of_bitwisexor)
      .Function("of_bitwisenot", &pfc_n_cst_numerical::of_bitwisenot);
}

}  // namespace rt
