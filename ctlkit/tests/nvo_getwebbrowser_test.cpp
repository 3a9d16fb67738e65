/*
 * Checks how a service finds the program registered for HTML files: it puts a probe file,
 * dummy.html, into the temporary folder, asks the simulated shell which executable belongs to it,
 * and removes the probe again. The fixture supplies the shell's associations and temporary path
 * and maps drive C to a scratch folder, so the tests can look for leftovers on disk. The later
 * tests vary the temporary path, including values for which the service answers an empty folder.
 */
#include "nvo_getwebbrowser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "win32/files.h"
#include "win32/shell.h"

namespace {

namespace fs = std::filesystem;
using rt::String;
using rt::win32::Shell;

constexpr const char* kBrowser = "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE";

class WebBrowser : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"ctlkit"}));
    // Paths on C: now resolve below the scratch folder's "c" directory, which is where Probe()
    // looks for the file.
    folder.MapDrive('C', "c");
    Shell().temp_path = "C:\\Temp\\";
  }
  void TearDown() override {
    // The scratch folder is a member and is destroyed only after TearDown, so open files are
    // closed before its removal.
    rt::CloseAllFiles();
    rt::testing::RuntimeTest::TearDown();
  }
  fs::path Probe() const { return folder / "c" / "Temp" / "dummy.html"; }
  rt::testing::TempFolder folder{"ctlkit_browser"};
  nvo_getwebbrowser svc;
};

TEST_F(WebBrowser, TheAssociatedExecutableWithItsPath) {
  Shell().associations[".html"] = kBrowser;
  EXPECT_EQ(svc.of_getbrowsername().str(), kBrowser);
  // symlink_status does not follow links, so even a link with a missing target would count as a
  // leftover here.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Probe())));
  // By name too.
  rt::Ref<rt::PowerObject> made = runtime().Create("nvo_getwebbrowser");
  ASSERT_TRUE(made.IsValid());
  EXPECT_EQ(made->Call("of_getbrowsername").as<String>().str(), kBrowser);
}

TEST_F(WebBrowser, NoAssociationGivesTheEmptyText) {
  Shell().associations[".htm"] = kBrowser;  // not the probe's extension
  const String name = svc.of_getbrowsername();
  EXPECT_FALSE(name.IsNull());
  EXPECT_EQ(name.str(), "");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Probe())));
}

TEST_F(WebBrowser, AProbeThatWasThereIsReplacedAndRemoved) {
  Shell().associations[".html"] = kBrowser;
  folder.Write("c/Temp/dummy.html", "<html>old</html>");
  EXPECT_EQ(svc.of_getbrowsername().str(), kBrowser);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Probe())));
}

TEST_F(WebBrowser, ALinkInThePlaceOfTheProbeIsNeverWrittenThrough) {
  Shell().associations[".html"] = kBrowser;
  const std::string target = folder.Write("c/keep/page.html", "precious");
  // Nothing has created the Temp directory yet, and the link cannot be made without it.
  fs::create_directories(Probe().parent_path());
  fs::create_symlink(target, Probe());
  svc.of_getbrowsername();
  EXPECT_EQ(folder.Read("c/keep/page.html"), "precious");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Probe())));  // the link itself is gone
}

TEST_F(WebBrowser, TheTemporaryFolderAsTheSystemGivesIt) {
  EXPECT_EQ(svc.of_gettempdir().str(), "C:\\Temp\\");
  // The path lacks its final backslash here and the service appends it, so callers can add a file
  // name directly.
  Shell().temp_path = "C:\\Users\\王\\Temp";
  EXPECT_EQ(svc.of_gettempdir().str(), "C:\\Users\\王\\Temp\\");
  Shell().temp_path.clear();
  const std::string path = svc.of_gettempdir().str();
  // rfind with position 0 is a starts-with test; the rest of the fallback path is left open.
  EXPECT_EQ(path.rfind("C:\\Documents and Settings\\", 0), 0u) << path;
  EXPECT_EQ(path.back(), '\\');
}

TEST_F(WebBrowser, WithoutATemporaryFolderTheProbeGoesToTheCurrentDirectory) {
  Shell().associations[".html"] = kBrowser;
  fs::create_directories(folder / "c" / "real");
  fs::create_symlink(folder / "c" / "real", folder / "c" / "linked");
  // The first path is reached through a symbolic link, the second contains a character that
  // Windows file names may not have. Both give an empty folder, yet the lookup still succeeds, and
  // no probe appears in the drive's root or behind the link.
  for (const char* refused : {"C:\\linked\\", "C:\\bad|name\\"}) {
    Shell().temp_path = refused;
    EXPECT_EQ(svc.of_gettempdir().str(), "") << refused;
    EXPECT_EQ(svc.of_getbrowsername().str(), kBrowser) << refused;
    EXPECT_FALSE(fs::exists(folder / "c" / "dummy.html")) << refused;
    EXPECT_FALSE(fs::exists(folder / "c" / "real" / "dummy.html")) << refused;
  }
}

TEST_F(WebBrowser, Constants) {
  rt::Ref<rt::PowerObject> made = runtime().Create("nvo_getwebbrowser");
  ASSERT_TRUE(made.IsValid());
  struct Case {
    const char* name;
    int32_t value;
  };
  for (const Case& c : std::vector<Case>{{"max_path", 260},
                                         {"error_file_no_association", 31},
                                         {"error_file_not_found", 2},
                                         {"error_path_not_found", 3},
                                         {"error_bad_format", 11},
                                         {"error_file_success", 32}}) {
    EXPECT_EQ(made->GetProperty(c.name).as<rt::Long>().value(), c.value) << c.name;
  }
}

}  // namespace
