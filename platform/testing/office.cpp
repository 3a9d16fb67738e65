/*
 * Runs the converters through the shell and reads their results back from files in the document's
 * folder. Paths go through Quoted before they enter a command. Failures come back as empty results
 * and never as exceptions for a non-zero exit status.
 */
#include "testing/office.h"

#include <cstdio>
#include <cstdlib>

namespace rt::testing {

namespace {

// Nothing can be escaped inside single quotes, so each quote closes the string, adds an escaped
// quote and opens it again: a'b becomes 'a'\''b'.
std::string Quoted(const std::filesystem::path& p) {
  std::string out = "'";
  for (const char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that cannot be opened reads the same as an empty one.
std::string ReadAll(const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return "";
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

}  // namespace

bool Installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

std::filesystem::path ConvertToPdf(const std::filesystem::path& document, std::string* failure) {
  const std::filesystem::path folder = document.parent_path();
  const std::filesystem::path log = folder / (document.filename().string() + ".soffice.log");
  // The cd makes the bare file name and the dot after --outdir both mean the document's folder; &&
  // keeps soffice from starting when the cd fails.
  const std::string command = "cd " + Quoted(folder) + " && HOME=" + Quoted(folder) +
                              " soffice --headless --convert-to pdf --outdir . " + Quoted(document.filename()) +
                              " >" + Quoted(log) + " 2>&1";
  std::filesystem::path pdf = folder / document.filename().replace_extension(".pdf");
  const int status = std::system(command.c_str());
  if (status == 0 && std::filesystem::exists(pdf)) return pdf;
  if (failure) {
    // Without its writer LibreOffice opens no .docx, yet soffice exits 0.
    *failure = status != 0 ? "soffice failed to convert " + document.filename().string()
                           : "soffice converted " + document.filename().string() +
                                 " to nothing: is LibreOffice's writer (Debian package libreoffice-writer-nogui) "
                                 "installed?";
    *failure += " soffice said:\n" + ReadAll(log);
  }
  return {};
}

std::string PdfPageText(const std::filesystem::path& pdf, int page) {
  // Page 2 goes to page2.txt beside the PDF, so asking for the same page of another PDF in that
  // folder overwrites it.
  const std::filesystem::path out = pdf.parent_path() / ("page" + std::to_string(page) + ".txt");
  const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                              Quoted(pdf) + " " + Quoted(out) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return "";
  return ReadAll(out);
}

}  // namespace rt::testing
