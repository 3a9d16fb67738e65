// Reading files back with the programs that other people read them with:
// Debian's python3 running read_workbook.py (xlrd for .xls, the package's
// XML for .xlsx), pdftotext, and LibreOffice's converter.
//
// Every reader answers nullopt in two cases. When it cannot run here (its
// program is not installed, or LibreOffice lacks the Writer or Calc that
// the files need) the reason is in `why`, for the test to skip saying so.
// When it runs and gets nothing from the file, it also records a test
// failure with what the program said, so that a test that skips on nullopt
// fails then.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt::testing {

// Whether `program` is on PATH.
bool HaveProgram(const std::string& program);

struct WorkbookCell {
  int row = 0;
  int col = 0;
  char kind = 's';  // 's' text, 'n' number, 'd' date
  std::string value;
  std::string format;  // numbers and dates
};

struct Workbook {
  std::string sheet;
  std::string strings;                // .xlsx: "shared", "inline" or "none"
  std::map<int, std::string> widths;  // by column
  std::vector<WorkbookCell> cells;    // row by row
  // The cell there; nullptr for none.
  const WorkbookCell* At(int row, int col) const;
};

// The first sheet of an .xls or .xlsx file.
std::optional<Workbook> ReadWorkbook(const std::filesystem::path& file, std::string* why);

// The text of a PDF as pdftotext -layout lays it out, a form feed after
// each page.
std::optional<std::string> PdfText(const std::filesystem::path& file, std::string* why);
// The same, page by page.
std::optional<std::vector<std::string>> PdfPages(const std::filesystem::path& file, std::string* why);

// The PDF LibreOffice (Writer) makes of a document, written beside it.
std::optional<std::filesystem::path> LibreOfficePdf(const std::filesystem::path& document, std::string* why);

// Every cell of each file's first sheet as LibreOffice (Calc) shows it, by
// file: the files converted to CSV in UTF-8 in one run (their names must
// differ in more than their endings), the fields of each line.
using CsvRows = std::vector<std::vector<std::string>>;
std::optional<std::map<std::filesystem::path, CsvRows>> LibreOfficeCells(
    const std::vector<std::filesystem::path>& files, std::string* why);

}  // namespace rt::testing
