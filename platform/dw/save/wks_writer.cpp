/*
 * Builds the complete worksheet in memory, from BOF through the used range and the cells to EOF,
 * and writes it in one go. Label and Number each emit a whole record, whose stated length must
 * match the bytes that follow it, or a reader loses its place in the sequence.
 */
#include "dw/save/wks_writer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/strings.h"
#include "dw/data/item_text.h"
#include "dw/engine.h"
#include "dw/save/column_headings.h"
#include "dw/save/cp936_text.h"
#include "dw/save/little_endian.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

constexpr uint16_t kBof = 0x0000;
constexpr uint16_t kEof = 0x0001;
constexpr uint16_t kRange = 0x0006;
constexpr uint16_t kNumber = 0x000E;
constexpr uint16_t kLabel = 0x000F;
constexpr uint8_t kDefaultFormat = 0xFF;

// `length` counts the data alone, without these four header bytes.
void Record(std::string* out, uint16_t opcode, uint16_t length) {
  Put16(out, opcode);
  Put16(out, length);
}

void Label(std::string* out, int col, int row, std::string_view utf8) {
  std::string text = ToCp936(utf8);
  // NUL ends the label, so one inside the text would cut it short; this comes before the fitting,
  // so that dropped bytes use up no room.
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  // 239 bytes at most, as the prefix takes one of the 240.
  text.resize(Cp936Fit(text, WksWriter::kMaxLabelBytes - 1));
  // Format, column and row take 5 bytes, then come the prefix, the text and the NUL: "abc" gives 5
  // + 1 + 3 + 1 = 10.
  Record(out, kLabel, static_cast<uint16_t>(5 + 1 + text.size() + 1));
  out->push_back(static_cast<char>(kDefaultFormat));
  Put16(out, static_cast<uint16_t>(col));
  Put16(out, static_cast<uint16_t>(row));
  out->push_back('\'');
  out->append(text);
  out->push_back('\0');
}

void Number(std::string* out, int col, int row, double v) {
  Record(out, kNumber, 13);
  out->push_back(static_cast<char>(kDefaultFormat));
  Put16(out, static_cast<uint16_t>(col));
  Put16(out, static_cast<uint16_t>(row));
  PutDouble(out, v);
}

}  // namespace

bool WksWriter::Write(AtomicFile& out) const {
  const RowStorage& storage = engine_.storage();
  const int columns = std::min(engine_.ColumnCount(), storage.column_count());
  const std::vector<uint32_t>& rows = engine_.rows(Buffer::kPrimary);
  const int first = headings_ ? 1 : 0;
  // Comes before anything is narrowed to 16 bits. With headings, 8191 data rows are the most that
  // fit.
  if (columns > kMaxColumns || rows.size() + static_cast<size_t>(first) > static_cast<size_t>(kMaxRows)) return false;

  std::string wks;
  Record(&wks, kBof, 2);
  Put16(&wks, 0x0404);
  Record(&wks, kRange, 8);
  Put16(&wks, 0);
  Put16(&wks, 0);
  Put16(&wks, static_cast<uint16_t>(std::max(columns - 1, 0)));
  // The last row counts from 0: 10 rows with headings end at 10 + 1 - 1 = 10, and an empty grid is
  // held at 0 instead of -1.
  Put16(&wks, static_cast<uint16_t>(std::max(static_cast<int>(rows.size()) + first - 1, 0)));
  if (headings_) {
    const std::vector<std::string> headings = ColumnHeadings(engine_.definition());
    for (int c = 0; c < columns; ++c) Label(&wks, c, 0, headings[static_cast<size_t>(c)]);
  }
  std::string text;
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + first;
    for (int c = 0; c < columns; ++c) {
      const ColumnData& column = storage.column(c);
      if (column.IsNull(rows[r])) continue;
      double number = 0;
      // A numeric item that yields no number falls through to a label of its text.
      if (column.type().is_numeric() && column.Number(rows[r], &number)) {
        Number(&wks, c, row, number);
        continue;
      }
      text.clear();
      AppendItemText(column, rows[r], &text);
      Label(&wks, c, row, text);
    }
  }
  Record(&wks, kEof, 0);
  return out.Write(wks);
}

}  // namespace rt::dw
