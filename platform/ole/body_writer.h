// The body of a document as WordprocessingML: its paragraphs and tables,
// with each page's floating shapes anchored in the first paragraph of the
// page (see docx_writer.h). A page break becomes the page-break-before of
// the paragraph after it, so that paragraph and its anchors lie wholly on
// the new page. The document, builder and drawing writer must outlive the
// BodyWriter.
#pragma once

#include <vector>

#include "ole/drawing_writer.h"
#include "ole/word_document.h"
#include "ole/xml_builder.h"

namespace rt::ole::word {

class BodyWriter {
 public:
  // Shapes on pages below 0 or from `max_pages` on are left out.
  BodyWriter(const Document& doc, XmlBuilder& xml, DrawingWriter& drawings, int max_pages);

  // Appends the body's blocks (not the section) to the open w:body.
  void Write();

 private:
  void WriteParagraph(const Paragraph& paragraph);
  void FlushPageStart();
  bool HasShapes() const;
  void WriteShapes();
  bool WriteTable(const Table& table);

  const Document& doc_;
  XmlBuilder& xml_;
  DrawingWriter& drawings_;
  std::vector<std::vector<const Shape*>> shapes_by_page_;
  int page_ = 0;
  // The page started by the last break has no paragraph yet.
  bool page_start_pending_ = false;
  bool last_was_table_ = false;
  bool wrote_block_ = false;
};

}  // namespace rt::ole::word
