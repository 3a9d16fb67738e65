/*
 * Reads files back by running outside programs through the shell and parsing what they print or
 * write. Every reader first finds out whether its program can work here, and only then looks at
 * the file. That order separates a nullopt that lets a test skip from one that goes through
 * Refused and fails it. Run is the common path to the programs, and Convert builds on it for both
 * LibreOffice readers.
 */
#include "testing/file_readers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "testing/temp_folder.h"

namespace rt::testing {

namespace {

namespace fs = std::filesystem;

// Debian's interpreter, where python3-xlrd puts its module.
std::string Python() {
  std::error_code ec;
  return fs::exists("/usr/bin/python3", ec) ? "/usr/bin/python3" : "python3";
}

// Single quotes keep the shell from interpreting anything inside. A quote in the path closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const fs::path& path) {
  std::string out = "'";
  for (const char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `command` through the shell: what it printed on standard output and
// on standard error; false when it exited with anything but 0.
bool Run(const std::string& command, std::string* out, std::string* err) {
  // popen gives a pipe for standard output only, so standard error goes to a temporary file that
  // is read after the command ends.
  char name[] = "/tmp/rt_reader_err_XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return false;
  ::close(fd);
  out->clear();
  bool ok = false;
  if (FILE* p = ::popen((command + " 2>" + ShellQuoted(name)).c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out->append(buffer, n);
    // pclose waits for the command, so its error text is complete before the file is read.
    ok = ::pclose(p) == 0;
  }
  *err = ReadAll(name);
  ::unlink(name);
  return ok;
}

// A reader that ran and got nothing: the test fails saying why.
void Refused(const std::string& what, std::string* why) {
  *why = what;
  // ADD_FAILURE doesn't leave the function, so callers still have to return nullopt themselves.
  ADD_FAILURE() << what;
}

// Empty fields are kept and there is always at least one: an empty line gives a single empty
// field. Callers rely on this when they use the first or last field unchecked.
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

// Turns \t, \n and \r back into control characters; before anything else the backslash is simply
// dropped, so a doubled one gives one. A lone backslash at the end is kept.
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
      // A moved-from vector has no dependable content, so the row is set back to one empty field,
      // which row.back() needs.
      row.assign(1, "");
    } else {
      row.back() += c;
    }
  }
  // Keeps a last line without a line break, while a text that ends in one gets no extra row.
  if (row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
  return rows;
}

// The part of LibreOffice a conversion needs, and a file of its own kind
// that it always converts: a Debian install may hold Writer without Calc.
// The test packages (scripts/packages.txt) install both.
struct Module {
  const char* name;
  const char* package;
  const char* probe;
  const char* probe_text;
};
const Module kWriter{"Writer", "libreoffice-writer-nogui", "rt_probe.txt", "probe\n"};
const Module kCalc{"Calc", "libreoffice-calc-nogui", "rt_probe.csv", "1,2\n"};

// Each of `files` converted by LibreOffice to `target` (its --convert-to
// argument), in one run with a profile of its own, into `work`/out, where
// the results are named after the files with `ending`.
std::optional<std::vector<fs::path>> Convert(const std::vector<fs::path>& files, const std::string& target,
                                             const std::string& ending, const Module& module, const TempFolder& work,
                                             std::string* why) {
  if (!HaveProgram("soffice")) {
    *why = std::string("soffice is not installed (Debian package ") + module.package + ")";
    return std::nullopt;
  }
  // The probe is converted in the same run as the files. If even it has no result, LibreOffice
  // can't do this job here and the test may skip; if only a requested file has none, that file was
  // refused.
  const fs::path probe = work.Write(fs::path("in") / module.probe, module.probe_text);
  const fs::path out = work / "out";
  // A profile of its own keeps this run apart from a soffice already running under the user's
  // profile.
  std::string command = "soffice -env:UserInstallation=file://" + (work / "profile").string() +
                        " --headless --convert-to " + ShellQuoted(target) + " --outdir " + ShellQuoted(out);
  for (const fs::path& file : files) command += " " + ShellQuoted(file);
  command += " " + ShellQuoted(probe);
  std::string said, errors;
  const bool exited_well = Run(command, &said, &errors);
  said += errors;
  std::error_code ec;
  if (!fs::exists(out / fs::path(module.probe).replace_extension(ending), ec)) {
    // soffice exits 0 when it lacks the module that opens a file.
    *why = std::string("LibreOffice converts nothing here, not even a file of its own kind: ") + "is its " +
           module.name + " (Debian package " + module.package + ") installed" +
           (exited_well ? "" : ", and does soffice run") + "? soffice said:\n" + said;
    return std::nullopt;
  }
  std::vector<fs::path> results;
  for (const fs::path& file : files) {
    // Results are in the order of `files`, which LibreOfficeCells relies on to pair them by index.
    results.push_back(out / fs::path(file.filename()).replace_extension(ending));
    if (!fs::exists(results.back(), ec)) {
      Refused("LibreOffice made nothing of " + file.string() + "; soffice said:\n" + said, why);
      return std::nullopt;
    }
  }
  return results;
}

}  // namespace

bool HaveProgram(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Returns the first match, as a pointer into `cells` that is valid only while that vector stays
// unchanged.
const WorkbookCell* Workbook::At(int row, int col) const {
  for (const WorkbookCell& cell : cells) {
    if (cell.row == row && cell.col == col) return &cell;
  }
  return nullptr;
}

std::optional<Workbook> ReadWorkbook(const fs::path& file, std::string* why) {
  const std::string python = Python();
  const bool xls = file.extension() != ".xlsx";
  std::string out, errors;
  // Tries the import first, so that a missing module counts as "cannot run here" and not as a
  // refused file. Any extension but ".xlsx" is treated as needing xlrd.
  if (!Run(python + (xls ? " -c 'import xlrd'" : " -c 'import zipfile'"), &out, &errors)) {
    *why = xls ? "python3 with xlrd (python3-xlrd) is not installed" : "python3 is not installed";
    return std::nullopt;
  }
  const fs::path script = fs::path(RT_TESTING_FOLDER) / "read_workbook.py";
  if (!Run(python + " " + ShellQuoted(script) + " " + ShellQuoted(file), &out, &errors)) {
    Refused("the workbook reader refused " + file.string() + ": " + errors, why);
    return std::nullopt;
  }
  Workbook book;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> f = Split(line, '\t');
    // Unescaping comes after the split, so an escaped tab inside a value can't be taken for a
    // separator.
    for (std::string& field : f) field = Unescaped(field);
    // The first field names the kind of record. A line with cell, 0, 2, n, 5 and 0.00 becomes row
    // 0, column 2, kind 'n', value "5", format "0.00". Lines with another name or number of fields
    // are passed over.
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

std::optional<std::string> PdfText(const fs::path& file, std::string* why) {
  if (!HaveProgram("pdftotext")) {
    *why = "pdftotext is not installed (Debian package poppler-utils)";
    return std::nullopt;
  }
  std::string text, errors;
  // The final "-" makes pdftotext write to standard output, where Run collects it.
  if (!Run("pdftotext -layout " + ShellQuoted(file) + " -", &text, &errors)) {
    Refused("pdftotext refused " + file.string() + ": " + errors, why);
    return std::nullopt;
  }
  return text;
}

std::optional<std::vector<std::string>> PdfPages(const fs::path& file, std::string* why) {
  const std::optional<std::string> text = PdfText(file, why);
  if (!text) return std::nullopt;
  std::vector<std::string> pages = Split(*text, '\f');
  // Only one empty piece is removed, so an empty last page still counts: "A\f\f" splits into three
  // pieces and leaves two pages.
  if (!pages.empty() && pages.back().empty()) pages.pop_back();  // after the last page's form feed
  return pages;
}

std::optional<fs::path> LibreOfficePdf(const fs::path& document, std::string* why) {
  TempFolder work("soffice");
  const auto made = Convert({document}, "pdf", ".pdf", kWriter, work, why);
  if (!made) return std::nullopt;
  const fs::path pdf = fs::path(document).replace_extension(".pdf");
  // Replaces an earlier PDF of that name. This form of copy_file throws when it fails, so such a
  // failure doesn't come back as nullopt.
  fs::copy_file(made->front(), pdf, fs::copy_options::overwrite_existing);
  return pdf;
}

std::optional<std::map<fs::path, CsvRows>> LibreOfficeCells(const std::vector<fs::path>& files, std::string* why) {
  TempFolder work("soffice");
  // 44 and 34 are the character codes of the comma and the double quote, the two marks that
  // ParseCsv looks for.
  const auto made = Convert(files, "csv:Text - txt - csv (StarCalc):44,34,76,1", ".csv", kCalc, work, why);
  if (!made) return std::nullopt;
  std::map<fs::path, CsvRows> cells;
  for (size_t i = 0; i < files.size(); ++i) cells[files[i]] = ParseCsv(ReadAll((*made)[i]));
  return cells;
}

}  // namespace rt::testing
