// The text frame of a shape: its inner margins in points.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class TextFrameObject : public DocumentPart {
 public:
  TextFrameObject(DocumentObject& doc, size_t shape) : DocumentPart(doc), shape_(shape) {}
  const char* kind() const override { return "textframe"; }
  Shape& shape() const { return document().model().shapes[shape_]; }

 private:
  size_t shape_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
