// Paragraphs and their runs as WordprocessingML, for the body, table cells
// and text boxes alike. A run's "\n" (and "\r\n" or a lone "\r") becomes a
// line break, a tab a tab; other control characters become U+FFFD.
#pragma once

#include <functional>

#include "ole/word_document.h"
#include "ole/xml_builder.h"

namespace rt::ole::word {

// <w:p> with its properties; `lead` (when set) writes runs that come before
// the paragraph's own, such as a page break and anchored drawings.
void AppendParagraph(XmlBuilder& xml, const Paragraph& paragraph, const std::function<void()>& lead = {});

}  // namespace rt::ole::word
