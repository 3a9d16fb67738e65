// The fill of a shape or of a document's background: "visible", "forecolor"
// and "solid" (a solid fill, which shows).
#pragma once

#include <functional>

#include "ole/word/color_format_object.h"
#include "ole/word/document_part.h"

namespace rt::ole::word {

class FillFormatObject : public DocumentPart {
 public:
  FillFormatObject(DocumentObject& doc, std::function<FillFormat&()> fill);
  const char* kind() const override { return "fillformat"; }
  FillFormat& fill() const { return fill_(); }
  ColorFormatObject& forecolor() { return forecolor_; }

 private:
  std::function<FillFormat&()> fill_;
  ColorFormatObject forecolor_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
