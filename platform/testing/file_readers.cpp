#include "testing/file_readers.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "testing/temp_folder.h"

namespace rt::testing {

namespace {

// Debian's interpreter, where python3-xlrd puts its module.
std::string Python() {
  std::error_code ec;
  return std::filesystem::exists("/usr/bin/python3", ec) ? "/usr/bin/python3" : "python3";
}

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == sep) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string Unescaped(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      out += field[i];
      continue;
    }
    const char next = field[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

CsvRows ParseCsv(const std::string& text) {
  CsvRows rows;
  std::vector<std::string> row(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        row.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        row.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.emplace_back();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      rows.push_back(std::move(row));
      row.assign(1, "");
    } else {
      row.back() += c;
    }
  }
  if (row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace

bool HaveProgram(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::optional<std::string> RunCommand(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  if (pclose(p) != 0) return std::nullopt;
  return out;
}

std::string ShellQuoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

const WorkbookCell* Workbook::At(int row, int col) const {
  for (const WorkbookCell& cell : cells) {
    if (cell.row == row && cell.col == col) return &cell;
  }
  return nullptr;
}

std::optional<Workbook> ReadWorkbook(const std::filesystem::path& file, std::string* why) {
  const std::string python = Python();
  const bool xls = file.extension() != ".xlsx";
  if (!RunCommand(python + (xls ? " -c 'import xlrd'" : " -c 'import zipfile'") + " 2>/dev/null")) {
    *why = xls ? "python3 with xlrd (python3-xlrd) is not installed" : "python3 is not installed";
    return std::nullopt;
  }
  const std::filesystem::path script = std::filesystem::path(RT_TESTING_FOLDER) / "read_workbook.py";
  const std::optional<std::string> out = RunCommand(python + " " + ShellQuoted(script) + " " + ShellQuoted(file));
  if (!out) {
    *why = "the workbook reader refused " + file.string();
    return std::nullopt;
  }
  Workbook book;
  std::istringstream lines(*out);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> f = Split(line, '\t');
    for (std::string& field : f) field = Unescaped(field);
    if (f[0] == "sheet" && f.size() == 2) {
      book.sheet = f[1];
    } else if (f[0] == "strings" && f.size() == 2) {
      book.strings = f[1];
    } else if (f[0] == "width" && f.size() == 3) {
      book.widths[std::stoi(f[1])] = f[2];
    } else if (f[0] == "cell" && f.size() == 6) {
      book.cells.push_back({std::stoi(f[1]), std::stoi(f[2]), f[3].empty() ? '?' : f[3][0], f[4], f[5]});
    }
  }
  return book;
}

std::optional<std::string> PdfText(const std::filesystem::path& file, std::string* why) {
  if (!HaveProgram("pdftotext")) {
    *why = "pdftotext (poppler-utils) is not installed";
    return std::nullopt;
  }
  std::optional<std::string> text = RunCommand("pdftotext -layout " + ShellQuoted(file) + " - 2>/dev/null");
  if (!text) *why = "pdftotext refused " + file.string();
  return text;
}

std::optional<std::map<std::filesystem::path, CsvRows>> LibreOfficeCells(
    const std::vector<std::filesystem::path>& files, std::string* why) {
  if (!HaveProgram("soffice")) {
    *why = "LibreOffice (soffice) is not installed";
    return std::nullopt;
  }
  TempFolder work("soffice");
  std::string command = "soffice -env:UserInstallation=file://" + (work / "profile").string() +
                        " --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir " +
                        ShellQuoted(work.path());
  for (const std::filesystem::path& file : files) command += " " + ShellQuoted(file);
  if (!RunCommand(command + " >/dev/null 2>&1")) {
    *why = "LibreOffice could not convert the files";
    return std::nullopt;
  }
  std::map<std::filesystem::path, CsvRows> cells;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(work / file.filename().replace_extension(".csv"), std::ios::binary);
    if (!in) {
      *why = "LibreOffice wrote no CSV for " + file.string();
      return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    cells[file] = ParseCsv(text.str());
  }
  return cells;
}

}  // namespace rt::testing
