// The numeric service on unsigned 32-bit values: lower-case hexadecimal
// and binary texts in both directions and the bitwise operations. The
// functions take the ancestor's names with other argument types, so the
// arguments decide which set runs. Arithmetic wraps modulo 2^32; a text is
// read up to its first character that is no digit of its base (0 when the
// first one is not), and only its last 8 hexadecimal or 32 binary digits
// count. A null argument, an empty text or a data type other than 0
// (binary) or 1 (hexadecimal) gives null. A value type with no state.
#pragma once

#include "pfc/pfc_n_cst_numerical.h"

class n_cst_numerical : public rt::pfc_n_cst_numerical {
  RT_DECLARE_CLASS(n_cst_numerical)

 public:
  using ULong = rt::ULong;
  using String = rt::String;
  using pfc_n_cst_numerical::of_binary;
  using pfc_n_cst_numerical::of_bitwiseand;
  using pfc_n_cst_numerical::of_bitwisenot;
  using pfc_n_cst_numerical::of_bitwiseor;
  using pfc_n_cst_numerical::of_bitwisexor;
  using pfc_n_cst_numerical::of_decimal;

  String of_hex(ULong aul_decimal);
  String of_hex(String as_binary);
  String of_binary(ULong aul_decimal);
  String of_binary(String as_hex);
  ULong of_bitwiseand(ULong aul_value1, ULong aul_value2);
  ULong of_bitwiseor(ULong aul_value1, ULong aul_value2);
  ULong of_bitwisexor(ULong aul_value1, ULong aul_value2);
  ULong of_bitwisenot(ULong aul_value);
  ULong of_decimal(String as_data, rt::Integer ai_datatype);
  ULong of_decimalb(String as_binary);
};
