// Shared by the export dialog's tests: gridkit loaded, drive C: mapped to
// a fresh folder with C:\home as gs_currentpath and C:\elsewhere the
// current directory, a traced grid of two cars, print jobs spooled to
// C:\spool, and a scripted user who also notes, at each message box,
// whether the export dialog was visible.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "dw/paint/print_spooler.h"
#include "ole/automation_server.h"
#include "ole/word/word_output.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"
#include "w_dw_export.h"
#include "win32/files.h"
#include "win32/path_map.h"

namespace gridkit_test {

inline const char* kExportCars = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=vin dbname="vin" )
 column=(type=char(20) name=model dbname="model" )
 column=(type=decimal(2) name=price dbname="price" )
 column=(type=date name=sold dbname="sold" )
 retrieve="SELECT vin, model, price, sold FROM vehicle" update="vehicle" )
text(band=header text="车架号" x="9" y="8" height="64" width="400" name=vin_t )
text(band=header text="车型" x="420" y="8" height="64" width="300" name=model_t )
text(band=header text="价格" x="730" y="8" height="64" width="300" name=price_t )
text(band=header text="售出日期" x="1040" y="8" height="64" width="300" name=sold_t )
column(band=detail id=1 x="9" y="8" height="64" width="400" name=vin )
column(band=detail id=2 x="420" y="8" height="64" width="300" name=model )
column(band=detail id=3 x="730" y="8" height="64" width="300" format="#,##0.00" name=price )
column(band=detail id=4 x="1040" y="8" height="64" width="300" format="yyyy-mm-dd" name=sold )
)src";

inline const char* kExportRows =
    "LSVAU2180N2000001\t帕萨特\t189000\t2024-03-01\n"
    "LSVAU2180N2000002\t迈腾\t226500.5\t\n";

// A scripted user who notes whether the export dialog was visible when
// each message box showed.
class ExportUser : public rt::ui::ScriptedUser {
 public:
  int AnswerMessageBox(const rt::ui::MessageBoxRequest& box) override {
    bool visible = false;
    for (rt::ui::Window* w : rt::ui::Desktop::Get().OpenWindows()) {
      if (w->ClassName() == rt::String("w_dw_export")) visible = w->Visible.value();
    }
    dialog_visible.push_back(visible);
    return ScriptedUser::AnswerMessageBox(box);
  }
  std::vector<bool> dialog_visible;
};

class ExportDialogTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"gridkit"}));
    rt::PathMap::Get().Reset();
    folder_.MapDrive('C', "c");
    std::filesystem::create_directories(folder_ / "c/home");
    std::filesystem::create_directories(folder_ / "c/elsewhere");
    std::filesystem::create_directories(folder_ / "c/out");
    ASSERT_EQ(rt::ChangeDirectory("C:\\home").value(), 1);
    home_ = rt::GetCurrentDirectory().str();
    runtime().SetGlobal("gs_currentpath", rt::Any(rt::String("C:\\home")));
    ASSERT_EQ(rt::ChangeDirectory("C:\\elsewhere").value(), 1);
    rt::dw::paint::Printing().output_folder = "C:\\spool";
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kExportCars, kExportRows));
    grid.engine().SetTrace(true);
  }
  void TearDown() override {
    user_.reset();
    rt::CloseAllFiles();
    rt::ole::AutomationServers::Get().Reset();
    rt::ole::word::WordOutput::Get().Reset();
    RuntimeTest::TearDown();
  }

  ExportUser& user() { return *user_; }
  // Opens the dialog on the grid; it is modal, so the user's script has
  // run when this returns.
  void Open() { Open(rt::Any(rt::RefOf<rt::dw::DataWindow>(grid))); }
  void Open(const rt::Any& parm) {
    rt::Ref<rt::ui::Window> w;
    EXPECT_EQ(rt::ui::OpenWithParm(w, parm, "w_dw_export").value(), 1);
  }
  // "title: text" of every message box shown.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const rt::ui::ShownMessageBox& box : user_->message_boxes()) out.push_back(box.title + ": " + box.text);
    return out;
  }
  std::filesystem::path Host(const std::string& relative) const { return folder_ / "c" / relative; }
  std::string Bytes(const std::string& relative) const { return folder_.Read(std::filesystem::path("c") / relative); }
  std::string Current() const { return rt::GetCurrentDirectory().str(); }

  rt::testing::TempFolder folder_{"export"};
  std::string home_;
  rt::dw::DataWindow grid;

 private:
  std::optional<ExportUser> user_{std::in_place};
};

}  // namespace gridkit_test
