// WriteDocx: the package's parts, the body's paragraphs, runs and tables,
// the section, and the file replaced whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/docx_package.h"
#include "docx_samples.h"
#include "ole/word_document.h"
#include "testing/temp_folder.h"

namespace rt::ole::word {
namespace {

using testing::DocxPackage;
using testing::TextParagraph;

constexpr const char* kDocument = "word/document.xml";

// Clearing the body first makes the paragraph the sole block, whatever a new Document starts with,
// so the queries can address it as w:p[1]. The block's kind is left at its default, which the
// writer treats as a paragraph.
Document OneParagraph(const Paragraph& p) {
  Document doc;
  doc.body.clear();
  Block b;
  b.paragraph = p;
  doc.body.push_back(b);
  return doc;
}

TEST(DocxWriter, PackageHoldsItsPartsTypesAndRelationships) {
  rt::testing::TempFolder folder("docx");
  Document doc = OneParagraph(TextParagraph("hello"));
  Shape png;
  png.kind = ShapeKind::kPicture;
  png.name = "logo";
  png.width = png.height = 20;
  png.picture = testing::RedPng();
  png.picture_format = "png";
  Shape jpeg = png;
  jpeg.name = "photo";
  // These eight bytes are no complete JPEG. The media part is later compared with them byte for
  // byte, so the writer has to store the picture as given, without decoding or re-encoding it.
  jpeg.picture = std::string("\xFF\xD8\xFF\xE0", 4) + "rest";
  jpeg.picture_format = "jpeg";
  doc.shapes = {png, jpeg};
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));

  DocxPackage pkg(folder / "a.docx");
  const std::vector<std::string> names = {"[Content_Types].xml",
                                          "_rels/.rels",
                                          "word/document.xml",
                                          "word/settings.xml",
                                          "word/media/image1.png",
                                          "word/media/image2.jpeg",
                                          "word/_rels/document.xml.rels"};
  // Comparing vectors checks the order of the parts as well as their names. Images share one
  // numbering across formats, in the order of doc.shapes.
  EXPECT_EQ(pkg.names(), names);
  EXPECT_EQ(pkg.Part("word/media/image1.png"), png.picture);
  EXPECT_EQ(pkg.Part("word/media/image2.jpeg"), jpeg.picture);

  const std::string types = "[Content_Types].xml";
  struct Type {
    std::string xpath, content_type;
  };
  const Type kTypes[] = {
      {"/ct:Types/ct:Default[@Extension='rels']", "application/vnd.openxmlformats-package.relationships+xml"},
      {"/ct:Types/ct:Default[@Extension='xml']", "application/xml"},
      {"/ct:Types/ct:Default[@Extension='png']", "image/png"},
      {"/ct:Types/ct:Default[@Extension='jpeg']", "image/jpeg"},
      {"/ct:Types/ct:Override[@PartName='/word/document.xml']",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
      {"/ct:Types/ct:Override[@PartName='/word/settings.xml']",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
  };
  for (const Type& t : kTypes) EXPECT_EQ(pkg.Text(types, t.xpath + "/@ContentType"), t.content_type) << t.xpath;
  // Four defaults and two overrides; the total rules out a duplicate or unexpected entry that the
  // lookups above would not notice.
  EXPECT_EQ(pkg.Number(types, "count(/ct:Types/*)"), 6);

  const std::string kTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  EXPECT_EQ(pkg.Text("_rels/.rels", "/rel:Relationships/rel:Relationship[@Target='word/document.xml']/@Type"),
            kTypeBase + "officeDocument");
  EXPECT_EQ(pkg.Number("_rels/.rels", "count(/rel:Relationships/rel:Relationship)"), 1);

  const std::string rels = "word/_rels/document.xml.rels";
  EXPECT_EQ(pkg.Text(rels, "//rel:Relationship[@Target='settings.xml']/@Type"), kTypeBase + "settings");
  EXPECT_EQ(pkg.Number(rels, "count(//rel:Relationship)"), 3);
  for (const auto& [name, target] : std::vector<std::pair<std::string, std::string>>{
           {"logo", "media/image1.png"}, {"photo", "media/image2.jpeg"}}) {
    // The identifier itself is left to the writer. It is taken from the anchor named after the
    // shape and then looked up in the relationships, so swapped pictures would show here although
    // both parts exist.
    const std::string id =
        pkg.Text(kDocument, "//wp:anchor[wp:docPr/@name='" + name + "']//pic:blipFill/a:blip/@r:embed");
    EXPECT_FALSE(id.empty()) << name;
    EXPECT_EQ(pkg.Text(rels, "//rel:Relationship[@Id='" + id + "']/@Target"), target) << name;
    EXPECT_EQ(pkg.Text(rels, "//rel:Relationship[@Id='" + id + "']/@Type"), kTypeBase + "image") << name;
  }
  EXPECT_EQ(pkg.Text(kDocument, "/w:document/w:body/w:p[1]/w:r/w:t"), "hello");
  EXPECT_EQ(pkg.Text("word/settings.xml", "//w:compatSetting[@w:name='compatibilityMode']/@w:val"), "15");
  // The streamed message is evaluated when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxWriter, RunsCarryTheirFonts) {
  // Sizes are expected in half-points: 10.5 points give 21, and the extremes are held to 2 and
  // 3276, that is 1 and 1638 points. The font's color has red in its low byte while the XML puts
  // red first, so 0x123456 becomes 563412.
  struct Case {
    Font font;
    std::string color, size;
    bool bold, italic, underline;
  };
  const Case kCases[] = {
      {{"宋体", 10.5, false, false, 0, 0}, "000000", "21", false, false, false},
      {{"Arial", 12, true, false, 0, 255}, "FF0000", "24", true, false, false},
      {{"黑体", 9, false, true, 1, 0x00FF00}, "00FF00", "18", false, true, true},
      {{"Times New Roman", 72, true, true, 1, 0x123456}, "563412", "144", true, true, true},
      {{"x", 0, false, false, 0, -1}, "FFFFFF", "2", false, false, false},  // clamped, low 24 bits
      {{"x", 1e9, false, false, 0, 0}, "000000", "3276", false, false, false},
  };
  Paragraph p;
  // One run per case in a single paragraph puts case i at w:r[i+1], as XPath counts from 1. A
  // merged or dropped run would shift the cases after it.
  for (const Case& c : kCases) p.runs.push_back({"t", c.font});
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(OneParagraph(p), folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    const std::string r = "/w:document/w:body/w:p[1]/w:r[" + std::to_string(i + 1) + "]/w:rPr";
    // Word chooses among these attributes by the kind of character, so the name has to be in
    // eastAsia too for Chinese text to take the font.
    for (const char* attribute : {"w:ascii", "w:hAnsi", "w:eastAsia"}) {
      EXPECT_EQ(pkg.Text(kDocument, r + "/w:rFonts/@" + attribute), c.font.name) << i;
    }
    EXPECT_EQ(pkg.Text(kDocument, r + "/w:color/@w:val"), c.color) << i;
    EXPECT_EQ(pkg.Text(kDocument, r + "/w:sz/@w:val"), c.size) << i;
    // The flag converts to 1 or 0, so the same check demands exactly one element when it is set
    // and none when it is not.
    EXPECT_EQ(pkg.Number(kDocument, "count(" + r + "/w:b)"), c.bold) << i;
    EXPECT_EQ(pkg.Number(kDocument, "count(" + r + "/w:i)"), c.italic) << i;
    EXPECT_EQ(pkg.Text(kDocument, r + "/w:u/@w:val"), c.underline ? "single" : "") << i;
  }
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxWriter, ParagraphsCarryAlignmentAndLineSpacing) {
  struct Case {
    int alignment, rule;
    double spacing;
    std::string jc, line, line_rule;
  };
  // Under auto, w:line counts 240ths of a line, so rules 1 and 2 give 360 and 480, and rule 5
  // measures against 12 points: 18 / 12 * 240 = 360. Under atLeast and exact it counts twentieths
  // of a point, so 15.5 gives 310. Rule 0 and unknown codes write no spacing, and a negative exact
  // height is raised to 1.
  const Case kCases[] = {
      {0, 0, 12, "", "", ""},
      {1, 1, 12, "center", "360", "auto"},
      {2, 2, 12, "right", "480", "auto"},
      {3, 3, 15.5, "both", "310", "atLeast"},
      {0, 4, 20, "", "400", "exact"},
      {0, 5, 18, "", "360", "auto"},  // one and a half lines of 12 points
      {9, 9, 18, "", "", ""},
      {0, 4, -5, "", "1", "exact"},
  };
  Document doc;
  doc.body.clear();
  for (const Case& c : kCases) {
    Block b;
    b.paragraph = TextParagraph("p");
    b.paragraph.alignment = c.alignment;
    b.paragraph.line_spacing_rule = c.rule;
    b.paragraph.line_spacing = c.spacing;
    doc.body.push_back(b);
  }
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  EXPECT_EQ(pkg.Number(kDocument, "count(/w:document/w:body/w:p)"), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const std::string p = "/w:document/w:body/w:p[" + std::to_string(i + 1) + "]/w:pPr";
    EXPECT_EQ(pkg.Text(kDocument, p + "/w:jc/@w:val"), kCases[i].jc) << i;
    EXPECT_EQ(pkg.Text(kDocument, p + "/w:spacing/@w:line"), kCases[i].line) << i;
    EXPECT_EQ(pkg.Text(kDocument, p + "/w:spacing/@w:lineRule"), kCases[i].line_rule) << i;
  }
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxWriter, HostileTextStaysWellFormed) {
  Font font;
  font.name = "a\"b'<c>&d";
  Paragraph p;
  // The bar ends the hex escape before the letter a, which is itself a hex digit and would
  // otherwise be read as part of it.
  p.runs.push_back({"x<y>&z\"'\x01\x0c\xff|a\tb\nc\r\nd\re", font});
  p.runs.push_back({"]]></w:t><w:p>", font});
  Document doc = OneParagraph(p);
  // A control character, a surrogate, an overlong form, a cut-off character.
  doc.shapes.push_back(testing::TextBox("n\"<&>\x02'\xED\xA0\x80|\xC0\xAF|\xE5\xAE", 0, 10, 10, "in\x1f<box>"));
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  // The first predicate keeps runs with a w:t child of their own, so a run that holds a drawing is
  // not taken for the first.
  const std::string run = "/w:document/w:body/w:p[1]/w:r[w:t][1]";
  EXPECT_EQ(pkg.Text(kDocument, run + "/w:rPr/w:rFonts/@w:ascii"), font.name);
  EXPECT_EQ(pkg.Text(kDocument, run + "/w:t[1]"), "x<y>&z\"'\uFFFD\uFFFD\uFFFD|a");
  // The tab and the line ends split the text into pieces ending in a, b, c, d and e, hence five
  // w:t elements and one tab. LF, CR LF and CR make three breaks; taking CR LF as two would make
  // four.
  EXPECT_EQ(pkg.Number(kDocument, "count(" + run + "/w:t)"), 5);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + run + "/w:tab)"), 1);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + run + "/w:br)"), 3);
  EXPECT_EQ(pkg.Text(kDocument, "/w:document/w:body/w:p[1]/w:r[last()]/w:t"), "]]></w:t><w:p>");
  // Replacement goes byte by byte, not by sequence: one mark for the control character, three for
  // the surrogate, two for the overlong form and two for the cut-off character.
  EXPECT_EQ(pkg.Text(kDocument, "//wp:docPr/@name"), "n\"<&>\uFFFD'\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD");
  EXPECT_EQ(pkg.Text(kDocument, "//w:txbxContent/w:p"), "in\uFFFD<box>");
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

// Each break makes the paragraph after it, or an empty one, start a page.
TEST(DocxWriter, PageBreaksStartTheParagraphAfterThem) {
  using testing::PageBreak;
  using testing::ParagraphBlock;
  Block table;
  table.kind = Block::kTable;
  table.table.cells = {{Cell{{TextParagraph("cell")}}}};
  struct Case {
    std::vector<Block> body;
    std::string blocks;  // each child of the body: p, P (starts a page) or t
  };
  // A leading break gets an empty paragraph before it, for the page it ends. A break followed by
  // another break, a table or the end of the body gets an empty paragraph to carry it, since
  // starting a page is a paragraph property. So break, a, break, break gives p for the empty first
  // page, P for a, then two empty P. A body that ends in a table is closed with a p.
  const Case kCases[] = {
      {{}, "p"},
      {{ParagraphBlock("a")}, "p"},
      {{PageBreak()}, "pP"},
      {{PageBreak(), ParagraphBlock("a"), PageBreak(), PageBreak()}, "pPPP"},
      {{ParagraphBlock("a"), PageBreak(), ParagraphBlock("b"), ParagraphBlock("c")}, "pPp"},
      {{ParagraphBlock("a"), PageBreak(), table, PageBreak(), table}, "pPtPtp"},
      {{table, PageBreak(), ParagraphBlock("b")}, "tP"},
  };
  for (const Case& c : kCases) {
    Document doc;
    doc.body = c.body;
    rt::testing::TempFolder folder("docx");
    ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
    DocxPackage pkg(folder / "a.docx");
    std::string blocks;
    const int n = static_cast<int>(pkg.Number(kDocument, "count(/w:document/w:body/*)"));
    // The last child is the section's properties, checked separately below, so the loop stops one
    // short of the count.
    for (int i = 1; i < n; ++i) {
      const std::string child = "/w:document/w:body/*[" + std::to_string(i) + "]";
      const std::string kind = pkg.Text(kDocument, "local-name(" + child + ")");
      const bool starts = pkg.Number(kDocument, "count(" + child + "/w:pPr/w:pageBreakBefore)") > 0;
      blocks += kind == "tbl" ? "t" : starts ? "P" : "p";
    }
    EXPECT_EQ(blocks, c.blocks) << c.blocks;
    EXPECT_EQ(pkg.Text(kDocument, "local-name(/w:document/w:body/*[last()])"), "sectPr");
    EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
  }
}

TEST(DocxWriter, TablesHaveAGridAndACellForEachColumn) {
  Document doc;
  doc.setup.page_width = 600;
  doc.setup.left_margin = doc.setup.right_margin = 75;  // 450 points of text, 3,000 twips a column
  Block table;
  table.kind = Block::kTable;
  table.table.rows = 2;
  table.table.columns = 3;
  table.table.cells.resize(2);
  for (const char* text : {"a1", "b1", "c1"}) table.table.cells[0].push_back(Cell{{TextParagraph(text)}});
  table.table.cells[1].push_back(Cell{{TextParagraph("a2"), TextParagraph("a2 again")}});
  // This cell has no paragraphs, and the row gets no third cell although the table has three
  // columns. Both are written as cells with an empty paragraph, because a w:tc needs one to be
  // valid; hence 2 * 3 = 6 cells below and none without a w:p.
  table.table.cells[1].push_back(Cell{});
  Block empty;
  empty.kind = Block::kTable;
  // Huge counts with no cells behind them: the table is left out, as the single w:tbl below shows.
  // Looping over these rows and columns would mean 10^12 cells.
  empty.table.rows = 1000000;
  empty.table.columns = 1000000;
  doc.body = {testing::ParagraphBlock("before"), table, empty};
  rt::testing::TempFolder folder("docx");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  const std::string tbl = "/w:document/w:body/w:tbl";
  EXPECT_EQ(pkg.Number(kDocument, "count(" + tbl + ")"), 1);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + tbl + "/w:tblGrid/w:gridCol[@w:w='3000'])"), 3);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + tbl + "/w:tr)"), 2);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + tbl + "/w:tr/w:tc)"), 6);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + tbl + "/w:tr/w:tc[not(w:p)])"), 0);
  EXPECT_EQ(pkg.Number(kDocument, "count(" + tbl + "/w:tr/w:tc[w:tcPr/w:tcW/@w:w='3000'])"), 6);
  EXPECT_EQ(pkg.Text(kDocument, tbl + "/w:tr[1]/w:tc[3]"), "c1");
  EXPECT_EQ(pkg.Text(kDocument, tbl + "/w:tr[2]/w:tc[1]/w:p[2]"), "a2 again");
  // Empty text alone would not tell an empty cell from a missing one; the count of six above
  // settles that.
  EXPECT_EQ(pkg.Text(kDocument, tbl + "/w:tr[2]/w:tc[3]"), "");
  // The body's first paragraph, the table, and a paragraph closing the body.
  EXPECT_EQ(pkg.Text(kDocument, "local-name(/w:document/w:body/*[1])"), "p");
  EXPECT_EQ(pkg.Text(kDocument, "local-name(/w:document/w:body/*[2])"), "tbl");
  EXPECT_EQ(pkg.Text(kDocument, "local-name(/w:document/w:body/*[3])"), "p");
  EXPECT_EQ(pkg.Text(kDocument, "local-name(/w:document/w:body/*[4])"), "sectPr");
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST(DocxWriter, SectionAndBackgroundFollowThePageSetup) {
  struct Case {
    PageSetup setup;
    FillFormat background;
    std::vector<std::string> size;     // w, h, orient
    std::vector<std::string> margins;  // top, right, bottom, left
    std::string background_color;
  };
  // The setup lists width, height, then the top, bottom, left and right margins in points, unlike
  // the order expected from the XML. In the second case 36, 18, 54 and 72.5 become top 720, bottom
  // 360, left 1080 and right 1450 twips. The third case shows the limits: 144 to 31680 twips for a
  // page side, 0 to 31680 for a margin.
  const Case kCases[] = {
      {{}, {false, 0xFFFFFF}, {"11906", "16838", ""}, {"1440", "1800", "1440", "1800"}, ""},
      {{841.9, 595.3, 36, 18, 54, 72.5}, {true, 0xCCBBAA}, {"16838", "11906", "landscape"},
       {"720", "1450", "360", "1080"}, "AABBCC"},
      {{-1, 1e12, -20, 1e9, 0, 0}, {true, 0}, {"144", "31680", ""}, {"0", "0", "31680", "0"}, "000000"},
  };
  for (const Case& c : kCases) {
    Document doc;
    doc.setup = c.setup;
    doc.background = c.background;
    rt::testing::TempFolder folder("docx");
    ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
    DocxPackage pkg(folder / "a.docx");
    const std::string sect = "/w:document/w:body/w:sectPr";
    EXPECT_EQ(pkg.Text(kDocument, sect + "/w:pgSz/@w:w"), c.size[0]);
    EXPECT_EQ(pkg.Text(kDocument, sect + "/w:pgSz/@w:h"), c.size[1]);
    EXPECT_EQ(pkg.Text(kDocument, sect + "/w:pgSz/@w:orient"), c.size[2]);
    const char* kSides[] = {"top", "right", "bottom", "left"};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(pkg.Text(kDocument, sect + "/w:pgMar/@w:" + kSides[i]), c.margins[i]) << kSides[i];
    }
    EXPECT_EQ(pkg.Number(kDocument, "count(/w:document/w:body/w:p)"), 1);  // an empty body still has one
    EXPECT_EQ(pkg.Text(kDocument, "/w:document/w:background/@w:color"), c.background_color);
    // The background has to come before the body, so its place as first child is checked too. Word
    // displays it only if the settings carry displayBackgroundShape, so the next check ties that
    // element to the same flag.
    EXPECT_EQ(pkg.Number(kDocument, "count(/w:document/*[1]/self::w:background)"), c.background.visible);
    EXPECT_EQ(pkg.Number("word/settings.xml", "count(/w:settings/w:displayBackgroundShape)"), c.background.visible);
    EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
  }
}

TEST(DocxWriter, TheFileIsReplacedWholeOrNotAtAll) {
  rt::testing::TempFolder folder("docx");
  const Document doc = OneParagraph(TextParagraph("new"));
  EXPECT_FALSE(WriteDocx(doc, folder / "missing" / "a.docx"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

  // A directory in the target's place makes the write fail and has to survive it.
  std::filesystem::create_directory(folder / "dir.docx");
  EXPECT_FALSE(WriteDocx(doc, folder / "dir.docx"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.docx"));

  folder.Write("a.docx", "old");
  ASSERT_TRUE(WriteDocx(doc, folder / "a.docx"));
  DocxPackage pkg(folder / "a.docx");
  EXPECT_EQ(pkg.Text(kDocument, "/w:document/w:body/w:p[1]"), "new");
  // Counted after the failed and the successful writes, so a temporary file that one of them left
  // in this folder would raise the number.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // a.docx, dir.docx
}

}  // namespace
}  // namespace rt::ole::word
