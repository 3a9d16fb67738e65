// Runs the sample application as a user would, each time into a fresh
// data folder, and reads back what it left there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "db/embedded_sql.h"
#include "testing/database.h"
#include "testing/file_readers.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// An exit of -1 means that no normal exit code was obtained, so it can't pass for the 0, 1 or 2
// the tests expect.
struct Outcome {
  int exit = -1;
  std::string out, err;
};

// A file that cannot be opened reads as an empty string.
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
    // The paths are quoted for the shell but `args` is not, so it can hold several words. Calls
    // with the same `name` overwrite each other's output files, though an Outcome already returned
    // keeps its text.
    const fs::path out = dir_ / (name + ".out"), err = dir_ / (name + ".err");
    const int status = std::system(("'" + program.string() + "' " + args + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
  }
  // Calls within one test name the same folder. GoogleTest builds a new fixture for each test, so
  // different tests don't share it.
  std::string Data() const { return "--data-dir '" + (dir_ / "data").string() + "'"; }

  // Must stay declared before dir_, which is bound to this folder's path: members are initialized
  // in the order of their declaration.
  rt::testing::TempFolder folder_{"dealerdemo"};
  const fs::path& dir_ = folder_.path();
};

std::string StoredModel(const fs::path& database, const char* vin) {
  // A missing file is answered before any connection is tried. The "(none)" then appears as the
  // found value in the failed comparison.
  if (!fs::exists(database)) return "(none)";
  rt::testing::TempDatabase db;
  if (!db.Connect(database)) return "(none)";
  return db.Query("SELECT model FROM vehicle WHERE vin = ?", {rt::String(vin)});
}

TEST_F(DealerDemo, TellsWhatHappenedAndListsTheFilesItWrote) {
  const Outcome run = Start(Data());
  ASSERT_EQ(run.exit, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  // These are traces of raw return codes and failed checks. The story should tell the user's side
  // in words, so none of them may appear in it.
  for (const char* code : {"rc=", "returned", "-> 1", "check failed"}) {
    EXPECT_EQ(run.out.find(code), std::string::npos) << code;
  }
  const fs::path data = dir_ / "data";
  // The expected list is built as one string and searched for together with the closing line. A
  // file that is missing, extra or out of order in the printed list therefore fails the test, and
  // so does a changed number of scenes.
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
  // Looks at both sides of the save: the message box the user was shown, and below it the value in
  // the database file after the program has ended.
  EXPECT_NE(run.out.find("LSVAU2180N2000002 的车型已改为 迈腾 并保存"), std::string::npos) << run.out;
  EXPECT_EQ(StoredModel(dir_ / "data" / "dealer.db", "LSVAU2180N2000002"), "迈腾");
}

TEST_F(DealerDemo, TwoAtOnceOnOneFolderBothSucceed) {
  const std::string program = RT_DEALERDEMO;
  const std::string one = "'" + program + "' " + Data() + " >'" + (dir_ / "one.out").string() + "' 2>&1";
  const std::string two = "'" + program + "' " + Data() + " >'" + (dir_ / "two.out").string() + "' 2>&1";
  // Both runs start in the background and are then waited for by process id. The && makes the
  // shell's status nonzero if either run fails, and each has its own output file so that the two
  // accounts don't mix.
  const int status = std::system(("(" + one + ") & a=$!; (" + two + ") & b=$!; wait $a && wait $b").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << Read(dir_ / "one.out") << "\n----\n" << Read(dir_ / "two.out");
}

// The whole demo on the test server, in a database of its own: the grid
// services save and read back there, and no database file is written.
TEST_F(DealerDemo, RunsOnAPostgreSqlServer) {
  RT_SKIP_UNAVAILABLE(rt::testing::DatabaseKind::kPostgres);
  rt::db::Transaction admin;
  rt::testing::UseTestServer(admin);
  // PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block, so this
  // connection has to commit by itself.
  admin.AutoCommit = true;
  ASSERT_EQ(admin.Connect().value(), 0) << admin.SQLErrText.str();
  // The process id keeps test processes running at the same time apart. The DROP below clears a
  // database left behind by an earlier process that had the same id.
  const std::string name = "dealerdemo_" + std::to_string(getpid());
  ASSERT_EQ(rt::db::Execute(admin, "DROP DATABASE IF EXISTS " + name).value(), 0) << admin.SQLErrText.str();
  ASSERT_EQ(rt::db::Execute(admin, "CREATE DATABASE " + name).value(), 0) << admin.SQLErrText.str();
  const std::string server = admin.ServerName.str();
  // ServerName is split at its last colon, so "localhost:5432" gives the host "localhost" and the
  // port "5432". The program started below inherits these variables from the test's environment.
  setenv("PGHOST", server.substr(0, server.rfind(':')).c_str(), 1);
  setenv("PGPORT", server.substr(server.rfind(':') + 1).c_str(), 1);
  setenv("PGUSER", admin.LogID.c_str(), 1);
  setenv("PGDATABASE", name.c_str(), 1);
  const Outcome run = Start(Data() + " --postgresql");
  // Unset before the assertions, since a failing ASSERT leaves the function and later tests in
  // this process would inherit the settings.
  for (const char* setting : {"PGHOST", "PGPORT", "PGUSER", "PGDATABASE"}) unsetenv(setting);
  // Dropped before the run is judged, so a failed run leaves no database behind. FORCE ends
  // sessions still connected to it, which would otherwise block the drop.
  rt::db::Execute(admin, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
  ASSERT_EQ(run.exit, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("opened the PostgreSQL database " + name + ", which holds 2 vehicles\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("read back from the PostgreSQL database " + name + ": LSVAU2180N2000002 is a 迈腾"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" scenes ran as expected\n"), std::string::npos) << run.out;  // every one of them
  EXPECT_EQ(run.out.find("failed scenes"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(dir_ / "data" / "dealer.db"));
}

TEST_F(DealerDemo, HelpExplainsTheOptions) {
  const Outcome run = Start("--help");
  EXPECT_EQ(run.exit, 0);
  EXPECT_NE(run.out.find("--data-dir FOLDER"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--help"), std::string::npos) << run.out;
}

TEST_F(DealerDemo, NamesABadOption) {
  // Exit code 2 marks a wrong command line, while 1 is expected where something the program or
  // script needs is missing.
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

TEST_F(DealerDemo, TheCalendarSceneSaysTheDemosClockIsFixed) {
  const Outcome run = Start(Data());
  ASSERT_EQ(run.exit, 0) << run.out << run.err;
  // The heading and the remark are matched as one string, so the remark has to be the first thing
  // told in the scene.
  EXPECT_NE(run.out.find("-- scene: service visits\n  the demo's clock is fixed at 2027-03-08 09:41:27\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("the clock shows the demo's fixed time, 09:41:27"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("current time"), std::string::npos) << run.out;
}

// What a shell command printed on its standard output.
std::string Output(const std::string& command) {
  std::string text;
  // Returns an empty string if the pipe can't be opened. Each read appends just the bytes it got,
  // since the last block is usually shorter than the buffer.
  if (std::FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    pclose(p);
  }
  return text;
}

// The Word scene's document as LibreOffice lays it out: one page, the table
// below the shapes, the toolbar's picture as wide for its height as the PNG.
TEST_F(DealerDemo, TheWordDocumentKeepsThePicturesProportionsAndStartsTheTableOnTheFirstPage) {
  for (const char* tool : {"pdfinfo", "pdfimages", "pdftotext"}) {
    if (!rt::testing::HaveProgram(tool)) GTEST_SKIP() << tool << " is not installed (Debian package poppler-utils)";
  }
  const Outcome run = Start(Data());
  ASSERT_EQ(run.exit, 0) << run.out << run.err;
  std::string why;
  const auto converted = rt::testing::LibreOfficePdf(dir_ / "data" / "document-0001.docx", &why);
  // A document that can't be converted skips the test with the reason instead of failing it.
  if (!converted) GTEST_SKIP() << why;
  const fs::path& pdf = *converted;
  std::istringstream info(Output("pdfinfo '" + pdf.string() + "'"));
  std::string pages;
  // Scans pdfinfo's output word by word and takes the word after "Pages:". If that label is
  // absent, `pages` stays empty and the comparison with "1" fails.
  for (std::string word; info >> word;) {
    if (word == "Pages:") info >> pages;
  }
  EXPECT_EQ(pages, "1");
  const auto text = rt::testing::PdfPages(pdf, &why);
  // Has to be an ASSERT, because front() below is undefined on an empty list.
  ASSERT_TRUE(text && !text->empty()) << why;
  EXPECT_NE(text->front().find("LSVAU2180N2000002"), std::string::npos) << text->front();
  // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
  std::istringstream images(Output("pdfimages -list '" + pdf.string() + "'"));
  std::string line, picture;
  while (std::getline(images, line)) {
    // The blanks around "image" match the type column. If several lines match, the last one is
    // kept.
    if (line.find(" image ") != std::string::npos) picture = line;
  }
  std::istringstream fields(picture);
  std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
  // Counted from 0 in the heading above, x-ppi is field 12 and y-ppi field 13, so at least 14
  // fields are needed. Equal values mean the picture was scaled alike in both directions. If no
  // image was listed, there are no fields and the test stops here.
  ASSERT_GE(field.size(), 14u) << picture;
  EXPECT_EQ(field[12], field[13]) << "x-ppi and y-ppi of " << picture;
}

// A user other than root on a machine without sudo, where every package is
// missing: the script says how to install them and installs nothing.
TEST_F(DealerDemo, ScriptWithoutRootOrSudoSaysHowToInstallThePackages) {
  // This folder becomes the script's whole PATH, so it finds only the tools linked or faked here,
  // and no sudo.
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  for (const char* tool : {"bash", "cat", "dirname", "grep"}) {
    const fs::path real = fs::exists(fs::path("/usr/bin") / tool) ? fs::path("/usr/bin") / tool : fs::path("/bin") / tool;
    fs::create_symlink(real, bin / tool);
  }
  const auto script = [&](const char* name, const std::string& body) {
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the script is made executable and run.
    std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(bin / name, fs::perms::owner_all);
  };
  // The fakes set the scene: a user id other than 0, a package query that always fails, and an
  // apt-get that only logs its call, so the last check can tell whether it was run.
  script("id", "echo 1000");
  script("dpkg-query", "exit 1");
  script("apt-get", "echo apt-get \"$@\" >>'" + (dir_ / "apt.log").string() + "'");
  // Started through env so that the narrow PATH holds for the script alone and not for the shell
  // that launches it.
  const Outcome run = Start("PATH='" + bin.string() + "' '" RT_DEMO_SCRIPT "'", "nosudo", "/usr/bin/env");
  EXPECT_EQ(run.exit, 1) << run.err;
  // This message would mean that the script called a tool that is not in `bin`.
  EXPECT_EQ(run.err.find("command not found"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("sudo is not installed"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("apt-get update && apt-get install --no-install-recommends "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(" libsqlite3-dev "), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir_ / "apt.log"));
}

TEST_F(DealerDemo, NamesAMissingSchema) {
  const fs::path copy = dir_ / "dealerdemo";
  // Only the executable is copied. The expected message shows that the schema is looked for beside
  // the program, where this folder has none.
  fs::copy_file(RT_DEALERDEMO, copy);
  const Outcome run = Start(Data(), "copy", copy);
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("the database schema " + (dir_ / "dealerdemo.sql").string() + " is missing"),
            std::string::npos)
      << run.err;
}

}  // namespace
