// The type of a DataWindow table column, as the source writes it
// ("char(20)", "decimal(2)", "number", "long", "ulong", "real", "int",
// "date", "datetime", "time", "timestamp").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"

namespace rt::dw {

enum class ColumnKind { kChar, kDecimal, kNumber, kLong, kULong, kReal, kInt, kDate, kDateTime, kTime, kTimestamp };

struct ColumnType {
  ColumnKind kind = ColumnKind::kChar;
  int size = 0;  // char length or decimal places

  // nullopt for a text that names no column type.
  static std::optional<ColumnType> Parse(std::string_view text);
  // The lower-case text Describe answers for ".ColType": "char(20)", "decimal(2)", "number" ...
  std::string ToString() const;
  // The runtime type that holds a value of the column.
  Type value_type() const;
  bool is_numeric() const;
  // Whether a number fits the column: int, long and ulong hold 16-bit,
  // 32-bit and unsigned 32-bit whole numbers (after rounding), real finite
  // single-precision floats and number finite doubles. Others hold any.
  bool InRange(const Decimal& value) const;
  bool InRange(double value) const;
  friend bool operator==(const ColumnType&, const ColumnType&) = default;
};

}  // namespace rt::dw
