#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/layout/layout.h"
#include "tests/dw/layout_fixture.h"
#include "ui/text_measurer.h"

namespace rt::dw {
namespace {

// Fixed metrics: a Chinese character is an em wide, 12 pixels at 9 points
// (lines of 15), 16 at a font of 16 pixels (lines of 20).
class SelfSizing : public ::testing::Test {
 protected:
  void SetUp() override { ui::SetTextMeasurer(&ui::BuiltInTextMeasurer()); }
  void TearDown() override { ui::SetTextMeasurer(nullptr); }
};

std::string Report(const char* units, const char* band_autosize, const char* object) {
  return std::string("release 9;\ndatawindow(units=") + units + " )\nheader(height=10 )\ndetail(height=20 " +
         band_autosize + " )\ntable(column=(type=char(40) name=t dbname=\"t\" ) )\n" + object + "\n";
}

TEST_F(SelfSizing, RowHeightsFollowTheWrappedText) {
  const std::string rows = "一二\n一二三四五六\n一二三四五六七八九十一\n";
  struct Case {
    const char* units;
    const char* band;
    const char* object;
    const char* heights;  // rows 1 to 4
  };
  const Case cases[] = {
      // 60 pixels hold five characters; the band keeps at least its 20.
      {"1", "", "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 height.autosize=yes font.face=\"宋体\" font.height=-9 )",
       "20 32 47 32"},
      {"1", "height.autosize=yes",
       "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 font.face=\"宋体\" font.height=-9 )", "20 20 20 20"},
      // A font of 16 pixels: three characters a line of 20.
      {"1", "", "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 height.autosize=yes font.face=\"宋体\" font.height=16 )",
       "22 42 82 62"},
      // Layout units: 275 across are 60 pixels, a line of 15 pixels is 60 down.
      {"0", "", "column(band=detail id=1 name=t x=0 y=0 width=275 height=60 height.autosize=yes font.face=\"宋体\" font.height=-9 )",
       "60 120 180 120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    auto e = ::rt::testing::MakeEngine(Report(c.units, c.band, c.object));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->ImportString(rows), 3);
    ASSERT_EQ(e->SetItem(e->InsertRow(0), "t", Any(String("一二三四五\r\n六"))), 1);
    std::string got;
    for (int64_t r = 1; r <= 4; ++r) got += (r > 1 ? " " : "") + e->Describe("Evaluate('RowHeight()', " + std::to_string(r) + ")");
    EXPECT_EQ(got, c.heights);
  }
}

// Each row's height and page, as the layout answers them.
std::string Laid(Engine& e) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) {
    const std::string row = std::to_string(r);
    out += e.Describe("Evaluate('RowHeight()', " + row + ")") + "/" + e.Describe("Evaluate('Page()', " + row + ") ");
  }
  return out + e.Describe("Evaluate('PageCount()', 1)");
}

// Reports of 30 rows (t, and k in "a" then "b") on pages of 200 pixels
// (units=1), a few rows each, whose heights follow the rows' values
// differently; `moves`: the changes of the test below move rows to other
// pages.
struct Followed {
  const char* what;
  std::string source;
  bool moves;
};

std::vector<Followed> FollowedReports() {
  const std::string head =
      "release 9;\ndatawindow(units=1 print.paper.size=256 print.custompage.width=300 print.custompage.length=200 "
      "print.margin.top=0 print.margin.bottom=0 )\nheader(height=10 )\ndetail(height=20 )\n"
      "table(column=(type=char(40) name=t dbname=\"t\" ) column=(type=char(10) name=k dbname=\"k\" ) )\n";
  const std::string fixed = "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 font.height=-9 )\n";
  const std::string sized =
      "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 height.autosize=yes font.face=\"宋体\" "
      "font.height=-9 )\n";
  const std::string computed =
      "compute(band=detail name=c expression=\"t + k\" x=0 y=2 width=60 height=16 height.autosize=yes "
      "font.face=\"宋体\" font.height=-9 )\n";
  const std::string grouped = "group(level=1 header.height=30 trailer.height=0 by=(\"k\" ) newpage=yes )\n";
  return {
      {"nothing sizes itself", head + fixed, false},
      {"a column sizes itself", head + sized, true},
      {"a computed field sizes itself", head + computed, true},
      {"groups by a column", head + grouped + sized, true},
  };
}

std::string FollowedRows() {
  std::string rows;
  for (int i = 0; i < 30; ++i) rows += std::string(i % 3 ? "一二" : "一二三四五六七") + "\t" + (i < 15 ? "a" : "b") + "\n";
  return rows;
}

TEST_F(SelfSizing, ASetItemLaysOutAsAFreshLayoutDoes) {
  const std::string rows = FollowedRows();
  for (const Followed& c : FollowedReports()) {
    auto changed = ::rt::testing::MakeEngine(c.source);
    ASSERT_NE(changed, nullptr) << c.what;
    ASSERT_EQ(changed->ImportString(rows), 30);
    const std::string before = Laid(*changed);  // laid out before the items change
    ASSERT_EQ(changed->SetItem(2, "t", Any(String("一二三四五六七八九十一二三四五六"))), 1);
    ASSERT_EQ(changed->SetItem(4, "k", Any(String("b"))), 1);
    changed->ScrollToRow(5);
    ASSERT_EQ(changed->SetItem(30, "t", Any(String("一"))), 1);
    auto fresh = ::rt::testing::MakeEngine(c.source);
    ASSERT_EQ(fresh->ImportString(changed->Describe("DataWindow.Data")), 30);
    EXPECT_EQ(Laid(*changed), Laid(*fresh)) << c.what;
    EXPECT_EQ(Laid(*changed) != before, c.moves) << c.what;
  }
}

// Scrolling to each row and setting an item there (as Replace All does)
// lays the whole flow out at most once, when it is next looked at, and
// the grid then shows what the same scrolls show on the changed rows.
TEST_F(SelfSizing, ScrollsAndSetItemsLayOutOnceWhenNextLookedAt) {
  testing::ShownOwner owner(300, 100);
  auto shown = [](Engine& e) {
    return e.Describe("DataWindow.FirstRowOnPage") + " " + e.Describe("DataWindow.LastRowOnPage");
  };
  for (const Followed& c : FollowedReports()) {
    SCOPED_TRACE(c.what);
    auto changed = ::rt::testing::MakeEngine(c.source);
    ASSERT_NE(changed, nullptr);
    ASSERT_EQ(changed->ImportString(FollowedRows()), 30);
    changed->SetEvents(&owner);
    shown(*changed);
    const int64_t built = changed->layout().flows_built();
    for (int64_t r = 1; r <= 30; ++r) {
      ASSERT_EQ(changed->ScrollToRow(r), 1);
      ASSERT_EQ(changed->SetItem(r, "k", Any(String(r % 4 ? "a" : "b"))), 1);
      EXPECT_EQ(changed->GetRow(), r);
    }
    const std::string after = shown(*changed);
    EXPECT_LE(changed->layout().flows_built(), built + 1);
    auto fresh = ::rt::testing::MakeEngine(c.source);
    ASSERT_EQ(fresh->ImportString(changed->Describe("DataWindow.Data")), 30);
    fresh->SetEvents(&owner);
    shown(*fresh);
    for (int64_t r = 1; r <= 30; ++r) fresh->ScrollToRow(r);
    EXPECT_EQ(after, shown(*fresh));
    EXPECT_EQ(Laid(*changed), Laid(*fresh));
    changed->SetEvents(nullptr);
    fresh->SetEvents(nullptr);
  }
}

TEST_F(SelfSizing, AColumnIsMeasuredAsItIsShown) {
  // A one-letter code shows a ten-character name; a date shows its format.
  auto e = ::rt::testing::MakeEngine(
      "release 9;\ndatawindow(units=1 )\nheader(height=10 )\ndetail(height=20 )\n"
      "table(column=(type=char(4) name=t dbname=\"t\" values=\"一二三四五六七八九十\tA/\" ) "
      "column=(type=date name=d dbname=\"d\" ) )\n"
      "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 height.autosize=yes ddlb.limit=0 "
      "font.face=\"宋体\" font.height=-9 )\n"
      "column(band=detail id=2 name=d x=70 y=2 width=30 height=16 height.autosize=yes format=\"yyyy年mm月dd日\" "
      "font.face=\"宋体\" font.height=-9 )\n");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ImportString("A\t\nB\t\n\t2024-01-05\n"), 3);
  // Two lines of the name; the unknown code as it is; the date in its
  // format, four lines at 30 pixels (raw, "2024-01-05" would take two).
  std::string got;
  for (int64_t r = 1; r <= 3; ++r) got += (r > 1 ? " " : "") + e->Describe("Evaluate('RowHeight()', " + std::to_string(r) + ")");
  EXPECT_EQ(got, "32 20 62");
}

TEST_F(SelfSizing, EachDistinctTextIsMeasuredOnce) {
  auto e = ::rt::testing::MakeEngine(Report(
      "1", "", "column(band=detail id=1 name=t x=0 y=2 width=60 height=16 height.autosize=yes font.height=-9 )"));
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ImportString("一二三四五六\n一二\n一二三四五六\n一二\n一二三四五六\n"), 5);
  for (int pass = 0; pass < 2; ++pass) {
    for (int64_t r = 1; r <= 5; ++r) e->RowHeight(r);
  }
  EXPECT_EQ(e->layout().heights().measured(), 2u);
  // Another width is another measure.
  EXPECT_EQ(e->Modify("t.Width=30"), "");
  EXPECT_EQ(e->RowHeight(1), 47);
  EXPECT_EQ(e->layout().heights().measured(), 3u);
  // An explicit detail height wins over the measure.
  EXPECT_EQ(e->SetDetailHeight(1, 1, 7), 1);
  EXPECT_EQ(e->RowHeight(1), 7);
}

TEST_F(SelfSizing, OtherBandsAndTextsGrowToo) {
  auto e = ::rt::testing::MakeEngine(
      "release 9;\ndatawindow(units=1 )\nheader(height=10 )\nsummary(height=5 )\ndetail(height=20 )\n"
      "table(column=(type=char(40) name=t dbname=\"t\" ) )\n"
      "text(band=header name=title text=\"一二三四五六七八九十一\" x=0 y=0 width=60 height=10 height.autosize=yes font.height=-9 )\n"
      "compute(band=summary name=total expression=\"'一二三四五六'\" x=0 y=1 width=60 height=4 height.autosize=yes font.height=-9 )\n");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ImportString("x\n"), 1);
  EXPECT_EQ(e->layout().heights().BandHeight("header", 1), 45);
  EXPECT_EQ(e->layout().heights().BandHeight("summary", 1), 31);
  EXPECT_EQ(e->layout().heights().BandHeight("detail", 1), 20);
}

TEST_F(SelfSizing, AHeightThatAsksForItselfEnds) {
  auto e = ::rt::testing::MakeEngine(
      "release 9;\ndatawindow(units=1 )\ndetail(height=20 )\ntable(column=(type=char(40) name=t dbname=\"t\" ) )\n"
      "compute(band=detail name=h expression=\"string(rowheight()) + fill('一', page() * 20)\" x=0 y=0 width=60 "
      "height=16 height.autosize=yes font.height=-9 )\n");
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ImportString("x\ny\n"), 2);
  EXPECT_GE(e->RowHeight(1), 20);
  EXPECT_EQ(e->Describe("evaluate('pagecount()',1)"), "1");
}

}  // namespace
}  // namespace rt::dw
