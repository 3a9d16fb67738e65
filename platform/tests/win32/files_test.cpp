/*
 * Checks the file calls, the directory listing and the mapping from drive paths to host files,
 * down to the bytes that land on disk. Tests place files under root_, where the folders c and d
 * stand for the drives, go in through a drive path, and compare the result with the host's view.
 * FileOpen answers a positive number that reads, writes, seeks and the close take, while failures
 * answer a negative number or false. The current directory, the allowed folders and the open
 * handles are state shared across calls, so the order of steps within a test matters.
 */
#include "win32/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "core/strings.h"
#include "testing/foreign_lock.h"
#include "tests/win32/win32_fixture.h"
#include "win32/dir_listing.h"
#include "win32/file_operations.h"
#include "win32/path_map.h"
#include "win32/profile.h"

namespace rt {
namespace {

using FilesTest = testing::DriveTest;

// The table pairs a current directory with a path, because the same relative path means different
// things in different places. Both mapping steps are asked about each path and must agree on which
// ones are valid.
TEST_F(FilesTest, WindowsPathsResolveAgainstTheCurrentDirectoryAndTheirDrives) {
  struct Case {
    const char* current;
    const char* path;
    // Empty where the path has no meaning on a drive, which is a different answer from a file that
    // does not exist.
    std::optional<std::string> absolute;
  };
  // Surplus ".." steps stop at the root: from C:\data\sub, three of them and x.txt give C:\x.txt.
  // A drive letter without a slash is relative to that drive's own directory, so C:z.txt lands in
  // C:\data but d:y.txt in D:\. Slashes turn round, the drive letter becomes a capital, and a
  // name's final dot is dropped. Server paths, a digit as a drive, "<" and control characters give
  // no path.
  const std::vector<Case> cases = {
      {"C:\\", "data\\a.txt", "C:\\data\\a.txt"},
      {"C:\\data\\sub", "..\\..\\..\\x.txt", "C:\\x.txt"},
      {"C:\\data", ".\\b/c.txt", "C:\\data\\b\\c.txt"},
      {"C:\\data", "\\root.txt", "C:\\root.txt"},
      {"C:\\data", "d:y.txt", "D:\\y.txt"},
      {"C:\\data", "C:z.txt", "C:\\data\\z.txt"},
      {"C:\\", "c:/Mixed/Slash.", "C:\\Mixed\\Slash"},
      {"C:\\", "\\\\server\\share\\f", std::nullopt},
      {"C:\\", "1:\\x", std::nullopt},
      {"C:\\", "a<b.txt", std::nullopt},
      {"C:\\", "bad\x01name", std::nullopt},
  };
  // The folders have to exist first, since the change of directory in each row succeeds only on a
  // real folder.
  std::filesystem::create_directories(root_ / "c" / "data" / "sub");
  for (const Case& c : cases) {
    ASSERT_EQ(PathMap::Get().ChangeDirectory(c.current), 1) << c.current;
    EXPECT_EQ(PathMap::Get().Absolute(c.path), c.absolute) << c.path;
    // Few of these files exist, so a host path must come back for a valid name whether or not
    // anything is there.
    EXPECT_EQ(PathMap::Get().ToHost(c.path).has_value(), c.absolute.has_value()) << c.path;
  }
  // Names match existing entries without regard to case; this machine's own paths stand as they are.
  Write("c/Docs/File.INI", "x");
  // Folder and file name both differ in case from the disk, and the answer carries the disk's
  // spelling, which a case-sensitive host needs to find the file.
  EXPECT_EQ(*PathMap::Get().ToHost("c:\\DOCS\\file.ini"), root_ / "c" / "Docs" / "File.INI");
  EXPECT_EQ(*PathMap::Get().ToHost((root_ / "c" / "x").string()), root_ / "c" / "x");
  EXPECT_EQ(*PathMap::Get().ToHost("D:\\"), root_ / "d");
}

// A successful change keeps the caller's spelling, and a failed one leaves the old directory in
// place. Relative opens then go through the same state.
TEST_F(FilesTest, TheCurrentDirectoryChangesOnlyToAnExistingFolder) {
  std::filesystem::create_directories(root_ / "c" / "Work");
  EXPECT_EQ(GetCurrentDirectory().str(), "C:\\");
  EXPECT_EQ(ChangeDirectory("C:\\work").value(), 1);
  // The folder on disk is Work, yet the text given to the call is what comes back.
  EXPECT_EQ(GetCurrentDirectory().str(), "C:\\work");
  // A relative name is looked up under C:\work, where there is no such folder.
  EXPECT_EQ(ChangeDirectory("missing").value(), -1);
  EXPECT_EQ(GetCurrentDirectory().str(), "C:\\work");
  const Integer f = FileOpen("report.txt", FileMode::kLineMode, FileAccess::kWrite);
  ASSERT_GT(f.value(), 0);
  FileClose(f);
  // The relative name was joined to C:\work and then matched to the real folder Work, so no second
  // folder in lower case appears.
  EXPECT_TRUE(std::filesystem::exists(root_ / "c" / "Work" / "report.txt"));
  // The call found by its global name must report the same directory as the direct C++ call.
  EXPECT_EQ(Runtime::Get().CallGlobal("getcurrentdirectory").as<String>().str(), "C:\\work");
}

// Writing converts to code page 936 and ends each line with CR LF. Reading accepts LF, CR LF and a
// lone CR, and a last line without an end still counts.
TEST_F(FilesTest, LineModeWritesCrLfLinesInCodePage936AndReadsAnyLineEnd) {
  Integer f = FileOpen("C:\\lines.txt", FileMode::kLineMode, FileAccess::kWrite, FileLock::kLockWrite,
                       WriteMode::kReplace);
  ASSERT_GT(f.value(), 0);
  // The answer counts encoded bytes without the line end: three characters at two bytes each make
  // 6.
  EXPECT_EQ(FileWrite(f, "第一行").value(), 6);
  // An empty text answers 0 and still writes its line end, which is the second CR LF in the bytes
  // compared below.
  EXPECT_EQ(FileWrite(f, "").value(), 0);
  FileClose(f);
  f = FileOpen("C:\\lines.txt", FileMode::kLineMode, FileAccess::kWrite);  // append
  FileWrite(f, "third");
  FileClose(f);
  // The second open names no write mode and adds to the file, so the text comes to 6 + 2, 0 + 2
  // and 5 + 2 bytes, 17 in all.
  EXPECT_EQ(Bytes("c/lines.txt"), ToCp936("第一行\r\n\r\nthird\r\n"));

  Write("c/mixed.txt", "a\nb\r\nc\rd");
  f = FileOpen("C:\\mixed.txt");
  std::vector<std::string> lines;
  String line;
  // The loop ends on a negative answer and not on 0, so an answer of zero bytes would not be taken
  // for the end.
  for (Long n = FileRead(f, line); n.value() >= 0; n = FileRead(f, line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  // The end of the file is -100, apart from the -1 of an error, and asking again gives it again.
  EXPECT_EQ(FileRead(f, line).value(), -100);
  EXPECT_EQ(FileWrite(f, "no").value(), -1);  // opened for reading
  FileClose(f);
  // The length counts the bytes on disk, line ends included: four letters, and 1 + 2 + 1 bytes of
  // line ends.
  EXPECT_EQ(FileLength("C:\\mixed.txt").value(), 8);
}

// A stream read of text may stop short so that a two-byte character stays whole. Counts and seek
// positions are in encoded bytes, not in characters.
TEST_F(FilesTest, StreamModeReadsInPiecesThatNeverSplitACharacter) {
  // The file is 32764 + 4 = 32768 bytes, with the first two-byte character starting at offset
  // 32764.
  Write("c/big.txt", std::string(32764, 'a') + ToCp936("中文"));
  const Integer f = FileOpen("C:\\big.txt", FileMode::kStreamMode);
  String text;
  // Bytes remain after this read, but it stops before the character and leaves both of its bytes
  // to the next one.
  EXPECT_EQ(FileRead(f, text).value(), 32764);
  EXPECT_EQ(FileRead(f, text).value(), 4);
  EXPECT_EQ(text.str(), "中文");
  EXPECT_EQ(FileRead(f, text).value(), -100);
  // Going back from the end makes the last four bytes readable again, this time as raw bytes.
  EXPECT_EQ(FileSeek(f, Long(32764)).value(), 32764);
  Blob raw;
  EXPECT_EQ(FileRead(f, raw).value(), 4);
  // A blob gets the bytes as stored, while the string read above was converted from the code page.
  EXPECT_EQ(raw.bytes(), ToCp936("中文"));
  FileClose(f);

  const Integer w = FileOpen("D:\\out.bin", FileMode::kStreamMode, FileAccess::kWrite, FileLock::kShared,
                             WriteMode::kReplace);
  // The length is given because the data starts with a zero byte, which would otherwise end the
  // text at once. Stream mode adds no line end and leaves the CR LF in the data alone.
  EXPECT_EQ(FileWrite(w, Blob(std::string("\x00\x01\r\n", 4))).value(), 4);
  EXPECT_EQ(FileWrite(w, "文").value(), 2);
  FileClose(w);
  EXPECT_EQ(Bytes("d/out.bin"), std::string("\x00\x01\r\n", 4) + ToCp936("文"));
}

// Two handles of one process are checked against each other in both directions: the second's
// access against the first's lock, and the second's lock against the first's access.
TEST_F(FilesTest, LocksAreKeptBetweenTheHandlesOfTheProcess) {
  Write("c/shared.txt", "x");
  struct Case {
    FileAccess first_access;
    FileLock first_lock;
    FileAccess second_access;
    FileLock second_lock;
    bool second_opens;
  };
  using A = FileAccess;
  using L = FileLock;
  // A lock names what others may not do. With kLockRead on the first handle a second reader is
  // refused, yet a second writer gets in. A second handle with kLockWrite opens beside a reader,
  // because the reader does nothing that this lock forbids.
  const std::vector<Case> cases = {
      {A::kRead, L::kLockReadWrite, A::kRead, L::kShared, false},
      {A::kRead, L::kShared, A::kRead, L::kShared, true},
      {A::kRead, L::kLockWrite, A::kRead, L::kShared, true},
      {A::kRead, L::kLockWrite, A::kWrite, L::kShared, false},
      {A::kWrite, L::kLockRead, A::kRead, L::kShared, false},
      {A::kWrite, L::kLockRead, A::kWrite, L::kShared, true},
      {A::kRead, L::kShared, A::kWrite, L::kLockWrite, true},
      {A::kRead, L::kShared, A::kWrite, L::kLockRead, false},  // its lock forbids what the first does
      {A::kRead, L::kShared, A::kRead, L::kLockReadWrite, false},
  };
  for (const Case& c : cases) {
    const Integer first = FileOpen("C:\\shared.txt", FileMode::kLineMode, c.first_access, c.first_lock);
    ASSERT_GT(first.value(), 0);
    // The other spelling leads to the same file, so the locks have to go by the file and not by
    // the text of its path.
    const Integer second = FileOpen("c:\\SHARED.TXT", FileMode::kLineMode, c.second_access, c.second_lock);
    EXPECT_EQ(second.value() > 0, c.second_opens);
    // Both handles must be gone before the next row, or their locks would decide its outcome too.
    if (second.value() > 0) FileClose(second);
    FileClose(first);
  }
  const Integer a = FileOpen("C:\\shared.txt");
  EXPECT_FALSE(FileDelete("C:\\shared.txt").value());  // open files stay
  FileClose(a);
  EXPECT_EQ(FileOpen("C:\\shared.txt").value(), a.value());  // the number is free again
}

// Here the other side is a lock taken outside the file calls, of either the flock or the record
// kind. Both kinds have to be respected, since a program may use one without the other.
TEST_F(FilesTest, AnotherProgramsLockRefusesWhatItForbids) {
  Write("c/held.txt", "content");
  const std::string host = (root_ / "c/held.txt").string();
  using rt::testing::ForeignLock;
  using K = ForeignLock::Kind;
  using L = FileLock;
  struct Case {
    K theirs;
    L ours;
    bool opens;
  };
  // An exclusive or write lock on their side refuses our open even when ours is shared. Their
  // shared or read lock refuses just kLockReadWrite and lets the milder locks through.
  const std::vector<Case> cases = {
      {K::kFlockExclusive, L::kShared, false},   {K::kFlockExclusive, L::kLockWrite, false},
      {K::kFlockShared, L::kLockReadWrite, false}, {K::kFlockShared, L::kLockWrite, true},
      {K::kFlockShared, L::kShared, true},       {K::kRecordWrite, L::kShared, false},
      {K::kRecordWrite, L::kLockRead, false},    {K::kRecordRead, L::kLockReadWrite, false},
      {K::kRecordRead, L::kLockRead, true},      {K::kRecordRead, L::kShared, true},
  };
  for (const Case& c : cases) {
    // The content is written anew for each row, because an open with kReplace that succeeds leaves
    // the file empty.
    Write("c/held.txt", "content");
    ForeignLock theirs(host, c.theirs);
    ASSERT_TRUE(theirs.held());
    // Replacing makes the order inside the open visible: the file may be emptied only once the
    // locks are granted, or a refused open would destroy the content.
    const Integer ours = FileOpen("C:\\held.txt", FileMode::kStreamMode, FileAccess::kWrite, c.ours, WriteMode::kReplace);
    EXPECT_EQ(ours.value() > 0, c.opens) << static_cast<int>(c.theirs) << " " << static_cast<int>(c.ours);
    if (ours.value() > 0) {
      FileClose(ours);
    } else {
      EXPECT_EQ(Bytes("c/held.txt"), "content");  // a refused replace empties nothing
    }
  }
  // An exclusive handle keeps other programs out until it closes.
  const Integer ours = FileOpen("C:\\held.txt", FileMode::kStreamMode, FileAccess::kRead, L::kLockReadWrite);
  ASSERT_GT(ours.value(), 0);
  // Even a shared lock from outside is refused while our handle holds kLockReadWrite, although it
  // was opened just for reading.
  EXPECT_FALSE(ForeignLock(host, K::kFlockShared).held());
  FileClose(ours);
  // An exclusive lock succeeds only if the close left nothing behind.
  EXPECT_TRUE(ForeignLock(host, K::kFlockExclusive).held());
}

// Failures come in three forms: false from calls that answer yes or no, -1 from those that answer
// a number, and null where an argument was null.
TEST_F(FilesTest, ExistenceDeletionAndBadArguments) {
  EXPECT_FALSE(FileExists("C:\\none.txt").value());
  EXPECT_EQ(FileLength("C:\\none.txt").value(), -1);
  EXPECT_EQ(FileOpen("C:\\none.txt").value(), -1);
  // Opening for writing makes a file but not the folders above it.
  EXPECT_EQ(FileOpen("C:\\no\\folder\\f.txt", FileMode::kLineMode, FileAccess::kWrite).value(), -1);
  // The root of a drive is a folder, and a folder does not open as a file.
  EXPECT_EQ(FileOpen("C:\\").value(), -1);
  Write("c/gone.txt", "abc");
  EXPECT_TRUE(Runtime::Get().CallGlobal("fileexists", {String("C:\\GONE.txt")}).as<Boolean>().value());
  EXPECT_TRUE(FileDelete("C:\\gone.txt").value());
  EXPECT_FALSE(FileDelete("C:\\gone.txt").value());
  // A link is deleted itself; the file it leads to stays.
  Write("c/kept.txt", "k");
  std::filesystem::create_symlink("kept.txt", root_ / "c" / "link.txt");
  EXPECT_TRUE(FileDelete("C:\\link.txt").value());
  // symlink_status looks at the link itself; a check that followed it would ask about kept.txt
  // instead.
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(root_ / "c" / "link.txt")));
  EXPECT_TRUE(FileExists("C:\\kept.txt").value());
  String text;
  // No handle has the number 42, so this is an error, whereas a null handle two lines down gives
  // null.
  EXPECT_EQ(FileRead(Integer(42), text).value(), -1);
  EXPECT_EQ(FileClose(Integer(42)).value(), -1);
  EXPECT_TRUE(FileRead(Integer::Null(), text).IsNull());
  EXPECT_TRUE(FileOpen(String::Null()).IsNull());
  EXPECT_TRUE(FileExists(String::Null()).IsNull());
}

// Files come first, then folders in square brackets, then drives as [-c-]. The type bits add to
// the plain files, except that kDirExclusive leaves those out.
TEST_F(FilesTest, DirectoryListingsShowFilesThenFoldersThenDrives) {
  Write("c/data/b.ini", "");
  Write("c/data/A.INI", "");
  Write("c/data/notes.txt", "");
  Write("c/data/.hidden.ini", "");
  std::filesystem::create_directories(root_ / "c" / "data" / "sub");
  struct Case {
    const char* spec;
    uint32_t type;
    std::vector<std::string> entries;
  };
  // A folder without a pattern lists the files in it. Names starting with a dot count as hidden
  // and show only with kDirHidden.
  const std::vector<Case> cases = {
      {"C:\\data\\*.ini", 0, {"A.INI", "b.ini"}},
      {"C:\\data", 0, {"A.INI", "b.ini", "notes.txt"}},
      {"C:\\data\\*.*", kDirFolders | kDirDrives, {"A.INI", "b.ini", "notes.txt", "[..]", "[sub]", "[-c-]"}},
      {"C:\\data\\*.ini", kDirHidden, {".hidden.ini", "A.INI", "b.ini"}},
      {"C:\\data\\*", kDirFolders | kDirExclusive, {"[..]", "[sub]"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListDirectory(c.spec, c.type), c.entries) << c.spec;
  // A missing folder gives no list at all, which differs from a list with nothing in it.
  EXPECT_FALSE(ListDirectory("C:\\missing\\*.ini", 0));
  // Each question mark takes one character, so four of them cover 2024, and case is ignored.
  EXPECT_TRUE(MatchesPattern("Report2024.XLS", "report????.xls"));
  // The pattern has to cover the whole name; the final x is left over here.
  EXPECT_FALSE(MatchesPattern("report.xlsx", "*.xls"));
}

// A link may lead elsewhere within its drive but not out of it, even through a second link or to a
// target that does not exist yet. Host paths are held to the same rule.
TEST_F(FilesTest, PathsStayInsideTheirDriveOrAnAllowedFolder) {
  namespace fs = std::filesystem;
  Write("outside/secret.txt", "s");
  Write("c/Docs/a.txt", "a");
  fs::create_directory_symlink(root_ / "outside", root_ / "c" / "out");
  fs::create_symlink(root_ / "outside" / "secret.txt", root_ / "c" / "s.txt");
  // The target is missing on purpose. A check that looked just at existing targets would let a
  // write through this link create a file outside the drive.
  fs::create_symlink(root_ / "outside" / "new.txt", root_ / "c" / "dangling.txt");
  // This link stays inside the drive but leads to one that does not, so the whole chain has to be
  // followed.
  fs::create_symlink("dangling.txt", root_ / "c" / "hop.txt");
  fs::create_directory_symlink("Docs", root_ / "c" / "in");
  // A link to itself has no end, and the mapping must give up on it instead of going round.
  fs::create_symlink("loop", root_ / "c" / "loop");
  struct Case {
    std::string path;
    bool maps;
  };
  const std::vector<Case> cases = {
      {"C:\\out\\secret.txt", false},
      {"C:\\s.txt", false},
      {"C:\\dangling.txt", false},
      {"C:\\hop.txt", false},
      {"C:\\out\\new.txt", false},
      {"C:\\loop", false},
      {"C:\\in\\a.txt", true},
      {"C:\\in\\new.txt", true},
      {"/etc/passwd", false},
      {(root_ / "outside" / "secret.txt").string(), false},
      {(root_ / "c" / "out" / "secret.txt").string(), false},
      {(root_ / "c" / "Docs" / ".." / "Docs" / "a.txt").string(), true},
  };
  for (const Case& c : cases) EXPECT_EQ(PathMap::Get().ToHost(c.path).has_value(), c.maps) << c.path;
  // The mapped path has the link already replaced by the folder it leads to.
  EXPECT_EQ(*PathMap::Get().ToHost("C:\\in\\a.txt"), root_ / "c" / "Docs" / "a.txt");
  // Were the link followed, this open would create new.txt in the outside folder; the last check
  // on that folder shows that it did not.
  EXPECT_EQ(FileOpen("C:\\dangling.txt", FileMode::kLineMode, FileAccess::kWrite).value(), -1);
  EXPECT_FALSE(FileExists("/etc/passwd").value());
  EXPECT_FALSE(fs::exists(root_ / "outside" / "new.txt"));
  // An allowed folder lets its own paths through, never a drive's links.
  PathMap::Get().AllowHostFolder(root_ / "outside");
  EXPECT_TRUE(FileExists((root_ / "outside" / "secret.txt").string()).value());
  EXPECT_FALSE(FileExists("C:\\s.txt").value());
}

// Asking about a drive leaves no trace on disk, and neither does a write that fails. A drive's
// folder appears with the first write that succeeds.
TEST_F(FilesTest, LookingUpAPathMakesNoDriveFolderAndWritingMakesIt) {
  namespace fs = std::filesystem;
  // A new, empty base makes the check simple: whatever shows up in it was made by the calls below.
  PathMap::Get().SetBase(root_ / "base");
  fs::create_directories(root_ / "base");
  const auto drives = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "base")) names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so they are sorted before being
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_FALSE(FileExists("Q:\\nothing").value());
  EXPECT_EQ(FileLength("Q:\\nothing").value(), -1);
  EXPECT_EQ(FileOpen("Q:\\nothing", FileMode::kLineMode, FileAccess::kRead).value(), -1);
  EXPECT_FALSE(FileDelete("Q:\\nothing").value());
  EXPECT_TRUE(PathMap::Get().ToHost("Q:\\a\\..\\b").has_value());
  EXPECT_EQ(ProfileString("Q:\\a.ini", "s", "k", "none").str(), "none");
  // The line break in the key makes this call fail, and the refusal must come before the drive's
  // folder is made.
  EXPECT_EQ(SetProfileString("Q:\\a.ini", "s", "k\r\n", "v").value(), -1);
  EXPECT_EQ(FileOpen("Q:\\no\\such\\folder.txt", FileMode::kLineMode, FileAccess::kWrite).value(), -1);
  // The source is missing, so the target drive R must not appear either.
  EXPECT_FALSE(win32::CopyFile("C:\\missing.txt", "R:\\copy.txt", false));
  EXPECT_FALSE(win32::CreateDirectory("R:\\no\\such"));
  // A drive's own folder is the current directory before anything made it.
  EXPECT_EQ(ChangeDirectory("T:\\").value(), 1);
  EXPECT_FALSE(FileExists("x.txt").value());
  EXPECT_EQ(drives(), std::vector<std::string>{});

  // Four kinds of write follow, each on a drive of its own: opening a file makes q, a new folder
  // r, a profile entry s, and a relative open t.
  const Integer f = FileOpen("Q:\\made.txt", FileMode::kLineMode, FileAccess::kWrite);
  ASSERT_GT(f.value(), 0);
  EXPECT_EQ(FileClose(f).value(), 1);
  EXPECT_TRUE(win32::CreateDirectory("R:\\new"));
  EXPECT_EQ(SetProfileString("S:\\a.ini", "s", "k", "v").value(), 1);
  // Work on other drives has not moved the current directory, so t.txt goes to T.
  EXPECT_EQ(GetCurrentDirectory().str(), "T:\\");
  EXPECT_EQ(FileOpen("t.txt", FileMode::kLineMode, FileAccess::kWrite).value() > 0, true);
  EXPECT_EQ(drives(), (std::vector<std::string>{"q", "r", "s", "t"}));
  EXPECT_TRUE(fs::is_regular_file(root_ / "base" / "t" / "t.txt"));
}

// Pipes and devices are refused in each mode tried. Opening a pipe with nobody at the other end
// can block, so the refusal also keeps the caller from hanging.
TEST_F(FilesTest, OnlyRegularFilesOpen) {
  ASSERT_EQ(::mkfifo((root_ / "c" / "pipe.txt").c_str(), 0600), 0);
  EXPECT_EQ(FileOpen("C:\\pipe.txt").value(), -1);
  EXPECT_EQ(FileOpen("C:\\pipe.txt", FileMode::kStreamMode, FileAccess::kWrite).value(), -1);
  EXPECT_EQ(FileOpen("C:\\pipe.txt", FileMode::kStreamMode, FileAccess::kWrite, FileLock::kShared,
                     WriteMode::kReplace).value(), -1);
  // With /dev allowed the path itself maps, which leaves the kind of file as the reason for the
  // refusal.
  PathMap::Get().AllowHostFolder("/dev");
  EXPECT_EQ(FileOpen("/dev/full", FileMode::kStreamMode, FileAccess::kWrite).value(), -1);
}

// A failed write stays with its handle, so a caller who looks only at the answer of the close
// still learns that data was lost.
TEST_F(FilesTest, AWriteThatCannotReachTheFileFailsAndSoDoesTheClose) {
  const Integer f = FileOpen("C:\\full.txt", FileMode::kStreamMode, FileAccess::kWrite, FileLock::kLockWrite,
                             WriteMode::kReplace);
  const Integer lines = FileOpen("C:\\lines.txt", FileMode::kLineMode, FileAccess::kWrite);
  {
    // Files may grow to 4 bytes within this block. The first write brings f to 3 bytes, and five
    // more would make 8.
    testing::FileSizeLimit limit(4);
    EXPECT_EQ(FileWrite(f, "abc").value(), 3);
    EXPECT_EQ(FileWrite(f, "defgh").value(), -1);
    EXPECT_EQ(FileWrite(lines, "abcd").value(), -1);  // the line's end does not fit
  }
  // The limit's block has ended, and the close still reports the earlier failure.
  EXPECT_EQ(FileClose(f).value(), -1);
  EXPECT_EQ(FileClose(lines).value(), -1);
  // The failure belongs to the handles above, so a new one writes and closes normally.
  const Integer fine = FileOpen("C:\\fine.txt", FileMode::kLineMode, FileAccess::kWrite);
  EXPECT_EQ(FileWrite(fine, "ok").value(), 2);
  EXPECT_EQ(FileClose(fine).value(), 1);
}

// A lead byte with nothing after it cannot be completed by a later read. It has to be handed out
// as it is, or the reader would never get to the end.
TEST_F(FilesTest, AStreamEndingInALoneLeadByteGivesItThenTheEnd) {
  struct Case {
    std::string bytes;
    std::vector<int32_t> answers;
  };
  // In the last row the first read stops at 32764 to keep the pair B3 B5 whole, and the next
  // returns the pair and the lone byte together, 3 bytes.
  const std::vector<Case> cases = {
      {"ab\xB3", {3, -100}},
      {"\xE4", {1, -100}},
      {std::string(32764, 'a') + "\xB3\xB5\xB3", {32764, 3, -100}},
  };
  for (const Case& c : cases) {
    Write("c/tail.txt", c.bytes);
    const Integer f = FileOpen("C:\\tail.txt", FileMode::kStreamMode);
    std::vector<int32_t> answers;
    String text;
    // The number of reads is fixed by the row, so a read that never reported the end would fail
    // the test and not loop for good.
    for (size_t i = 0; i < c.answers.size(); ++i) answers.push_back(FileRead(f, text).value());
    EXPECT_EQ(answers, c.answers) << c.bytes.size();
    FileClose(f);
  }
}

// Sizes and positions are answered as signed 32-bit numbers. INT32_MAX itself still fits, and
// anything above it answers -1.
TEST_F(FilesTest, LengthsAndPositionsPastTheRangeOfALongAnswerMinusOne) {
  Write("c/huge.bin", "");
  Write("c/edge.bin", "");
  // The sum is done in off_t, since INT32_MAX + 5 would overflow an int. The size comes to
  // 2147483652 bytes.
  ASSERT_EQ(::truncate((root_ / "c" / "huge.bin").c_str(), off_t{INT32_MAX} + 5), 0);  // sparse
  ASSERT_EQ(::truncate((root_ / "c" / "edge.bin").c_str(), off_t{INT32_MAX}), 0);
  EXPECT_EQ(FileLength("C:\\huge.bin").value(), -1);
  EXPECT_EQ(FileLength("C:\\edge.bin").value(), INT32_MAX);
  const Integer f = FileOpen("C:\\huge.bin", FileMode::kStreamMode);
  struct Case {
    int32_t position;
    SeekType origin;
    int32_t answer;
  };
  // The rows share one handle, so each starts where the last successful seek ended. The end is at
  // INT32_MAX + 5, too far to answer, but six bytes before it is INT32_MAX - 1.
  const std::vector<Case> cases = {
      {INT32_MAX, SeekType::kFromBeginning, INT32_MAX},
      {1, SeekType::kFromCurrent, -1},
      {-INT32_MAX, SeekType::kFromCurrent, 0},  // the failed seek kept the position
      {0, SeekType::kFromEnd, -1},
      {-6, SeekType::kFromEnd, INT32_MAX - 1},
      {-1, SeekType::kFromBeginning, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FileSeek(f, Long(c.position), c.origin).value(), c.answer) << c.position;
  Blob tail;
  // The failed seek to -1 moved nothing, so the position is still six bytes before the end.
  EXPECT_EQ(FileRead(f, tail).value(), 6);
}

}  // namespace
}  // namespace rt
