// The office programs tests read documents back with: LibreOffice to turn
// a .docx into a PDF, and pdftotext to read a page of it. Tests that need
// them skip, saying why, where they are not installed.
#pragma once

#include <filesystem>
#include <string>

namespace rt::testing {

// Whether a program of that name is on the path.
bool Installed(const char* program);
// The PDF LibreOffice makes of `document`, beside it; empty when the
// conversion fails, and then `failure` (when given) says why, with what
// soffice printed. LibreOffice keeps its profile in the document's folder,
// so conversions of several tests at once do not meet.
std::filesystem::path ConvertToPdf(const std::filesystem::path& document, std::string* failure = nullptr);
// The text of one page (from 1) as pdftotext lays it out; "" for none.
std::string PdfPageText(const std::filesystem::path& pdf, int page);

}  // namespace rt::testing
