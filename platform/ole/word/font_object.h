// The selection's font, which text typed afterwards takes: "bold", "italic",
// "underline" (booleans, or 0 and 1), "name", "size" (1 to 1638 points) and
// "color".
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class FontObject : public DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  const char* kind() const override { return "font"; }

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
