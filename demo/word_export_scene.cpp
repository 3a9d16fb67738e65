// The Word exporter on the dealership's grids: the vehicles report, each
// vehicle with its service visits in a nested report, rebuilt page by page;
// the customers' address labels, which go as one picture; and the
// customer list as a Word table. Each export writes its .docx.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/datawindow.h"
#include "ole/automation_server.h"
#include "ole/word/application_object.h"
#include "ole/word/word_output.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/scripted_user.h"
#include "win32/files.h"
#include "win32/path_map.h"

namespace demo {

using rt::Any;
using rt::Ref;
using rt::String;

class w_word_export : public rt::ui::Window {
  RT_DECLARE_CLASS(w_word_export)

 public:
  w_word_export() {
    Title = "导出到WORD";
    Width = rt::Integer(3600);
    Height = rt::Integer(2400);
    // The report takes the upper part; the labels and the customer list share the space below it,
    // with 20 units between the neighbours.
    rt::ui::Place(dw_report, 0, 0, 3400, 1400);
    rt::ui::Place(dw_labels, 0, 1420, 1700, 900);
    rt::ui::Place(dw_customers, 1720, 1420, 1700, 900);
  }
  rt::Long open() override {
    for (auto* grid : {&dw_report, &dw_labels, &dw_customers}) grid->SetTransObject(rt::db::sqlca());
    dw_report.SetDataObject("d_vehicle_report");
    dw_labels.SetDataObject("d_customer_labels");
    dw_customers.SetDataObject("d_customer_list");
    // The grids are filled while the window opens, so the first export already finds rows and
    // RowCount() is meaningful in the scene's actions.
    for (auto* grid : {&dw_report, &dw_labels, &dw_customers}) grid->Retrieve();
    return rt::Long(0);
  }
  rt::dw::DataWindow& dw_report = AddControl<rt::dw::DataWindow>("dw_report");
  rt::dw::DataWindow& dw_labels = AddControl<rt::dw::DataWindow>("dw_labels");
  rt::dw::DataWindow& dw_customers = AddControl<rt::dw::DataWindow>("dw_customers");
};
RT_DEFINE_CLASS(w_word_export, "window") {}

namespace {

// The document the last export added: its pages, shapes, pictures and tables.
struct Counts {
  int pages = 0, shapes = 0, pictures = 0, tables = 0;
};

// Looks at the most recently listed Word application and its active document. When either is
// lacking, all counts stay 0 and the scene's checks fail instead of following a null pointer.
Counts LastDocument() {
  Counts c;
  const auto running = rt::ole::AutomationServers::Get().Running("word.application");
  if (running.empty()) return c;
  auto* app = dynamic_cast<rt::ole::word::ApplicationObject*>(running.back());
  rt::ole::word::DocumentObject* doc = app ? app->active() : nullptr;
  if (!doc) return c;
  c.pages = doc->Pages();
  c.shapes = static_cast<int>(doc->model().shapes.size());
  // The comparison adds 1 for a picture and 0 for any other shape, so pictures are counted within
  // `shapes` too.
  for (const auto& s : doc->model().shapes) c.pictures += s.kind == rt::ole::word::ShapeKind::kPicture;
  c.tables = doc->TableCount();
  return c;
}

}  // namespace

bool RunWordExportScene(std::ostream& out, const std::filesystem::path& folder) {
  out << "-- scene: Word export\n";
  rt::Runtime& runtime = rt::Runtime::Get();
  rt::ole::word::WordOutput& output = rt::ole::word::WordOutput::Get();
  output.settings().output_folder = folder.string();
  // The picture's file goes into the data folder, whatever the current
  // directory was.
  rt::PathMap::Get().SetDriveRoot('W', folder);
  // Remembered so that it can be restored after the run; the current directory is shared by the
  // whole program.
  const String directory = rt::GetCurrentDirectory();
  rt::ChangeDirectory(String("W:\\"));
  rt::ui::ScriptedUser user;
  Story story(out, user);
  // One exporter, created by class name, serves all three exports and is destroyed only after the
  // window has closed.
  Ref<rt::PowerObject> exporter = runtime.Create("nvo_dwtoword");
  Counts report, labels, table;
  long report_rows = 0, customers = 0;
  long table_result = -1;
  // The list of saved documents is shared and may already have entries. Only those from this
  // position on belong to this scene.
  const size_t saved_before = output.saved().size();
  // Finds a grid by its control name and wraps a reference to it as an argument for the exporter.
  const auto grid = [](rt::ui::Window& w, const char* name) {
    return Any(rt::RefOf(dynamic_cast<rt::dw::DataWindow&>(*w.FindControl(name))));
  };
  user.When("w_word_export")
      .Do("export the vehicles report to Word",
          [&](rt::ui::Window& w) {
            report_rows = dynamic_cast<w_word_export&>(w).dw_report.RowCount().value();
            exporter->Call("uf_datawindow_to_word", {grid(w, "dw_report")});
            // Taken right after the export, because the next one adds another document and this
            // one is then no longer the active one.
            report = LastDocument();
            story.Tell("the vehicles report (" + std::to_string(report_rows) + " vehicles with their service visits): " +
                       std::to_string(report.pages) + " page(s), " + std::to_string(report.shapes) + " shapes");
          })
      .Do("export the customers' address labels to Word",
          [&](rt::ui::Window& w) {
            exporter->Call("uf_datawindow_to_word", {grid(w, "dw_labels")});
            labels = LastDocument();
            story.Tell("the address labels, another presentation style: " + std::to_string(labels.pictures) +
                       " picture");
          })
      .Do("write the customer list into a Word table",
          [&](rt::ui::Window& w) {
            customers = dynamic_cast<w_word_export&>(w).dw_customers.RowCount().value();
            // The function's result comes back as an Any and is turned into a plain number; the
            // check below expects 1.
            table_result =
                rt::ToWholeValue(exporter->Call("uf_grid_to_word", {grid(w, "dw_customers")}));
            table = LastDocument();
            // One row more than the grid has, for the headings. The figure is calculated from the
            // grid and not read from the document.
            story.Tell("the customer list: " + std::to_string(table.tables) + " table of " +
                       std::to_string(customers + 1) + " rows");
          })
      .CloseBox();
  const bool ran = RunWindow(story, user, "w_word_export");
  // Copies this run's paths before the settings are reset: with 2 documents saved earlier and 5
  // now, it takes the last 3.
  const std::vector<std::filesystem::path> documents(output.saved().begin() + static_cast<long>(saved_before),
                                                     output.saved().end());
  // From here on the shared state is put back: the exporter goes, the directory returns and the
  // output settings become the defaults. All of it comes before the test of `ran`, so it also
  // happens after a failed run.
  runtime.Destroy(exporter);
  rt::ChangeDirectory(directory);
  output.settings() = rt::ole::word::WordSettings();
  // Documents are listed even when the run failed, so that those already written are still known.
  for (const std::filesystem::path& document : documents) {
    out << "    wrote the document " << document.string() << "\n";
    Wrote(document);
  }
  if (!ran) return false;
  // The shape count is a lower bound and not an exact figure, so small changes in the layout do
  // not fail the scene.
  bool ok = story.Check(report_rows == 2 && report.pages >= 1 && report.shapes > 20,
                        "the two vehicles with their visits as shapes on the report's pages",
                        std::to_string(report.shapes) + " shapes");
  ok &= story.Check(labels.pictures == 1, "the labels as one picture", std::to_string(labels.pictures));
  ok &= story.Check(table_result == 1 && table.tables == 1, "the customer list in one table",
                    "result " + std::to_string(table_result));
  // Each of the three exports must leave exactly one document.
  ok &= story.Check(documents.size() == 3, "three documents written", std::to_string(documents.size()));
  // The current directory was the data folder during the exports, so a leftover picture file would
  // lie here. Only the folder's top level is searched, and each .wmf file found is reported by its
  // path.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ok &= story.Check(entry.path().extension() != ".wmf", "no picture file left behind", entry.path().string());
  }
  return ok;
}

}  // namespace demo
