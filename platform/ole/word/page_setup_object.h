// A document's page set-up: margins and page size in points.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class PageSetupObject : public DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  const char* kind() const override { return "pagesetup"; }

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
