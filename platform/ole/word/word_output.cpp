/*
 * Names, writes and records saved documents through one process-wide object. Save picks a free
 * file name only when the caller has none, then hands the document to the configured writer.
 */
#include "ole/word/word_output.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <system_error>

#include "ui/reset.h"
#include "win32/path_map.h"

namespace rt::ole::word {

WordOutput& WordOutput::Get() {
  static WordOutput* output = [] {
    ui::AddResetHook([] { WordOutput::Get().Reset(); });
    return new WordOutput();  // lives as long as the process
  }();
  return *output;
}

void WordOutput::Reset() {
  settings_ = WordSettings();
  saved_.clear();
  next_ = 1;
}

bool WordOutput::Save(const Document& doc, std::filesystem::path& file) {
  if (file.empty()) {
    const std::optional<std::filesystem::path> folder = PathMap::Get().ToHost(settings_.output_folder);
    if (!folder) return false;
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (!std::filesystem::is_directory(*folder, ec)) return false;
    for (;; ++next_) {
      char name[40];
      std::snprintf(name, sizeof name, "document-%04d.docx", next_);
      file = *folder / name;
      // The link itself is examined, not its target, so a dangling symbolic link also counts as
      // taken.
      if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) break;
    }
    // The number is used up even if the write then fails; the caller's `file` keeps the name for
    // another try.
    ++next_;
  }
  if (!settings_.write) return false;
  bool ok = false;
  try {
    ok = settings_.write(doc, file);
  } catch (const std::exception&) {  // no memory for a huge document
    ok = false;
  }
  if (ok) saved_.push_back(file);
  return ok;
}

}  // namespace rt::ole::word
