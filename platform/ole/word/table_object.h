// A table added to a document: a result to hold, without members.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class TableObject : public DocumentPart {
 public:
  TableObject(DocumentObject& doc, size_t number) : DocumentPart(doc), number_(number) {}
  const char* kind() const override { return "table"; }
  size_t number() const { return number_; }

 private:
  size_t number_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
