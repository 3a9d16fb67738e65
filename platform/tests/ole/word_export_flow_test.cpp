// A page export's statements as the grid tools make them, start to end:
// every chain walked afresh from the automation object.
#include <gtest/gtest.h>

#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

TEST_F(WordTest, APageExportFromConnectionToFinish) {
  // The fixture has already connected an object of its own. Its instance has to be gone first, or
  // connecttoobject would find it running and the fallback below would not be reached. Clearing
  // the log then makes the new connection's statement its first line.
  ASSERT_EQ(Call(ole_, "disconnectobject", {}), 0);
  CallLog::Get().Clear();
  Ref<PowerObject> ole = Create();
  // Set and Invoke start their dotted paths at ole_, so the new object has to take its place
  // there.
  ole_ = ole;
  int ret = Call(ole, "connecttoobject", {"", "word.application"});
  if (ret != 0) ret = Call(ole, "connecttonewobject", {"word.application"});
  ASSERT_EQ(ret, 0);
  Set("visible", false);
  Invoke("documents.add");
  Set("activedocument.pagesetup.topmargin", Dec("71.808"));
  Set("activedocument.pagesetup.leftmargin", Dec("7.48"));
  Set("activedocument.pagesetup.bottommargin", Dec("14.96"));
  Set("activedocument.pagesetup.rightmargin", Dec("7.48"));
  Set("activedocument.background.fill.forecolor.rgb", Long(16777215));
  Set("activedocument.background.fill.visible", true);
  Invoke("activedocument.background.fill.solid");
  // Each break adds a break block and a paragraph after it. Two breaks turn the single starting
  // paragraph into the five body blocks checked below.
  for (int page = 2; page <= 3; ++page) Invoke("selection.insertbreak", {Long(1)});
  // Page 2: a text box with an underline border, then a dashed line.
  Invoke("selection.goto", {1, 1, Integer(int16_t{2})});
  // Selecting the returned shape sends the selection statements that follow to the box and not to
  // the body.
  Invoke("activedocument.shapes.addtextbox", {Long(1), Dec("82.28"), Dec("153.34"), Dec("59.84"), Dec("14.96")})
      .object()
      ->Call("select");
  Set("selection.shaperange.line.weight", Long(0));
  Set("selection.paragraphformat.alignment", Integer(int16_t{2}));
  Set("selection.shaperange.line.visible", false);
  // The line lies along the box's lower edge: 153.34 + 14.96 = 168.30. Adding it leaves the box
  // selected, so the font, paragraph and text statements after it still reach the box.
  Invoke("activedocument.shapes.addline", {Dec("82.28"), Dec("168.30"), Dec("142.12"), Dec("168.30")});
  Set("selection.font.bold", true);
  Set("selection.font.name", "宋体");
  Set("selection.font.italic", false);
  Set("selection.font.underline", false);
  Set("selection.font.size", Integer(int16_t{15}));
  Set("selection.paragraphformat.linespacingrule", Long(4));
  Set("selection.paragraphformat.linespacing", Long(14));
  Set("selection.shaperange.fill.visible", false);
  Set("selection.font.color", Long(255));
  Invoke("selection.typetext", {"合计"});
  for (const char* margin : {"marginleft", "marginright", "margintop", "marginbottom"}) {
    Set(std::string("selection.shaperange.textframe.") + margin, Long(0));
  }
  // This line is selected, so the colours and dash style below go to it and leave the box as it
  // was.
  Invoke("activedocument.shapes.addline", {10, 20, 110, 20}).object()->Call("select");
  Set("selection.shaperange.line.forecolor.rgb", Long(128));
  // The bit above the low 24 is dropped, and the stored colour is 0xC0C0C0.
  Set("selection.shaperange.fill.forecolor.rgb", Long(0x1000000 | 0xC0C0C0));
  Set("selection.shaperange.line.dashstyle", Long(4));
  // Finish.
  Set("visible", true);
  EXPECT_EQ(Call(ole, "disconnectobject", {}), 0);
  EXPECT_EQ(runtime().Destroy(ole), 1);

  // Becoming visible wrote the document. Nothing changed after that, so disconnecting adds no
  // second write.
  ASSERT_EQ(written_.size(), 1u);
  const Document& doc = written_[0].doc;
  EXPECT_DOUBLE_EQ(doc.setup.top_margin, 71.808);
  EXPECT_TRUE(doc.background.visible);
  EXPECT_EQ(doc.background.color, 0xFFFFFF);
  EXPECT_EQ(doc.body.size(), 5u);
  ASSERT_EQ(doc.shapes.size(), 3u);
  const word::Shape& box = doc.shapes[0];
  // The model counts pages from 0, so page 2 of the goto statement is 1 here.
  EXPECT_EQ(box.page, 1);
  EXPECT_FALSE(box.line.visible);
  EXPECT_EQ(box.line.weight, 0);
  EXPECT_FALSE(box.fill.visible);
  EXPECT_EQ(box.margin_left + box.margin_right + box.margin_top + box.margin_bottom, 0);
  ASSERT_EQ(box.paragraphs.size(), 1u);
  EXPECT_EQ(box.paragraphs[0].alignment, 2);
  EXPECT_EQ(box.paragraphs[0].line_spacing_rule, 4);
  EXPECT_EQ(box.paragraphs[0].line_spacing, 14);
  ASSERT_EQ(box.paragraphs[0].runs.size(), 1u);
  EXPECT_EQ(box.paragraphs[0].runs[0].text, "合计");
  EXPECT_TRUE(box.paragraphs[0].runs[0].font.bold);
  EXPECT_EQ(box.paragraphs[0].runs[0].font.size, 15);
  EXPECT_EQ(box.paragraphs[0].runs[0].font.color, 255);
  const word::Shape& underline = doc.shapes[1];
  EXPECT_EQ(underline.kind, word::ShapeKind::kLine);
  EXPECT_DOUBLE_EQ(underline.top, 168.30);
  // The width comes from 142.12 - 82.28 in doubles, which need not equal 59.84 exactly.
  EXPECT_NEAR(underline.width, 59.84, 1e-9);
  EXPECT_TRUE(underline.line.visible);
  const word::Shape& dashed = doc.shapes[2];
  EXPECT_EQ(dashed.page, 1);
  EXPECT_EQ(dashed.line.color, 128);
  EXPECT_EQ(dashed.fill.color, 0xC0C0C0);
  EXPECT_EQ(dashed.line.dash_style, 4);
  // Hidden, then visible and released: the instance keeps running.
  EXPECT_EQ(AutomationServers::Get().Running("word.application").size(), 1u);
  // Both connection attempts are logged, the failed one included. The checks pin the first three
  // lines and the last, and leave the number of lines between them open.
  const std::vector<std::string> lines = CallLog::Get().Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "oleobject.connecttoobject(\"\", \"word.application\")");
  EXPECT_EQ(lines[1], "oleobject.connecttonewobject(\"word.application\")");
  EXPECT_EQ(lines[2], "application.visible = false");
  EXPECT_EQ(lines.back(), "oleobject.disconnectobject()");
}

}  // namespace
}  // namespace rt::ole::testing
