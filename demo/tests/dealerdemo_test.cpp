// Runs the sample application as a user would, each time into a fresh
// data folder, and reads back what it left there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/database.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exit = -1;
  std::string out, err;
};

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DealerDemo : public ::testing::Test {
 protected:
  // Runs `program` with `args` (shell words), its output kept under `name`.
  Outcome Start(const std::string& args, const std::string& name = "run", const fs::path& program = RT_DEALERDEMO) {
    const fs::path out = dir_ / (name + ".out"), err = dir_ / (name + ".err");
    const int status = std::system(("'" + program.string() + "' " + args + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
  }
  std::string Data() const { return "--data-dir '" + (dir_ / "data").string() + "'"; }

  rt::testing::TempFolder folder_{"dealerdemo"};
  const fs::path& dir_ = folder_.path();
};

std::string StoredModel(const fs::path& database, const char* vin) {
  if (!fs::exists(database)) return "(none)";
  rt::testing::TempDatabase db;
  if (!db.Connect(database)) return "(none)";
  return db.Query("SELECT model FROM vehicle WHERE vin = ?", {rt::String(vin)});
}

TEST_F(DealerDemo, TellsWhatHappenedAndListsTheFilesItWrote) {
  const Outcome run = Start(Data());
  ASSERT_EQ(run.exit, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* code : {"rc=", "returned", "-> 1", "check failed"}) {
    EXPECT_EQ(run.out.find(code), std::string::npos) << code;
  }
  const fs::path data = dir_ / "data";
  std::string files = "-- files written\n";
  for (const char* file : {"dealer.db", "new.bmp", "open.bmp", "save.bmp", "print.bmp", "exit.bmp", "toolbar.png",
                           "strip.bmp", "toolbar_menu.png", "search.ini", "0001-d_printtree.pdf", "document-0001.docx",
                           "document-0002.docx", "document-0003.docx", "document-0004.docx", "clock.png",
                           "vehicles.xls", "vehicles.xlsx", "vehicles.PDF", "vehicles-fo.pdf", "vehicles.txt",
                           "vehicles.psr", "vehicles.htm", "vehicles.xml", "vehicles.dbf", "vehicles.sql",
                           "vehicles.wks", "0002-d_vehicle_list.pdf", "document-0005.docx"}) {
    files += "  " + (data / file).string() + "\n";
    EXPECT_TRUE(fs::exists(data / file)) << file;
  }
  EXPECT_NE(run.out.find(files + "all 13 scenes ran as expected\n"), std::string::npos) << run.out;
}

TEST_F(DealerDemo, SavesTheModelItSaysItChanged) {
  const Outcome run = Start(Data());
  ASSERT_EQ(run.exit, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("LSVAU2180N2000002 的车型已改为 迈腾 并保存"), std::string::npos) << run.out;
  EXPECT_EQ(StoredModel(dir_ / "data" / "dealer.db", "LSVAU2180N2000002"), "迈腾");
}

TEST_F(DealerDemo, TwoAtOnceOnOneFolderBothSucceed) {
  const std::string program = RT_DEALERDEMO;
  const std::string one = "'" + program + "' " + Data() + " >'" + (dir_ / "one.out").string() + "' 2>&1";
  const std::string two = "'" + program + "' " + Data() + " >'" + (dir_ / "two.out").string() + "' 2>&1";
  const int status = std::system(("(" + one + ") & a=$!; (" + two + ") & b=$!; wait $a && wait $b").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << Read(dir_ / "one.out") << "\n----\n" << Read(dir_ / "two.out");
}

TEST_F(DealerDemo, HelpExplainsTheOptions) {
  const Outcome run = Start("--help");
  EXPECT_EQ(run.exit, 0);
  EXPECT_NE(run.out.find("--data-dir FOLDER"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--help"), std::string::npos) << run.out;
}

TEST_F(DealerDemo, NamesABadOption) {
  const Outcome bad = Start("--colour red");
  EXPECT_EQ(bad.exit, 2);
  EXPECT_NE(bad.err.find("unknown option --colour"), std::string::npos) << bad.err;
  const Outcome missing = Start("--data-dir");
  EXPECT_EQ(missing.exit, 2);
  EXPECT_NE(missing.err.find("--data-dir needs a folder"), std::string::npos) << missing.err;
}

// The script answers these before it installs or builds anything.
TEST_F(DealerDemo, ScriptExplainsAndChecksItsOptions) {
  const Outcome help = Start("--help", "help", RT_DEMO_SCRIPT);
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("--data-dir FOLDER"), std::string::npos) << help.out;
  const Outcome bad = Start("--colour red", "bad", RT_DEMO_SCRIPT);
  EXPECT_EQ(bad.exit, 2);
  EXPECT_NE(bad.err.find("unknown option --colour"), std::string::npos) << bad.err;
}

TEST_F(DealerDemo, NamesAMissingSchema) {
  const fs::path copy = dir_ / "dealerdemo";
  fs::copy_file(RT_DEALERDEMO, copy);
  const Outcome run = Start(Data(), "copy", copy);
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("the database schema " + (dir_ / "dealerdemo.sql").string() + " is missing"),
            std::string::npos)
      << run.err;
}

}  // namespace
