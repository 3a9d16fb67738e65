/*
 * Carries out a save from request to result: it checks the request, maps the script's path to one
 * on the host, refuses a target that may not be replaced, then runs the writer for the format.
 * SaveAs takes the format from its type argument, SaveWorkbook from the file name's ending. Where
 * they open an AtomicFile themselves, they commit it only after the writer reports success.
 * Standard exceptions thrown while writing become -1.
 */
#include "dw/save_as.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/names.h"
#include "dw/engine.h"
#include "dw/paint/grid_paint.h"
#include "dw/paint/print_spooler.h"
#include "dw/save/biff8_writer.h"
#include "dw/save/dbase2_writer.h"
#include "dw/save/html_table_writer.h"
#include "dw/save/psreport_writer.h"
#include "dw/save/sql_insert_writer.h"
#include "dw/save/text_writer.h"
#include "dw/save/wks_writer.h"
#include "dw/save/xlsx_writer.h"
#include "dw/save/xml_writer.h"
#include "win32/atomic_file.h"
#include "win32/path_map.h"

namespace rt::dw {

namespace {

// Missing, or a regular file (not through a link).
bool MayReplace(const std::filesystem::path& target) {
  // lstat looks at the link itself, so a link fails S_ISREG even when it points to a regular file.
  // Only ENOENT counts as missing: after another error, such as a folder that may not be searched,
  // the target's state is unknown and the save is refused.
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  return errno == ENOENT;
}

bool WriteFormat(Engine& engine, SaveAsType type, bool headings, std::string_view object, AtomicFile& out) {
  switch (type) {
    case SaveAsType::kText: return TextWriter(engine, headings).Write(out);
    case SaveAsType::kHtmlTable: return HtmlTableWriter(engine, headings).Write(out);
    case SaveAsType::kXml: return XmlWriter(engine, object.empty() ? "datawindow" : object).Write(out);
    case SaveAsType::kSqlInsert: return SqlInsertWriter(engine).Write(out);
    case SaveAsType::kWks: return WksWriter(engine, headings).Write(out);
    case SaveAsType::kDbase2: return Dbase2Writer(engine).Write(out);
    case SaveAsType::kPsReport: return PsReportWriter(engine).Write(out);
    default: return false;
  }
}

// "Export.PDF.Method = XSLFOP!" with "Export.PDF.XSLFOP.Print='Yes'".
bool PrintsWithPdf(const Definition& definition) {
  // One trailing '!' is dropped, so "XSLFOP!" and "xslfop" both match.
  std::string method = definition.datawindow.Get("export.pdf.method");
  if (!method.empty() && method.back() == '!') method.pop_back();
  return EqualsIgnoreCase(method, "xslfop") && EqualsIgnoreCase(definition.datawindow.Get("export.pdf.xslfop.print"), "yes");
}

// Must list the types WriteFormat has a case for, plus PDF and WMF, which SaveAs handles itself. A
// type left out here is refused before the path is mapped; one listed here without a case there
// would fail only after the output file was opened.
bool Built(SaveAsType type) {
  switch (type) {
    case SaveAsType::kText:
    case SaveAsType::kHtmlTable:
    case SaveAsType::kXml:
    case SaveAsType::kSqlInsert:
    case SaveAsType::kWks:
    case SaveAsType::kDbase2:
    case SaveAsType::kPsReport:
    case SaveAsType::kPdf:
    case SaveAsType::kWmf: return true;
    default: return false;
  }
}

}  // namespace

int SaveAs(Engine& engine, std::string_view file, SaveAsType type, bool headings, std::string_view object) {
  if (!Built(type) || !engine.has_definition()) return -1;
  const DriveRootForWrite drive(file);
  const auto target = PathMap::Get().EntryOnHost(file);
  if (!target || !MayReplace(*target)) return -1;
  try {
    // PDF and WMF are written by path, so they branch off before an AtomicFile is opened.
    if (type == SaveAsType::kPdf) {
      if (!paint::WritePdf(engine, *target)) return -1;
      // The print goes to the spooler's folder, never to a printer.
      if (PrintsWithPdf(engine.definition())) {
        paint::PrintSpooler::Get().Print(engine, object.empty() ? "datawindow" : object, false);
      }
      return 1;
    }
    if (type == SaveAsType::kWmf) return paint::WriteWmf(engine, *target) ? 1 : -1;
    AtomicFile out;
    if (!out.Open(*target)) return -1;
    if (!WriteFormat(engine, type, headings, object, out)) return -1;
    return out.Commit() ? 1 : -1;
  } catch (const std::exception&) {
    return -1;  // out of memory, or a conversion the runtime refused
  }
}

int SaveWorkbook(Engine& engine, std::string_view file) {
  if (!engine.has_definition()) return -1;
  const DriveRootForWrite drive(file);
  const auto target = PathMap::Get().EntryOnHost(file);
  if (!target || !MayReplace(*target)) return -1;
  // Only the last extension counts: "Report.XLSX" gives ".xlsx", while "report.xls.bak" gives
  // ".bak" and is refused.
  const std::string ending = ToLowerAscii(target->extension().string());
  if (ending != ".xls" && ending != ".xlsx") return -1;
  try {
    AtomicFile out;
    if (!out.Open(*target)) return -1;
    const bool written =
        ending == ".xls" ? Biff8Writer(engine).Write(out) : XlsxWriter(engine).Write(out, target->parent_path());
    // The && binds tighter than the ?:, so Commit is not called when the writer failed.
    return written && out.Commit() ? 1 : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace rt::dw
