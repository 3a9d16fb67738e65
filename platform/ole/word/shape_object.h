// A shape of a document (also the shape range of a selection that is this
// shape): "select", "name", "line", "fill" and, but for lines and pictures,
// "textframe".
#pragma once

#include "ole/word/fill_format_object.h"
#include "ole/word/line_format_object.h"
#include "ole/word/text_frame_object.h"
#include "ole/word/document_part.h"

namespace rt::ole::word {

class ShapeObject : public DocumentPart {
 public:
  ShapeObject(DocumentObject& doc, size_t index);
  const char* kind() const override { return "shape"; }
  size_t index() const { return index_; }
  Shape& shape() const { return document().model().shapes[index_]; }
  LineFormatObject& line() { return line_; }
  FillFormatObject& fill() { return fill_; }
  TextFrameObject& text_frame() { return text_frame_; }

 private:
  size_t index_;
  LineFormatObject line_;
  FillFormatObject fill_;
  TextFrameObject text_frame_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
