/*
 * Builds the whole page in one string and hands it to the output file piece by piece. Headings and
 * items both pass through AppendMarkupText, so only the literal tags here reach the page
 * unescaped.
 */
#include "dw/save/html_table_writer.h"

#include <string>

#include "dw/engine.h"
#include "dw/save/column_headings.h"
#include "dw/data/display_text.h"
#include "dw/save/markup_text.h"
#include "win32/atomic_file.h"

namespace rt::dw {

bool HtmlTableWriter::Write(AtomicFile& out) const {
  const DisplayText display(engine_.data());
  std::string html =
      "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body>\r\n<table>\r\n";
  if (headings_) {
    html += "<tr>";
    for (const std::string& heading : ColumnHeadings(engine_.definition())) {
      html += "<th>";
      AppendMarkupText(heading, &html);
      html += "</th>";
    }
    html += "</tr>\r\n";
  }
  const int columns = engine_.ColumnCount();
  for (int64_t row = 1; row <= engine_.RowCount(); ++row) {
    html += "<tr>";
    for (int col = 1; col <= columns; ++col) {
      html += "<td>";
      AppendMarkupText(display.Text(row, col), &html);
      html += "</td>";
    }
    html += "</tr>\r\n";
    // Checked once per finished row, so the buffer passes 1 MiB by at most one row; the remainder
    // goes out with the closing tags.
    if (html.size() >= (size_t{1} << 20)) {
      if (!out.Write(html)) return false;
      html.clear();
    }
  }
  html += "</table>\r\n</body>\r\n</html>\r\n";
  return out.Write(html);
}

}  // namespace rt::dw
