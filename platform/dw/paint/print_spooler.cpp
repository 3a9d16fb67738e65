#include "dw/paint/print_spooler.h"

#include <cstdio>
#include <system_error>

#include "core/strings.h"
#include "dw/engine.h"
#include "dw/paint/grid_paint.h"
#include "ui/reset.h"
#include "ui/user.h"
#include "win32/path_map.h"

namespace rt::dw::paint {

namespace {

constexpr size_t kMaxNameBytes = 100;

const bool kHooked = [] {
  ui::AddResetHook([] { PrintSpooler::Get().Reset(); });
  return true;
}();

// A document name as one file name: whole, well-formed UTF-8 characters
// only (a byte that starts none is replaced, never taken with the bytes
// after it), no separators, reserved or control characters, no leading
// dot, at most kMaxNameBytes.
std::string FileNamePart(std::string_view document) {
  std::string out;
  for (size_t i = 0; i < document.size();) {
    const Utf8Char c = Utf8At(document, i);
    if (out.size() + c.len > kMaxNameBytes) break;
    const bool control = c.cp < 0x20 || (c.cp >= 0x7F && c.cp < 0xA0);
    if (c.bad || control || (c.cp < 0x80 && std::string_view("/\\:*?\"<>|").find(static_cast<char>(c.cp)) !=
                                                   std::string_view::npos)) {
      out += '_';
    } else {
      out.append(document.substr(i, c.len));
    }
    i += c.len;
  }
  if (!out.empty() && out.front() == '.') out.front() = '_';
  while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
  return out.empty() ? "grid" : out;
}

}  // namespace

PrintSettings& Printing() {
  static PrintSettings settings;
  return settings;
}

PrintSpooler& PrintSpooler::Get() {
  static PrintSpooler spooler;
  return spooler;
}

void PrintSpooler::Reset() {
  next_job_ = 1;
  last_file_.clear();
  Printing() = PrintSettings();
}

int PrintSpooler::Print(Engine& engine, std::string_view document, bool cancel_dialog) {
  last_file_.clear();
  if (!engine.has_definition()) return -1;
  const std::string named = engine.definition().datawindow.Get("print.documentname");
  const std::string name = FileNamePart(named.empty() ? document : named);
  if (cancel_dialog && ui::CurrentUser().CancelPrint(ui::PrintDialogRequest{named.empty() ? std::string(document) : named})) {
    return -1;
  }
  const std::optional<std::filesystem::path> folder = PathMap::Get().ToHost(Printing().output_folder);
  if (!folder) return -1;
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  if (!std::filesystem::is_directory(*folder, ec)) return -1;
  std::filesystem::path file;
  for (;; ++next_job_) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", next_job_);
    file = *folder / (std::string(number) + "-" + name + ".pdf");
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) break;
  }
  ++next_job_;
  if (!WritePdf(engine, file)) return -1;
  last_file_ = file;
  return 1;
}

}  // namespace rt::dw::paint
