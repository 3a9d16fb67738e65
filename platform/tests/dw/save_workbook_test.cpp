// The application's Excel export, uf_save_dw_as_excel: .xls and .xlsx read
// back by independent readers (xlrd, the package's XML) and LibreOffice,
// the format's limits, and what a failure leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "testing/file_readers.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "win32/path_map.h"

namespace rt::dw {
namespace {

namespace fs = std::filesystem;
using rt::testing::Workbook;
using rt::testing::WorkbookCell;

// Lengths in pixels. ratio has no column object; qty is 0 wide.
constexpr std::string_view kCars = R"src(release 9;
datawindow(units=1 )
header(height=20 )
detail(height=20 )
table(column=(type=char(40) name=name dbname="name" )
 column=(type=decimal(2) name=price dbname="price" )
 column=(type=long name=qty dbname="qty" )
 column=(type=real name=ratio dbname="ratio" )
 column=(type=date name=sold dbname="sold" )
 column=(type=datetime name=seen dbname="seen" )
 column=(type=time name=opens dbname="opens" )
 column=(type=date name=born dbname="born" ) )
text(band=header name=name_t text="车名" x=0 y=0 width=140 height=20 )
text(band=header name=price_t text="Price & <tax>" x=140 y=0 width=75 height=20 )
text(band=header name=qty_t text="数量" x=215 y=0 width=70 height=20 )
text(band=header name=sold_t text="售出" x=285 y=0 width=70 height=20 )
text(band=header name=seen_t text="看车时间" x=355 y=0 width=70 height=20 )
text(band=header name=opens_t text="营业" x=425 y=0 width=70 height=20 )
text(band=header name=born_t text="出生" x=495 y=0 width=70 height=20 )
column(band=detail id=1 name=name x=0 y=0 width=140 height=20 )
column(band=detail id=2 name=price format="#,##0.00" x=140 y=0 width=75 height=20 )
column(band=detail id=3 name=qty x=215 y=0 width=0 height=20 )
column(band=detail id=5 name=sold format="yyyy/mm/dd" x=285 y=0 width=70 height=20 )
column(band=detail id=6 name=seen format="yyyy-mm-dd hh:mm" x=355 y=0 width=70 height=20 )
column(band=detail id=7 name=opens x=425 y=0 width=70 height=20 )
column(band=detail id=8 name=born format="[shortdate]" x=495 y=0 width=70 height=20 )
)src";

// Row 2 is all null; row 3's date lies before 1900-03-01.
constexpr std::string_view kCarRows =
    "奔驰 S级\t30000.5\t2\t1.5\t2024-01-05\t2024-01-05 13:30:00\t13:30:00\t1900-03-01\n"
    "\t\t\t\t\t\t\t\n"
    "\"Tab\there\nline\"\t-12.25\t-7\t0.25\t1999-12-31\t1999-12-31 00:00:01\t23:59:59\t1900-02-28\n";

// Rows and columns count from 0, and row 0 holds the headings, so sheet row n is row n of the
// grid. The kinds are 's' for a text, 'n' for a number and 'd' for a date or time. A date's value
// is Excel's day number with the time as a fraction: 2024-01-05 13:30 is 45296 + 13.5 / 24 =
// 45296.5625.
struct Expected {
  int row, col;
  char kind;
  std::string value;   // a text, or a number as Python writes it
  // Taken from the column object where it names a pattern; a time without a format gets hh:mm:ss,
  // and [shortdate] becomes yyyy-mm-dd. It is compared for kind 'd' only.
  std::string format;  // dates
  // Here the date format takes effect, so a value can lose detail: 1999-12-31 00:00:01 shows as
  // 00:00. 1900-03-01 is day 61 because Excel counts a 29 February 1900; the day before the first
  // of March is therefore expected as a text and not as a number.
  std::string shown;   // what LibreOffice shows
};

// The cells of kCars over kCarRows, and the row the fixture adds: a
// character past U+FFFF, a NUL, a byte that starts no character, a control
// character and a text that looks like the XML package's escapes.
const std::vector<Expected> kCells = {
    {0, 0, 's', "车名", "", "车名"},
    {0, 1, 's', "Price & <tax>", "", "Price & <tax>"},
    {0, 2, 's', "数量", "", "数量"},
    {0, 3, 's', "ratio", "", "ratio"},
    {0, 4, 's', "售出", "", "售出"},
    {0, 5, 's', "看车时间", "", "看车时间"},
    {0, 6, 's', "营业", "", "营业"},
    {0, 7, 's', "出生", "", "出生"},
    {1, 0, 's', "奔驰 S级", "", "奔驰 S级"},
    {1, 1, 'n', "30000.5", "", "30000.5"},
    {1, 2, 'n', "2.0", "", "2"},
    {1, 3, 'n', "1.5", "", "1.5"},
    {1, 4, 'd', "45296.0", "yyyy/mm/dd", "2024/01/05"},
    {1, 5, 'd', "45296.5625", "yyyy-mm-dd hh:mm", "2024-01-05 13:30"},
    {1, 6, 'd', "0.5625", "hh:mm:ss", "13:30:00"},
    {1, 7, 'd', "61.0", "yyyy-mm-dd", "1900-03-01"},
    {3, 0, 's', "Tab\there\nline", "", "Tab\there\nline"},
    {3, 1, 'n', "-12.25", "", "-12.25"},
    {3, 2, 'n', "-7.0", "", "-7"},
    {3, 3, 'n', "0.25", "", "0.25"},
    {3, 4, 'd', "36525.0", "yyyy/mm/dd", "1999/12/31"},
    {3, 5, 'd', "36525.000011574073", "yyyy-mm-dd hh:mm", "1999-12-31 00:00"},
    {3, 6, 'd', "0.999988425925926", "hh:mm:ss", "23:59:59"},
    {3, 7, 's', "1900-02-28", "", "1900-02-28"},
    {4, 0, 's', "😀 and \xEF\xBF\xBD\x01_x0041_", "", "😀 and \xEF\xBF\xBD\x01_x0041_"},
};

class ExcelExport : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    // The map is reached through a shared object, so drives set by an earlier test are dropped
    // first, before C: is mapped.
    PathMap::Get().Reset();
    folder_.MapDrive('C', "c");
    ASSERT_TRUE(rt::testing::Define(grid_.engine(), kCars, kCarRows));
    const int64_t row = grid_.engine().InsertRow(0);
    // The length is given because the text contains a NUL: 4 bytes for the emoji, 5 for " and ", 3
    // for the single bytes and 7 for "_x0041_" make 19. NUL and \xFF together are expected back as
    // one U+FFFD.
    grid_.engine().SetItem(row, "name", Any(String(std::string("😀 and \0\xFF\x01_x0041_", 19))));
    // The new row is number 4, so this is row 2, the one that is otherwise all null. That is why
    // kCells has nothing for sheet row 2.
    grid_.engine().SetItem(row - 2, "name", Any(String("")));  // an empty text is no cell
  }

  long Save(const std::string& file) { return Save(grid_, file); }
  // Calls the function by its name through the runtime, as a script does. The tests expect 1 for a
  // written file and -1 for a refusal.
  long Save(DataWindow& grid, const std::string& file) {
    return runtime()
        .CallGlobal("uf_save_dw_as_excel", {Any(RefOf(grid)), Any(String("C:\\" + file))})
        .as<Integer>()
        .value();
  }
  fs::path Host(const std::string& file) const { return folder_ / "c" / file; }
  // The names in C:, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / "c")) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they can be
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  rt::testing::TempFolder folder_{"excel"};
  DataWindow grid_;
};

// The parameter is the file extension, which alone chooses the format.
class ExcelExportEachFormat : public ExcelExport, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExcelExportEachFormat, EveryCellReadsBackWithItsTypeAndFormat) {
  const std::string file = std::string("cars.") + GetParam();
  ASSERT_EQ(Save(file), 1);
  std::string why;
  const std::optional<Workbook> book = rt::testing::ReadWorkbook(Host(file), &why);
  // A reader that gives no workbook skips the test, with its reason as the message, so this check
  // needs the outside readers to be present.
  if (!book) GTEST_SKIP() << why;
  EXPECT_EQ(book->sheet, "Sheet1");
  // Each expected cell has to be there; the count at the end then rules out any others, since
  // kCells names no cell twice.
  for (const Expected& e : kCells) {
    const WorkbookCell* cell = book->At(e.row, e.col);
    ASSERT_NE(cell, nullptr) << e.row << "," << e.col;
    EXPECT_EQ(cell->kind, e.kind) << e.row << "," << e.col;
    if (e.kind == 's') {
      EXPECT_EQ(cell->value, e.value) << e.row << "," << e.col;
    } else {
      // Compared as numbers, because the readers may spell the same value differently.
      EXPECT_DOUBLE_EQ(std::stod(cell->value), std::stod(e.value)) << e.row << "," << e.col;
    }
    if (e.kind == 'd') {
      EXPECT_EQ(cell->format, e.format) << e.row << "," << e.col;
    }
  }
  // Nulls and the empty text are no cells.
  EXPECT_EQ(book->cells.size(), kCells.size());
}

// "XLS" is there to show that the case of the extension does not matter.
INSTANTIATE_TEST_SUITE_P(Formats, ExcelExportEachFormat, ::testing::Values("xls", "xlsx", "XLS"));

// The .xls widths are the pixels times 256 / 7, rounded: 140 gives 5120, 75 gives 2743 and 70
// gives 2560. Column 2 is present with width 0, since qty has an object that is 0 wide, while
// column 3 must be missing altogether.
TEST_F(ExcelExport, ColumnWidthsFollowTheGrid) {
  ASSERT_EQ(Save("w.xls"), 1);
  ASSERT_EQ(Save("w.xlsx"), 1);
  std::string why;
  const std::optional<Workbook> xls = rt::testing::ReadWorkbook(Host("w.xls"), &why);
  const std::optional<Workbook> xlsx = rt::testing::ReadWorkbook(Host("w.xlsx"), &why);
  // Both files are needed from here on, so one that cannot be read skips the whole test.
  if (!xls || !xlsx) GTEST_SKIP() << why;
  // In 1/256 of a digit 7 pixels wide; no width for the column without an object.
  EXPECT_EQ(xls->widths, (std::map<int, std::string>{
                             {0, "5120"}, {1, "2743"}, {2, "0"}, {4, "2560"}, {5, "2560"}, {6, "2560"}, {7, "2560"}}));
  // libxlsxwriter's characters for those pixels.
  EXPECT_EQ(xlsx->widths.count(3), 0u);
  ASSERT_EQ(xlsx->widths.count(0), 1u);
  // The 5 pixels are the padding in a cell: 140 pixels are about 19.3 characters and 70 about 9.3.
  // One character of tolerance leaves room for rounding.
  EXPECT_NEAR(std::stod(xlsx->widths.at(0)), (140 - 5) / 7.0, 1.0);
  EXPECT_NEAR(std::stod(xlsx->widths.at(4)), (70 - 5) / 7.0, 1.0);
  EXPECT_DOUBLE_EQ(std::stod(xlsx->widths.at(2)), 0);
}

TEST_F(ExcelExport, LibreOfficeShowsEveryCellOfBothFormats) {
  ASSERT_EQ(Save("lo_old.xls"), 1);
  ASSERT_EQ(Save("lo_new.xlsx"), 1);
  std::string why;
  const auto sheets = rt::testing::LibreOfficeCells({Host("lo_old.xls"), Host("lo_new.xlsx")}, &why);
  if (!sheets) GTEST_SKIP() << why;
  for (const auto& [file, rows] : *sheets) {
    // The headings, the three imported rows and the one added in SetUp. Sheet row 2 has no cells
    // but still counts, as rows follow it.
    ASSERT_EQ(rows.size(), 5u) << file;
    std::map<std::pair<int, int>, std::string> expected;
    // Only cells with content are entered; whatever is missing from the map must be shown empty.
    for (const Expected& e : kCells) expected[{e.row, e.col}] = e.shown;
    for (size_t r = 0; r < rows.size(); ++r) {
      ASSERT_LE(rows[r].size(), 8u) << file;
      for (size_t c = 0; c < 8; ++c) {
        const auto it = expected.find({static_cast<int>(r), static_cast<int>(c)});
        // A row may come back with fewer than eight fields, and the missing ones count as empty.
        const std::string field = c < rows[r].size() ? rows[r][c] : "";
        EXPECT_EQ(field, it == expected.end() ? "" : it->second) << file << " " << r << "," << c;
      }
    }
  }
}

TEST_F(ExcelExport, LongTextsCrossRecordsAndStopAtExcelsLimit) {
  // Over 8224 bytes of shared strings, a UTF-16 one split between records,
  // and one past 32,767 characters.
  std::string rows;
  // The fixture already has four rows, so these become rows 5 to 404 and the last one, "文本 399",
  // is looked for in sheet row 404.
  for (int i = 0; i < 400; ++i) rows += "文本 " + std::to_string(i) + "\t\t\t\t\t\t\t\n";
  ASSERT_GT(grid_.engine().ImportString(rows), 0);
  std::string chinese;
  // In UTF-16 these are 18,000 bytes, so the text cannot fit in one record of 8224 bytes and has
  // to continue in further ones. It must come back whole even though the column is declared
  // char(40).
  for (int i = 0; i < 9000; ++i) chinese += "汉";
  // Is cut to Excel's 32,767 characters, and the save still succeeds.
  const std::string longest(40000, 'x');
  const int64_t a = grid_.engine().InsertRow(0);
  grid_.engine().SetItem(a, "name", Any(String(chinese)));
  const int64_t b = grid_.engine().InsertRow(0);
  grid_.engine().SetItem(b, "name", Any(String(longest)));
  // 32,767 characters that look like the XML package's escapes, which the
  // package spells longer: there the text ends where its spelling must.
  std::string escapes;
  // 4681 times 7 characters are exactly 32,767, so in .xls the whole text fits.
  for (int i = 0; i < 4681; ++i) escapes += "_x0041_";
  const int64_t c = grid_.engine().InsertRow(0);
  grid_.engine().SetItem(c, "name", Any(String(escapes)));
  for (const char* file : {"long.xls", "long.xlsx"}) {
    ASSERT_EQ(Save(file), 1) << file;
    std::string why;
    const std::optional<Workbook> book = rt::testing::ReadWorkbook(Host(file), &why);
    if (!book) GTEST_SKIP() << why;
    ASSERT_NE(book->At(static_cast<int>(a), 0), nullptr) << file;
    EXPECT_EQ(book->At(static_cast<int>(a), 0)->value, chinese) << file;
    EXPECT_EQ(book->At(static_cast<int>(b), 0)->value, std::string(32767, 'x')) << file;
    ASSERT_NE(book->At(static_cast<int>(c), 0), nullptr) << file;
    // Each "_x0041_" is "_x005F_x0041_" in the package: 2520 of them and
    // the next "_" fill its 32,767 characters.
    const size_t kept = std::string_view(file).ends_with(".xlsx") ? 2520 * 7 + 1 : escapes.size();
    const std::string& read = book->At(static_cast<int>(c), 0)->value;
    // A plain truth test with the sizes in the message, so that a failure does not print two texts
    // of up to 32,767 characters.
    EXPECT_TRUE(read == escapes.substr(0, kept)) << file << ": " << read.size() << " bytes, " << kept << " expected";
    ASSERT_NE(book->At(404, 0), nullptr) << file;
    EXPECT_EQ(book->At(404, 0)->value, "文本 399") << file;
  }
}

// Rows `from` and up of a sheet LibreOffice showed, each as `expected`
// gives it; the first few that differ are named.
void ExpectRowsFrom(size_t from, const rt::testing::CsvRows& shown,
                    const std::function<std::vector<std::string>(size_t row)>& expected) {
  // Counts the rows that differ but reports three at most, so that a fault in all of a large sheet
  // stays readable; the check at the end gives the full number. With too few rows the loop would
  // run over nothing and pass, so callers check the number of rows first.
  size_t wrong = 0;
  for (size_t r = from; r < shown.size(); ++r) {
    if (shown[r] != expected(r) && ++wrong <= 3) ADD_FAILURE() << "row " << r << " starts " << shown[r][0];
  }
  EXPECT_EQ(wrong, 0u);
}

TEST_F(ExcelExport, ALargeGridGoesRowByRowWithItsTextsInline) {
  ASSERT_TRUE(rt::testing::Define(grid_.engine(), R"(release 9;
table(column=(type=char(10) name=a ) column=(type=long name=b ) )
)"));
  std::string rows;
  // Row i + 1 of the grid holds "r" and i, which the checks below rely on.
  for (int i = 0; i < 100000; ++i) rows += "r" + std::to_string(i) + "\t" + std::to_string(i) + "\n";
  ASSERT_EQ(grid_.engine().ImportString(rows), 100000);
  // Gives the inline texts the same hard case as the shared ones: a control character and
  // something that looks like an escape. With 9 characters it fits char(10).
  grid_.engine().SetItem(1, "a", Any(String("a\x01_x0041_")));
  ASSERT_EQ(Save("large.xlsx"), 1);
  // Empties the rows but keeps the definition, so the same two columns are saved again with a
  // single row.
  grid_.engine().Reset();
  ASSERT_EQ(grid_.engine().ImportString("one\t1\n"), 1);
  ASSERT_EQ(Save("small.xlsx"), 1);
  std::string why;
  const std::optional<Workbook> large = rt::testing::ReadWorkbook(Host("large.xlsx"), &why);
  if (!large) GTEST_SKIP() << why;
  // The two files differ in the number of rows only, so the way of storing texts must follow from
  // the size: inline for the large one, a shared table for the small one.
  EXPECT_EQ(large->strings, "inline");
  // Two headings and two cells for each of the 100,000 rows.
  EXPECT_EQ(large->cells.size(), 2u + 200000u);
  ASSERT_NE(large->At(100000, 0), nullptr);
  EXPECT_EQ(large->At(100000, 0)->value, "r99999");
  EXPECT_EQ(large->At(100000, 1)->value, "99999.0");
  EXPECT_EQ(large->At(1, 0)->value, "a\x01_x0041_");
  const std::optional<Workbook> small = rt::testing::ReadWorkbook(Host("small.xlsx"), &why);
  // An assertion and not a skip: the reader has just read the large file, so a failure now is due
  // to this workbook.
  ASSERT_TRUE(small) << why;
  EXPECT_EQ(small->strings, "shared");
  // Calc reads the inline texts too: every cell.
  const auto sheets = rt::testing::LibreOfficeCells({Host("large.xlsx")}, &why);
  if (!sheets) GTEST_SKIP() << why;
  const rt::testing::CsvRows& shown = sheets->at(Host("large.xlsx"));
  ASSERT_EQ(shown.size(), 100001u);
  // There are no text objects here, so the headings fall back to the column names.
  EXPECT_EQ(shown[0], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(shown[1], (std::vector<std::string>{"a\x01_x0041_", "0"}));
  // Sheet row r holds the number r - 1, as the headings take row 0 and the numbers start at 0. Row
  // 1 was changed above and is checked by itself.
  ExpectRowsFrom(2, shown, [](size_t r) {
    return std::vector<std::string>{"r" + std::to_string(r - 1), std::to_string(r - 1)};
  });
}

TEST_F(ExcelExport, AnXlsPastSevenMegabytesListsItsTableInExtraSectors) {
  ASSERT_TRUE(rt::testing::Define(grid_.engine(), R"(release 9;
table(column=(type=long name=a ) column=(type=long name=b ) column=(type=long name=c ) column=(type=long name=d )
 column=(type=long name=e ) column=(type=long name=f ) column=(type=long name=g ) column=(type=long name=h ) )
)"));
  std::string rows;
  // The first and last columns differ in each row, so a misplaced sector would show as wrong
  // numbers and not go unnoticed among equal ones.
  for (int i = 0; i < 60000; ++i) rows += std::to_string(i) + "\t1\t2\t3\t4\t5\t6\t" + std::to_string(-i) + "\n";
  ASSERT_EQ(grid_.engine().ImportString(rows), 60000);
  ASSERT_EQ(Save("big.xls"), 1);
  // The header of the compound file has room for 109 sectors of the allocation table, each with
  // 128 entries for sectors of 512 bytes. That reaches 7,143,424 bytes; only a larger file needs
  // extra sectors to list the rest, so this makes sure the test gets there.
  EXPECT_GT(fs::file_size(Host("big.xls")), 109u * 128 * 512);
  std::string why;
  const std::optional<Workbook> book = rt::testing::ReadWorkbook(Host("big.xls"), &why);
  if (!book) GTEST_SKIP() << why;
  // Eight headings and 480,000 numbers.
  EXPECT_EQ(book->cells.size(), 8u + 60000u * 8);
  ASSERT_NE(book->At(60000, 7), nullptr);
  EXPECT_EQ(book->At(60000, 7)->value, "-59999.0");
  const auto sheets = rt::testing::LibreOfficeCells({Host("big.xls")}, &why);
  if (!sheets) GTEST_SKIP() << why;
  const rt::testing::CsvRows& shown = sheets->at(Host("big.xls"));
  ASSERT_EQ(shown.size(), 60001u);
  EXPECT_EQ(shown[0], (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
  ExpectRowsFrom(1, shown, [](size_t r) {
    const std::string i = std::to_string(r - 1);
    // The first number is 0, whose negative is written without a sign, so it cannot follow the "-"
    // pattern.
    return std::vector<std::string>{i, "1", "2", "3", "4", "5", "6", r == 1 ? "0" : "-" + i};
  });
}

// The rows of a one-number grid.
std::string Ones(int rows) {
  std::string text;
  for (int i = 0; i < rows; ++i) text += "1\n";
  return text;
}

// A grid of `columns` long columns.
std::string WideSource(int columns) {
  // Has a table and no objects, so the headings are the names c0, c1 and so on.
  std::string source = "release 9;\ntable(";
  for (int c = 0; c < columns; ++c) source += "column=(type=long name=c" + std::to_string(c) + " ) ";
  return source + ")\n";
}

TEST_F(ExcelExport, AGridPastTheSheetIsRefusedAndTheOldFileStays) {
  struct Case {
    const char* file;
    int columns;
    int rows;
  };
  // An .xls sheet has 65,536 rows and 256 columns, an .xlsx sheet 16,384 columns. Each case goes
  // over by one: 65,536 rows and the headings make 65,537.
  const Case kCases[] = {
      {"rows.xls", 1, 65536},     // with the headings one row too many
      {"cols.xls", 257, 1},       // one column too many
      {"cols.xlsx", 16385, 1},
  };
  for (const Case& c : kCases) {
    DataWindow grid;
    ASSERT_TRUE(rt::testing::Define(grid.engine(), WideSource(c.columns), Ones(c.rows)));
    // Makes sure the rows really arrived, since a short import would make the grid fit after all.
    ASSERT_EQ(grid.engine().RowCount(), c.rows);
    // The old content lets the test tell a refusal that leaves the file alone from one that
    // truncates or deletes it first.
    folder_.Write(fs::path("c") / c.file, "old");
    EXPECT_EQ(Save(grid, c.file), -1) << c.file;
    EXPECT_EQ(folder_.Read(fs::path("c") / c.file), "old") << c.file;
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"cols.xls", "cols.xlsx", "rows.xls"}));  // nothing beside them
  // One row less fits.
  DataWindow fits;
  // 65,535 rows and the headings fill the sheet exactly.
  ASSERT_TRUE(rt::testing::Define(fits.engine(), WideSource(1), Ones(65535)));
  EXPECT_EQ(Save(fits, "rows.xls"), 1);
  EXPECT_NE(folder_.Read("c/rows.xls"), "old");
}

TEST_F(ExcelExport, BadArgumentsAndPathsWriteNothing) {
  // Serves as the target of the link below and as proof at the end that no call wrote through it.
  folder_.Write("c/old.xls", "old");
  // In turn: an extension that names no workbook, none at all, a folder that does not exist, and
  // an extension without a name.
  EXPECT_EQ(Save("cars.csv"), -1);
  EXPECT_EQ(Save("cars"), -1);
  EXPECT_EQ(Save("missing\\cars.xls"), -1);
  EXPECT_EQ(Save(".xls"), -1);
  // The name is taken by a folder, which a save must neither replace nor fill.
  fs::create_directories(Host("folder.xls"));
  EXPECT_EQ(Save("folder.xls"), -1);
  // The link's name has a valid extension and its target exists, so the refusal is due to the link
  // itself.
  fs::create_symlink(Host("old.xls"), Host("link.xlsx"));
  EXPECT_EQ(Save("link.xlsx"), -1);
  // A null path and, below it, a null grid must give -1 like other bad arguments and not stop the
  // script.
  Any null_path = Any(String::Null());
  EXPECT_EQ(runtime().CallGlobal("uf_save_dw_as_excel", {Any(RefOf(grid_)), null_path}).as<Integer>().value(), -1);
  EXPECT_EQ(runtime().CallGlobal("uf_save_dw_as_excel", {Any(Ref<DataWindow>()), Any(String("C:\\n.xls"))})
                .as<Integer>()
                .value(),
            -1);
  DataWindow empty;  // no object
  EXPECT_EQ(Save(empty, "empty.xls"), -1);
  EXPECT_EQ(folder_.Read("c/old.xls"), "old");
  // Exactly the three entries made by this test, so none of the refused saves left anything
  // behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"folder.xls", "link.xlsx", "old.xls"}));
}

TEST_F(ExcelExport, AReplacedWorkbookKeepsTheOldFilesPermissions) {
  for (const char* file : {"perm.xls", "perm.xlsx"}) {
    folder_.Write(fs::path("c") / file, "old");
    // 0640 is a mode a newly created file would not usually get, so finding it afterwards means it
    // was carried over from the old file.
    ASSERT_EQ(::chmod(Host(file).c_str(), 0640), 0);
    ASSERT_EQ(Save(file), 1);
    struct stat st {};
    ASSERT_EQ(::stat(Host(file).c_str(), &st), 0);
    // The mask drops the bits for the file type and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << file;
    // Shows that the save did write; an untouched file would have kept its mode as well.
    EXPECT_NE(folder_.Read(fs::path("c") / file), "old") << file;
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"perm.xls", "perm.xlsx"}));  // nothing of the writers' own is left
}

}  // namespace
}  // namespace rt::dw
