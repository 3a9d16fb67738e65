// Rows stored in the object source: read as retrieved rows, written back by
// DataWindow.Syntax, answered by DataWindow.Data as ImportString reads them;
// exported object files with their header lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/convert.h"
#include "dw/engine.h"
#include "testing/grid.h"

namespace rt::dw {
namespace {

// Ends after the table clause, so a test can add a data clause of its own or leave the object
// without rows. The seven columns decide how many stored values make up a row.
const std::string kTable = R"src(release 9;
datawindow(units=0 )
detail(height=84 )
table(column=(type=char(20) name=name dbname="car.name" )
 column=(type=decimal(2) name=price dbname="car.price" )
 column=(type=long name=qty dbname="car.qty" )
 column=(type=date name=sold dbname="car.sold" )
 column=(type=number name=rate dbname="car.rate" )
 column=(type=datetime name=stamp dbname="car.stamp" )
 column=(type=time name=at dbname="car.at" )
 retrieve="SELECT name, price, qty, sold, rate, stamp, at FROM car" )
)src";

// The 21 values follow one another without a mark between rows, and each seven of them are one
// row. Texts and datetimes are quoted, with ~" for a quote and ~t for a tab; numbers, dates, times
// and null stand bare.
const std::string kRows =
    "data( \"Audi\", 30000.5, 2, 2024-01-05, 1.5, \"2024-01-05 10:20:30\", 08:15:00, "
    "\"O~\"Brien~tGT\", null, 0, null, 0.25, null, null, "
    "\"\", -12.25, -7, 1999-12-31, 1e-3, \"2000-02-29 23:59:59.5\", 23:59:59 )\n";

// Every item of the primary buffer as "type:text", null as "null".
std::string Items(const Engine& e) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) {
    for (int c = 1; c <= e.ColumnCount(); ++c) {
      const Any v = e.GetItem(r, c);
      // Separators go ahead of an item and not after it, so the text has no trailing bar or line
      // break.
      out += c > 1 ? "|" : (r > 1 ? "\n" : "");
      // A null is written as a word so that it differs from an empty text, which leaves nothing
      // between the bars.
      out += v.IsNull() ? "null" : ToString(v).str();
    }
  }
  return out;
}

// The values of kRows as String() spells them: 1e-3 becomes 0.001 and the half second .500000.
const std::string kItems =
    "Audi|30000.5|2|2024-01-05|1.5|2024-01-05 10:20:30|08:15:00\n"
    "O\"Brien\tGT|null|0|null|0.25|null|null\n"
    "|-12.25|-7|1999-12-31|0.001|2000-02-29 23:59:59.500000|23:59:59";

TEST(StoredRows, ArriveAsRetrievedRows) {
  auto e = testing::MakeEngine(kTable + kRows);
  ASSERT_EQ(e->RowCount(), 3);
  EXPECT_EQ(Items(*e), kItems);
  // Column 0 asks for the status of the row as a whole. Rows that come with the source must count
  // as unmodified, or a later update would try to write them to the database.
  for (int64_t r = 1; r <= 3; ++r) EXPECT_EQ(e->GetItemStatus(r, 0, Buffer::kPrimary), 0);
  EXPECT_EQ(e->ModifiedCount(), 0);
  EXPECT_EQ(e->GetRow(), 1);
  EXPECT_EQ(e->GetItemString(3, "name").str(), "");  // a quoted empty text is no null
  EXPECT_FALSE(e->GetItemString(3, "name").IsNull());
  EXPECT_EQ(e->GetItemDecimal(3, "price").ToString(), "-12.25");
  EXPECT_EQ(e->GetItemDateTime(3, "stamp"), DateTime(Date(2000, 2, 29), Time(23, 59, 59, 500000)));
}

TEST(StoredRows, SyntaxWritesTheCurrentPrimaryRows) {
  auto e = testing::MakeEngine(kTable + kRows);
  // The same as kRows except for two spellings, 0.001 for 1e-3 and six digits for the fraction of
  // a second. Syntax writes the values anew and does not repeat the source.
  const std::string written =
      "data( \"Audi\", 30000.5, 2, 2024-01-05, 1.5, \"2024-01-05 10:20:30\", 08:15:00, "
      "\"O~\"Brien~tGT\", null, 0, null, 0.25, null, null, "
      "\"\", -12.25, -7, 1999-12-31, 0.001, \"2000-02-29 23:59:59.500000\", 23:59:59 )\n";
  const std::string syntax = e->Describe("DataWindow.Syntax");
  EXPECT_NE(syntax.find(written), std::string::npos) << syntax;

  // Read back: the same rows.
  auto again = testing::MakeEngine(syntax);
  EXPECT_EQ(Items(*again), kItems);
  // Once written, the syntax is stable: loading it and writing it again changes nothing.
  EXPECT_EQ(again->Describe("DataWindow.Syntax"), syntax);

  // Changes, deletions and filtered rows are what the primary buffer holds now.
  ASSERT_EQ(e->SetItem(1, "qty", Any(Long(5))), 1);
  // With row 2 gone and the row of qty -7 filtered out, only the Audi row with its new qty of 5 is
  // left to be written.
  ASSERT_EQ(e->DeleteRow(2), 1);
  ASSERT_EQ(e->SetFilter("qty > 0"), 1);
  ASSERT_EQ(e->Filter(), 1);
  EXPECT_NE(e->Describe("DataWindow.Syntax")
                .find("data( \"Audi\", 30000.5, 5, 2024-01-05, 1.5, \"2024-01-05 10:20:30\", 08:15:00 )\n"),
            std::string::npos);
  // SetFilter only stores the expression, and Filter() applies it. No qty is above 9, so the
  // primary buffer becomes empty.
  ASSERT_EQ(e->SetFilter("qty > 9"), 1);
  ASSERT_EQ(e->Filter(), 1);
  EXPECT_EQ(e->Describe("DataWindow.Syntax").find("data("), std::string::npos);  // no rows, no clause
}

TEST(StoredRows, DataTextAndImportStringAgree) {
  auto e = testing::MakeEngine(kTable + kRows);
  // Rows are separated by line breaks with none after the last. A null and an empty text both
  // leave an empty field, and the text with a quote and a tab is quoted.
  const std::string data = e->Describe("DataWindow.Data");
  EXPECT_EQ(data,
            "Audi\t30000.5\t2\t2024-01-05\t1.5\t2024-01-05 10:20:30\t08:15:00\r\n"
            "\"O\"\"Brien\tGT\"\t\t0\t\t0.25\t\t\r\n"
            "\t-12.25\t-7\t1999-12-31\t0.001\t2000-02-29 23:59:59.500000\t23:59:59");
  auto imported = testing::MakeEngine(kTable);
  ASSERT_EQ(imported->ImportString(data), 3);
  // An empty text imports as null: the one difference.
  std::string expected = kItems;
  // "\n|" occurs once in kItems, where the third row starts with its empty name. Adding 1 steps
  // over the line break, and a length of 0 makes the replace a pure insertion, so that row then
  // starts "null|-12.25".
  expected.replace(expected.rfind("\n|") + 1, 0, "null");
  EXPECT_EQ(Items(*imported), expected);
  for (int c = 1; c <= imported->ColumnCount(); ++c) {
    // Equal texts could hide a different type, such as a number kept as a string, so the types are
    // compared too.
    EXPECT_EQ(imported->GetItem(1, c).type(), e->GetItem(1, c).type()) << c;
  }
  EXPECT_EQ(imported->Describe("DataWindow.Data"), data);
  EXPECT_EQ(testing::MakeEngine(kTable)->Describe("DataWindow.Data"), "");
}

TEST(StoredRows, MalformedRowsAreRefused) {
  struct Case {
    std::string data;
    std::string error;  // part of the error text
  };
  // The cases cover broken syntax, a number of values that is no multiple of the seven columns,
  // and values that do not fit their column: a text for a number, a month 13, and 99999999999,
  // which is more than a 32-bit long holds.
  const std::vector<Case> cases = {
      {"data( \"a\", 1", "')' expected"},
      {"data( \"a\", (1) )", "a stored value cannot be a list"},
      {"data( x=1 )", "value expected"},
      {"data( \"unterminated )", "unterminated string"},
      {"data( \"a\", 1, 2 )", "the stored rows hold 3 values, not rows of 7 columns"},
      {"data( \"a\", 1, \"many\", 2024-01-05, 1, null, null )", "stored row 1: \"many\" does not fit column qty"},
      {"data( \"a\", 1, 1, 2024-13-05, 1, null, null )", "does not fit column sold"},
      {"data( \"a\", 1, 99999999999, null, 1, null, null )", "does not fit column qty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    Engine e;
    // The engine first gets a valid object with three rows, so that the check after the failed
    // load can tell whether it was kept.
    ASSERT_EQ(e.SetDefinition(kTable + kRows), 1);
    std::string error;
    EXPECT_EQ(e.SetDefinition(kTable + c.data, &error), -1);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(e.RowCount(), 3);  // the object it had stays
  }
  Engine none;
  std::string error;
  // Without a table clause there are no columns at all, and stored values must then be refused as
  // well.
  EXPECT_EQ(none.SetDefinition("release 9;\ndatawindow(units=0 )\ndata( 1, 2 )\n", &error), -1);
  EXPECT_NE(error.find("not rows of 0 columns"), std::string::npos) << error;
}

TEST(StoredRows, ExportedFilesLoadAsTheObject) {
  // The header line may stand alone, follow "HA" or follow a byte order mark and "HA"; comment
  // lines may be missing or repeated, and both kinds of line break occur.
  const std::vector<std::string> headers = {
      "$PBExportHeader$d_car.srd\n",
      "HA$PBExportHeader$d_car.srd\r\n$PBExportComments$Cars on stock\r\n",
      "\xEF\xBB\xBFHA$PBExportHeader$d_car.srd\n$PBExportComments$车辆\n$PBExportComments$second line\n",
  };
  const std::string plain = testing::MakeEngine(kTable + kRows)->Describe("DataWindow.Syntax");
  for (const std::string& header : headers) {
    SCOPED_TRACE(header);
    auto e = testing::MakeEngine(header + kTable + kRows);
    // The header lines are not part of the object, so its syntax is the same as that of the plain
    // source.
    EXPECT_EQ(e->Describe("DataWindow.Syntax"), plain);
    EXPECT_EQ(Items(*e), kItems);
  }
  // Two letters before anything else are no marker.
  Engine e;
  // The definition after the "$" is one that loads by itself, so the refusal is due to the "HA$"
  // before it.
  EXPECT_EQ(e.SetDefinition("HA$release 9;\n" + kTable), -1);
}

}  // namespace
}  // namespace rt::dw
