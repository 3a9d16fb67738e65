/*
 * Checks how n_fileprop sets and reads file attributes, and how it drives the about box, the
 * property sheet, the shell call and the file time query. Files are made by host path ("c/f.txt")
 * and passed to the object by the mapped Windows path ("C:\\f.txt"). Results are read from return
 * values, from arguments the calls write back, and from what the scripted user recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileprop_fixture.h"
#include "win32/file_time.h"

namespace {

using fileprop_testing::FilePropTest;
using rt::Boolean;
using rt::String;

using FileAttributesTest = FilePropTest;

TEST_F(FileAttributesTest, SetFileAttributeSetsExactlyTheFlagsGiven) {
  struct Case {
    Boolean archive, readonly, hidden, system;
    uint32_t attributes;
  };
  // Archive adds 32, read-only 1, hidden 2 and system 4, so archive with system is 36 and all four
  // are 39. No flag at all gives 128, and a null flag counts as not set, which leaves 1 in the
  // last row.
  const std::vector<Case> cases = {
      {false, false, false, false, 128},
      {false, false, true, false, 2},
      {true, false, false, true, 36},
      {true, true, true, true, 39},
      {Boolean::Null(), true, Boolean::Null(), false, 1},
  };
  Write("c/f.txt");
  for (const Case& c : cases) {
    // Each case starts from read-only and hidden, so a result such as 36 also proves that flags
    // not asked for are cleared.
    SetAttributes("C:\\f.txt", 1 + 2);
    EXPECT_NE(fp().of_setfileattribute(String("C:\\f.txt"), c.archive, c.readonly, c.hidden, c.system).value(), 0u);
    EXPECT_EQ(Attributes("C:\\f.txt"), c.attributes);
  }
  // A missing file and a null path both answer 0.
  EXPECT_EQ(fp().of_setfileattribute(String("C:\\none.txt"), true, false, false, false).value(), 0u);
  EXPECT_EQ(fp().of_setfileattribute(String::Null(), true, false, false, false).value(), 0u);
}

TEST_F(FileAttributesTest, GetFileAttributeReadsEachFlagFromItsBit) {
  Write("c/ar.txt");
  SetAttributes("C:\\ar.txt", 32 + 1);
  MakeFolder("c/hs");
  SetAttributes("C:\\hs", 2 + 4);
  Write("c/normal.txt");
  struct Case {
    const char* path;
    uint32_t result;
    bool archive, readonly, hidden, system, directory;
  };
  // The result is 1 when a flag was found, 128 for a file without flags and 0xFFFFFFFF when the
  // path is missing or empty. The folder was given only 2 + 4, yet it still reports the directory
  // flag.
  const std::vector<Case> cases = {
      {"C:\\ar.txt", 1, true, true, false, false, false},
      {"C:\\hs", 1, false, false, true, true, true},
      {"C:\\normal.txt", 128, false, false, false, false, false},
      {"C:\\missing.txt", 0xFFFFFFFFu, false, false, false, false, false},
      {"", 0xFFFFFFFFu, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // All start true, so each expected false shows that the call wrote the argument, even for a
    // path that was not found.
    Boolean archive = true, readonly = true, hidden = true, system = true, directory = true;
    EXPECT_EQ(fp().of_getfileattribute(String(c.path), archive, readonly, hidden, system, directory).value(), c.result)
        << c.path;
    EXPECT_EQ(archive.value(), c.archive) << c.path;
    EXPECT_EQ(readonly.value(), c.readonly) << c.path;
    EXPECT_EQ(hidden.value(), c.hidden) << c.path;
    EXPECT_EQ(system.value(), c.system) << c.path;
    EXPECT_EQ(directory.value(), c.directory) << c.path;
  }
}

TEST_F(FileAttributesTest, TheFlagsComeBackThroughTheCallByName) {
  Write("c/h.txt");
  SetAttributes("C:\\h.txt", 2);
  // The call by name writes its results back into this vector: index 0 is the path, then archive,
  // read-only, hidden, system and directory, so args[3] is hidden.
  std::vector<rt::Any> args = {String("C:\\h.txt"), Boolean(false), Boolean(false), Boolean(false), Boolean(false),
                               Boolean(false)};
  EXPECT_EQ(object_->Call("of_getfileattribute", args).as<rt::ULong>().value(), 1u);
  EXPECT_EQ(args[3].as<Boolean>().value(), true);
  EXPECT_EQ(args[1].as<Boolean>().value(), false);
}

TEST_F(FileAttributesTest, TheAboutBoxShowsTheApplicationsTexts) {
  fp().of_showsystemabout(rt::Long(0), String("车行管理"), String("版本 2.0"));
  ASSERT_EQ(user().message_boxes().size(), 1u);
  EXPECT_EQ(user().message_boxes()[0].title, "车行管理");
  EXPECT_EQ(user().message_boxes()[0].text, "版本 2.0");
  EXPECT_EQ(user().message_boxes()[0].buttons, rt::ui::Buttons::kOK);
}

TEST_F(FileAttributesTest, ThePropertySheetOpensOnlyForAnExistingPath) {
  Write("c/data/car.txt");
  // An opened sheet answers 42; a missing or null path answers 2 and opens nothing.
  EXPECT_EQ(fp().of_showproperties(String("C:\\data\\car.txt"), rt::ULong(0u)).value(), 42u);
  EXPECT_EQ(fp().of_showproperties(String("c:\\DATA"), rt::ULong(0u)).value(), 42u);
  EXPECT_EQ(fp().of_showproperties(String("C:\\none.txt"), rt::ULong(0u)).value(), 2u);
  EXPECT_EQ(fp().of_showproperties(String::Null(), rt::ULong(0u)).value(), 2u);
  // The folder was made as "data", so the lookup ignores case; the record has the drive letter in
  // upper case and the rest as given.
  EXPECT_EQ(user().property_sheets(), (std::vector<std::string>{"C:\\data\\car.txt", "C:\\DATA"}));
  EXPECT_TRUE(user().message_boxes().empty());
}

TEST_F(FileAttributesTest, TheShellRunsNoProgram) {
  Write("c/run.bat", "echo");
  ustr_file info;
  info.cbsize = 60u;
  info.lpverb = String("open");
  // The file exists, so the refusal below (0, with 31 in hinstapp and no process) does not come
  // from a missing path.
  info.lpfile = String("C:\\run.bat");
  EXPECT_EQ(fp().shellexecuteex(info).value(), 0u);
  EXPECT_EQ(info.hinstapp.value(), 31u);
  EXPECT_EQ(info.hprocess.value(), 0u);
  EXPECT_TRUE(user().property_sheets().empty());
}

TEST_F(FileAttributesTest, FileTimesAreAskedForTheGivenFile) {
  std::vector<std::string> asked;
  runtime().DeclareExternal("timeaux", "of_GetFileTime", [&asked](std::vector<rt::Any>& a) {
    asked.push_back(a[0].as<String>().str());
    return rt::Any(String("x"));
  });
  fp().of_getfiletimes(String("C:\\cars.txt"));
  // The first handler holds a reference to the local asked and must not be called after this test
  // returns, so one without captures is registered under the same name.
  runtime().DeclareExternal("timeaux", "of_GetFileTime", [](std::vector<rt::Any>& a) {
    return rt::Any(String(rt::win32::LastWriteText(a[0].as<String>().str())));
  });
  EXPECT_EQ(asked, std::vector<std::string>{"C:\\cars.txt"});
}

}  // namespace
