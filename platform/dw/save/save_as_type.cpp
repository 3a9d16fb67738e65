/*
 * Both lookups use a type's number as its index in one table of names.
 */
#include "dw/save/save_as_type.h"

#include <array>
#include <string>

#include "core/names.h"

namespace rt::dw {

namespace {

// The order must follow SaveAsType's values: "PDF!" stands at index 17, which is kPdf.
constexpr std::array<const char*, 20> kNames = {
    "Excel!",     "Text!",     "CSV!", "SYLK!",      "WKS!",    "WK1!", "DIF!",   "dBASE2!", "dBASE3!", "SQLInsert!",
    "Clipboard!", "PSReport!", "WMF!", "HTMLTable!", "Excel5!", "XML!", "XSLFO!", "PDF!",    "Excel8!", "EMF!"};

}  // namespace

const char* SaveAsTypeName(SaveAsType type) {
  // A negative number turns into a huge index, so one comparison rejects both ends.
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : nullptr;
}

std::optional<SaveAsType> SaveAsTypeFromName(std::string_view name) {
  std::string wanted(name);
  // "pdf" becomes "pdf!" and matches; an empty name stays empty and matches nothing.
  if (!wanted.empty() && wanted.back() != '!') wanted += '!';
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoreCase(kNames[i], wanted)) return static_cast<SaveAsType>(i);
  }
  return std::nullopt;
}

}  // namespace rt::dw
