/*
 * Checks how tab-separated text becomes typed rows, and how rows then split into group ranges and
 * carry detail heights. Each test builds its own engine from a source text, so no rows or settings
 * pass between tests. The import tests read values, statuses and return codes back through the
 * getters. The group tests use import to load their rows, then check ranges, sums and heights, in
 * two cases again after a sort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

using testing::kCarRows;
using testing::MakeEngine;
using testing::Names;

TEST(EngineImport, FieldsBecomeTypedNewModifiedRows) {
  auto e = MakeEngine();
  EXPECT_EQ(e->ImportString(kCarRows), 3);
  EXPECT_EQ(e->GetItemString(1, "name").str(), "Audi");
  EXPECT_EQ(e->GetItemDecimal(1, "price").ToString(), "30000.5");
  EXPECT_EQ(e->GetItemLong(3, "qty").value(), 3);
  EXPECT_EQ(e->GetItemDate(2, "sold"), Date(2024, 2, 10));
  EXPECT_EQ(e->GetItemNumber(3, "rate").value(), 0.5);
  EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), static_cast<int>(RowStatus::kNewModified));
  EXPECT_EQ(e->GetItemStatus(1, "sold", Buffer::kPrimary), static_cast<int>(RowStatus::kDataModified));

  // LF alone, no final line break, quotes around a field with a tab, an
  // empty field (null) and missing fields (initial values).
  EXPECT_EQ(e->ImportString("Dacia\t\t\nFiat\"\n\"Tab\tby\"\"name\"\t5"), 3);
  // The quote in Fiat" stays as text because it does not open the field. In the last line the
  // opening quote makes the tab part of the name, and the doubled quote inside counts as one.
  EXPECT_EQ(Names(*e), "Audi|BMW|Citroen|Dacia|Fiat\"|Tab\tby\"name");
  EXPECT_TRUE(e->GetItemDecimal(4, "price").IsNull());
  EXPECT_TRUE(e->GetItemLong(4, "qty").IsNull());
  EXPECT_EQ(e->GetItemLong(5, "qty").value(), 1);
  EXPECT_EQ(e->GetItemDecimal(6, "price").ToString(), "5");
}

TEST(EngineImport, RowAndColumnRanges) {
  auto e = MakeEngine();
  // Rows 2..3, fields 2..3 into columns 2..3 (name keeps its initial value).
  EXPECT_EQ(e->ImportString(kCarRows, 2, 3, 2, 3, 2), 2);
  EXPECT_EQ(Names(*e), "new|new");
  EXPECT_EQ(e->GetItemDecimal(1, "price").ToString(), "45000");
  EXPECT_TRUE(e->GetItemDate(1, "sold").IsNull());
  // Field 1 into column 3.
  EXPECT_EQ(e->ImportString("7\tx\n", 1, -1, 1, 1, 3), 1);
  EXPECT_EQ(e->GetItemLong(3, "qty").value(), 7);
}

TEST(EngineImport, ErrorsImportNothing) {
  struct Case {
    std::string_view text;
    int64_t start_row, end_row;
    int start_col, end_col, dw_start_col;
    int64_t rc;
  };
  // -1 means that no line lies in the asked range, as when a start at row 3 meets two lines. -2
  // means a text its column cannot take, such as month 13 in a date. -3 means impossible
  // arguments: start row 0, an end field before the start field, or column 9 of a five-column
  // table.
  const std::vector<Case> cases = {
      {"", 1, -1, 1, -1, 1, -1},
      {"a\nb\n", 3, -1, 1, -1, 1, -1},
      {"Audi\tcheap\n", 1, -1, 1, -1, 1, -2},
      {"Audi\t1\t1\t2024-13-01\n", 1, -1, 1, -1, 1, -2},
      {"Audi\t1\t1.5.1\n", 1, -1, 1, -1, 1, -2},
      {"Ok\t1\nBad\tx\n", 1, -1, 1, -1, 1, -2},
      {"a\n", 0, -1, 1, -1, 1, -3},
      {"a\n", 1, -1, 2, 1, 1, -3},
      {"a\n", 1, -1, 1, -1, 9, -3},
  };
  for (const Case& c : cases) {
    auto e = MakeEngine();
    EXPECT_EQ(e->ImportString(c.text, c.start_row, c.end_row, c.start_col, c.end_col, c.dw_start_col), c.rc)
        << c.text;
    // In the case with Ok before Bad the first line is valid, yet it must not remain once the
    // second one fails.
    EXPECT_EQ(e->RowCount(), 0) << c.text;
  }
}

// A number outside its column's range is refused, imported or typed, as
// one too big for a decimal is; the edges themselves fit.
TEST(EngineImport, NumbersOutsideTheColumnRangeAreRefused) {
  struct ItemErrors : EngineEvents {
    int count = 0;
    int ItemError(int64_t, int, const std::string&) override {
      ++count;
      return 0;  // refuse with the message
    }
  };
  struct Case {
    std::string column;
    std::string text;
    std::string stored;  // "" when refused
  };
  // The range is checked after rounding: 2147483647.4 becomes 2147483647 and fits, while
  // 2147483647.5 rounds up to 2147483648 and is refused. The int column holds 16 bits, long and
  // ulong 32.
  const std::vector<Case> cases = {
      {"l", "2147483647", "2147483647"},
      {"l", "-2147483648", "-2147483648"},
      {"l", "2147483648", ""},
      {"l", "-2147483649", ""},
      {"l", "1e10", ""},
      {"l", "2147483647.4", "2147483647"},
      {"l", "2147483647.5", ""},
      {"i", "32767", "32767"},
      {"i", "-32768", "-32768"},
      {"i", "32768", ""},
      {"i", "-40000", ""},
      {"u", "4294967295", "4294967295"},
      {"u", "4294967296", ""},
      {"u", "-1", ""},
      {"r", "1e38", "1e+38"},
      {"r", "1e39", ""},
      {"d", "1e30", ""},
  };
  const std::string_view source = R"src(release 9;
table(column=(type=int name=i ) column=(type=long name=l ) column=(type=ulong name=u ) column=(type=real name=r )
 column=(type=decimal(2) name=d ) )
)src";
  const auto text = [](const Any& v) { return v.IsNull() ? "" : ToString(v).str(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column + " " + c.text);
    const bool refused = c.stored.empty();
    auto imported = MakeEngine(source);
    const int col = imported->ColumnNumber(c.column);
    // Column n needs n - 1 tabs before the text: u is column 3, so two tabs put it in the third
    // field. A refused text adds no row, so the GetItem below asks for a row that does not exist
    // and gets null.
    EXPECT_EQ(imported->ImportString(std::string(static_cast<size_t>(col - 1), '\t') + c.text), refused ? -2 : 1);
    EXPECT_EQ(text(imported->GetItem(1, col)), c.stored);

    // The same text now goes in as a user would type it. A refusal must raise ItemError exactly
    // once and leave the item of the inserted row null.
    auto typed = MakeEngine(source);
    ItemErrors errors;
    typed->SetEvents(&errors);
    ASSERT_EQ(typed->InsertRow(0), 1);
    ASSERT_EQ(typed->SetColumn(col), 1);
    ASSERT_EQ(typed->SetText(c.text), 1);
    EXPECT_EQ(typed->AcceptText(), refused ? -1 : 1);
    EXPECT_EQ(errors.count, refused ? 1 : 0);
    EXPECT_EQ(text(typed->GetItem(1, col)), c.stored);
  }
}

TEST(EngineImport, GetValueReadsCodeTables) {
  auto e = MakeEngine(R"src(release 9;
table(column=(type=long name=qty dbname="qty" values="One	1/Two	2/" )
 column=(type=char(1) name=kind dbname="kind" )
 column=(type=char(1) name=plain dbname="plain" ) )
column(band=detail id=2 name=kind ddlb.limit=0 values="New	N/Used	U/" )
)src");
  struct Case {
    ColumnId col;
    int index;
    const char* value;
  };
  // Entries count from 1 and come back as display text, tab, data value. The table of qty is in
  // its column definition, that of kind in the ddlb settings of its column object, and GetValue
  // finds both. An index outside the table, a column without one and an unknown name are no error.
  for (const Case& c : std::vector<Case>{{"qty", 1, "One\t1"},
                                        {1, 2, "Two\t2"},
                                        {"qty", 3, ""},
                                        {"qty", 0, ""},
                                        {"kind", 2, "Used\tU"},
                                        {"plain", 1, ""},
                                        {"nosuch", 1, ""}}) {
    EXPECT_EQ(e->GetValue(c.col, c.index), c.value);
  }
}

constexpr std::string_view kSales = R"src(release 9;
datawindow(units=0 )
header(height=20 )
detail(height=30 )
table(column=(type=char(10) name=make dbname="make" )
 column=(type=char(10) name=model dbname="model" )
 column=(type=long name=price dbname="price" ) )
group(level=1 header.height=20 trailer.height=20 by=("make" ) )
group(level=2 header.height=20 trailer.height=20 by=("model" ) )
compute(band=trailer.1 name=make_total expression="sum(price for group 1)" )
compute(band=detail name=all_total expression="sum(price for all)" )
)src";

TEST(EngineGroups, BreaksFollowTheRowsAndFeedAggregates) {
  auto e = MakeEngine(kSales);
  e->ImportString("Audi\tA4\t10\nAudi\tA4\t20\nAudi\tA6\t30\nBMW\tX1\t40\nBMW\tX1\t50\n");
  using Ranges = std::vector<std::pair<int64_t, int64_t>>;
  EXPECT_EQ(e->GroupCalc(), 1);
  EXPECT_EQ(e->GroupRanges(1), (Ranges{{1, 3}, {4, 5}}));
  EXPECT_EQ(e->GroupRanges(2), (Ranges{{1, 2}, {3, 3}, {4, 5}}));
  EXPECT_TRUE(e->GroupRanges(3).empty());
  // make_total sits in a trailer band, yet it can be read at a row inside the group and sums that
  // row's whole group: 10 + 20 + 30 for Audi.
  EXPECT_EQ(e->GetItemLong(2, "make_total").value(), 60);
  EXPECT_EQ(e->GetItemLong(5, "make_total").value(), 90);
  EXPECT_EQ(e->GetItemLong(5, "all_total").value(), 150);
  EXPECT_EQ(e->Describe("Evaluate('sum(price for group 2)', 1)"), "30");

  e->SetSort("price D");
  e->Sort();
  e->GroupCalc();
  EXPECT_EQ(e->GroupRanges(1), (Ranges{{1, 2}, {3, 5}}));
  EXPECT_EQ(e->GetItemLong(1, "make_total").value(), 90);
  e->SetItem(1, "price", Long(5));
  // 5 + 40: the sum follows the edited price without another GroupCalc.
  EXPECT_EQ(e->GetItemLong(2, "make_total").value(), 45);
}

TEST(EngineGroups, InnerLevelsBreakWithinOuterOnesWhateverTheSourceOrder) {
  std::string source(kSales);
  const std::string outer = "group(level=1 header.height=20 trailer.height=20 by=(\"make\" ) )\n";
  // The text in outer must match its line in kSales exactly, or find returns npos and erase throws
  // std::out_of_range.
  source.erase(source.find(outer), outer.size());
  source.insert(source.find("compute("), outer);  // level 2 now comes first
  auto e = MakeEngine(source);
  e->ImportString("Audi\tA4\t10\nAudi\tA4\t20\nAudi\tA6\t30\nBMW\tA6\t40\nBMW\tX1\t50\n");
  using Ranges = std::vector<std::pair<int64_t, int64_t>>;
  // The ranges are ready after the import alone, with no call to GroupCalc.
  EXPECT_EQ(e->GroupRanges(1), (Ranges{{1, 3}, {4, 5}}));
  EXPECT_EQ(e->GroupRanges(2), (Ranges{{1, 2}, {3, 3}, {4, 4}, {5, 5}}));  // A6 breaks again under BMW
}

TEST(EngineGroups, DetailHeights) {
  auto e = MakeEngine(kSales);
  // The empty line counts as a row too, which makes four.
  e->ImportString("a\n\nb\nc\n");
  EXPECT_EQ(e->RowHeight(1), 30);
  EXPECT_EQ(e->SetDetailHeight(2, 3, 0), 1);
  EXPECT_EQ(e->RowHeight(2), 0);
  EXPECT_EQ(e->RowHeight(3), 0);
  EXPECT_EQ(e->RowHeight(4), 30);
  EXPECT_EQ(e->Describe("Evaluate('rowheight()', 2)"), "0");
  EXPECT_EQ(e->SetDetailHeight(3, 9, 50), 1);  // clamped to the last row
  EXPECT_EQ(e->RowHeight(4), 50);
  EXPECT_EQ(e->SetDetailHeight(0, 1, 50), -1);
  EXPECT_EQ(e->SetDetailHeight(2, 1, 50), -1);
  // Heights go with their rows.
  e->SetSort("make D");
  e->Sort();
  EXPECT_EQ(e->GetItemString(1, "make").str(), "c");
  // Row c got height 50 as row 4, while the row that was first before the sort had 30, so the
  // height moved with its row.
  EXPECT_EQ(e->RowHeight(1), 50);
}

}  // namespace
}  // namespace rt::dw
