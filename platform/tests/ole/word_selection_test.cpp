// The selection: typing with a font and a paragraph format, page breaks,
// going to pages and moving between table cells.
#include <gtest/gtest.h>

#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

using word::Block;

constexpr int kBadArgument = static_cast<int>(ErrorCode::kBadArgument);

std::vector<Block::Kind> Kinds(const Document& doc) {
  std::vector<Block::Kind> kinds;
  for (const Block& b : doc.body) kinds.push_back(b.kind);
  return kinds;
}

// Joins the runs, so a comparison does not depend on where font changes split the text.
std::string Text(const word::Paragraph& p) {
  std::string t;
  for (const word::Run& r : p.runs) t += r.text;
  return t;
}

TEST_F(WordTest, TypingIntoTheSelectedTextBoxWithItsFont) {
  Invoke("documents.add");
  // Selecting the box makes it the target for the font, the paragraph format and the typed text.
  Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 50, 20}).object()->Call("select");
  Set("selection.font.bold", true);
  Set("selection.font.name", "黑体");
  Set("selection.font.italic", false);
  Set("selection.font.underline", true);
  Set("selection.font.size", Integer(int16_t{9}));
  Set("selection.font.color", Long(0x1000000 + 255));
  Set("selection.paragraphformat.alignment", 2);
  Set("selection.paragraphformat.linespacingrule", Long(4));
  Set("selection.paragraphformat.linespacing", Long(10));
  // The CR LF becomes a single line feed inside the run. It does not start a new paragraph, so the
  // box still has one.
  Invoke("selection.typetext", {"合计\r\nTotal"});
  // A changed font starts a new run when typing goes on. Only bold differs; the name and the other
  // settings carry over.
  Set("selection.font.bold", false);
  // The control character is dropped and the run holds just "!".
  Invoke("selection.typetext", {"!\x01"});
  const word::Shape& s = Doc().shapes[0];
  ASSERT_EQ(s.paragraphs.size(), 1u);
  const word::Paragraph& p = s.paragraphs[0];
  EXPECT_EQ(p.alignment, 2);
  EXPECT_EQ(p.line_spacing_rule, 4);
  EXPECT_EQ(p.line_spacing, 10);
  ASSERT_EQ(p.runs.size(), 2u);
  EXPECT_EQ(p.runs[0].text, "合计\nTotal");
  const word::Font& f = p.runs[0].font;
  EXPECT_TRUE(f.bold);
  EXPECT_EQ(f.name, "黑体");
  EXPECT_FALSE(f.italic);
  // True is stored as underline style 1, because the field holds a style number and not a flag.
  EXPECT_EQ(f.underline, 1);
  EXPECT_EQ(f.size, 9);
  EXPECT_EQ(f.color, 255);
  EXPECT_EQ(p.runs[1].text, "!");
  EXPECT_FALSE(p.runs[1].font.bold);
  EXPECT_EQ(p.runs[1].font.name, "黑体");
  // The body got nothing.
  EXPECT_TRUE(Doc().body[0].paragraph.runs.empty());
  // Values outside their range are refused: a size of 0, an unknown underline style, an empty font
  // name and a spacing rule past the last.
  EXPECT_EQ(ErrorOf([&] { Set("selection.font.size", 0); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Set("selection.font.underline", 3); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Set("selection.font.name", ""); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Set("selection.paragraphformat.linespacingrule", 6); }), kBadArgument);
}

TEST_F(WordTest, BackspaceRemovesWholeCharacters) {
  Invoke("documents.add");
  Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 50, 20}).object()->Call("select");
  // The two Chinese characters take three bytes each in UTF-8. Removing single bytes would leave
  // broken text behind.
  Invoke("selection.typetext", {"ab中文"});
  Set("selection.font.bold", true);
  Invoke("selection.typetext", {"x"});
  // The cases build on each other. The first backspace empties the bold run and the next goes on
  // into the run before it. The last case has two characters left and three backspaces, so the
  // extra one does nothing and raises no error.
  const struct {
    int backspaces;
    const char* text;
  } cases[] = {{1, "ab中文"}, {1, "ab中"}, {1, "ab"}, {3, ""}};
  for (const auto& c : cases) {
    for (int i = 0; i < c.backspaces; ++i) Invoke("selection.typebackspace");
    EXPECT_EQ(Text(Doc().shapes[0].paragraphs[0]), c.text);
  }
  // A run that loses its last character is removed, not kept empty.
  EXPECT_TRUE(Doc().shapes[0].paragraphs[0].runs.empty());
}

TEST_F(WordTest, OtherShapesTakeNoText) {
  Invoke("documents.add");
  // A line is selected, and it has no place for text. Both typing and erasing are refused instead
  // of falling through to the body.
  Invoke("activedocument.shapes.addline", {0, 0, 1, 1}).object()->Call("select");
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.typetext", {"x"}); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.typebackspace"); }), kBadArgument);
}

TEST_F(WordTest, TypingIntoTheBodyAfterAPageBreak) {
  Invoke("documents.add");
  // With no shape selected, the font applies to text typed into the body.
  Set("selection.font.size", 12);
  Invoke("selection.typetext", {"first"});
  Invoke("selection.insertbreak", {1});
  Invoke("selection.typetext", {"second"});
  // The break is a block of its own between two paragraphs, and the insertion point moves into the
  // second.
  EXPECT_EQ(Kinds(Doc()), (std::vector<Block::Kind>{Block::kParagraph, Block::kPageBreak, Block::kParagraph}));
  EXPECT_EQ(Text(Doc().body[0].paragraph), "first");
  EXPECT_EQ(Doc().body[0].paragraph.runs[0].font.size, 12);
  EXPECT_EQ(Text(Doc().body[2].paragraph), "second");
  // A new place types with the text before it: the new paragraph has none.
  EXPECT_EQ(Doc().body[2].paragraph.runs[0].font.size, word::Font().size);
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.insertbreak", {7}); }), kBadArgument);
}

TEST_F(WordTest, GoToMakesThePagesItNeeds) {
  Invoke("documents.add");
  struct Case {
    int page;
    int pages;
    size_t block;
  };
  // Going to page n past the last appends page breaks until it exists.
  const Case cases[] = {{1, 1, 0}, {3, 3, 4}, {2, 3, 2}, {1, 3, 0}, {4, 4, 6}};
  for (const Case& c : cases) {
    Invoke("selection.goto", {1, 1, c.page});
    EXPECT_EQ(App().active()->Pages(), c.pages) << c.page;
    EXPECT_EQ(App().active()->InsertionPage(), c.page);
    EXPECT_EQ(App().active()->place().block, c.block) << c.page;
  }
  // Pages start at 1, and 32768 is one more than a signed 16-bit integer holds.
  for (int refused : {0, -1, 32768}) {
    EXPECT_EQ(ErrorOf([&] { Invoke("selection.goto", {1, 1, refused}); }), kBadArgument) << refused;
  }
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.goto", {2, 1, 1}); }), kBadArgument);
}

// A new break in front of a page raises that page's index, and shapes anchored there must follow
// their content. The first line sits on page index 2 and moves to 3, while the line on the page
// holding the break stays at 0.
TEST_F(WordTest, ABreakBeforeLaterPagesMovesTheirShapes) {
  Invoke("documents.add");
  Invoke("selection.goto", {1, 1, 3});
  Invoke("activedocument.shapes.addline", {0, 0, 1, 1});
  Invoke("selection.goto", {1, 1, 1});
  Invoke("activedocument.shapes.addline", {0, 0, 1, 1});
  // Called without an argument, insertbreak makes a page break.
  Invoke("selection.insertbreak");
  EXPECT_EQ(App().active()->Pages(), 4);
  EXPECT_EQ(Doc().shapes[0].page, 3);
  EXPECT_EQ(Doc().shapes[1].page, 0);
}

TEST_F(WordTest, TablesFillCellByCellRowByRow) {
  Invoke("documents.add");
  // The empty paragraph gives way to the table, and a paragraph follows it. The insertion point
  // goes to the first cell, so typing can start at once.
  Any table = Invoke("activedocument.tables.add", {Get("selection.range"), Long(3), Long(2)});
  for (const char* header : {"名称", "数量"}) {
    Invoke("selection.typetext", {header});
    // Unit 12 moves by cells and wraps at the end of a row. After the second header the insertion
    // point is in row 1, column 0.
    Invoke("selection.moveright", {12});
  }
  // Steps back to the last header cell, because the loop below moves before it types. Without this
  // step "a" would land in column 1.
  Invoke("selection.moveleft", {12});
  for (const char* value : {"a", "1", "b", "2"}) {
    Invoke("selection.moveright", {12});
    Invoke("selection.typetext", {value});
  }
  ASSERT_EQ(Kinds(Doc()), (std::vector<Block::Kind>{Block::kTable, Block::kParagraph}));
  const word::Table& t = Doc().body[0].table;
  EXPECT_EQ(t.rows, 3);
  EXPECT_EQ(t.columns, 2);
  const char* expected[3][2] = {{"名称", "数量"}, {"a", "1"}, {"b", "2"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c) {
      ASSERT_EQ(t.cells[r][c].paragraphs.size(), 1u);
      EXPECT_EQ(Text(t.cells[r][c].paragraphs[0]), expected[r][c]) << r << "," << c;
    }
  }
  EXPECT_EQ(ToWholeValue(Get("activedocument.tables.count")), 1);
  // The table's object is the one tables.add returned, not a second one for the same table.
  EXPECT_EQ(Invoke("activedocument.tables.item", {1}).object(), table.object());
}

TEST_F(WordTest, MovingStopsAtTheTablesEnds) {
  Invoke("documents.add");
  // Outside a table there is no cell to move to: the call answers 0 and raises no error.
  EXPECT_EQ(ToWholeValue(Invoke("selection.moveright", {12})), 0);
  Invoke("selection.typetext", {"before"});
  Invoke("activedocument.tables.add", {Get("selection.range"), 2, 2});
  // The paragraph held text: the table follows it.
  ASSERT_EQ(Kinds(Doc()), (std::vector<Block::Kind>{Block::kParagraph, Block::kTable, Block::kParagraph}));
  EXPECT_EQ(App().active()->place().kind, word::Place::kCell);
  EXPECT_EQ(ToWholeValue(Invoke("selection.moveleft", {12})), 0);
  // The result is the number of cells actually moved. From the first of four cells only three
  // steps are possible, so asking for 10 gives 3 and stops at row 1, column 1.
  EXPECT_EQ(ToWholeValue(Invoke("selection.moveright", {12, 10})), 3);
  EXPECT_EQ(App().active()->place().row, 1);
  EXPECT_EQ(App().active()->place().column, 1);
  EXPECT_EQ(ToWholeValue(Invoke("selection.moveright", {12})), 0);
  // Two steps back from row 1, column 1 pass column 0 and wrap to row 0, column 1.
  EXPECT_EQ(ToWholeValue(Invoke("selection.moveleft", {12, 2})), 2);
  EXPECT_EQ(App().active()->place().row, 0);
  EXPECT_EQ(App().active()->place().column, 1);
  // Moving by a unit other than cells is refused, and so is a page break inside a cell.
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.moveright", {1}); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.insertbreak"); }), kBadArgument);
  // No table in a table.
  EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.tables.add", {Get("selection.range"), 2, 2}); }), kBadArgument);
}

TEST_F(WordTest, TableSizesAreBounded) {
  Invoke("documents.add");
  // Covers zero in either direction, too many columns, too many rows, a table of 600000 cells and
  // a row count that is not whole.
  const std::pair<Any, Any> refused[] = {{0, 2}, {2, 0}, {2, 64}, {32768, 1}, {10000, 60}, {Dec("1.5"), 2}};
  for (const auto& [rows, columns] : refused) {
    EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.tables.add", {Get("selection.range"), rows, columns}); }),
              kBadArgument)
        << ToString(rows).str() << "x" << ToString(columns).str();
  }
  // The refusals come before any change to the body, which still has its one starting paragraph.
  EXPECT_EQ(Doc().body.size(), 1u);
}

TEST_F(WordTest, ARangeOfAnotherDocumentIsRefused) {
  Invoke("documents.add");
  // The range stays tied to the first document. After the second becomes active, using it there is
  // refused, although that document has a matching position.
  Any range = Get("selection.range");
  Invoke("documents.add");
  EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.tables.add", {range, 1, 1}); }), kBadArgument);
}

}  // namespace
}  // namespace rt::ole::testing
