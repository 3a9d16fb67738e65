// An Excel 97-2003 workbook (.xls): the BIFF8 records of one worksheet,
// "Sheet1", in the "Workbook" stream of a compound document
// (compound_file.h). The workbook globals hold the fonts, the number
// formats of the date columns (excel_sheet.h), one cell format per date
// column after the 16 built-in ones, and the shared-string table, every
// distinct text once in UTF-16 (8-bit where every character is below
// U+0100), split over CONTINUE records at 8224 bytes, with its EXTSST
// index. The sheet holds its dimensions, a COLINFO per column with a
// width, the cells (NUMBER for numbers and dates, LABELSST for texts) and
// its window. A sheet holds 65,536 rows and 256 columns: a grid whose
// headings and rows do not fit writes nothing and fails.
#pragma once

#include <cstddef>

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

class Biff8Writer {
 public:
  static constexpr int kMaxColumns = 256;
  static constexpr size_t kMaxRows = 65536;

  explicit Biff8Writer(const Engine& engine) : engine_(engine) {}
  bool Write(AtomicFile& out) const;

 private:
  const Engine& engine_;
};

}  // namespace rt::dw
