// Reading files back with the programs that other people read them with:
// Debian's python3 running read_workbook.py (xlrd for .xls, the package's
// XML for .xlsx), pdftotext, and LibreOffice's converter. Each reader
// answers nullopt with the reason in `why` when its program is missing or
// fails, so that a test can skip saying why.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt::testing {

// Whether `program` is on PATH.
bool HaveProgram(const std::string& program);
// What `command` prints on standard output; nullopt when it exits with
// anything but 0.
std::optional<std::string> RunCommand(const std::string& command);
// `path` in single quotes for the shell (a test folder's path holds none).
std::string ShellQuoted(const std::filesystem::path& path);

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

// The text of a PDF's pages, laid out as pdftotext -layout does.
std::optional<std::string> PdfText(const std::filesystem::path& file, std::string* why);

// Every cell of each file's first sheet as LibreOffice shows it, by file:
// the files converted to CSV in UTF-8 in one run (their names must differ
// in more than their endings), the fields of each line.
using CsvRows = std::vector<std::vector<std::string>>;
std::optional<std::map<std::filesystem::path, CsvRows>> LibreOfficeCells(
    const std::vector<std::filesystem::path>& files, std::string* why);

}  // namespace rt::testing
