// Shared by the Word exporter's tests: gridkit loaded, drive C: mapped to a
// fresh folder (the current directory and the word processor's output
// folder are on it), a host window with the grid dw_1, a new exporter, and
// the word processor's writer replaced by one that records each document
// (and writes it, when a test asks for the package).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"
#include "dw/datastore.h"
#include "dw/datawindow.h"
#include "ole/call_log.h"
#include "ole/word_document.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "ui/tab.h"
#include "ui/window.h"

namespace gridkit_test {

// The window an exported grid lies on: dw_1 directly, dw_2 on a tab page.
class w_t_word_host : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_word_host)

 public:
  w_t_word_host();
  rt::dw::DataWindow& dw_1 = AddControl<rt::dw::DataWindow>("dw_1");
  rt::ui::Tab& tab_1 = AddControl<rt::ui::Tab>("tab_1");
  rt::ui::UserObject& tabpage_1;
  rt::dw::DataWindow& dw_2;
};

struct WrittenDocument {
  rt::ole::word::Document doc;
  std::filesystem::path file;
};

class WordExportTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // dw_1 given `source` and `rows`.
  ::testing::AssertionResult Grid(std::string_view source, std::string_view rows = {});
  rt::dw::DataWindow& dw() { return host_->dw_1; }
  rt::Ref<rt::dw::DataWindow> DwRef() { return rt::RefOf(host_->dw_1); }
  // Calls a function of the exporter by name, as the export dialog does.
  rt::Any Call(std::string_view function, std::vector<rt::Any> args);
  void Export() { Call("uf_datawindow_to_word", {rt::Any(DwRef())}); }

  // The automation calls since the last Clear, one line each
  // ("selection.font.bold = false"), the oleobject's own included.
  static std::vector<std::string> Calls();
  // Only the lines that start with `prefix`.
  static std::vector<std::string> Calls(std::string_view prefix);
  // The settings and method calls alone, without the reads on the way.
  static std::vector<std::string> Actions();
  static void ClearCalls() { rt::ole::CallLog::Get().Clear(); }

  // Runs `export_`, noting the progress bar's percentage and bar width
  // ("35% 489") whenever the export reaches Word and they changed.
  std::vector<std::string> WatchingTheBar(const std::function<void()>& export_);

  // The documents the word processor wrote, in order.
  const std::vector<WrittenDocument>& written() const { return written_; }
  const rt::ole::word::Document& LastDocument() const;
  // The writer writes real packages from here on.
  void WritePackages() { write_packages_ = true; }

  rt::testing::TempFolder folder_{"rt_word_export"};
  rt::Ref<w_t_word_host> host_;
  rt::Ref<rt::PowerObject> exporter_;

 private:
  std::vector<WrittenDocument> written_;
  bool write_packages_ = false;
};

// A nested report exported by itself, on a Word the test connects and
// hands the exporter as its ole_object.
class NestedExport : public WordExportTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The report `source` with `rows`, exported at (100, 200) pixels; the
  // automation calls it made.
  std::vector<std::string> Exported(const std::string& source, const std::string& rows = "x\n");
  // A report in pixels with a text column `a` and these objects and bands.
  static std::string Report(const std::string& objects,
                            const std::string& bands = "header(height=40 )\ndetail(height=20 )\n");
  rt::Ref<rt::PowerObject> word_;
  rt::Ref<rt::dw::DataStore> store_;
};

}  // namespace gridkit_test
