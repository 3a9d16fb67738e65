/*
 * Takes headings, cells, formats and widths from an ExcelSheet and passes them to libxlsxwriter,
 * which writes to the output file by its path instead of through AtomicFile::Write. Limits are
 * checked before the workbook is created; after that, each way out must either free or close it.
 */
#include "dw/save/xlsx_writer.h"

#include <xlsxwriter.h>

#include <map>
#include <string>
#include <vector>

#include "core/strings.h"
#include "dw/save/excel_sheet.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The text as a C string for libxlsxwriter, which writes control
// characters as _xHHHH_ but leaves a text of that form as it is: its
// underscore goes as _x005F_, so that it reads back as written. The
// library refuses a text past Excel's 32,767 characters as it is spelled
// then, so a text that the escapes make longer ends sooner.
const char* CellText(std::string_view value, std::string* text) {
  text->clear();
  size_t spelled = 0;
  for (size_t i = 0; i < value.size();) {
    // The form is seven characters long, such as "_x0041_". Only its first underscore is replaced,
    // giving "_x005F_x0041_", and the rest is copied as ordinary text.
    const bool escape = value[i] == '_' && i + 6 < value.size() && value[i + 1] == 'x' && IsHex(value[i + 2]) &&
                        IsHex(value[i + 3]) && IsHex(value[i + 4]) && IsHex(value[i + 5]) && value[i + 6] == '_';
    const size_t length = escape ? 1 : Utf8CharLength(value, i);
    // An escape counts as the 7 characters it is spelled with, any other character as 1; stopping
    // before the append keeps an escape from being cut in half.
    spelled += escape ? 7 : 1;
    if (spelled > ExcelSheet::kMaxTextUnits) break;
    if (escape) {
      text->append("_x005F_");
    } else {
      text->append(value.substr(i, length));
    }
    i += length;
  }
  return text->c_str();
}

// Writes the sheet's cells; false at the first cell libxlsxwriter refuses.
bool WriteCells(const ExcelSheet& sheet, lxw_worksheet* ws, const std::vector<lxw_format*>& formats) {
  const int columns = sheet.columns();
  std::string text;
  const auto put_text = [&](size_t row, int col, std::string_view value) {
    // An empty text, such as an empty heading, succeeds without writing a cell.
    if (value.empty()) return true;
    return worksheet_write_string(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                  CellText(value, &text), nullptr) == LXW_NO_ERROR;
  };
  for (int c = 0; c < columns; ++c) {
    if (!put_text(0, c, sheet.heading(c))) return false;
  }
  std::string scratch;
  // Cells must go row by row from the top: in constant memory mode libxlsxwriter keeps only the
  // current row and can't return to an earlier one.
  for (size_t row = 1; row < sheet.rows(); ++row) {
    for (int c = 0; c < columns; ++c) {
      const ExcelCell cell = sheet.Cell(row, c, &scratch);
      bool ok = true;
      if (cell.kind == ExcelCell::Kind::kText) {
        ok = put_text(row, c, cell.text);
      } else if (cell.kind != ExcelCell::Kind::kEmpty) {
        // Plain numbers get no format, even in a column that has one.
        lxw_format* format = cell.kind == ExcelCell::Kind::kDate ? formats[static_cast<size_t>(c)] : nullptr;
        ok = worksheet_write_number(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(c), cell.number,
                                    format) == LXW_NO_ERROR;
      }
      if (!ok) return false;
    }
  }
  return true;
}

}  // namespace

bool XlsxWriter::Write(AtomicFile& out, const std::filesystem::path& scratch_folder) const {
  const ExcelSheet sheet(engine_);
  const int columns = sheet.columns();
  if (columns > kMaxColumns || sheet.rows() > kMaxRows) return false;
  const std::string file = out.DescriptorPath();
  if (file.empty()) return false;
  std::string folder = scratch_folder.string();
  lxw_workbook_options options{};
  // The heading row counts towards the cells. In this mode finished rows go to a temporary file in
  // `tmpdir` instead of staying in memory.
  options.constant_memory = sheet.rows() * static_cast<size_t>(columns) > kConstantMemoryCells ? LXW_TRUE : LXW_FALSE;
  options.tmpdir = folder.data();
  lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
  if (!wb) return false;
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  bool ok = ws != nullptr;
  std::vector<lxw_format*> formats(static_cast<size_t>(columns), nullptr);
  std::map<std::string, lxw_format*> by_code;
  for (int c = 0; ok && c < columns; ++c) {
    const std::string& code = sheet.number_format(c);
    if (!code.empty()) {
      // Columns with the same code share one format; a new code starts as null in the map and is
      // filled through this reference. The workbook owns the formats.
      lxw_format*& format = by_code[code];
      if (!format) {
        format = workbook_add_format(wb);
        if (format) format_set_num_format(format, code.c_str());
      }
      formats[static_cast<size_t>(c)] = format;
      ok = format != nullptr;
    }
    const int pixels = sheet.width_pixels(c);
    // A width of -1 leaves the column at Excel's default.
    if (ok && pixels >= 0) {
      ok = worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                       static_cast<uint32_t>(pixels), nullptr) == LXW_NO_ERROR;
    }
  }
  ok = ok && WriteCells(sheet, ws, formats);
  if (!ok) {
    // Frees the workbook without assembling the file, which closing it would do.
    lxw_workbook_free(wb);
    return false;
  }
  // The file is assembled only here, so write errors can first show up now; the call also frees
  // `wb`, which must not be used afterwards.
  return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace rt::dw
