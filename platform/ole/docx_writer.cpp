#include "ole/docx_writer.h"

#include <algorithm>
#include <vector>

#include "ole/drawing_writer.h"
#include "ole/opc_package.h"
#include "ole/word_units.h"
#include "ole/wordml_paragraph.h"
#include "ole/xml_builder.h"
#include "win32/regular_file.h"

namespace rt::ole::word {

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

constexpr std::pair<const char*, const char*> kDocumentNamespaces[] = {
    {"xmlns:w", kMainNamespace},
    {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {"xmlns:wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    {"xmlns:mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
};

struct Relationship {
  std::string id, type, target;
};

std::string Relationships(const std::vector<Relationship>& relationships) {
  XmlBuilder xml;
  xml.Start("Relationships");
  xml.Attribute("xmlns", kRelationshipsNamespace);
  for (const Relationship& r : relationships) {
    xml.Start("Relationship");
    xml.Attribute("Id", r.id);
    xml.Attribute("Type", std::string(kRelationshipTypes) + r.type);
    xml.Attribute("Target", r.target);
    xml.End();
  }
  return xml.Finish();
}

std::string Settings(const Document& doc) {
  XmlBuilder xml;
  xml.Start("w:settings");
  xml.Attribute("xmlns:w", kMainNamespace);
  if (doc.background.visible) xml.Empty("w:displayBackgroundShape");
  xml.Start("w:compat");
  xml.Start("w:compatSetting");
  xml.Attribute("w:name", "compatibilityMode");
  xml.Attribute("w:uri", "http://schemas.microsoft.com/office/word");
  xml.Attribute("w:val", "15");
  xml.End();
  xml.End();
  return xml.Finish();
}

// The body, placing each page's shapes in the first paragraph of the page.
// A page break is the next paragraph's page-break-before, so that paragraph
// and its anchors lie wholly on the new page.
class BodyWriter {
 public:
  BodyWriter(const Document& doc, XmlBuilder& xml, DrawingWriter& drawings)
      : doc_(doc), xml_(xml), drawings_(drawings), shapes_by_page_(1) {
    for (const Shape& shape : doc.shapes) {
      if (shape.page < 0 || shape.page >= DocxWriter::kMaxPages) continue;
      if (static_cast<size_t>(shape.page) >= shapes_by_page_.size()) shapes_by_page_.resize(shape.page + 1);
      shapes_by_page_[shape.page].push_back(&shape);
    }
  }

  void Write() {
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

 private:
  void WriteParagraph(const Paragraph& paragraph) {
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
  void FlushPageStart() {
    if (page_start_pending_ || HasShapes()) WriteParagraph(Paragraph{});
    page_start_pending_ = false;
  }

  bool HasShapes() const {
    return static_cast<size_t>(page_) < shapes_by_page_.size() && !shapes_by_page_[page_].empty();
  }

  void WriteShapes() {
    if (static_cast<size_t>(page_) >= shapes_by_page_.size()) return;
    for (const Shape* shape : shapes_by_page_[page_]) drawings_.Append(xml_, *shape);
    shapes_by_page_[page_].clear();
  }

  bool WriteTable(const Table& table) {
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

  const Document& doc_;
  XmlBuilder& xml_;
  DrawingWriter& drawings_;
  std::vector<std::vector<const Shape*>> shapes_by_page_;
  int page_ = 0;
  bool page_start_pending_ = false;
  bool last_was_table_ = false;
  bool wrote_block_ = false;
};

void AppendSection(XmlBuilder& xml, const PageSetup& setup) {
  const int64_t width = Twips(setup.page_width, 144), height = Twips(setup.page_height, 144);
  xml.Start("w:sectPr");
  xml.Start("w:pgSz");
  xml.Attribute("w:w", width);
  xml.Attribute("w:h", height);
  if (width > height) xml.Attribute("w:orient", "landscape");
  xml.End();
  xml.Start("w:pgMar");
  xml.Attribute("w:top", Twips(setup.top_margin));
  xml.Attribute("w:right", Twips(setup.right_margin));
  xml.Attribute("w:bottom", Twips(setup.bottom_margin));
  xml.Attribute("w:left", Twips(setup.left_margin));
  xml.Attribute("w:header", 720);
  xml.Attribute("w:footer", 720);
  xml.Attribute("w:gutter", 0);
  xml.End();
  xml.End();
}

}  // namespace

std::optional<std::string> DocxWriter::Package() const {
  std::vector<Relationship> relationships = {{"rId1", "settings", "settings.xml"}};
  DrawingWriter drawings(static_cast<int>(relationships.size()) + 1);

  XmlBuilder xml;
  xml.Start("w:document");
  for (const auto& [name, uri] : kDocumentNamespaces) xml.Attribute(name, uri);
  if (doc_.background.visible) xml.Empty("w:background", "w:color", HexColor(doc_.background.color));
  xml.Start("w:body");
  BodyWriter(doc_, xml, drawings).Write();
  AppendSection(xml, doc_.setup);

  OpcPackage package;
  package.AddDefault("rels", "application/vnd.openxmlformats-package.relationships+xml");
  package.AddDefault("xml", "application/xml");
  package.AddPart("_rels/.rels", "",
                  Relationships({{"rId1", "officeDocument", "word/document.xml"}}));
  package.AddPart("word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
                  xml.Finish());
  package.AddPart("word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml",
                  Settings(doc_));
  for (const DrawingWriter::Media& m : drawings.media()) {
    relationships.push_back({m.relationship_id, "image", m.part.substr(5)});  // relative to word/
    package.AddDefault(m.extension, m.content_type);
    package.AddPart(m.part, "", *m.bytes, false);
  }
  package.AddPart("word/_rels/document.xml.rels", "", Relationships(relationships));
  return package.Zip();
}

bool DocxWriter::Write(const std::filesystem::path& file) const {
  const std::optional<std::string> bytes = Package();
  return bytes && WriteWholeFile(file, *bytes);
}

bool WriteDocx(const Document& doc, const std::filesystem::path& file) { return DocxWriter(doc).Write(file); }

}  // namespace rt::ole::word
