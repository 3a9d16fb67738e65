// An export written as a real .docx, read back from its package, and
// turned into a PDF by LibreOffice: every text on the page it was on.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/convert.h"
#include "testing/docx_package.h"
#include "testing/file_readers.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::String;

// The part of the .docx package that holds the body; each query below runs against it.
const char* kDocument = "word/document.xml";

// Thirty vehicles over two pages, a title on each page, a total at the end.
const char* kVehicles = R"src(release 9;
datawindow(units=1 color=16777215 processing=0 print.margin.top=40 print.margin.left=40 print.margin.bottom=40 print.margin.right=40 )
header(height=40 )
summary(height=30 )
footer(height=0 )
detail(height=36 )
table(column=(type=char(20) name=vin dbname="v.vin" )
 column=(type=char(20) name=model dbname="v.model" )
 column=(type=decimal(2) name=price dbname="v.price" ) )
text(band=header alignment="0" text="车辆清单" x="0" y="5" height="24" width="300" font.face="Arial" font.height="-12" font.weight="700" name=t_title )
rectangle(band=header x="0" y="32" height="4" width="600" brush.color="12632256" pen.style="5" name=r_bar )
column(band=detail id=1 x="0" y="6" height="24" width="240" font.face="Arial" font.height="-10" name=vin )
column(band=detail id=2 x="250" y="6" height="24" width="160" font.face="Arial" font.height="-10" name=model )
column(band=detail id=3 x="420" y="6" height="24" width="120" font.face="Arial" font.height="-10" alignment="1" name=price )
line(band=detail x1="0" y1="34" x2="600" y2="34" pen.style="2" pen.color="8421504" name=l_row )
compute(band=summary expression="sum(price for all)" x="420" y="4" height="24" width="120" font.face="Arial" font.height="-10" font.weight="700" alignment="1" name=total )
)src";

// Row 1 is LSVAU2180N2010001, Passat, 151000 and row 30 is LSVAU2180N2010030, Tiguan, 180000. No
// two rows share a number or a price, so a text found on a page identifies its row. The prices add
// up to 30 * 150000 + 1000 * 465 = 4965000, the total both tests look for.
std::string Rows() {
  std::string rows;
  for (int i = 1; i <= 30; ++i) {
    rows += "LSVAU2180N20" + std::to_string(10000 + i) + "\t" + (i % 2 ? "Passat" : "Tiguan") + "\t" +
            std::to_string(150000 + i * 1000) + "\n";
  }
  return rows;
}

class WordExportPackage : public WordExportTest {
 protected:
  // Uses EXPECT because gtest's fatal assertions work only in functions returning void. If nothing
  // was written it returns an empty path instead of calling back() on an empty vector, and the
  // caller must cope with that.
  std::filesystem::path Exported() {
    EXPECT_TRUE(Grid(kVehicles, Rows()));
    WritePackages();
    Export();
    EXPECT_EQ(written().size(), 1u);
    return written().empty() ? std::filesystem::path() : written().back().file;
  }
  // The grid's own page count is the yardstick, so the tests compare the document with the grid's
  // layout, not with a fixed number of rows per page.
  int Pages() { return static_cast<int>(rt::ToLong(dw().Describe(String("evaluate('pagecount()',1)"))).value()); }
  // Pages count from 1, as rows do; subtract 1 before indexing a vector with the result.
  int PageOf(int row) {
    return static_cast<int>(
        rt::ToLong(dw().Describe(String("evaluate('page()'," + std::to_string(row) + ")"))).value());
  }
};

TEST_F(WordExportPackage, TheDocumentReadBackFromItsPackage) {
  const std::filesystem::path file = Exported();
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  rt::ole::word::testing::DocxPackage pkg(file);
  ASSERT_TRUE(pkg.Has(kDocument));
  const int pages = Pages();
  // With a single page the break check below would expect 0 and prove nothing, so the data must
  // fill two.
  ASSERT_EQ(pages, 2);
  // One title and one bar per page, three texts and a line per row, the total.
  EXPECT_EQ(pkg.Nodes(kDocument, "//wp:anchor").size(), static_cast<size_t>(2 * pages + 30 * 4 + 1));
  // The first page needs no break before it, hence one less than the number of pages.
  EXPECT_EQ(pkg.Nodes(kDocument, "//w:pageBreakBefore").size(), static_cast<size_t>(pages - 1));
  const std::vector<std::string> texts = pkg.Nodes(kDocument, "//w:t");
  const auto has = [&](const std::string& t) {
    // A node comes back as markup, so enclosing the text in ">" and "<" demands the whole content
    // of the element. "Tiguan" would not match inside a longer text.
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& n) { return n.find(">" + t + "<") != std::string::npos; });
  };
  EXPECT_TRUE(has("车辆清单"));
  EXPECT_TRUE(has("LSVAU2180N2010030"));
  EXPECT_TRUE(has("Tiguan"));
  EXPECT_TRUE(has("4965000"));
  EXPECT_TRUE(pkg.errors().empty()) << pkg.errors().front();
}

TEST_F(WordExportPackage, LibreOfficeFindsEveryTextOnItsPage) {
  std::string why;
  const auto pdf = rt::testing::LibreOfficePdf(Exported(), &why);
  // A machine that cannot make or read the PDF skips the test and gives the reason instead of
  // failing it.
  if (!pdf) GTEST_SKIP() << why << ": the export's pages are not checked";
  const auto read = rt::testing::PdfPages(*pdf, &why);
  if (!read) GTEST_SKIP() << why << ": the export's pages are not checked";
  const std::vector<std::string>& page_texts = *read;
  const int pages = Pages();
  // Fatal on purpose: the loops below index page_texts by page number and would run past its end
  // if pages were lacking.
  ASSERT_EQ(page_texts.size(), static_cast<size_t>(pages));  // and no page more
  for (int p = 1; p <= pages; ++p) {
    EXPECT_NE(page_texts[p - 1].find("车辆清单"), std::string::npos) << "the title on page " << p;
  }
  for (int row = 1; row <= 30; ++row) {
    const std::string vin = "LSVAU2180N20" + std::to_string(10000 + row);
    // The page is taken from the grid, so a row that drifted over a page break in the document
    // fails here even though its text exists elsewhere.
    const std::string& text = page_texts[PageOf(row) - 1];
    EXPECT_NE(text.find(vin), std::string::npos) << vin << " on page " << PageOf(row) << ":\n" << text;
    EXPECT_NE(text.find(std::to_string(150000 + row * 1000)), std::string::npos) << row;
  }
  // The summary band prints once, after the last row, so its total belongs on the last page.
  EXPECT_NE(page_texts.back().find("4965000"), std::string::npos) << page_texts.back();
}

}  // namespace
}  // namespace gridkit_test
