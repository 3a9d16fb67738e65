// A Document as a .docx package: word/document.xml (the page background,
// the body, one section with the page size and margins), word/settings.xml,
// the relationships, and one word/media part per picture.
//
// Floating shapes are anchored in the first paragraph of their page, the
// page counted by the body's page breaks: the paragraph after the break
// (which starts the page), or an empty one added when no paragraph follows
// it, and empty pages are added up to the last page a shape is on. Shapes that cannot be written
// are left out: a page below 0 or past kMaxPages, a picture whose bytes
// are missing or not of its format.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ole/word_document.h"

namespace rt::ole::word {

class DocxWriter {
 public:
  static constexpr int kMaxPages = 10000;

  // `doc` must outlive the writer.
  explicit DocxWriter(const Document& doc) : doc_(doc) {}

  // The package's bytes; nullopt when zipping fails.
  std::optional<std::string> Package() const;
  // The package written beside `file` and renamed over it; false, `file`
  // as it was, on any failure.
  bool Write(const std::filesystem::path& file) const;

 private:
  const Document& doc_;
};

}  // namespace rt::ole::word
