#include "ole/body_writer.h"

#include <algorithm>
#include <cstdint>

#include "ole/word_units.h"
#include "ole/wordml_paragraph.h"

namespace rt::ole::word {

BodyWriter::BodyWriter(const Document& doc, XmlBuilder& xml, DrawingWriter& drawings, int max_pages)
    : doc_(doc), xml_(xml), drawings_(drawings), shapes_by_page_(1) {
  for (const Shape& shape : doc.shapes) {
    if (shape.page < 0 || shape.page >= max_pages) continue;
    if (static_cast<size_t>(shape.page) >= shapes_by_page_.size()) shapes_by_page_.resize(shape.page + 1);
    shapes_by_page_[shape.page].push_back(&shape);
  }
}

void BodyWriter::Write() {
  for (const Block& block : doc_.body) {
    switch (block.kind) {
      case Block::kPageBreak:
        FlushPageStart();
        if (!wrote_block_) WriteParagraph(Paragraph{});  // a first page of its own
        ++page_;
        page_start_pending_ = true;
        break;
      case Block::kParagraph:
        WriteParagraph(block.paragraph);
        break;
      case Block::kTable:
        FlushPageStart();
        if (WriteTable(block.table)) last_was_table_ = wrote_block_ = true;
        break;
    }
  }
  FlushPageStart();
  while (static_cast<size_t>(page_ + 1) < shapes_by_page_.size()) {
    ++page_;
    page_start_pending_ = true;
    FlushPageStart();
  }
  // A document ends with a paragraph, never with a table.
  if (last_was_table_ || !wrote_block_) xml_.Empty("w:p");
}

void BodyWriter::WriteParagraph(const Paragraph& paragraph) {
  last_was_table_ = false;
  wrote_block_ = true;
  if (!page_start_pending_ && !HasShapes()) {
    AppendParagraph(xml_, paragraph);
    return;
  }
  AppendParagraph(xml_, paragraph, page_ > 0 && page_start_pending_, [&] { WriteShapes(); });
  page_start_pending_ = false;
}

// The break and shapes of a page that no paragraph has taken yet, in a
// paragraph of their own.
void BodyWriter::FlushPageStart() {
  if (page_start_pending_ || HasShapes()) WriteParagraph(Paragraph{});
  page_start_pending_ = false;
}

bool BodyWriter::HasShapes() const {
  return static_cast<size_t>(page_) < shapes_by_page_.size() && !shapes_by_page_[page_].empty();
}

void BodyWriter::WriteShapes() {
  if (static_cast<size_t>(page_) >= shapes_by_page_.size()) return;
  for (const Shape* shape : shapes_by_page_[page_]) drawings_.Append(xml_, *shape);
  shapes_by_page_[page_].clear();
}

bool BodyWriter::WriteTable(const Table& table) {
  size_t columns = 0;
  for (const auto& row : table.cells) columns = std::max(columns, row.size());
  if (columns == 0) return false;
  const PageSetup& s = doc_.setup;
  const int64_t text_width = Twips(s.page_width) - Twips(s.left_margin) - Twips(s.right_margin);
  const int64_t column_width = std::max<int64_t>(text_width / static_cast<int64_t>(columns), 1);

  xml_.Start("w:tbl");
  xml_.Start("w:tblPr");
  xml_.Start("w:tblW");
  xml_.Attribute("w:w", 0);
  xml_.Attribute("w:type", "auto");
  xml_.End();
  xml_.Start("w:tblBorders");
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    xml_.Start(side);
    xml_.Attribute("w:val", "single");
    xml_.Attribute("w:sz", 4);
    xml_.Attribute("w:space", 0);
    xml_.Attribute("w:color", "auto");
    xml_.End();
  }
  xml_.End();
  xml_.Start("w:tblLayout");
  xml_.Attribute("w:type", "fixed");
  xml_.End();
  xml_.End();  // w:tblPr
  xml_.Start("w:tblGrid");
  for (size_t c = 0; c < columns; ++c) xml_.Empty("w:gridCol", "w:w", column_width);
  xml_.End();
  for (const auto& row : table.cells) {
    xml_.Start("w:tr");
    for (size_t c = 0; c < columns; ++c) {
      xml_.Start("w:tc");
      xml_.Start("w:tcPr");
      xml_.Start("w:tcW");
      xml_.Attribute("w:w", column_width);
      xml_.Attribute("w:type", "dxa");
      xml_.End();
      xml_.End();
      // A cell holds at least one paragraph; missing cells are empty.
      const std::vector<Paragraph>* paragraphs = c < row.size() ? &row[c].paragraphs : nullptr;
      if (paragraphs && !paragraphs->empty()) {
        for (const Paragraph& p : *paragraphs) AppendParagraph(xml_, p);
      } else {
        xml_.Empty("w:p");
      }
      xml_.End();
    }
    xml_.End();
  }
  xml_.End();
  return true;
}

}  // namespace rt::ole::word
