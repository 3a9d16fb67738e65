/*
 * Rows are gathered as UTF-8 in a chunk buffer that is converted and written whenever it has grown
 * large enough, and once more at the end. The writer appends straight to the buffer's string and
 * reports separately, through NoteText, each text that may hold more than ASCII.
 */
#include "dw/save/text_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/strings.h"
#include "dw/data/item_text.h"
#include "dw/engine.h"
#include "dw/save/column_headings.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

// Collects UTF-8 text and writes it in chunks, converted to code page 936
// only when a chunk holds anything but ASCII.
class Cp936Chunks {
 public:
  explicit Cp936Chunks(AtomicFile& out) : out_(out) { text_.reserve(kChunk + 4096); }
  std::string& text() { return text_; }
  // Must be told of a text before the flush that covers it; otherwise the chunk goes out
  // unconverted, as UTF-8. Once set, the flag holds until that flush.
  void NoteText(std::string_view s) { non_ascii_ = non_ascii_ || !IsAscii(s); }
  // True also when the chunk is still too small to write, so false means only a failed write.
  bool MaybeFlush() { return text_.size() < kChunk || Flush(); }
  bool Flush() {
    const bool ok = non_ascii_ ? out_.Write(ToCp936(text_)) : out_.Write(text_);
    text_.clear();
    non_ascii_ = false;
    return ok;
  }

 private:
  static constexpr size_t kChunk = size_t{1} << 20;
  AtomicFile& out_;
  std::string text_;
  bool non_ascii_ = false;
};

}  // namespace

bool TextWriter::Write(AtomicFile& out) const {
  Cp936Chunks chunks(out);
  std::string& text = chunks.text();
  const RowStorage& storage = engine_.storage();
  const int columns = std::min(engine_.ColumnCount(), storage.column_count());
  if (headings_) {
    const std::vector<std::string> headings = ColumnHeadings(engine_.definition());
    for (size_t c = 0; c < headings.size(); ++c) {
      if (c > 0) text += '\t';
      chunks.NoteText(headings[c]);
      AppendImportField(headings[c], &text);
    }
    text += "\r\n";
  }
  for (const uint32_t slot : engine_.rows(Buffer::kPrimary)) {
    for (int c = 0; c < columns; ++c) {
      if (c > 0) text += '\t';
      const ColumnData& column = storage.column(c);
      if (column.is_text() && !column.IsNull(slot)) {
        const std::string_view value = column.Text(slot);
        chunks.NoteText(value);
        AppendImportField(value, &text);
      } else {
        // Nulls and items of non-text columns come here without NoteText, which counts on their
        // text being ASCII.
        AppendItemText(column, slot, &text);
      }
    }
    text += "\r\n";
    if (!chunks.MaybeFlush()) return false;
  }
  return chunks.Flush();
}

}  // namespace rt::dw
