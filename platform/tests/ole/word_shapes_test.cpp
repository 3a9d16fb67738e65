// The word processor's documents and shapes, built through the by-name
// call path, asserted on the document model.
#include <gtest/gtest.h>

#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

using word::ShapeKind;

constexpr int kBadArgument = static_cast<int>(ErrorCode::kBadArgument);
// Expected where a property cannot be reached in the present state, while kBadArgument is for
// refused values and arguments.
constexpr int kBadProperty = static_cast<int>(ErrorCode::kBadPropertyAccess);

TEST_F(WordTest, DocumentsAddMakesTheNewDocumentActive) {
  // Without a document there is nothing to be active or selected, so both reads raise an error and
  // do not return null.
  EXPECT_EQ(ErrorOf([&] { Get("activedocument"); }), kBadProperty);
  EXPECT_EQ(ErrorOf([&] { Get("selection"); }), kBadProperty);
  Invoke("documents.add");
  Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 10, 10});
  Any second = Invoke("documents.add");
  EXPECT_EQ(At("activedocument"), second.object());
  EXPECT_EQ(ToWholeValue(Get("documents.count")), 2);
  // Items count from 1, so item 2 is the document added second, while the vector in the model
  // counts from 0.
  EXPECT_EQ(Invoke("documents.item", {2}).object(), second.object());
  EXPECT_TRUE(Doc().shapes.empty());
  ASSERT_EQ(App().documents().size(), 2u);
  EXPECT_EQ(App().documents()[0]->model().shapes.size(), 1u);
  // A new document starts with one empty paragraph, which gives the insertion point a place.
  EXPECT_EQ(Doc().body.size(), 1u);
  EXPECT_EQ(Doc().body[0].kind, word::Block::kParagraph);
  // The documents.add statement takes no template name.
  EXPECT_EQ(ErrorOf([&] { Invoke("documents.add", {"normal.dot"}); }), kBadArgument);
}

TEST_F(WordTest, PageSetupInPoints) {
  Invoke("documents.add");
  // Lengths arrive as decimals or integers, and the model holds both as doubles in points.
  Set("activedocument.pagesetup.topmargin", Dec("71.808"));
  Set("activedocument.pagesetup.leftmargin", 10);
  Set("activedocument.pagesetup.bottommargin", Dec("14.96"));
  Set("activedocument.pagesetup.rightmargin", 0);
  Set("activedocument.pagesetup.pagewidth", 612);
  Set("activedocument.pagesetup.pageheight", Dec("748"));
  const word::PageSetup& s = Doc().setup;
  EXPECT_DOUBLE_EQ(s.top_margin, 71.808);
  EXPECT_DOUBLE_EQ(s.left_margin, 10);
  EXPECT_DOUBLE_EQ(s.bottom_margin, 14.96);
  EXPECT_DOUBLE_EQ(s.right_margin, 0);
  EXPECT_DOUBLE_EQ(s.page_width, 612);
  EXPECT_DOUBLE_EQ(s.page_height, 748);
  EXPECT_DOUBLE_EQ(ToDoubleValue(Get("activedocument.pagesetup.pageheight")), 748);
  // A margin may be 0 but not negative. A page size must be above 0 and has an upper limit, which
  // 100000 exceeds.
  EXPECT_EQ(ErrorOf([&] { Set("activedocument.pagesetup.leftmargin", -1); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Set("activedocument.pagesetup.pageheight", 0); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Set("activedocument.pagesetup.pagewidth", 100000); }), kBadArgument);
}

TEST_F(WordTest, BackgroundFill) {
  Invoke("documents.add");
  EXPECT_FALSE(Doc().background.visible);
  // Setting a colour alone does not show the background.
  Set("activedocument.background.fill.forecolor.rgb", 16777215);
  EXPECT_FALSE(Doc().background.visible);
  Set("activedocument.background.fill.forecolor.rgb", Long(0x40FF8000));
  // Calling solid makes the fill visible and keeps the colour set before it. Only the low 24 bits
  // of 0x40FF8000 were stored, giving 0xFF8000.
  Invoke("activedocument.background.fill.solid");
  EXPECT_TRUE(Doc().background.visible);
  EXPECT_EQ(Doc().background.color, 0xFF8000);
  Set("activedocument.background.fill.visible", false);
  EXPECT_FALSE(Doc().background.visible);
  // Hiding the fill does not lose its colour.
  EXPECT_EQ(ToWholeValue(Get("activedocument.background.fill.forecolor.rgb")), 0xFF8000);
}

TEST_F(WordTest, TextBoxesTakeTheirPlaceInPoints) {
  Invoke("documents.add");
  Any box = Invoke("activedocument.shapes.addtextbox", {1, Dec("82.28"), Dec("153.34"), Dec("59.84"), Dec("14.96")});
  ASSERT_EQ(Doc().shapes.size(), 1u);
  const word::Shape& s = Doc().shapes[0];
  EXPECT_EQ(s.kind, ShapeKind::kTextBox);
  EXPECT_DOUBLE_EQ(s.left, 82.28);
  EXPECT_DOUBLE_EQ(s.top, 153.34);
  EXPECT_DOUBLE_EQ(s.width, 59.84);
  EXPECT_DOUBLE_EQ(s.height, 14.96);
  // The document has a single page, whose index is 0.
  EXPECT_EQ(s.page, 0);
  // A new text box starts with a visible outline and fill, so an export that wants neither has to
  // turn both off.
  EXPECT_TRUE(s.line.visible);
  EXPECT_TRUE(s.fill.visible);
  // The box holds one empty paragraph from the start, ready for typed text.
  ASSERT_EQ(s.paragraphs.size(), 1u);
  EXPECT_TRUE(s.paragraphs[0].runs.empty());
  EXPECT_EQ(ToString(box.object()->GetProperty("name")).str(), s.name);
  // An orientation of 5 and a negative width are both refused.
  EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.shapes.addtextbox", {5, 0, 0, 10, 10}); }), kBadArgument);
  EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.shapes.addtextbox", {1, 0, 0, -1, 10}); }), kBadArgument);
}

TEST_F(WordTest, LinesKeepTheirDirection) {
  Invoke("documents.add");
  // The first four numbers are the begin and end points as passed. The rest is what the model
  // should hold: a corner, a size that is not negative, and flags for the direction.
  struct Case {
    double bx, by, ex, ey;
    double left, top, width, height;
    bool flip_h, flip_v;
  };
  // The corner is the smaller x and the smaller y, and a flip marks an end point to the left of or
  // above the beginning. From 82.28 to 7.48 gives left 7.48, width 74.8 and a horizontal flip.
  // From y 100 up to 20 gives top 20, height 80 and a vertical flip.
  const Case cases[] = {
      {7.48, 14.96, 82.28, 14.96, 7.48, 14.96, 74.8, 0, false, false},
      {82.28, 14.96, 7.48, 14.96, 7.48, 14.96, 74.8, 0, true, false},
      {10, 100, 10, 20, 10, 20, 0, 80, false, true},
      {50, 50, 10, 10, 10, 10, 40, 40, true, true},
      {10, 10, 50, 50, 10, 10, 40, 40, false, false},
  };
  for (const Case& c : cases) Invoke("activedocument.shapes.addline", {c.bx, c.by, c.ex, c.ey});
  ASSERT_EQ(Doc().shapes.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const word::Shape& s = Doc().shapes[i];
    EXPECT_EQ(s.kind, ShapeKind::kLine);
    EXPECT_DOUBLE_EQ(s.left, c.left) << i;
    EXPECT_DOUBLE_EQ(s.top, c.top) << i;
    // The size is a difference of doubles such as 82.28 - 7.48, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(s.width, c.width, 1e-9) << i;
    EXPECT_NEAR(s.height, c.height, 1e-9) << i;
    EXPECT_EQ(s.flip_horizontal, c.flip_h) << i;
    EXPECT_EQ(s.flip_vertical, c.flip_v) << i;
    EXPECT_FALSE(s.fill.visible);
  }
}

TEST_F(WordTest, AutoShapesByType) {
  Invoke("documents.add");
  // The type numbers have gaps, so they need a mapping and cannot be cast to the kind. Numbers
  // without a mapping, such as 2 and 10, are refused below and add no shape.
  const std::pair<int, ShapeKind> cases[] = {
      {1, ShapeKind::kRectangle}, {5, ShapeKind::kRoundedRectangle}, {9, ShapeKind::kOval}};
  for (const auto& [type, kind] : cases) {
    Invoke("activedocument.shapes.addshape", {Long(type), 1, 2, 3, 4});
    EXPECT_EQ(Doc().shapes.back().kind, kind) << type;
    EXPECT_DOUBLE_EQ(Doc().shapes.back().width, 3);
  }
  for (int refused : {0, 2, 10, -1}) {
    EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.shapes.addshape", {refused, 1, 2, 3, 4}); }), kBadArgument)
        << refused;
  }
  EXPECT_EQ(Doc().shapes.size(), 3u);
}

TEST_F(WordTest, ShapeNamesAreUniquePerDocument) {
  Invoke("documents.add");
  Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 1, 1});
  Invoke("activedocument.shapes.addline", {0, 0, 1, 1});
  Invoke("activedocument.shapes.addshape", {9, 0, 0, 1, 1});
  Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 1, 1});
  std::vector<std::string> names;
  for (const word::Shape& s : Doc().shapes) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Text Box 1", "Line 2", "Oval 3", "Text Box 4"}));
  EXPECT_EQ(ToString(Invoke("activedocument.shapes.item", {2}).object()->GetProperty("name")).str(), "Line 2");
  Invoke("documents.add");
  Invoke("activedocument.shapes.addline", {0, 0, 1, 1});
  EXPECT_EQ(Doc().shapes[0].name, "Line 1");
}

TEST_F(WordTest, ShapesAnchorToTheInsertionPointsPage) {
  Invoke("documents.add");
  // The two breaks leave the insertion point on the third page, so the text box gets page index 2.
  Invoke("selection.insertbreak", {1});
  Invoke("selection.insertbreak", {1});
  Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 1, 1});
  // Going to an existing page moves the insertion point without adding pages. The next shape takes
  // that page at the moment it is added.
  Invoke("selection.goto", {1, 1, 1});
  Invoke("activedocument.shapes.addline", {0, 0, 1, 1});
  Invoke("selection.goto", {1, 1, 2});
  Invoke("activedocument.shapes.addshape", {1, 0, 0, 1, 1});
  std::vector<int> pages;
  for (const word::Shape& s : Doc().shapes) pages.push_back(s.page);
  // The shapes stay in the order they were added, not in page order.
  EXPECT_EQ(pages, (std::vector<int>{2, 0, 1}));
}

TEST_F(WordTest, SelectedShapeFormats) {
  Invoke("documents.add");
  Any box = Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 50, 20});
  Invoke("activedocument.shapes.addline", {0, 0, 5, 5});
  // The line was added after the box. Selecting through the returned object names the box itself,
  // whatever was added since.
  box.object()->Call("select");
  Set("selection.shaperange.line.weight", 0);
  Set("selection.shaperange.line.visible", false);
  Set("selection.shaperange.line.forecolor.rgb", Long(255));
  Set("selection.shaperange.line.dashstyle", Long(4));
  Set("selection.shaperange.fill.visible", false);
  // The top byte 0x21 is dropped, which leaves 0xFF00AA. The line colour is stored the same way.
  Set("selection.shaperange.fill.forecolor.rgb", Long(0x21FF00AA));
  Set("selection.shaperange.textframe.marginleft", 0);
  Set("selection.shaperange.textframe.marginright", Long(1));
  Set("selection.shaperange.textframe.margintop", Dec("2.5"));
  Set("selection.shaperange.textframe.marginbottom", 3);
  const word::Shape& s = Doc().shapes[0];
  EXPECT_EQ(s.line.weight, 0);
  EXPECT_FALSE(s.line.visible);
  EXPECT_EQ(s.line.color, 255);
  EXPECT_EQ(s.line.dash_style, 4);
  EXPECT_FALSE(s.fill.visible);
  EXPECT_EQ(s.fill.color, 0xFF00AA);
  EXPECT_EQ(s.margin_left, 0);
  EXPECT_EQ(s.margin_right, 1);
  EXPECT_EQ(s.margin_top, 2.5);
  EXPECT_EQ(s.margin_bottom, 3);
  // The line was not touched.
  const word::Shape& line = Doc().shapes[1];
  // These are the values a new line starts with: visible, 0.75 points wide and dash style 1.
  EXPECT_TRUE(line.line.visible);
  EXPECT_EQ(line.line.weight, 0.75);
  EXPECT_EQ(line.line.dash_style, 1);
  // Dash styles 0 and 9 fall outside the accepted range.
  for (int dash : {0, 9}) {
    EXPECT_EQ(ErrorOf([&] { Set("selection.shaperange.line.dashstyle", dash); }), kBadArgument) << dash;
  }
  EXPECT_EQ(ErrorOf([&] { Set("selection.shaperange.line.weight", -1); }), kBadArgument);
  // Selecting the line moves the shape range to it. A line has no text frame, so reading that
  // property is an access error and not a bad argument.
  Invoke("activedocument.shapes.item", {2}).object()->Call("select");
  EXPECT_EQ(ErrorOf([&] { Get("selection.shaperange.textframe"); }), kBadProperty);
  // All bits of -1 are set, and keeping the low 24 gives 0xFFFFFF. The colour is masked, not
  // refused as negative.
  Set("selection.shaperange.line.forecolor.rgb", Long(-1));
  EXPECT_EQ(Doc().shapes[1].line.color, 0xFFFFFF);
}

}  // namespace
}  // namespace rt::ole::testing
