/*
 * Changes a fill in place through a callback, so one class serves whatever part of the model holds
 * the fill.
 */
#include "ole/word/fill_format_object.h"

namespace rt::ole::word {

// The colour's lambda captures its own copy of the callback, so it does not depend on the
// parameter once the constructor returns.
FillFormatObject::FillFormatObject(DocumentObject& doc, std::function<FillFormat&()> fill)
    : DocumentPart(doc), fill_(fill), forecolor_(doc, [fill]() -> int32_t& { return fill().color; }) {}

std::span<const AutomationMember> FillFormatObject::members() const {
  static const AutomationMember kMembers[] = {
      {"visible", [](AutomationObject& o) -> Any { return Boolean(Self<FillFormatObject>(o).fill().visible); },
       [](AutomationObject& o, const Any& v) { Self<FillFormatObject>(o).fill().visible = BoolArg(v, "visible"); }},
      {"forecolor", [](AutomationObject& o) { return ObjectValue(Self<FillFormatObject>(o).forecolor()); }},
      {"solid", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) -> Any {
         CheckCount(args, 0, 0, "solid");
         // Only the flag changes; the colour stays as it was.
         Self<FillFormatObject>(o).fill().visible = true;
         return Any();
       }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
