/*
 * Publishes the background's fill, which reads and writes the model's background through a
 * callback that looks it up on each access.
 */
#include "ole/word/background_object.h"

namespace rt::ole::word {

BackgroundObject::BackgroundObject(DocumentObject& doc)
    : DocumentPart(doc), fill_(doc, [&doc]() -> FillFormat& { return doc.model().background; }) {}

std::span<const AutomationMember> BackgroundObject::members() const {
  static const AutomationMember kMembers[] = {
      {"fill", [](AutomationObject& o) { return ObjectValue(Self<BackgroundObject>(o).fill()); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
