// The runtime's save-as types, travelling as their numbers (Excel! 0 ..
// EMF! 19), with their names for callers that hold them as texts.
#pragma once

#include <optional>
#include <string_view>

namespace rt::dw {

enum class SaveAsType : int {
  kExcel = 0,
  kText = 1,
  kCsv = 2,
  kSylk = 3,
  kWks = 4,
  kWk1 = 5,
  kDif = 6,
  kDbase2 = 7,
  kDbase3 = 8,
  kSqlInsert = 9,
  kClipboard = 10,
  kPsReport = 11,
  kWmf = 12,
  kHtmlTable = 13,
  kExcel5 = 14,
  kXml = 15,
  kXslFo = 16,
  kPdf = 17,
  kExcel8 = 18,
  kEmf = 19,
};

// "Excel!", "Text!", "CSV!" ... "EMF!"; nullptr for a number that is no type.
const char* SaveAsTypeName(SaveAsType type);
// From a name, case-insensitive, the "!" optional.
std::optional<SaveAsType> SaveAsTypeFromName(std::string_view name);

}  // namespace rt::dw
