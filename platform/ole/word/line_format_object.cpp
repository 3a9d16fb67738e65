/*
 * Changes an outline in place through a callback that finds it anew on each access, so no copy
 * here can fall behind the model.
 */
#include "ole/word/line_format_object.h"

namespace rt::ole::word {

// The same callback feeds both the line and its colour, so setting "rgb" on "forecolor" changes
// the very LineFormat that "weight" and "dashstyle" change.
LineFormatObject::LineFormatObject(DocumentObject& doc, std::function<LineFormat&()> line)
    : DocumentPart(doc), line_(line), forecolor_(doc, [line]() -> int32_t& { return line().color; }) {}

std::span<const AutomationMember> LineFormatObject::members() const {
  // Shared by all objects of this class, so the lambdas capture nothing and reach their object
  // through the argument.
  static const AutomationMember kMembers[] = {
      {"weight", [](AutomationObject& o) -> Any { return Double(Self<LineFormatObject>(o).line().weight); },
       [](AutomationObject& o, const Any& v) { Self<LineFormatObject>(o).line().weight = NumberArg(v, "weight", 0, 1584); }},
      {"visible", [](AutomationObject& o) -> Any { return Boolean(Self<LineFormatObject>(o).line().visible); },
       [](AutomationObject& o, const Any& v) { Self<LineFormatObject>(o).line().visible = BoolArg(v, "visible"); }},
      {"forecolor", [](AutomationObject& o) { return ObjectValue(Self<LineFormatObject>(o).forecolor()); }},
      {"dashstyle", [](AutomationObject& o) -> Any { return Long(Self<LineFormatObject>(o).line().dash_style); },
       [](AutomationObject& o, const Any& v) { Self<LineFormatObject>(o).line().dash_style = WholeArg(v, "dashstyle", 1, 8); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
