/*
 * Turns a grid's primary rows into an XML document, built as text in memory and passed to the
 * output file in pieces. Element names are made valid before any row is written, so the row loop
 * only joins finished names with escaped values. A failed write ends the save at once with false,
 * and committing the file is left to the caller.
 */
#include "dw/save/xml_writer.h"

#include <algorithm>
#include <vector>

#include "core/names.h"
#include "core/strings.h"
#include "dw/data/item_text.h"
#include "dw/engine.h"
#include "dw/save/markup_text.h"
#include "win32/atomic_file.h"

namespace rt::dw {

namespace {

// A colon is refused because XML namespaces read it as the end of a prefix. The gaps at 0xD7 and
// 0xF7 are the multiplication and division signs, and 0xD800 to 0xDFFF are surrogates, which are
// no characters.
bool IsNameStart(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
  return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

}  // namespace

std::string XmlName(std::string_view name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    const Utf8Char c = Utf8At(name, i);
    const bool fits = !c.bad && (out.empty() ? IsNameStart(c.cp) : IsNameChar(c.cp));
    if (fits) {
      out.append(name.substr(i, c.len));
    } else if (out.empty() && !c.bad && IsNameChar(c.cp)) {
      // A digit may stand in a name but not open it, so it is kept behind an underscore: "2nd col"
      // becomes "_2nd_col".
      out += '_';
      out.append(name.substr(i, c.len));
    } else {
      out += '_';
    }
    i += c.len;
  }
  if (out.empty()) return "_";
  if (out.size() < 3 || !EqualsIgnoreCase(std::string_view(out).substr(0, 3), "xml")) return out;
  std::string reserved(1, '_');
  reserved += out;
  return reserved;
}

bool XmlWriter::Write(AtomicFile& out) const {
  const std::string root = XmlName(object_name_);
  const std::string row_open = "  <" + root + "_row>\r\n";
  const std::string row_close = "  </" + root + "_row>\r\n";
  const RowStorage& storage = engine_.storage();
  const int columns = std::min(engine_.ColumnCount(), storage.column_count());
  std::vector<std::string> names;
  // Engine columns count from 1 and storage columns from 0, so names[c] belongs to
  // storage.column(c).
  for (int col = 1; col <= columns; ++col) names.push_back(XmlName(engine_.ColumnName(col)));

  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n";
  std::string value;
  for (const uint32_t slot : engine_.rows(Buffer::kPrimary)) {
    xml += row_open;
    for (int c = 0; c < columns; ++c) {
      const std::string& name = names[static_cast<size_t>(c)];
      xml += "    <";
      xml += name;
      const ColumnData& column = storage.column(c);
      if (column.IsNull(slot)) {
        xml += "/>\r\n";
        continue;
      }
      xml += '>';
      value.clear();
      AppendItemText(column, slot, &value);
      AppendMarkupText(value, &xml);
      xml += "</";
      xml += name;
      xml += ">\r\n";
    }
    xml += row_close;
    // Checked after a whole row, so the buffer holds at most about 1 MiB plus one row however long
    // the grid is.
    if (xml.size() >= (size_t{1} << 20)) {
      if (!out.Write(xml)) return false;
      xml.clear();
    }
  }
  xml += "</" + root + ">\r\n";
  return out.Write(xml);
}

}  // namespace rt::dw
