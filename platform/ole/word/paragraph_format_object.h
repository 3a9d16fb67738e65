// The paragraph format of the selection's paragraphs: "alignment" (0 to 3),
// "linespacingrule" (0 to 5) and "linespacing" in points.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class ParagraphFormatObject : public DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  const char* kind() const override { return "paragraphformat"; }

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
