/*
 * Writes one model paragraph as a WordprocessingML w:p element. Paragraph properties come first,
 * then whatever the caller's lead adds, then one w:r for each run. Within the property elements
 * the order of children follows the schema's fixed sequence, so new properties must be put in at
 * their proper place.
 */
#include "ole/wordml_paragraph.h"

#include <string_view>

#include "ole/word_units.h"

namespace rt::ole::word {

namespace {

const char* Justification(int alignment) {
  switch (alignment) {
    case 1: return "center";
    case 2: return "right";
    case 3: return "both";
    // Left, and any unknown code, writes no element.
    default: return nullptr;
  }
}

void AppendSpacing(XmlBuilder& xml, const Paragraph& p) {
  int64_t line = 240;
  const char* rule = "auto";
  switch (p.line_spacing_rule) {
    case 1: line = 360; break;
    case 2: line = 480; break;
    case 3: line = Twips(p.line_spacing), rule = "atLeast"; break;
    case 4: line = Twips(p.line_spacing, 1), rule = "exact"; break;
    // A multiple in points of a single line's 12, in 240ths of a line.
    case 5: line = Twips(p.line_spacing, 1); break;
    default: return;
  }
  xml.Start("w:spacing");
  xml.Attribute("w:line", line);
  xml.Attribute("w:lineRule", rule);
  xml.End();
}

void AppendRunProperties(XmlBuilder& xml, const Font& font) {
  xml.Start("w:rPr");
  if (!font.name.empty()) {
    xml.Start("w:rFonts");
    xml.Attribute("w:ascii", font.name);
    xml.Attribute("w:hAnsi", font.name);
    xml.Attribute("w:eastAsia", font.name);
    xml.End();
  }
  if (font.bold) xml.Empty("w:b");
  if (font.italic) xml.Empty("w:i");
  xml.Empty("w:color", "w:val", HexColor(font.color));
  // Sizes are written in half points, so 10.5 becomes 21; the result is held between 2 and 3276.
  xml.Empty("w:sz", "w:val", ScaledPoints(font.size, 2, 2, 3276));
  if (font.underline != 0) xml.Empty("w:u", "w:val", "single");
  xml.End();
}

void AppendText(XmlBuilder& xml, std::string_view text) {
  if (text.empty()) return;
  xml.Start("w:t");
  // Without this, spaces at either end of the text could be lost on reading.
  xml.Attribute("xml:space", "preserve");
  xml.Text(text);
  xml.End();
}

void AppendRun(XmlBuilder& xml, const Run& run) {
  xml.Start("w:r");
  AppendRunProperties(xml, run.font);
  const std::string_view text = run.text;
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Tabs and breaks need elements of their own, so the text is cut at each. "a\tb\r\nc" becomes
    // text a, a tab, text b, one break and text c.
    if (c != '\n' && c != '\r' && c != '\t') continue;
    AppendText(xml, text.substr(from, i - from));
    if (c == '\t') {
      xml.Empty("w:tab");
    } else {
      xml.Empty("w:br");
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    from = i + 1;
  }
  AppendText(xml, text.substr(from));
  xml.End();
}

}  // namespace

void AppendParagraph(XmlBuilder& xml, const Paragraph& paragraph, bool page_break_before,
                     const std::function<void()>& lead) {
  xml.Start("w:p");
  const char* jc = Justification(paragraph.alignment);
  // The rules tested must match the cases AppendSpacing writes, or spacing would be lost or an
  // empty w:pPr written.
  if (page_break_before || jc || (paragraph.line_spacing_rule >= 1 && paragraph.line_spacing_rule <= 5)) {
    xml.Start("w:pPr");
    if (page_break_before) xml.Empty("w:pageBreakBefore");
    AppendSpacing(xml, paragraph);
    if (jc) xml.Empty("w:jc", "w:val", jc);
    xml.End();
  }
  // Called after the properties because w:pPr must be the first child of w:p.
  if (lead) lead();
  for (const Run& run : paragraph.runs) AppendRun(xml, run);
  xml.End();
}

}  // namespace rt::ole::word
