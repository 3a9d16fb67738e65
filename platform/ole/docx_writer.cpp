/*
 * Turns a Document into the XML parts of a .docx package and zips them. Package writes the body
 * into one XmlBuilder while a DrawingWriter, handed to the body writer, gathers the pictures met
 * on the way. The picture parts and the document's relationships can therefore be added only once
 * the body is written. Write stores the resulting bytes in a file, and WriteDocx does the whole
 * job for a caller that needs no writer object.
 */
#include "ole/docx_writer.h"

#include <vector>

#include "ole/body_writer.h"
#include "ole/drawing_writer.h"
#include "ole/opc_package.h"
#include "ole/word_units.h"
#include "ole/xml_builder.h"
#include "win32/regular_file.h"

namespace rt::ole::word {

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The drawing code writes prefixed names such as wps:wsp without declaring them, so their prefixes
// must be bound here on the root element.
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

// A type is passed as its last word, so "image" becomes the full officeDocument relationship type.
// Targets are relative to the folder of the part that owns the relationships.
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
  // Word paints the page background only when this setting is present; the color itself goes into
  // document.xml.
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

void AppendSection(XmlBuilder& xml, const PageSetup& setup) {
  const int64_t width = Twips(setup.page_width, 144), height = Twips(setup.page_height, 144);
  xml.Start("w:sectPr");
  xml.Start("w:pgSz");
  xml.Attribute("w:w", width);
  xml.Attribute("w:h", height);
  // Width and height are written as they are, so the orientation only labels them: 15840 by 12240
  // is landscape, while a square page gets no label.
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
  // The settings part holds rId1, so the first picture gets rId2. A further fixed relationship has
  // to join the list before this count is taken.
  DrawingWriter drawings(static_cast<int>(relationships.size()) + 1);

  XmlBuilder xml;
  xml.Start("w:document");
  for (const auto& [name, uri] : kDocumentNamespaces) xml.Attribute(name, uri);
  if (doc_.background.visible) xml.Empty("w:background", "w:color", HexColor(doc_.background.color));
  xml.Start("w:body");
  BodyWriter(doc_, xml, drawings, kMaxPages).Write();
  // The last section's properties must be the final child of w:body, so nothing may be added to
  // the body after them.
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
  // The part "word/media/image1.png" gets the target "media/image1.png". Two pictures of one
  // format ask for the same Default type, which the package keeps once.
  for (const DrawingWriter::Media& m : drawings.media()) {
    relationships.push_back({m.relationship_id, "image", m.part.substr(5)});  // relative to word/
    package.AddDefault(m.extension, m.content_type);
    package.AddPart(m.part, "", *m.bytes, false);
  }
  package.AddPart("word/_rels/document.xml.rels", "", Relationships(relationships));
  return package.Zip();
}

// When zipping fails the file is never touched.
bool DocxWriter::Write(const std::filesystem::path& file) const {
  const std::optional<std::string> bytes = Package();
  return bytes && WriteWholeFile(file, *bytes);
}

bool WriteDocx(const Document& doc, const std::filesystem::path& file) { return DocxWriter(doc).Write(file); }

}  // namespace rt::ole::word
