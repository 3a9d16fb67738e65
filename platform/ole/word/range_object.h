// Where a document's selection stood when its "range" was last read, to hand
// to "tables.add". The document has one range; reading "range" again moves
// it.
#pragma once

#include "ole/word/document_part.h"

namespace rt::ole::word {

class RangeObject : public DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  const char* kind() const override { return "range"; }
  // Takes the selection's place now.
  void Take();
  const Place& place() const { return place_; }
  bool on_shape() const { return on_shape_; }

 private:
  Place place_;
  bool on_shape_ = false;

 protected:
  std::span<const AutomationMember> members() const override;
};

}  // namespace rt::ole::word
