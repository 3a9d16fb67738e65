// WriteDocx's floating shapes: each kind's drawing, its anchor on its page,
// unique ids and names, pictures and their media, and (when LibreOffice is
// installed) the texts on their pages of the converted PDF.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "testing/docx_package.h"
#include "testing/file_readers.h"
#include "docx_samples.h"
#include "ole/word_document.h"
#include "testing/temp_folder.h"

namespace rt::ole::word {
namespace {

using testing::DocxPackage;
using testing::PageBreak;
using testing::ParagraphBlock;
using testing::TextBox;
using testing::TextParagraph;

constexpr const char* kDocument = "word/document.xml";

// Builds an XPath prefix that callers extend with further steps. The name sits in single quotes,
// so it must not contain one, and it has to be unique in the document to select a single shape.
std::string Anchor(const std::string& name) { return "//wp:anchor[wp:docPr/@name='" + name + "']"; }

TEST(DocxShapes, EachKindIsItsDrawing) {
  // The strings are what the XML must hold. An empty one means the attribute or element is absent,
  // which for fill and line_width also calls for an explicit noFill.
  struct Case {
    Shape shape;
    std::string geometry, fill, line_width, line_color, dash, flip_h, flip_v;
  };
  // Measures are points and the file holds EMU, 12700 to the point: 72 becomes 914400, 144 becomes
  // 1828800, 36 becomes 457200 and 18 becomes 228600.
  auto shape = [](ShapeKind kind, const char* name) {
    Shape s;
    s.kind = kind;
    s.name = name;
    s.left = 72;
    s.top = 144;
    s.width = 36;
    s.height = 18;
    return s;
  };
  std::vector<Case> cases;
  {
    Shape s = shape(ShapeKind::kTextBox, "box");
    // Colours carry red in the low byte while the file writes RRGGBB, so 0x0000FF comes out as
    // FF0000.
    s.fill = {true, 0x0000FF};
    // The values are visibility, weight, colour and dash style. A weight of 1.5 points gives 1.5 *
    // 12700 = 19050.
    s.line = {true, 1.5, 0x00FF00, 4};
    cases.push_back({s, "rect", "FF0000", "19050", "00FF00", "dash", "", ""});
  }
  {
    Shape s = shape(ShapeKind::kLine, "line");
    s.flip_horizontal = true;
    s.line = {true, 2, 0x808080, 5};
    cases.push_back({s, "line", "", "25400", "808080", "dashDot", "1", ""});
  }
  {
    Shape s = shape(ShapeKind::kLine, "back line");
    // The line format stays at its defaults, which fixes them as 0.75 point (9525), black and
    // solid.
    s.flip_vertical = true;
    cases.push_back({s, "line", "", "9525", "000000", "solid", "", "1"});
  }
  {
    Shape s = shape(ShapeKind::kRectangle, "rect");
    s.fill.visible = false;
    // Weight and colour are set although the line is invisible; neither may reach the file.
    s.line = {false, 3, 0xFF, 1};
    cases.push_back({s, "rect", "", "", "", "", "", ""});
  }
  {
    Shape s = shape(ShapeKind::kRoundedRectangle, "round");
    // Three different bytes show a wrong order at once: 0x123456 must become 563412.
    s.fill.color = 0x123456;
    s.line.dash_style = 3;
    cases.push_back({s, "roundRect", "563412", "9525", "000000", "sysDot", "", ""});
  }
  {
    Shape s = shape(ShapeKind::kOval, "oval");
    // An unknown dash style falls back to solid.
    s.line.dash_style = 99;
    cases.push_back({s, "ellipse", "FFFFFF", "9525", "000000", "solid", "", ""});
  }
  Document doc;
  for (const Case& c : cases) doc.shapes.push_back(c.shape);
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  for (const Case& c : cases) {
    const std::string a = Anchor(c.shape.name);
    SCOPED_TRACE(c.shape.name);
    // Must stop here on a mismatch: a path that matches nothing reads as empty, and the checks
    // below that expect an empty string would then pass for a missing shape.
    ASSERT_EQ(pkg.Number(kDocument, "count(" + a + ")"), 1);
    EXPECT_EQ(pkg.Text(kDocument, a + "/@behindDoc"), "0");
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:positionH[@relativeFrom='page']/wp:posOffset"), "914400");
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:positionV[@relativeFrom='page']/wp:posOffset"), "1828800");
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:extent/@cx"), "457200");
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:extent/@cy"), "228600");
    EXPECT_EQ(pkg.Number(kDocument, "count(" + a + "/wp:wrapNone)"), 1);
    EXPECT_EQ(pkg.Number(kDocument, "count(" + a + "/ancestor::mc:Choice[@Requires='wps'])"), 1);
    const std::string sp = a + "/a:graphic/a:graphicData/wps:wsp/wps:spPr";
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:prstGeom/@prst"), c.geometry);
    // The size is written twice, in the anchor's extent and in the shape's own transform, and both
    // must agree.
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:xfrm/a:ext/@cx"), "457200");
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:xfrm/@flipH"), c.flip_h);
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:xfrm/@flipV"), c.flip_v);
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:solidFill/a:srgbClr/@val"), c.fill);
    // Counts direct children of spPr, so the noFill inside the line's a:ln is not mistaken for the
    // shape's.
    EXPECT_EQ(pkg.Number(kDocument, "count(" + sp + "/a:noFill)"), c.fill.empty() ? 1 : 0);
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:ln/@w"), c.line_width);
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:ln/a:solidFill/a:srgbClr/@val"), c.line_color);
    EXPECT_EQ(pkg.Text(kDocument, sp + "/a:ln/a:prstDash/@val"), c.dash);
    EXPECT_EQ(pkg.Number(kDocument, "count(" + sp + "/a:ln/a:noFill)"), c.line_width.empty() ? 1 : 0);
    const bool text_box = c.shape.kind == ShapeKind::kTextBox;
    EXPECT_EQ(pkg.Number(kDocument, "count(" + a + "//wps:cNvSpPr[@txBox='1'])"), text_box ? 1 : 0);
    EXPECT_EQ(pkg.Number(kDocument, "count(" + a + "//wps:txbx/w:txbxContent/w:p)"), text_box ? 1 : 0);
  }
  // The streamed front() is evaluated only when the expectation fails, and so only when the list
  // has an entry.
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxShapes, TextBoxesHoldTheirParagraphsWithinTheirMargins) {
  Document doc;
  Shape box = TextBox("box", 0, 10, 20, "first");
  Font bold;
  bold.bold = true;
  box.paragraphs.push_back(TextParagraph("second", bold));
  // Alignment 1 is centred, written as w:jc "center".
  box.paragraphs.back().alignment = 1;
  box.margin_left = 1;
  box.margin_top = 2;
  box.margin_right = 3;
  // A negative margin is written as 0, while 1, 2 and 3 points become 12700, 25400 and 38100.
  box.margin_bottom = -4;
  Shape empty = TextBox("empty", 0, 10, 20, "");
  // TextBox added an empty paragraph; clearing it makes the box truly empty. The writer must still
  // put one w:p in it, since the format does not allow text box content without a block.
  empty.paragraphs.clear();
  doc.shapes = {box, empty};
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  const std::string content = Anchor("box") + "//wps:txbx/w:txbxContent";
  EXPECT_EQ(pkg.Number(kDocument, "count(" + content + "/w:p)"), 2);
  EXPECT_EQ(pkg.Text(kDocument, content + "/w:p[1]"), "first");
  EXPECT_EQ(pkg.Text(kDocument, content + "/w:p[2]"), "second");
  EXPECT_EQ(pkg.Text(kDocument, content + "/w:p[2]/w:pPr/w:jc/@w:val"), "center");
  EXPECT_EQ(pkg.Number(kDocument, "count(" + content + "/w:p[2]/w:r/w:rPr/w:b)"), 1);
  const std::string body = Anchor("box") + "//wps:bodyPr";
  const std::pair<const char*, const char*> kInsets[] = {{"lIns", "12700"}, {"tIns", "25400"}, {"rIns", "38100"},
                                                         {"bIns", "0"}};
  for (const auto& [attribute, emu] : kInsets) EXPECT_EQ(pkg.Text(kDocument, body + "/@" + attribute), emu);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + Anchor("empty") + "//w:txbxContent/w:p)"), 1);
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

// Each shape is anchored in the first paragraph of its page: the one that
// starts the page, before any of the page's own content.
TEST(DocxShapes, ShapesAreAnchoredInTheFirstParagraphOfTheirPage) {
  Document doc;
  doc.body.clear();
  Block table;
  table.kind = Block::kTable;
  table.table.cells = {{Cell{{TextParagraph("cell")}}}};
  // Page 0: "one"; 1: "two", "two b"; 2: nothing; 3: a table; 4: nothing.
  doc.body = {ParagraphBlock("one"), PageBreak(), ParagraphBlock("two"), ParagraphBlock("two b"),
              PageBreak(), PageBreak(), table, PageBreak()};
  struct Case {
    int page;
    std::string paragraph_text, next;  // the anchor's paragraph, the block after it
  };
  // Pages count from 0. Page 2 lies between two adjacent breaks and gets an empty paragraph; page
  // 3 opens with a table, so an empty paragraph goes before it to hold the anchor. Page 6 is past
  // the body's last page, 4, so pages 5 and 6 have to be added, and its paragraph is followed by
  // the section properties. Page 1 appears twice to put two shapes in one paragraph.
  const Case kCases[] = {{0, "one", "p"}, {1, "two", "p"}, {2, "", "p"}, {3, "", "tbl"},
                         {4, "", "p"},    {6, "", "sectPr"}, {1, "two", "p"}};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    doc.shapes.push_back(TextBox("s" + std::to_string(i), kCases[i].page, 10, 10, "on " + std::to_string(i)));
  }
  doc.shapes.push_back(TextBox("below", -1, 0, 0, "x"));
  // A page number this large must drop the shape, not add about a billion pages to reach it. The
  // negative page before it is dropped too.
  doc.shapes.push_back(TextBox("beyond", 1 << 30, 0, 0, "x"));
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  // Four breaks in the body plus two for the added pages 5 and 6.
  EXPECT_EQ(pkg.Number(kDocument, "count(//w:pageBreakBefore)"), 6);
  // The same count limited to direct children of the body: equal totals mean that no break landed
  // inside a table cell or a text box.
  EXPECT_EQ(pkg.Number(kDocument, "count(/w:document/w:body/w:p/w:pPr/w:pageBreakBefore)"), 6);
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(i);
    const std::string a = Anchor("s" + std::to_string(i));
    // The ancestor axis counts outwards from the anchor, so last() is the outermost paragraph, the
    // one that should sit directly in the body.
    const std::string p = a + "/ancestor::w:p[last()]";
    EXPECT_EQ(pkg.Text(kDocument, "local-name(" + p + "/..)"), "body");
    // Breaks ahead of the anchor give its page number. The break of its own paragraph is included,
    // because w:pPr comes before the run and is not an ancestor of the anchor.
    EXPECT_EQ(pkg.Number(kDocument, "count(" + a + "/preceding::w:pageBreakBefore)"), c.page);
    EXPECT_EQ(pkg.Number(kDocument, "count(" + p + "/w:pPr/w:pageBreakBefore)"), c.page > 0 ? 1 : 0);
    // Looks for text runs of the paragraph that come before the anchor; there must be none, so
    // that the shape precedes the page's own content.
    EXPECT_EQ(pkg.Number(kDocument, "count(" + p + "/w:r[w:t][following::wp:anchor[wp:docPr/@name='s" +
                                        std::to_string(i) + "']])"),
              0);
    // Takes text from runs directly under the paragraph, so the "on 0" style text inside the box,
    // which is nested deeper, is not picked up.
    EXPECT_EQ(pkg.Text(kDocument, "string(" + p + "/w:r/w:t)"), c.paragraph_text);
    EXPECT_EQ(pkg.Text(kDocument, "local-name(" + p + "/following-sibling::*[1])"), c.next);
  }
  EXPECT_EQ(pkg.Number(kDocument, "count(" + Anchor("below") + ")"), 0);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + Anchor("beyond") + ")"), 0);
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxShapes, DrawingsHaveUniqueIdsAndNames) {
  Document doc;
  // Mixes empty, repeated and numbered names. The sets below reach six entries only if a name made
  // up for one shape avoids the names other shapes bring along, including those later in the list.
  for (const char* name : {"", "Box", "Box", "Text Box 4", "", "Text Box 5"}) {
    doc.shapes.push_back(TextBox(name, 0, 0, 0, "x"));
  }
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  std::set<std::string> ids, names;
  for (size_t i = 1; i <= doc.shapes.size(); ++i) {
    // The parentheses make the index count through the whole document; without them it would count
    // within each parent element.
    const std::string pr = "(//wp:docPr)[" + std::to_string(i) + "]";
    ids.insert(pkg.Text(kDocument, pr + "/@id"));
    names.insert(pkg.Text(kDocument, pr + "/@name"));
  }
  EXPECT_EQ(ids, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(names.size(), doc.shapes.size());
  // The first shape with a name keeps it, and so does the one called "Text Box 4"; it is the
  // others that have to give way.
  EXPECT_EQ(pkg.Text(kDocument, "(//wp:docPr)[2]/@name"), "Box");
  EXPECT_EQ(pkg.Text(kDocument, "(//wp:docPr)[4]/@name"), "Text Box 4");
  EXPECT_EQ(names.count(""), 0u);
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxShapes, PicturesEmbedTheirBytesOrAreLeftOut) {
  using namespace std::string_literals;
  struct Case {
    std::string format, bytes, part, content_type;  // part empty: left out
  };
  // The bytes must fit the stated format: PNG bytes labelled jpeg, plain text, empty data and an
  // unsupported format are left out. "../x" has bytes that a jpeg could start with, so it is
  // refused for its format name, which must not end up in a part path. The s suffix keeps embedded
  // NULs, where a plain literal would be cut at the first.
  const Case kCases[] = {
      {"png", testing::RedPng(), "word/media/image1.png", "image/png"},
      {"jpeg", "\xFF\xD8\xFF\xE0jfif"s, "word/media/image2.jpeg", "image/jpeg"},
      {"gif", "GIF89a\x01\x00\x01\x00"s, "word/media/image3.gif", "image/gif"},
      {"bmp", "BM" + std::string(60, '\0'), "word/media/image4.bmp", "image/bmp"},
      {"wmf", "\xD7\xCD\xC6\x9A"s + std::string(40, '\0'), "word/media/image5.wmf", "image/x-wmf"},
      {"wmf", "\x01\x00\x09\x00"s + std::string(40, '\0'), "word/media/image6.wmf", "image/x-wmf"},
      {"png", "not a picture", "", ""},
      {"png", "", "", ""},
      {"tiff", "II*\0"s, "", ""},
      {"jpeg", testing::RedPng(), "", ""},
      {"../x", "\xFF\xD8\xFF", "", ""},
  };
  Document doc;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    Shape s;
    s.kind = ShapeKind::kPicture;
    s.name = "pic" + std::to_string(i);
    s.page = 0;
    s.left = 10;
    s.top = 20;
    s.width = 30;
    s.height = 40;
    s.picture = kCases[i].bytes;
    s.picture_format = kCases[i].format;
    doc.shapes.push_back(s);
  }
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  const std::string rels = "word/_rels/document.xml.rels";
  size_t media = 0;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(i);
    const std::string a = Anchor("pic" + std::to_string(i));
    // A refused picture leaves no anchor behind, and it does not make WriteDocx fail or disturb
    // the other pictures.
    if (c.part.empty()) {
      EXPECT_EQ(pkg.Number(kDocument, "count(" + a + ")"), 0);
      continue;
    }
    ++media;
    EXPECT_EQ(pkg.Part(c.part), c.bytes);
    const std::string pic = a + "/a:graphic/a:graphicData/pic:pic";
    EXPECT_EQ(pkg.Text(kDocument, pic + "/pic:spPr/a:xfrm/a:ext/@cx"), "381000");
    EXPECT_EQ(pkg.Text(kDocument, pic + "/pic:spPr/a:xfrm/a:ext/@cy"), "508000");
    EXPECT_EQ(pkg.Text(kDocument, pic + "/pic:spPr/a:prstGeom/@prst"), "rect");
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:positionV/wp:posOffset"), "254000");
    const std::string id = pkg.Text(kDocument, pic + "/pic:blipFill/a:blip/@r:embed");
    // Follows the picture the way a reader does: from the embed id to the relationship, then to
    // its target. Targets are relative to word/, hence the prefix.
    EXPECT_EQ("word/" + pkg.Text(rels, "//rel:Relationship[@Id='" + id + "']/@Target"), c.part);
    const std::string extension = c.part.substr(c.part.rfind('.') + 1);
    // Content types are declared per extension, so the two wmf pictures share one entry.
    EXPECT_EQ(pkg.Text("[Content_Types].xml", "//ct:Default[@Extension='" + extension + "']/@ContentType"),
              c.content_type);
  }
  // One relationship besides the pictures' own, so 7 for the six pictures kept.
  EXPECT_EQ(pkg.Number(rels, "count(//rel:Relationship)"), media + 1);
  // Five parts exist without pictures, giving 11 here; a refused picture that still left its bytes
  // behind would raise the count.
  EXPECT_EQ(pkg.names().size(), 5 + media);
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxShapes, HostileGeometryStaysWithinTheFormat) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double left, top, width, height;
    std::string x, y, cx, cy, flip_h;
  };
  // Output is held to the signed 32-bit range and NaN becomes 0. A negative width turns into a
  // flip with the left edge moved: 100 with -50 starts at 100 - 50 = 50 points, or 635000, is 50
  // points wide and has flipH 1. In the second row 1e300 - 1e300 gives x = 0, while the width
  // itself is cut to the maximum.
  const Case kCases[] = {
      {nan, -inf, inf, nan, "0", "-2147483648", "2147483647", "0", ""},
      {1e300, -1e300, -1e300, 1e-300, "0", "-2147483648", "2147483647", "0", "1"},
      {100, 100, -50, 0, "635000", "1270000", "635000", "0", "1"},  // the same line drawn back
  };
  Document doc;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    Shape s;
    s.kind = ShapeKind::kLine;
    s.name = "l" + std::to_string(i);
    s.left = kCases[i].left;
    s.top = kCases[i].top;
    s.width = kCases[i].width;
    s.height = kCases[i].height;
    // The weight is bad in all three rows and must be written as 0.
    s.line.weight = nan;
    doc.shapes.push_back(s);
  }
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(i);
    const std::string a = Anchor("l" + std::to_string(i));
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:positionH/wp:posOffset"), c.x);
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:positionV/wp:posOffset"), c.y);
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:extent/@cx"), c.cx);
    EXPECT_EQ(pkg.Text(kDocument, a + "/wp:extent/@cy"), c.cy);
    EXPECT_EQ(pkg.Text(kDocument, a + "//a:xfrm/@flipH"), c.flip_h);
    EXPECT_EQ(pkg.Text(kDocument, a + "//a:ln/@w"), "0");
  }
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxShapes, LibreOfficePutsEachTextOnItsPage) {
  Document doc;
  // The body supplies pages 0 to 2, the last of them empty. The shape on page 3 makes the writer
  // add one more, so the PDF should have four.
  doc.body = {ParagraphBlock("bodyzero"), PageBreak(), ParagraphBlock("bodyone"), PageBreak()};
  doc.shapes = {TextBox("a", 0, 300, 500, "boxzero"), TextBox("b", 1, 300, 500, "boxone"),
                TextBox("c", 2, 300, 500, "boxtwo"), TextBox("d", 3, 300, 500, "boxthree")};
  // The picture has no text to look for; it is there to show that a floating picture loads and
  // does not push content onto a further page.
  Shape picture;
  picture.kind = ShapeKind::kPicture;
  picture.page = 1;
  picture.width = picture.height = 50;
  picture.picture = testing::RedPng();
  picture.picture_format = "png";
  doc.shapes.push_back(picture);
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  std::string why;
  const auto pdf = rt::testing::LibreOfficePdf(folder / "a.docx", &why);
  // Without a converted PDF there is nothing to judge, so the test is skipped with the reason
  // instead of failing.
  if (!pdf) GTEST_SKIP() << why;
  const auto pages = rt::testing::PdfPages(*pdf, &why);
  if (!pages) GTEST_SKIP() << why;
  const std::vector<std::vector<std::string>> kPages = {
      {"bodyzero", "boxzero"}, {"bodyone", "boxone"}, {"boxtwo"}, {"boxthree"}};
  for (size_t page = 0; page < kPages.size(); ++page) {
    // A missing page reads as empty text, so the search fails with a message instead of indexing
    // past the end.
    const std::string text = page < pages->size() ? (*pages)[page] : "";
    for (const std::string& expected : kPages[page]) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected << " on page " << page + 1 << ":\n" << text;
    }
  }
  EXPECT_EQ(pages->size(), kPages.size());  // no fifth page
}

}  // namespace
}  // namespace rt::ole::word
