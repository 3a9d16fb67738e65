// Paragraphs and their runs as WordprocessingML, for the body, table cells
// and text boxes alike. A run's "\n" (and "\r\n" or a lone "\r") becomes a
// line break, a tab a tab; other control characters become U+FFFD.
#pragma once

#include <functional>

#include "ole/word_document.h"
#include "ole/xml_builder.h"

namespace rt::ole::word {

// <w:p> with its properties, starting a new page when `page_break_before`;
// `lead` (when set) writes runs that come before the paragraph's own, such
// as anchored drawings.
void AppendParagraph(XmlBuilder& xml, const Paragraph& paragraph, bool page_break_before = false,
                     const std::function<void()>& lead = {});

}  // namespace rt::ole::word
