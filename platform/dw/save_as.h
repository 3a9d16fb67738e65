// SaveAs: a grid's primary rows written to a file in one of the runtime's
// save-as formats, answering 1 on success and -1 on failure. The file name
// is a Windows path of the script, mapped and confined by the PathMap
// (win32/path_map.h): a malformed path, one outside the mapped roots, a
// missing folder, or a target that is there but no regular file (a link
// included) fails. Every writer writes through an AtomicFile, so a failed
// save leaves no partial file and an existing file as it was.
//
// The owner's dispatch over every format: Text, HTMLTable, XML, SQLInsert,
// WKS, dBASE2 and PSReport, each a writer of dw/save/ (text_writer.h and
// beside it), and PDF and WMF, which dw/paint/grid_paint.h draws and writes
// beside-and-rename itself. A PDF saved with the grid's settings
// "Export.PDF.Method = XSLFOP!" and "Export.PDF.XSLFOP.Print='Yes'" is also
// printed, as a job of the print spooler (dw/paint/print_spooler.h) named
// after the object; the save's answer is the file's. Any other type, and a grid without a
// definition, answers -1 and writes nothing. `headings` asks for column
// headings where the format has them; `object` names the DataWindow object
// (the XML root), "datawindow" when empty.
#pragma once

#include <string_view>

#include "dw/save/save_as_type.h"

namespace rt::dw {

class Engine;

int SaveAs(Engine& engine, std::string_view file, SaveAsType type, bool headings, std::string_view object);

// The application's Excel export (uf_save_dw_as_excel): the grid as an
// Excel workbook, by the file name's ending (either case): ".xls" an
// Excel 97-2003 workbook (dw/save/biff8_writer.h), ".xlsx" an Office Open
// XML one (dw/save/xlsx_writer.h); any other name answers -1. Paths and failures as SaveAs.
int SaveWorkbook(Engine& engine, std::string_view file);

}  // namespace rt::dw
