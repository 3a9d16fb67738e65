// The outline of a shape, or a line: "weight" in points, "visible",
// "forecolor" and "dashstyle" (1 to 8).
#pragma once

#include <functional>

#include "ole/word/color_format_object.h"
#include "ole/word/document_part.h"

namespace rt::ole::word {

class LineFormatObject : public DocumentPart {
 public:
  LineFormatObject(DocumentObject& doc, std::function<LineFormat&()> line);
  const char* kind() const override { return "lineformat"; }
  LineFormat& line() const { return line_(); }
  ColorFormatObject& forecolor() { return forecolor_; }

 private:
  std::function<LineFormat&()> line_;
  ColorFormatObject forecolor_;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
