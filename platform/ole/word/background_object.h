// A document's background, with its "fill".
#pragma once

#include "ole/word/fill_format_object.h"
#include "ole/word/document_part.h"

namespace rt::ole::word {

class BackgroundObject : public DocumentPart {
 public:
  // The document must outlive this object, since the fill's callback keeps a reference to it and
  // not a copy of the background.
  explicit BackgroundObject(DocumentObject& doc);
  const char* kind() const override { return "background"; }
  FillFormatObject& fill() { return fill_; }

 private:
  FillFormatObject fill_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
