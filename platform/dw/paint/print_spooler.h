// The print spooler: every print job becomes a PDF of the grid's pages in
// the application's output folder, "<job number>-<document>.pdf" (numbers
// from 1, skipping those whose file is already there; separators, control
// characters, other characters a file name cannot hold and each byte that
// starts no well-formed UTF-8 character become "_", so the file is always
// an entry of the folder itself). The folder is a Windows path set in
// PrintSettings, mapped through PathMap and made when missing; by default
// "C:\PrintJobs", under the drive roots. A job asked for with its cancel
// dialog shows it to the user (ui/user.h) first; Cancel there ends the job
// before anything is written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt::dw {
class Engine;
}

namespace rt::dw::paint {

struct PrintSettings {
  std::string output_folder = "C:\\PrintJobs";
};

// The settings in force; tests and the demo change them in place.
PrintSettings& Printing();

class PrintSpooler {
 public:
  static PrintSpooler& Get();

  // Prints the grid as job `document` (the grid's print.documentname wins
  // when set). 1; -1 when the user cancels or the file cannot be written.
  int Print(Engine& engine, std::string_view document, bool cancel_dialog);
  // The file the last job wrote; empty when it wrote none.
  const std::filesystem::path& last_file() const { return last_file_; }
  // Back to job 1 and the default settings (ui::Reset does this).
  void Reset();

 private:
  int next_job_ = 1;
  std::filesystem::path last_file_;
};

}  // namespace rt::dw::paint
