/*
 * Converts unsigned 32-bit numbers to and from binary and hexadecimal text and offers bitwise
 * operations that answer null for a null operand. Text-to-text conversions go through the number:
 * of_hex reads binary text with of_decimalb, of_binary reads hexadecimal text with of_decimal, and
 * a null from the reading step passes through to the result.
 */
#include "n_cst_numerical.h"

#include <cstdint>
#include <string>

#include "core/library.h"

using rt::Integer;
using rt::String;
using rt::ULong;
using T = n_cst_numerical;

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The digits of `v` in base 2 or 16, most significant first; "0" for 0.
String Digits(uint32_t v, uint32_t base) {
  std::string text;
  // Digits come out lowest first, so each is put in front: 10 in base 2 yields 0, 1, 0, 1 and
  // reads "1010". Testing after the body is what gives 0 its one digit.
  do {
    text.insert(text.begin(), kHexDigits[v % base]);
    v /= base;
  } while (v != 0);
  return String(text);
}

// The value of a hexadecimal digit after upper-casing, -1 for none.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

String T::of_hex(ULong aul_decimal) {
  if (aul_decimal.IsNull()) return String::Null();
  return Digits(aul_decimal.value(), 16);
}

// The text "1111" becomes 15, then "f".
String T::of_hex(String as_binary) { return of_hex(of_decimalb(as_binary)); }

String T::of_binary(ULong aul_decimal) {
  if (aul_decimal.IsNull()) return String::Null();
  return Digits(aul_decimal.value(), 2);
}

String T::of_binary(String as_hex) { return of_binary(of_decimal(as_hex, Integer(1))); }

ULong T::of_bitwiseand(ULong aul_value1, ULong aul_value2) {
  if (aul_value1.IsNull() || aul_value2.IsNull()) return ULong::Null();
  return ULong(aul_value1.value() & aul_value2.value());
}

ULong T::of_bitwiseor(ULong aul_value1, ULong aul_value2) {
  if (aul_value1.IsNull() || aul_value2.IsNull()) return ULong::Null();
  return ULong(aul_value1.value() | aul_value2.value());
}

ULong T::of_bitwisexor(ULong aul_value1, ULong aul_value2) {
  if (aul_value1.IsNull() || aul_value2.IsNull()) return ULong::Null();
  return ULong(aul_value1.value() ^ aul_value2.value());
}

ULong T::of_bitwisenot(ULong aul_value) {
  if (aul_value.IsNull()) return ULong::Null();
  // All 32 bits flip, so 0 gives 4294967295.
  return ULong(~aul_value.value());
}

ULong T::of_decimal(String as_data, Integer ai_datatype) {
  // Type 0 means binary and 1 hexadecimal; another type, like null or empty text, answers null.
  if (as_data.IsNull() || as_data.empty() || ai_datatype.IsNull() || ai_datatype.value() > 1 ||
      ai_datatype.value() < 0)
    return ULong::Null();
  if (ai_datatype.value() == 0) return of_decimalb(as_data);
  uint32_t v = 0;
  for (char c : as_data.str()) {
    const int d = HexValue(c);
    // Stops at the first character that is no digit and keeps what was read: "1fz" gives 31 and
    // "z" gives 0. Beyond eight significant digits the high bits are lost, "100000001" giving 1.
    if (d < 0) break;
    v = v * 16u + static_cast<uint32_t>(d);
  }
  return ULong(v);
}

ULong T::of_decimalb(String as_binary) {
  if (as_binary.IsNull() || as_binary.empty()) return ULong::Null();
  uint32_t v = 0;
  for (char c : as_binary.str()) {
    if (c != '0' && c != '1') break;
    // Stops as of_decimal does: "102" gives 2. Of the digits read, only the last 32 count.
    v = v * 2u + static_cast<uint32_t>(c - '0');
  }
  return ULong(v);
}

RT_DEFINE_CLASS(n_cst_numerical, "pfc_n_cst_numerical") {
  // The signatures pick between the two overloads that share the names of_hex and of_binary.
  c.Function<String(ULong)>("of_hex", &T::of_hex)
      .Function<String(String)>("of_hex", &T::of_hex)
      .Function<String(ULong)>("of_binary", &T::of_binary)
      .Function<String(String)>("of_binary", &T::of_binary)
      .Function<ULong(ULong, ULong)>("of_bitwiseand", &T::of_bitwiseand)
      .Function<ULong(ULong, ULong)>("of_bitwiseor", &T::of_bitwiseor)
      .Function<ULong(ULong, ULong)>("of_bitwisexor", &T::of_bitwisexor)
      .Function<ULong(ULong)>("of_bitwisenot", &T::of_bitwisenot)
      .Function<ULong(String, Integer)>("of_decimal", &T::of_decimal)
      .Function("of_decimalb", &T::of_decimalb);
}
