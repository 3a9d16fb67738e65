// The grid's export settings: "Export.PDF.*" through Modify and Describe,
// kept with the object source.
#include <gtest/gtest.h>

#include "testing/grid.h"

namespace rt::dw {
namespace {

// The source sets no export properties, so each one starts out unset.
constexpr std::string_view kGrid = R"src(release 9;
datawindow(units=0 )
table(column=(type=char(10) name=a ) )
column(band=detail id=1 name=a x=0 y=0 width=100 height=60 )
)src";

// Describe answers a question mark for a known property without a value and an exclamation mark
// for something that is no property, such as Export alone. Names ignore case and blanks around a
// value are dropped.
TEST(ExportProperties, ModifiedAndDescribedWithOrWithoutTheDataWindowPrefix) {
  auto e = rt::testing::MakeEngine(kGrid);
  EXPECT_EQ(e->Describe("Export.PDF.Method"), "?");
  EXPECT_EQ(e->Modify("Export.PDF.Method = XSLFOP! "), "");
  EXPECT_EQ(e->Modify("Export.PDF.xslfop.Print='Yes'"), "");
  EXPECT_EQ(e->Modify("DataWindow.Export.PDF.Distill.CustomPostScript='1'"), "");
  EXPECT_EQ(e->Describe("Export.PDF.Method"), "XSLFOP!");
  EXPECT_EQ(e->Describe("DataWindow.Export.PDF.Method"), "XSLFOP!");
  EXPECT_EQ(e->Describe("export.pdf.XSLFOP.print"), "Yes");
  EXPECT_EQ(e->Describe("Export.PDF.Distill.CustomPostScript"), "1");
  EXPECT_EQ(e->Describe("Export.PDF.Distill.OutputFile"), "?");
  EXPECT_EQ(e->Describe("Export"), "!");
  EXPECT_EQ(e->Modify("Export.PDF.Method = Distill!"), "");
  EXPECT_EQ(e->Describe("Export.PDF.Method"), "Distill!");

  // Kept with the object source.
  auto again = rt::testing::MakeEngine(e->Describe("DataWindow.Syntax"));
  // One Describe call takes several properties separated by line breaks and answers them in the
  // same order.
  EXPECT_EQ(again->Describe("Export.PDF.Method\nExport.PDF.XSLFOP.Print"), "Distill!\nYes");
}

// An object called export takes over the short form, so export.pdf.method is looked up on the text
// and fails. The settings then answer only with the DataWindow prefix.
TEST(ExportProperties, AnObjectNamedExportKeepsItsName) {
  auto e = rt::testing::MakeEngine(std::string(kGrid) + "text(band=header name=export text=\"x\" )\n");
  EXPECT_EQ(e->Modify("export.text='y'"), "");
  EXPECT_EQ(e->Describe("export.text"), "y");
  EXPECT_EQ(e->Describe("export.pdf.method"), "!");
  EXPECT_EQ(e->Describe("DataWindow.Export.PDF.Method"), "?");
}

}  // namespace
}  // namespace rt::dw
