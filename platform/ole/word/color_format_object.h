// A colour of a fill or line: "rgb", a colour number kept to its low 24
// bits.
#pragma once

#include <cstdint>
#include <functional>

#include "ole/word/document_part.h"

namespace rt::ole::word {

class ColorFormatObject : public DocumentPart {
 public:
  ColorFormatObject(DocumentObject& doc, std::function<int32_t&()> color) : DocumentPart(doc), color_(std::move(color)) {}
  const char* kind() const override { return "colorformat"; }
  int32_t& color() const { return color_(); }

 private:
  std::function<int32_t&()> color_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
