/*
 * Sets up the tests that export grids to Word without a real Word. SetUp opens a host window with
 * one grid on it and another on a tab page, captures written documents in memory and creates the
 * exporter, whose functions are called by name. Tests then look at the captured documents or at
 * the log of automation calls. NestedExport goes a step further and hands the exporter a connected
 * Word with an open document, so that a single report can be exported on its own.
 */
#include "word_export_fixture.h"

#include "core/convert.h"
#include "core/library.h"
#include "ole/automation_server.h"
#include "ole/member_path.h"
#include "ole/word/application_object.h"
#include "ole/word/word_output.h"
#include "testing/grid.h"
#include "ui/desktop.h"
#include "uo_hprogressbar.h"

namespace gridkit_test {

RT_DEFINE_CLASS(w_t_word_host, "window") {}

// Members are initialised in the order the class declares them, so tab_1 must be declared before
// tabpage_1 and tabpage_1 before dw_2, each being created from the one before.
w_t_word_host::w_t_word_host()
    : tabpage_1(tab_1.AddPage<rt::ui::UserObject>("tabpage_1", rt::String("明细"))),
      dw_2(tabpage_1.AddControl<rt::dw::DataWindow>("dw_2")) {
  Width = rt::Integer(4000);
  Height = rt::Integer(3000);
  rt::ui::Place(dw_1, 100, 200, 3000, 2000);
  rt::ui::Place(tab_1, 300, 400, 3000, 2000);
  rt::ui::Place(tabpage_1, 20, 100, 2900, 1800);
  rt::ui::Place(dw_2, 50, 60, 2000, 1000);
}

void WordExportTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"toolbar", "gridkit"}));
  folder_.MapDrive('C', "c");
  // Keeps a record of the document before any file is made, so it is there even if WriteDocx
  // fails. Without write_packages_ nothing is written and the save counts as successful.
  rt::ole::word::WordOutput::Get().settings().write = [this](const rt::ole::word::Document& doc,
                                                             const std::filesystem::path& file) {
    written_.push_back(WrittenDocument{doc, file});
    return !write_packages_ || rt::ole::word::WriteDocx(doc, file);
  };
  rt::Ref<rt::ui::Window> w;
  ASSERT_EQ(rt::ui::Open(w, "w_t_word_host").value(), 1);
  host_ = rt::Ref<w_t_word_host>(dynamic_cast<w_t_word_host*>(w.get()));
  exporter_ = runtime().Create("nvo_dwtoword");
  // Drops whatever setup has logged, so a test sees its own calls only.
  ClearCalls();
}

void WordExportTest::TearDown() {
  rt::ole::AutomationServers::Get().Reset();
  // The write hook captured this fixture, so it must be gone before the fixture is destroyed.
  rt::ole::word::WordOutput::Get().Reset();
  ScriptedUserTest::TearDown();
}

::testing::AssertionResult WordExportTest::Grid(std::string_view source, std::string_view rows) {
  return rt::testing::Define(host_->dw_1.engine(), source, rows);
}

rt::Any WordExportTest::Call(std::string_view function, std::vector<rt::Any> args) {
  return exporter_->Call(function, args);
}

std::vector<std::string> WordExportTest::Calls() { return rt::ole::CallLog::Get().Lines(); }

std::vector<std::string> WordExportTest::Calls(std::string_view prefix) {
  std::vector<std::string> out;
  for (const std::string& line : Calls()) {
    // Matches at position 0 only, which makes this a test for lines starting with the prefix.
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

namespace {

// Word, telling whenever a member is reached from the application.
struct WatchedWord : rt::ole::word::ApplicationObject {
  std::function<void()> reached;
  rt::Any GetProperty(std::string_view name) const override {
    // reached must be set before the first property read, as calling an empty std::function
    // throws.
    reached();
    return ApplicationObject::GetProperty(name);
  }
};

}  // namespace

// Runs an export and returns the progress bar's states, sampled at property reads on the Word
// application. Equal neighbours are merged but a return to an earlier state counts again: A, A, B,
// A gives A, B, A.
std::vector<std::string> WordExportTest::WatchingTheBar(const std::function<void()>& export_) {
  std::vector<std::string> seen;
  rt::Ref<rt::PowerObject> exporter = exporter_;
  rt::ole::AutomationServers::Get().Register("word.application", [&seen, exporter] {
    auto app = std::make_unique<WatchedWord>();
    app->reached = [&seen, exporter] {
      auto* bar = dynamic_cast<uo_hprogressbar*>(exporter->GetProperty("uo_jdt").object().get());
      // Before the bar exists, or after it is gone, there is nothing to sample.
      if (!bar) return;
      const std::string now = bar->st_position.Text.str() + " " + std::to_string(bar->st_positionbar.Width.value());
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    };
    return app;
  });
  export_();
  // The factory above refers to the local list, so the plain Word has to be registered again
  // before returning.
  rt::ole::AutomationServers::Get().Register(
      "word.application", [] { return std::make_unique<rt::ole::word::ApplicationObject>(); });
  return seen;
}

std::vector<std::string> WordExportTest::Actions() {
  const rt::ole::CallLog& log = rt::ole::CallLog::Get();
  const std::vector<std::string> lines = log.Lines();
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Leaves out property reads. Lines and entries are paired by index, so the log must give one
    // line per entry.
    if (log.entries()[i].kind != rt::ole::CallLog::kGet) out.push_back(lines[i]);
  }
  return out;
}

// The reference points into written_, so a further export may invalidate it; copy the document to
// keep it longer.
const rt::ole::word::Document& WordExportTest::LastDocument() const {
  if (written_.empty()) throw std::runtime_error("no document was written");
  return written_.back().doc;
}

// The base must run first because it creates exporter_. The log is cleared again at the end to
// drop the connect and documents.add calls.
void NestedExport::SetUp() {
  WordExportTest::SetUp();
  word_ = runtime().Create("oleobject");
  std::vector<rt::Any> args = {rt::Any(rt::String("word.application"))};
  ASSERT_EQ(rt::ToWholeValue(word_->Call("connecttonewobject", args)), 0);
  rt::ole::CallPath(word_, "documents.add");
  exporter_->SetProperty("ole_object", rt::Any(word_));
  store_ = runtime().Create<rt::dw::DataStore>();
  ClearCalls();
}

void NestedExport::TearDown() {
  runtime().Destroy(store_);
  runtime().Destroy(word_);
  WordExportTest::TearDown();
}

std::vector<std::string> NestedExport::Exported(const std::string& source, const std::string& rows) {
  // ASSERT cannot be used in a function that returns a value, so after a failed definition the
  // export still runs.
  EXPECT_TRUE(rt::testing::Define(store_->engine(), source, rows));
  Call("uf_export_report", {rt::Any(store_), rt::Any(rt::Integer(100)), rt::Any(rt::Integer(200))});
  // The log is not cleared here, so a second call in the same test also returns the first one's
  // actions.
  return Actions();
}

// Puts the parts in order: header, bands, a table with the single column a, then the objects. No
// line break is added after bands, so the caller has to supply it.
std::string NestedExport::Report(const std::string& objects, const std::string& bands) {
  return "release 9;\ndatawindow(units=1 processing=0 )\n" + bands +
         "table(column=(type=char(10) name=a dbname=\"t.a\" ) )\n" + objects;
}

}  // namespace gridkit_test
