// A grid as the one worksheet of an Excel workbook, for the .xls and .xlsx
// writers: sheet row 0 holds the column headings (column_headings.h), then
// one sheet row per primary row, every table column in order.
//
// Cells: numbers are numbers; dates, date-times and times are serials of
// Excel's 1900 date system (days since 1899-12-30, the time of day as the
// fraction) shown in the number format of their column; texts are UTF-8
// as Excel keeps them (see CleanText); nulls and empty texts are no cell.
// A date before 1900-03-01, which that date system cannot show as itself,
// is its plain text ("yyyy-mm-dd").
//
// A date column's number format is its column object's display format in
// Excel's format code ("[shortdate]" and the other named formats spelled
// out, colours dropped, literals quoted, the first section only), or
// "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" and "hh:mm:ss" for dates, date-times
// and times without one. Other columns keep Excel's General format.
// Widths are the column objects' widths in pixels (-1: Excel's default).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::dw {

class ColumnData;
class Engine;
class RowStorage;

struct ExcelCell {
  enum class Kind { kEmpty, kNumber, kDate, kText };
  Kind kind = Kind::kEmpty;
  double number = 0;      // kNumber, and the serial of kDate
  std::string_view text;  // kText: valid until the next Cell call with the same scratch
};

class ExcelSheet {
 public:
  // Excel's longest cell text, in UTF-16 units.
  static constexpr size_t kMaxTextUnits = 32767;
  // Excel's widest column, in pixels (255 characters of the default font).
  static constexpr int kMaxWidthPixels = 255 * 7 + 5;

  explicit ExcelSheet(const Engine& engine);

  int columns() const { return static_cast<int>(columns_.size()); }
  // Sheet rows: the headings and one per primary row.
  size_t rows() const { return slots_.size() + 1; }
  const std::string& heading(int col) const { return columns_[static_cast<size_t>(col)].heading; }
  // Excel's number format code; "" for General.
  const std::string& number_format(int col) const { return columns_[static_cast<size_t>(col)].format; }
  int width_pixels(int col) const { return columns_[static_cast<size_t>(col)].width; }

  // The cell of sheet row `row` (1 and up) in column `col` (from 0).
  ExcelCell Cell(size_t row, int col, std::string* scratch) const;

  // `utf8` as Excel keeps a text: a byte that starts no character becomes
  // U+FFFD, NUL characters go, and the text ends after kMaxTextUnits UTF-16
  // units (never inside a character). Answers `utf8` itself when it is
  // already so, else the cleaned text in `scratch`.
  static std::string_view CleanText(std::string_view utf8, std::string* scratch);
  // Excel's number format code for a display format of a date, date-time
  // or time column; "" when the format shows nothing of a date.
  static std::string DateFormatCode(std::string_view display_format);

 private:
  struct Column {
    std::string heading;
    std::string format;
    int width = -1;
    bool date = false;  // a date, date-time, timestamp or time column
  };

  const RowStorage& storage_;
  const std::vector<uint32_t>& slots_;
  std::vector<Column> columns_;
};

}  // namespace rt::dw
