/*
 * Applies paragraph formats to the paragraphs the document reports as selected, asking for them
 * anew on each access. A getter answers for the first of them while a setter writes them all, so a
 * text box with mixed alignment reads as its first paragraph until it is set.
 */
#include "ole/word/paragraph_format_object.h"

namespace rt::ole::word {

namespace {

template <class T, T Paragraph::*field>
Any Get(AutomationObject& o) {
  std::vector<Paragraph*> ps = Self<ParagraphFormatObject>(o).document().SelectedParagraphs();
  // With no paragraph selected, as for a shape without text, the default format is reported.
  const T v = ps.empty() ? Paragraph().*field : ps.front()->*field;
  if constexpr (std::is_same_v<T, int>) {
    return Long(v);
  } else {
    return Double(v);
  }
}

template <class T, T Paragraph::*field>
void Apply(AutomationObject& o, T v) {
  // An empty selection makes this a quiet no-op, not an error.
  for (Paragraph* p : Self<ParagraphFormatObject>(o).document().SelectedParagraphs()) p->*field = v;
}

}  // namespace

std::span<const AutomationMember> ParagraphFormatObject::members() const {
  static const AutomationMember kMembers[] = {
      {"alignment", &Get<int, &Paragraph::alignment>,
       [](AutomationObject& o, const Any& v) {
         Apply<int, &Paragraph::alignment>(o, WholeArg(v, "alignment", 0, 3));
       }},
      {"linespacingrule", &Get<int, &Paragraph::line_spacing_rule>,
       [](AutomationObject& o, const Any& v) {
         Apply<int, &Paragraph::line_spacing_rule>(o, WholeArg(v, "linespacingrule", 0, 5));
       }},
      {"linespacing", &Get<double, &Paragraph::line_spacing>,
       [](AutomationObject& o, const Any& v) {
         Apply<double, &Paragraph::line_spacing>(o, NumberArg(v, "linespacing", 0, 1584));
       }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
