/*
 * Gives scripts a view of one shape, found by its index in the document model. The shape's data
 * stays in the model: line, fill and text frame are member objects that look the shape up again
 * when used, so they hold no copy to keep in step.
 */
#include "ole/word/shape_object.h"

namespace rt::ole::word {

// The callbacks capture the index and not a reference to the shape, because adding shapes can
// reallocate the vector and leave such a reference dangling. The index must name an existing
// shape, and the document must outlive this object.
ShapeObject::ShapeObject(DocumentObject& doc, size_t index)
    : DocumentPart(doc),
      index_(index),
      line_(doc, [&doc, index]() -> LineFormat& { return doc.model().shapes[index].line; }),
      fill_(doc, [&doc, index]() -> FillFormat& { return doc.model().shapes[index].fill; }),
      text_frame_(doc, index) {}

std::span<const AutomationMember> ShapeObject::members() const {
  static const AutomationMember kMembers[] = {
      {"select", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) -> Any {
         CheckCount(args, 0, 0, "select");
         ShapeObject& self = Self<ShapeObject>(o);
         self.document().SelectShape(self.index());
         return Any();
       }},
      {"name", [](AutomationObject& o) -> Any { return String(Self<ShapeObject>(o).shape().name); }},
      {"line", [](AutomationObject& o) { return ObjectValue(Self<ShapeObject>(o).line()); }},
      {"fill", [](AutomationObject& o) { return ObjectValue(Self<ShapeObject>(o).fill()); }},
      {"textframe",
       [](AutomationObject& o) {
         ShapeObject& self = Self<ShapeObject>(o);
         const ShapeKind kind = self.shape().kind;
         if (kind == ShapeKind::kLine || kind == ShapeKind::kPicture) {
           throw RuntimeError(ErrorCode::kBadPropertyAccess, "shape.textframe: " + self.shape().name + " has no text");
         }
         return ObjectValue(self.text_frame());
       }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
