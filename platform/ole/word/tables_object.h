// A document's tables: "add"(range, rows, columns) makes a table of empty
// cells at a body insertion point and puts the insertion point into cell (1,
// 1); "count" and "item"(n) in the order added.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class TablesObject : public DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  const char* kind() const override { return "tables"; }

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
