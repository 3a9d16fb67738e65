// The vehicle list exported once in every type: the grid's popup menu asks
// its window for the export dialog, and the user writes Excel (.xls and
// .xlsx), PDF (the grid's settings and XSL-FO, which also prints), text,
// report, HTML table, XML, dBASE, SQL and worksheet files into the data
// folder, mapped as drive E:, and sends the list to Word.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"
#include "dw/paint/print_spooler.h"
#include "ole/word/word_output.h"
#include "scenes.h"
#include "ui/scripted_user.h"
#include "win32/path_map.h"

namespace demo {

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// One export: the type button the user clicks, or the code a script puts
// in the dialog's is_type where no button sets it; the name typed in the
// save dialog (none for Word) and the file that name gives.
struct Export {
  const char* button;
  const char* code;
  const char* typed;
  const char* file;
  std::string_view magic;  // how the file begins
};

const Export kExports[] = {
    {"rb_1", "excel", "E:\\vehicles.xls", "vehicles.xls", "\xD0\xCF\x11\xE0"sv},
    {"rb_1", "excel", "E:\\vehicles.xlsx", "vehicles.xlsx", "PK"},
    {nullptr, "pdf1", "E:\\vehicles", "vehicles.PDF", "%PDF-"},
    {nullptr, "pdf2", "E:\\vehicles-fo.pdf", "vehicles-fo.pdf", "%PDF-"},
    {"rb_4", "TXT", "E:\\vehicles.txt", "vehicles.txt", ""},
    {"rb_5", "PSR", "E:\\vehicles.psr", "vehicles.psr", "release"},
    {"rb_6", "HTM", "E:\\vehicles.htm", "vehicles.htm", ""},
    {nullptr, "XML", "E:\\vehicles.xml", "vehicles.xml", "<?xml"},
    {nullptr, "DB", "E:\\vehicles.dbf", "vehicles.dbf", "\x02"},
    {nullptr, "SQL", "E:\\vehicles.sql", "vehicles.sql", ""},
    {"rb_11", "WKS", "E:\\vehicles.wks", "vehicles.wks", "\0\0\2\0"sv},
    {nullptr, "word", nullptr, nullptr, ""},
};

std::string Head(const fs::path& file, size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

}  // namespace

bool RunExportScene(std::ostream& out, const fs::path& folder) {
  out << "-- scene: vehicle list export\n";
  rt::Runtime& runtime = rt::Runtime::Get();
  rt::PathMap::Get().SetDriveRoot('E', folder);
  runtime.SetGlobal("gs_currentpath", rt::Any(rt::String("E:\\")));
  rt::dw::paint::Printing().output_folder = folder.string();
  rt::ole::word::WordOutput& word = rt::ole::word::WordOutput::Get();
  word.settings().output_folder = folder.string();
  const size_t documents_before = word.saved().size();

  rt::ui::ScriptedUser user;
  Story story(out, user);
  user.ChoosePopupItems({"导出数据"});
  user.When("w_vehicle_tools").RightClick("dw_list", 100, 100);
  rt::ui::WindowScript& dialog = user.When("w_dw_export");
  std::vector<std::optional<std::string>> typed;
  size_t exports = 0;
  for (const Export& e : kExports) {
    if (e.button) {
      dialog.Click(e.button);
    } else {
      const std::string code = e.code;
      dialog.Do("choose " + code, [code](rt::ui::Window& w) { w.SetProperty("is_type", rt::Any(rt::String(code))); });
    }
    dialog.Click("cb_1");
    if (e.typed) typed.emplace_back(e.typed);
    ++exports;
  }
  dialog.Click("cb_2");
  user.AnswerFileDialogs(typed);
  // Yes to overwriting what an earlier run wrote, OK to every outcome.
  user.AnswerMessageBoxes(std::vector<int>(2 * exports, 1));
  const bool ran = RunWindow(story, user, "w_vehicle_tools");
  rt::dw::paint::Printing() = rt::dw::paint::PrintSettings();
  const fs::path printed = rt::dw::paint::PrintSpooler::Get().last_file();
  const fs::path document = word.saved().size() > documents_before ? word.saved().back() : fs::path();
  word.settings() = rt::ole::word::WordSettings();
  if (!ran) return false;

  bool ok = true;
  size_t succeeded = 0;
  for (const rt::ui::ShownMessageBox& box : user.message_boxes()) {
    if (box.text.find("成功") != std::string::npos) ++succeeded;
  }
  ok &= story.Check(succeeded == typed.size(), std::to_string(typed.size()) + " files reported saved",
                    std::to_string(succeeded));
  for (const Export& e : kExports) {
    if (!e.file) continue;
    const fs::path file = folder / e.file;
    const std::string magic(e.magic);
    const bool there = fs::exists(file) && fs::file_size(file) > 0 && Head(file, magic.size()) == magic;
    ok &= story.Check(there, file.string() + " written", there ? "it" : "no such file");
    if (there) Wrote(file);
  }
  ok &= story.Check(!printed.empty() && fs::exists(printed), "the XSL-FO export printed", printed.string());
  if (!printed.empty()) Wrote(printed);
  ok &= story.Check(!document.empty() && fs::exists(document), "the list sent to Word", document.string());
  if (!document.empty()) Wrote(document);
  return ok;
}

}  // namespace demo
