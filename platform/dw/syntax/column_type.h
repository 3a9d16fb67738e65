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
  friend bool operator==(const ColumnType&, const ColumnType&) = default;
};

}  // namespace rt::dw
