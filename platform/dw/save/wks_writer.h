// Save as WKS: a Lotus 1-2-3 worksheet, a sequence of records, each a
// little-endian 16-bit opcode and data length followed by the data:
//   BOF     0x0000, 2: 0x0404 (a WKS file)
//   RANGE   0x0006, 8: first column, first row, last column, last row used
//   LABEL   0x000F: format 0xFF, column, row (16-bit each), the text in
//           code page 936 after the prefix "'" (left aligned), NUL ended
//   NUMBER  0x000E, 13: format 0xFF, column, row, the IEEE double
//   EOF     0x0001, 0
// With headings row 0 holds the column headings as labels and the rows
// follow. Numeric columns give numbers, every other column labels of the
// item's plain text (dates "yyyy-mm-dd"); null items give no record. A
// label holds at most 240 bytes with its prefix (1-2-3's longest cell
// entry): a longer text is cut at a character boundary, and NUL bytes are
// dropped. A sheet of 1-2-3 release 2 holds 256 columns and 8192 rows; a
// grid that does not fit fails the save.
#pragma once

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

class WksWriter {
 public:
  static constexpr int kMaxLabelBytes = 240;
  static constexpr int kMaxColumns = 256;
  static constexpr int kMaxRows = 8192;

  WksWriter(const Engine& engine, bool headings) : engine_(engine), headings_(headings) {}
  bool Write(AtomicFile& out) const;

 private:
  const Engine& engine_;
  bool headings_;
};

}  // namespace rt::dw
