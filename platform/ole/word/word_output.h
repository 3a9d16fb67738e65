// Where the word processor server writes its documents: each document not
// saved since its last change is written when the application becomes
// visible or a connection to it goes, as "document-<number>.docx" in the
// output folder (numbers from 1, skipping those whose file is already
// there; a document keeps its file once named). The folder is a Windows
// path mapped through PathMap and made when missing; by default
// "C:\WordDocuments", under the drive roots.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ole/word_document.h"

namespace rt::ole::word {

struct WordSettings {
  std::string output_folder = "C:\\WordDocuments";
  // Writes one document; tests put their own.
  std::function<bool(const Document&, const std::filesystem::path&)> write = WriteDocx;
};

class WordOutput {
 public:
  static WordOutput& Get();
  WordSettings& settings() { return settings_; }

  // Writes `doc` to `file`, naming a new file first when `file` is empty.
  // False, `file` then possibly named, when it cannot be written.
  bool Save(const Document& doc, std::filesystem::path& file);
  // Every file written, in order.
  const std::vector<std::filesystem::path>& saved() const { return saved_; }
  // Back to the default settings and file 1 (the windows layer's reset).
  void Reset();

 private:
  WordSettings settings_;
  std::vector<std::filesystem::path> saved_;
  int next_ = 1;
};

}  // namespace rt::ole::word
