// The selection of a document (see document_object.h): "shaperange" (the
// selected shape), "paragraphformat", "font", "range"; "typetext"(text),
// line breaks kept as line breaks; "typebackspace"; "insertbreak"([1]), a
// page break; "goto"(1, 1, page); "moveright" and "moveleft"(12[, count])
// from table cell to table cell, row by row, answering how many cells they
// moved.
#pragma once

#include "ole/word/font_object.h"
#include "ole/word/paragraph_format_object.h"
#include "ole/word/document_part.h"

namespace rt::ole::word {

class SelectionObject : public DocumentPart {
 public:
  explicit SelectionObject(DocumentObject& doc);
  const char* kind() const override { return "selection"; }
  ParagraphFormatObject& paragraph_format() { return paragraph_format_; }
  FontObject& font() { return font_; }

 private:
  ParagraphFormatObject paragraph_format_;
  FontObject font_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
