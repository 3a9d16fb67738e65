// A document's shapes: "addtextbox"(orientation 1, left, top, width,
// height), "addline"(begin x, begin y, end x, end y), "addpicture"(file,
// link, save with document[, left, top[, width, height]]), "addshape"(type 1
// rectangle, 5 rounded rectangle or 9 oval, left, top, width, height), each
// answering the new shape; "count" and "item"(n). Positions are points from
// the page's top left corner; a picture without a size takes its natural
// size, without a position the top left corner of the margins. A picture is
// embedded: linked only it is refused.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class ShapesObject : public DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  const char* kind() const override { return "shapes"; }

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
