/*
 * Builds a whole dBASE II table in memory and writes it in one call, so a grid beyond the format's
 * limits fails before any output. Write derives a fixed-width Field for each column from its type,
 * adds the widths up to the record size, fills the header, then appends each primary row. Since
 * readers find records by position, every item must take exactly its field's length, whatever its
 * value.
 */
#include "dw/save/dbase2_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "core/datetime.h"
#include "core/strings.h"
#include "dw/data/item_text.h"
#include "dw/engine.h"
#include "dw/save/cp936_text.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

constexpr size_t kHeaderBytes = 521;
constexpr size_t kNameBytes = 10;

struct Field {
  char type = 'C';
  int length = 1;
  int decimals = 0;
};

Field FieldOf(const ColumnType& t) {
  switch (t.kind) {
    // The clamp keeps the length within the descriptor's single byte and above zero: size 0 gives
    // 1, size 400 gives 254.
    case ColumnKind::kChar: return {'C', std::clamp(t.size, 1, 254), 0};
    case ColumnKind::kInt: return {'N', 6, 0};
    case ColumnKind::kLong: return {'N', 11, 0};
    case ColumnKind::kULong: return {'N', 10, 0};
    case ColumnKind::kDecimal: return {'N', 20, std::clamp(t.size, 0, 15)};
    case ColumnKind::kNumber:
    case ColumnKind::kReal: return {'N', 20, 6};
    case ColumnKind::kDate: return {'C', 10, 0};
    case ColumnKind::kTime: return {'C', 15, 0};
    default: return {'C', 26, 0};
  }
}

bool IsAsciiWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A number as dBASE II keeps it: `decimals` places, right-aligned.
std::string NumberText(const ColumnData& column, uint32_t slot, const Field& f) {
  std::string text;
  if (column.type().kind == ColumnKind::kDecimal) {
    const Any v = column.Get(slot);
    text = v.as<Decimal>().Round(f.decimals).ToString();
    if (f.decimals > 0) {
      size_t dot = text.find('.');
      if (dot == std::string::npos) {
        dot = text.size();
        text += '.';
      }
      // Pads the places up to the field's count: for two decimals "12.5" has one digit after the
      // point and gets one zero, while "12" has just got its point and gets two.
      text.append(static_cast<size_t>(f.decimals) - (text.size() - dot - 1), '0');
    }
  } else if (column.is_floating()) {
    double d = 0;
    column.Number(slot, &d);
    // Room for the largest double, which has 309 digits before the point, plus sign, point and
    // decimals.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", f.decimals, d);
    text = buf;
  } else {
    AppendItemText(column, slot, &text);
  }
  // A cut number would read as a different value, so the field is filled with asterisks instead.
  if (text.size() > static_cast<size_t>(f.length)) return std::string(static_cast<size_t>(f.length), '*');
  return std::string(static_cast<size_t>(f.length) - text.size(), ' ') + text;
}

}  // namespace

std::vector<std::string> Dbase2Writer::FieldNames(const Definition& definition) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (size_t i = 0; i < definition.columns.size(); ++i) {
    const std::string column = definition.columns[i].name();
    std::string name;
    for (const char c : column) {
      if (IsAsciiWordChar(c)) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (name.empty()) {
      name = "FIELD" + std::to_string(i + 1);
    } else if (!(name[0] >= 'A' && name[0] <= 'Z')) {
      name.insert(0, "F");
    }
    // Cut after the "F" is put in front, so that the prefix counts towards the ten characters.
    name.resize(std::min(name.size(), kNameBytes));
    // The name is shortened to leave room for the suffix: a second CUSTOMERNA becomes CUSTOMER_2.
    for (int k = 2; taken.count(name); ++k) {
      const std::string suffix = "_" + std::to_string(k);
      name = name.substr(0, std::min(name.size(), kNameBytes - suffix.size())) + suffix;
    }
    taken.insert(name);
    names.push_back(std::move(name));
  }
  return names;
}

bool Dbase2Writer::Write(AtomicFile& out) const {
  const Definition& d = engine_.definition();
  const RowStorage& storage = engine_.storage();
  const int columns = std::min(engine_.ColumnCount(), storage.column_count());
  const std::vector<uint32_t>& rows = engine_.rows(Buffer::kPrimary);
  // 65535 is also the largest count that the two header bytes can hold.
  if (columns == 0 || columns > kMaxFields || rows.size() > static_cast<size_t>(kMaxRecords)) return false;
  std::vector<Field> fields;
  // Starts at 1 for the deletion flag in front of the fields.
  int record = 1;
  for (int c = 0; c < columns; ++c) {
    fields.push_back(FieldOf(d.columns[static_cast<size_t>(c)].type));
    record += fields.back().length;
  }
  if (record > kMaxRecordBytes) return false;

  // The zero fill supplies the NUL padding of the names, the field addresses and the unused
  // descriptors, none of which is written below.
  std::string dbf(kHeaderBytes, '\0');
  const Date today = Today();
  dbf[0] = 0x02;
  dbf[1] = static_cast<char>(rows.size() & 0xFF);
  dbf[2] = static_cast<char>(rows.size() >> 8);
  dbf[3] = static_cast<char>(today.month());
  dbf[4] = static_cast<char>(today.day());
  // The year wraps at a century: 2024 gives 124 % 100 = 24.
  dbf[5] = static_cast<char>((today.year() - 1900) % 100);
  dbf[6] = static_cast<char>(record & 0xFF);
  dbf[7] = static_cast<char>(record >> 8);
  const std::vector<std::string> names = FieldNames(d);
  for (int c = 0; c < columns; ++c) {
    const size_t at = 8 + 16 * static_cast<size_t>(c);
    const std::string& name = names[static_cast<size_t>(c)];
    std::copy(name.begin(), name.end(), dbf.begin() + static_cast<std::ptrdiff_t>(at));
    dbf[at + 11] = fields[static_cast<size_t>(c)].type;
    dbf[at + 12] = static_cast<char>(fields[static_cast<size_t>(c)].length);
    dbf[at + 15] = static_cast<char>(fields[static_cast<size_t>(c)].decimals);
  }
  // With all 32 fields used this is offset 8 + 512 = 520, the same byte as the header's last one.
  dbf[8 + 16 * static_cast<size_t>(columns)] = 0x0D;
  dbf[kHeaderBytes - 1] = 0x0D;

  std::string text;
  for (const uint32_t slot : rows) {
    dbf += ' ';
    for (int c = 0; c < columns; ++c) {
      const Field& f = fields[static_cast<size_t>(c)];
      const ColumnData& column = storage.column(c);
      // Tested before the type, so that a null number gives blanks and not a zero.
      if (column.IsNull(slot)) {
        dbf.append(static_cast<size_t>(f.length), ' ');
      } else if (f.type == 'N') {
        dbf += NumberText(column, slot, f);
      } else {
        text.clear();
        AppendItemText(column, slot, &text);
        // Converted before the cut because the field length counts code page bytes, not UTF-8
        // bytes.
        std::string bytes = ToCp936(text);
        bytes.resize(Cp936Fit(bytes, static_cast<size_t>(f.length)));
        dbf += bytes;
        dbf.append(static_cast<size_t>(f.length) - bytes.size(), ' ');
      }
    }
  }
  dbf += '\x1A';
  return out.Write(dbf);
}

}  // namespace rt::dw
