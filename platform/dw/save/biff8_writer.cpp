#include "dw/save/biff8_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/strings.h"
#include "dw/save/compound_file.h"
#include "dw/save/excel_sheet.h"
#include "dw/save/little_endian.h"

namespace rt::dw {

namespace {

constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kWindow1 = 0x003D;
constexpr uint16_t kDateMode = 0x0022;
constexpr uint16_t kFont = 0x0031;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kStyle = 0x0293;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kExtSst = 0x00FF;
constexpr uint16_t kColInfo = 0x007D;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kWindow2 = 0x023E;

constexpr size_t kMaxRecordData = 8224;
constexpr uint16_t kFirstCustomFormat = 164;
constexpr uint16_t kCellXf = 15;  // the default cell format, after the 15 style formats
constexpr char kSheetName[] = "Sheet1";

void Record(std::string* out, uint16_t type, const std::string& data) {
  Put16(out, type);
  Put16(out, static_cast<uint16_t>(data.size()));
  out->append(data);
}

void Bof(std::string* out, uint16_t substream) {
  std::string d;
  Put16(&d, 0x0600);  // BIFF8
  Put16(&d, substream);
  Put16(&d, 0x0DBB);  // build
  Put16(&d, 0x07CC);  // year
  Put32(&d, 0);       // file history
  Put32(&d, 6);       // lowest version that reads it
  Record(out, kBof, d);
}

void Utf16(std::string_view utf8, std::u16string* units) {
  units->clear();
  for (size_t i = 0; i < utf8.size();) {
    const Utf8Char ch = Utf8At(utf8, i);
    i += ch.len;
    if (ch.cp > 0xFFFF) {
      const char32_t v = ch.cp - 0x10000;
      units->push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      units->push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      units->push_back(static_cast<char16_t>(ch.cp));
    }
  }
}

bool Wide(const std::u16string& units) {
  return std::any_of(units.begin(), units.end(), [](char16_t u) { return u > 0xFF; });
}

void PutUnit(std::string* out, char16_t unit, bool wide) {
  if (wide) {
    Put16(out, unit);
  } else {
    Put8(out, static_cast<uint8_t>(unit));
  }
}

// A string with a 16-bit length (FORMAT) or an 8-bit one (FONT, BOUNDSHEET).
void PutString(std::string* out, std::string_view utf8, bool long_length) {
  std::u16string units;
  Utf16(utf8, &units);
  const bool wide = Wide(units);
  if (long_length) {
    Put16(out, static_cast<uint16_t>(units.size()));
  } else {
    Put8(out, static_cast<uint8_t>(units.size()));
  }
  Put8(out, wide ? 1 : 0);
  for (const char16_t u : units) PutUnit(out, u, wide);
}

void Xf(std::string* out, uint16_t format, bool style, uint8_t used) {
  std::string d;
  Put16(&d, 0);  // font
  Put16(&d, format);
  Put16(&d, style ? 0xFFF5 : 0x0001);  // locked; a style has no parent
  Put8(&d, 0x20);                      // aligned to the bottom
  Put8(&d, 0);
  Put8(&d, 0);
  Put8(&d, used);
  Put32(&d, 0);  // no borders
  Put32(&d, 0);
  Put16(&d, 0x20C0);  // the window's colours
  Record(out, kXf, d);
}

// Every distinct text once, in the order first met.
class StringTable {
 public:
  uint32_t Index(std::string_view text) {
    ++references_;
    const auto [it, added] = index_.try_emplace(std::string(text), static_cast<uint32_t>(order_.size()));
    if (added) order_.push_back(&it->first);
    return it->second;
  }
  // SST, its CONTINUE records and EXTSST, at the end of the stream `out`.
  void Write(std::string* out) const;

 private:
  std::unordered_map<std::string, uint32_t> index_;
  std::vector<const std::string*> order_;
  uint32_t references_ = 0;
};

void StringTable::Write(std::string* out) const {
  const uint32_t count = static_cast<uint32_t>(order_.size());
  const uint32_t per_bucket = std::max<uint32_t>(8, (count + 127) / 128);
  std::string buckets;
  size_t record = 0;
  const auto begin = [&](uint16_t type) {
    record = out->size();
    Put16(out, type);
    Put16(out, 0);
  };
  const auto end = [&] { Patch16(out, record + 2, static_cast<uint16_t>(out->size() - record - 4)); };
  const auto room = [&] { return kMaxRecordData - (out->size() - record - 4); };
  begin(kSst);
  Put32(out, references_);
  Put32(out, count);
  std::u16string units;
  for (uint32_t i = 0; i < count; ++i) {
    Utf16(*order_[i], &units);
    const bool wide = Wide(units);
    const size_t unit_bytes = wide ? 2 : 1;
    // The length and flags never part from the first character.
    if (room() < 3 + (units.empty() ? 0 : unit_bytes)) {
      end();
      begin(kContinue);
    }
    if (i % per_bucket == 0) {
      Put32(&buckets, static_cast<uint32_t>(out->size()));
      Put16(&buckets, static_cast<uint16_t>(out->size() - record));
      Put16(&buckets, 0);
    }
    Put16(out, static_cast<uint16_t>(units.size()));
    Put8(out, wide ? 1 : 0);
    for (const char16_t u : units) {
      if (room() < unit_bytes) {  // the rest goes on, its flags again first
        end();
        begin(kContinue);
        Put8(out, wide ? 1 : 0);
      }
      PutUnit(out, u, wide);
    }
  }
  end();
  std::string ext;
  Put16(&ext, static_cast<uint16_t>(per_bucket));
  ext += buckets;
  Record(out, kExtSst, ext);
}

// The sheet's records from its BOF on, and the texts they refer to.
std::string Sheet(const ExcelSheet& sheet, const std::vector<uint16_t>& cell_xf, StringTable& strings) {
  std::string out;
  Bof(&out, 0x0010);
  const int columns = sheet.columns();
  for (int c = 0; c < columns; ++c) {
    const int pixels = sheet.width_pixels(c);
    if (pixels < 0) continue;
    std::string d;
    Put16(&d, static_cast<uint16_t>(c));
    Put16(&d, static_cast<uint16_t>(c));
    Put16(&d, static_cast<uint16_t>(std::lround(pixels * 256.0 / 7)));  // 1/256 of a digit's 7 pixels
    Put16(&d, kCellXf);
    Put16(&d, pixels == 0 ? 1 : 0);  // hidden
    Put16(&d, 0);
    Record(&out, kColInfo, d);
  }
  std::string dims;
  Put32(&dims, 0);
  Put32(&dims, columns ? static_cast<uint32_t>(sheet.rows()) : 0);
  Put16(&dims, 0);
  Put16(&dims, static_cast<uint16_t>(columns));
  Put16(&dims, 0);
  Record(&out, kDimensions, dims);

  const auto text = [&](size_t row, int col, std::string_view value) {
    if (value.empty()) return;
    Put16(&out, kLabelSst);
    Put16(&out, 10);
    Put16(&out, static_cast<uint16_t>(row));
    Put16(&out, static_cast<uint16_t>(col));
    Put16(&out, kCellXf);
    Put32(&out, strings.Index(value));
  };
  for (int c = 0; c < columns; ++c) text(0, c, sheet.heading(c));
  std::string scratch;
  for (size_t row = 1; row < sheet.rows(); ++row) {
    for (int c = 0; c < columns; ++c) {
      const ExcelCell cell = sheet.Cell(row, c, &scratch);
      if (cell.kind == ExcelCell::Kind::kText) {
        text(row, c, cell.text);
      } else if (cell.kind != ExcelCell::Kind::kEmpty) {
        Put16(&out, kNumber);
        Put16(&out, 14);
        Put16(&out, static_cast<uint16_t>(row));
        Put16(&out, static_cast<uint16_t>(c));
        Put16(&out, cell.kind == ExcelCell::Kind::kDate ? cell_xf[static_cast<size_t>(c)] : kCellXf);
        PutDouble(&out, cell.number);
      }
    }
  }
  std::string window;
  Put16(&window, 0x06B6);  // grid lines, headers, zeros, selected, shown
  Put16(&window, 0);
  Put16(&window, 0);
  Put32(&window, 0x40);  // header colour: the window's
  Put16(&window, 0);
  Put16(&window, 0);
  Put32(&window, 0);
  Record(&out, kWindow2, window);
  Record(&out, kEof, "");
  return out;
}

}  // namespace

bool Biff8Writer::Write(AtomicFile& out) const {
  const ExcelSheet sheet(engine_);
  const int columns = sheet.columns();
  if (columns > kMaxColumns || sheet.rows() > kMaxRows) return false;

  // One FORMAT per distinct number format, one XF per distinct format.
  std::map<std::string, uint16_t> formats;
  std::vector<uint16_t> cell_xf(static_cast<size_t>(columns), kCellXf);
  for (int c = 0; c < columns; ++c) {
    const std::string& code = sheet.number_format(c);
    if (code.empty()) continue;
    const auto it = formats.try_emplace(code, static_cast<uint16_t>(kFirstCustomFormat + formats.size())).first;
    cell_xf[static_cast<size_t>(c)] = static_cast<uint16_t>(kCellXf + 1 + (it->second - kFirstCustomFormat));
  }
  StringTable strings;
  const std::string sheet_records = Sheet(sheet, cell_xf, strings);

  std::string stream;
  Bof(&stream, 0x0005);
  std::string d;
  Put16(&d, 1200);  // UTF-16
  Record(&stream, kCodePage, d);
  d.clear();
  for (const uint16_t v : {0x01E0, 0x005A, 0x3FCF, 0x2A4E, 0x0038, 0, 0, 1, 0x0258}) Put16(&d, v);
  Record(&stream, kWindow1, d);
  d.clear();
  Put16(&d, 0);  // dates count from 1900
  Record(&stream, kDateMode, d);
  for (int f = 0; f < 4; ++f) {  // fonts 0 to 3 (there is no font 4)
    d.clear();
    for (const uint16_t v : {200, 0, 0x7FFF, 400, 0}) Put16(&d, v);  // 10 points, normal
    Put32(&d, 0);
    PutString(&d, "Arial", false);
    Record(&stream, kFont, d);
  }
  std::vector<std::pair<uint16_t, const std::string*>> by_index;
  for (const auto& [code, index] : formats) by_index.emplace_back(index, &code);
  std::sort(by_index.begin(), by_index.end());
  for (const auto& [index, code] : by_index) {
    d.clear();
    Put16(&d, index);
    PutString(&d, *code, true);
    Record(&stream, kFormat, d);
  }
  for (uint16_t x = 0; x < kCellXf; ++x) Xf(&stream, 0, true, x == 0 ? 0x00 : 0xF4);
  Xf(&stream, 0, false, 0x00);
  for (const auto& [index, code] : by_index) Xf(&stream, index, false, 0x04);  // its own number format
  d.clear();
  Put16(&d, 0x8000);  // the built-in style Normal, on XF 0
  Put8(&d, 0);
  Put8(&d, 0xFF);
  Record(&stream, kStyle, d);
  d.clear();
  Put32(&d, 0);  // where the sheet starts, set below
  Put8(&d, 0);   // visible
  Put8(&d, 0);   // a worksheet
  PutString(&d, kSheetName, false);
  const size_t sheet_offset = stream.size() + 4;
  Record(&stream, kBoundSheet, d);
  strings.Write(&stream);
  Record(&stream, kEof, "");
  Patch32(&stream, sheet_offset, static_cast<uint32_t>(stream.size()));
  stream += sheet_records;
  if (stream.size() < kCompoundMinStream) stream.resize(kCompoundMinStream, '\0');
  return WriteCompoundFile(out, "Workbook", stream);
}

}  // namespace rt::dw
