// An automation object that belongs to a document: its changes are the
// document's.
#pragma once

#include "ole/automation_object.h"
#include "ole/word/document_object.h"

namespace rt::ole::word {

// An object that belongs to a document: its changes are the document's.
class DocumentPart : public AutomationObject {
 public:
  explicit DocumentPart(DocumentObject& doc) : doc_(doc) {}
  DocumentObject& document() const { return doc_; }

 protected:
  void Changed() override { doc_.Touch(); }

 private:
  DocumentObject& doc_;
};

}  // namespace rt::ole::word
