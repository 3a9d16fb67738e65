// The bands of a grid in print order and where each starts for a row.
#include "nvo_dwtoword.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/convert.h"
#include "dw/datastore.h"
#include "testing/grid.h"
#include "word_export_fixture.h"

namespace gridkit_test {
namespace {

using rt::Any;
using rt::Long;
using rt::String;

const char* kGroups = R"src(release 9;
datawindow(units=1 processing=0 print.paper.size=9 )
header(height=30 )
summary(height=25 )
footer(height=20 )
detail(height=10 )
table(column=(type=char(10) name=make dbname="t.make" )
 column=(type=char(10) name=model dbname="t.model" ) )
group(level=1 header.height=8 trailer.height=6 by=("make" ) )
group(level=2 header.height=4 trailer.height=3 by=("model" ) )
column(band=detail id=1 x="10" y="0" height="10" width="100" name=make )
column(band=header.1 id=1 x="10" y="0" height="8" width="100" name=make_1 )
)src";

const char* kGroupRows = "大众\t帕萨特\n大众\t帕萨特\n大众\t途观\n丰田\t凯美瑞\n";

class WordExportBands : public WordExportTest {
 protected:
  std::vector<std::string> Table(const char* variable) {
    const Any v = exporter_->GetProperty(variable);
    std::vector<std::string> out;
    for (const Any& item : v.array().items) out.push_back(rt::ToString(item).str());
    return out;
  }
  long Front(const char* band, long row) {
    return rt::ToWholeValue(Call("uf_frontbandheight", {Any(DwRef()), Any(String(band)), Any(Long(row))}));
  }
};

TEST_F(WordExportBands, BandsInPrintOrderWithTheirHeights) {
  ASSERT_TRUE(Grid(kGroups, kGroupRows));
  EXPECT_EQ(dw().Describe(String("DataWindow.Bands")).str(),
            "header\tdetail\tsummary\tfooter\theader.1\ttrailer.1\theader.2\ttrailer.2");
  Call("uf_bandsheight", {Any(DwRef())});
  EXPECT_EQ(Table("is_band"), (std::vector<std::string>{"header", "header.1", "header.2", "detail", "trailer.2",
                                                        "trailer.1", "summary", "footer"}));
  EXPECT_EQ(Table("ii_bandheight"), (std::vector<std::string>{"30", "8", "4", "10", "3", "6", "25", "20"}));
  EXPECT_EQ(rt::ToWholeValue(exporter_->GetProperty("ii_detailnum")), 4);
}

TEST_F(WordExportBands, ANestedReportsTableHoldsOnlyItsOwnBands) {
  rt::Ref<rt::dw::DataStore> with_groups = runtime().Create<rt::dw::DataStore>();
  rt::Ref<rt::dw::DataStore> plain = runtime().Create<rt::dw::DataStore>();
  ASSERT_TRUE(rt::testing::Define(with_groups->engine(), kGroups, kGroupRows));
  ASSERT_TRUE(rt::testing::Define(plain->engine(), R"src(release 9;
datawindow(units=1 processing=0 )
header(height=5 )
detail(height=7 )
table(column=(type=char(10) name=a dbname="t.a" ) )
)src"));
  Call("uf_bandsheight_report", {Any(with_groups)});
  Call("uf_bandsheight_report", {Any(plain)});
  EXPECT_EQ(Table("is_band_dwc"), (std::vector<std::string>{"header", "detail", "summary", "footer"}));
  EXPECT_EQ(Table("ii_bandheight_dwc"), (std::vector<std::string>{"5", "7", "0", "0"}));
  EXPECT_EQ(rt::ToWholeValue(exporter_->GetProperty("ii_detailnum_dwc")), 2);
  runtime().Destroy(with_groups);
  runtime().Destroy(plain);
}

TEST_F(WordExportBands, WithoutGroupsADetailRowStartsBelowTheRowsAboveItOnItsPage) {
  ASSERT_TRUE(Grid(R"src(release 9;
datawindow(units=1 processing=0 print.preview=yes )
header(height=30 )
summary(height=25 )
footer(height=20 )
detail(height=10 )
table(column=(type=char(10) name=make dbname="t.make" ) )
)src",
                   "a\nb\nc\n"));
  Call("uf_bandsheight", {Any(DwRef())});
  EXPECT_EQ(Front("header", 1), 0);
  EXPECT_EQ(Front("detail", 1), 30);
  EXPECT_EQ(Front("detail", 3), 50);
  EXPECT_EQ(Front("summary", 3), 60);
  EXPECT_EQ(Front("footer", 1), 65);  // every band above it, the detail as the row
}

// Rows 1-3 are one make (two models), row 4 another: the group headers
// print where a group starts, the trailers where it ends.
TEST_F(WordExportBands, GroupBandsStandWhereThePrintLayoutPutsThem) {
  ASSERT_TRUE(Grid(kGroups, kGroupRows));
  ASSERT_EQ(dw().Modify(String("DataWindow.Print.Preview=yes")).str(), "");
  Call("uf_bandsheight", {Any(DwRef())});
  // header 30 | h1 8 | h2 4 | row1 10 | row2 10 | t2 3 | h2 4 | row3 10 | t2 3 | t1 6 | h1 8 | h2 4 | row4 ...
  EXPECT_EQ(Front("header.1", 1), 30);
  EXPECT_EQ(Front("detail", 1), 42);
  EXPECT_EQ(Front("detail", 2), 52);
  EXPECT_EQ(Front("detail", 3), 69);
  EXPECT_EQ(Front("trailer.1", 3), 82);
  EXPECT_EQ(Front("header.1", 4), 88);
  EXPECT_EQ(Front("detail", 4), 100);
  // Rows that start or end no group have no group band.
  EXPECT_EQ(Front("header.1", 2), -1);
  EXPECT_EQ(Front("trailer.1", 1), -1);
  // A deeper group band lies below the bands above it in the table, the
  // detail counted as the row, whatever the row.
  EXPECT_EQ(Front("header.2", 1), 38);
  EXPECT_EQ(Front("header.2", 3), 38);
  EXPECT_EQ(Front("trailer.2", 2), 52);
}

// Objects of a level-2 group band are placed once a page, like a page
// header's, and count once in the progress.
TEST_F(WordExportBands, ADeeperGroupBandIsPlacedOnceAPage) {
  ASSERT_TRUE(Grid(kGroups, kGroupRows));
  ASSERT_EQ(dw().Modify(String("create text(band=header.2 text=\"车型\" x=\"10\" y=\"0\" height=\"4\" width=\"100\" "
                               "name=t_model )"))
                .str(),
            "");
  const std::vector<std::string> bar = WatchingTheBar([&] { Export(); });
  const std::vector<std::string> calls = Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("selection.typetext(\"车型\")")), 1);
  // Four rows, the two groups' headers, and the model's header once, below
  // the header's 30 and the level-1 header's 8.
  const std::vector<std::string> boxes = Calls("shapes.addtextbox");
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_EQ(boxes[6], "shapes.addtextbox(1, 7.48, 28.424, 74.8, 2.992)");
  // Nine placements in all: one for the model's header.
  EXPECT_EQ(bar[1], "11% 155");
  EXPECT_EQ(bar.back(), "100% 1399");
}

}  // namespace
}  // namespace gridkit_test
