// An Office Open XML workbook (.xlsx) through libxlsxwriter: one worksheet,
// "Sheet1", with the cells, number formats and widths of excel_sheet.h.
// Texts go in the shared-string table; a grid of more than
// kConstantMemoryCells cells is written row by row in libxlsxwriter's
// constant-memory mode, which keeps no table and puts each text inline in
// its cell (the library has no shared strings in that mode). A text that
// holds the package's escapes (_xHHHH_) is spelled longer, and ends where
// that spelling reaches Excel's 32,767 characters. A sheet holds 1,048,576
// rows and 16,384 columns: a grid whose headings and rows do not fit
// writes nothing and fails.
#pragma once

#include <cstddef>
#include <filesystem>

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

class XlsxWriter {
 public:
  static constexpr int kMaxColumns = 16384;
  static constexpr size_t kMaxRows = 1048576;
  static constexpr size_t kConstantMemoryCells = 200000;

  explicit XlsxWriter(const Engine& engine) : engine_(engine) {}
  // Writes into `out`'s file through its descriptor; libxlsxwriter's own
  // temporary files go in `scratch_folder` and are gone when it returns.
  bool Write(AtomicFile& out, const std::filesystem::path& scratch_folder) const;

 private:
  const Engine& engine_;
};

}  // namespace rt::dw
