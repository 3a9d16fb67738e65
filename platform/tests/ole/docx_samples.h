// Small documents and picture bytes the .docx tests build on.
#pragma once

#include <string>

#include "ole/word_document.h"

namespace rt::ole::word::testing {

inline Paragraph TextParagraph(const std::string& text, const Font& font = {}) {
  Paragraph p;
  p.runs.push_back({text, font});
  return p;
}

inline Block ParagraphBlock(const std::string& text) {
  Block b;
  // Leaves kind at its default, so that default has to mean a paragraph.
  b.paragraph = TextParagraph(text);
  return b;
}

inline Block PageBreak() {
  Block b;
  b.kind = Block::kPageBreak;
  return b;
}

// A 2 x 2 red PNG.
inline std::string RedPng() {
  // The length is passed because the bytes contain NULs; without it the string would end after the
  // first eight.
  return std::string(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00"
      "\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x0c\x10\x0a\x00\x1f"
      "\xee\x03\xfd\x8b\x5f\x14\xd4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
      73);
}

// Position and size are in points and page counts from 0. An empty text still adds one paragraph,
// so a test that wants a box without paragraphs must clear them.
inline Shape TextBox(const std::string& name, int page, double left, double top, const std::string& text) {
  Shape s;
  s.kind = ShapeKind::kTextBox;
  s.name = name;
  s.page = page;
  s.left = left;
  s.top = top;
  s.width = 120;
  s.height = 40;
  s.paragraphs.push_back(TextParagraph(text));
  return s;
}

}  // namespace rt::ole::word::testing
