/*
 * Reads and changes the document's typing font, not the text already in the model. Because that
 * font is part of the selection state, MoveTo and SelectShape replace whatever was set here, so a
 * script sets the font after moving and before typing.
 */
#include "ole/word/font_object.h"

#include "ole/word/typed_text.h"

namespace rt::ole::word {

namespace {

Font& TypingFont(AutomationObject& o) { return Self<FontObject>(o).document().font(); }

}  // namespace

std::span<const AutomationMember> FontObject::members() const {
  static const AutomationMember kMembers[] = {
      {"bold", [](AutomationObject& o) -> Any { return Boolean(TypingFont(o).bold); },
       [](AutomationObject& o, const Any& v) { TypingFont(o).bold = BoolArg(v, "bold"); }},
      {"italic", [](AutomationObject& o) -> Any { return Boolean(TypingFont(o).italic); },
       [](AutomationObject& o, const Any& v) { TypingFont(o).italic = BoolArg(v, "italic"); }},
      {"underline", [](AutomationObject& o) -> Any { return Long(TypingFont(o).underline); },
       [](AutomationObject& o, const Any& v) {
         // A boolean bypasses the whole-number range of 0 to 1. The field is read back as a Long
         // even after a boolean was set.
         TypingFont(o).underline = v.type() == Type::kBoolean ? BoolArg(v, "underline") : WholeArg(v, "underline", 0, 1);
       }},
      {"name", [](AutomationObject& o) -> Any { return String(TypingFont(o).name); },
       [](AutomationObject& o, const Any& v) {
         const std::string name = PlainText(TextArg(v, "name"), false);
         // Checked after PlainText has run, on the text that will be stored, and counted in bytes:
         // 255 pass and 256 are refused.
         if (name.empty() || name.size() > 255) Refuse("name", "not a font name");
         TypingFont(o).name = name;
       }},
      {"size", [](AutomationObject& o) -> Any { return Double(TypingFont(o).size); },
       [](AutomationObject& o, const Any& v) { TypingFont(o).size = NumberArg(v, "size", 1, 1638); }},
      {"color", [](AutomationObject& o) -> Any { return Long(TypingFont(o).color); },
       [](AutomationObject& o, const Any& v) { TypingFont(o).color = ColorArg(v, "color"); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
