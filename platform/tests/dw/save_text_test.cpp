// Save as Text: tab-separated code page 936 rows that ImportString reads back.
#include <string>

#include "core/strings.h"
#include "testing/grid.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

using SaveText = SaveTest;

// 车名 and 奔驰 in code page 936.
const std::string kCheMing = "\xB3\xB5\xC3\xFB";
const std::string kBenChi = "\xB1\xBC\xB3\xDB";

// Only fields that need it are quoted: a"b<tab>c holds a quote and a tab, and the two-line note a
// line break, while O'Brien & <Co> stays bare. A null is an empty field, so Audi is followed by
// two tabs. The constant uses kBenChi, which has to be defined above it to be initialized first.
const std::string kRowsOnDisk = kBenChi + "\t30000.5\t2\t2024-01-05\t\"a\"\"b\tc\"\r\n" +
                                "Audi\t\t1\t\t\"line1\r\nline2\"\r\n" + "O'Brien & <Co>\t-12.25\t7\t1999-12-31\t\r\n";

TEST_F(SaveText, BytesWithAndWithoutHeadings) {
  struct Case {
    bool headings;
    std::string expected;
  };
  const Case cases[] = {
      {true, kCheMing + "\tPrice & <tax>\tqty\tsold\tNote\r\n" + kRowsOnDisk},
      {false, kRowsOnDisk},
  };
  for (const Case& c : cases) {
    // Both cases save to the same name, so the second also shows that an existing file is replaced
    // and not added to.
    ASSERT_EQ(Save("C:\\cars.txt", SaveAsType::kText, c.headings), 1);
    EXPECT_EQ(Bytes("cars.txt"), c.expected) << c.headings;
  }
  EXPECT_EQ(Listing(), std::vector<std::string>{"cars.txt"});  // no temporary file left
}

TEST_F(SaveText, ImportsBackToTheSameRows) {
  ASSERT_EQ(Save("C:\\cars.txt", SaveAsType::kText, false), 1);
  // A separate engine with the same definition, so the rows found in it can only come from the
  // file.
  auto imported = rt::testing::MakeEngine(kSaveCars);
  ASSERT_EQ(imported->ImportString(FromCp936(Bytes("cars.txt"))), 3);
  EXPECT_EQ(imported->Describe("DataWindow.Data"), engine().Describe("DataWindow.Data"));
  // The two notes that had to be quoted are also read as items, to see that the quotes around and
  // inside them are gone.
  EXPECT_EQ(imported->GetItemString(2, "note").str(), "line1\r\nline2");
  EXPECT_EQ(imported->GetItemString(1, "note").str(), "a\"b\tc");
}

TEST_F(SaveText, PlainTextsOfEveryKind) {
  constexpr std::string_view kKinds = R"src(release 9;
table(column=(type=int name=i ) column=(type=ulong name=u ) column=(type=decimal(4) name=d )
 column=(type=number name=n ) column=(type=real name=r ) column=(type=datetime name=dt )
 column=(type=time name=t ) column=(type=decimal(0) name=wide ) )
)src";
  Ref<PowerObject> ds = runtime().Create("datastore");
  // The engine belongs to the datastore, so ds has to live as long as e is used.
  Engine& e = dynamic_cast<DataStore&>(*ds).engine();
  // Several inputs are not in the form the save writes: -0.0500 comes out as -0.05, 1e300 as
  // 1e+300, and a fraction of .5 second as .500000. The 27-digit number is more than a double
  // could hold exactly.
  ASSERT_TRUE(rt::testing::Define(e, kKinds,
                                  "-32768\t4294967295\t-0.0500\t0.1\t0.1\t2000-02-29 23:59:59.5\t08:15:00\t"
                                  "123456789012345678901234567\n"
                                  "0\t0\t0\t1e300\t-2.5\t0001-01-01 00:00:00\t00:00:00.000001\t-1\n"));
  ASSERT_EQ(Save(*ds, "C:\\kinds.txt", SaveAsType::kText, false), 1);
  EXPECT_EQ(Bytes("kinds.txt"),
            "-32768\t4294967295\t-0.05\t0.1\t0.1\t2000-02-29 23:59:59.500000\t08:15:00\t"
            "123456789012345678901234567\r\n"
            "0\t0\t0\t1e+300\t-2.5\t0001-01-01 00:00:00\t00:00:00.000001\t-1\r\n");
  // The same texts as String(value) gives them.
  std::string expected;
  for (int64_t row = 1; row <= 2; ++row) {
    for (int col = 1; col <= e.ColumnCount(); ++col) {
      expected += (col > 1 ? "\t" : "") + ToString(e.GetItem(row, col)).str();
    }
    // The saved file ends its last row with a line break too, unlike the text of DataWindow.Data.
    expected += "\r\n";
  }
  EXPECT_EQ(Bytes("kinds.txt"), expected);
}

TEST_F(SaveText, CharactersOutsideCodePage936BecomeQuestionMarks) {
  // Four UTF-8 bytes that form one character, U+1F600, so a single question mark is expected and
  // not one for each byte.
  ASSERT_EQ(engine().SetItem(3, "note", Any(String("x\xF0\x9F\x98\x80y"))), 1);
  ASSERT_EQ(Save("C:\\cars.txt", SaveAsType::kText, false), 1);
  EXPECT_NE(Bytes("cars.txt").find("\t1999-12-31\tx?y\r\n"), std::string::npos);
}

TEST(ImportStringQuotes, AQuotedFieldRunsAcrossLineBreaksToItsClosingQuote) {
  struct Case {
    std::string_view text;
    std::string_view rows;  // the items of column a, rows joined by '|'
  };
  // In the second case the doubled quote after y stands for a quote and closes nothing, so the
  // field runs on over the next line break and gives x, line break, y", line break. In the last
  // case the quoted field is in column b, and the row after it must still start at "2".
  const Case cases[] = {
      {"\"x\r\ny\"\tb\r\nz\n", "x\r\ny|z"},
      {"\"x\ny\"\"\n\"\n", "x\ny\"\n"},
      {"\"\"\n\"\n", "|"},                    // an empty quoted field, then one never closed
      {"\"x\ny\nz", "x|y|z"},                   // never closed: ends at its line
      {"\"x\n\"y\"\n", "x\n"},                  // closed on the next line, the rest of which is dropped
      {"a\"\nb\"\n", "a\"|b\""},                  // quotes inside a field open nothing
      {"1\t\"x\ny\"\n2\n", "1|2"},
  };
  for (const Case& c : cases) {
    auto e = rt::testing::MakeEngine("release 9;\ntable(column=(type=char(20) name=a ) column=(type=char(20) name=b ) )\n");
    e->ImportString(c.text);
    std::string rows;
    // A null item adds nothing here, so null and empty fields look the same; only the bars show
    // how many rows there are.
    for (int64_t r = 1; r <= e->RowCount(); ++r) rows += (r > 1 ? "|" : "") + e->GetItemString(r, 1).str();
    EXPECT_EQ(rows, c.rows) << c.text;
  }
}

}  // namespace
}  // namespace rt::dw::testing
