// SaveAs and its files: the owners that have it, the save-as types, paths
// that are refused, and failed saves that leave every file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "testing/file_readers.h"
#include "tests/dw/save_fixture.h"
#include "tests/win32/win32_fixture.h"

namespace rt::dw::testing {
namespace {

using SaveFiles = SaveTest;

// Calls SaveAs by name on a data store, a data window and a child, and checks what reaches the
// disk. A save that works answers 1; one that fails answers -1, and Listing or the old bytes then
// show that nothing was added or changed. PathMap decides where a drive path lands: the fixture
// maps C: to a temporary folder, and one test sets a base for drives that have no mapping. Other
// tests pin the type names, null arguments and the picture formats.
TEST_F(SaveFiles, EveryOwnerSavesByName) {
  Ref<PowerObject> control = runtime().Create("datawindow");
  control->SetProperty("dataobject", String("d_save_stock"));
  DataWindow& grid = dynamic_cast<DataWindow&>(*control);
  ASSERT_EQ(grid.engine().ImportString("V1\t2\n"), 1);
  Ref<DataWindowChild> child;
  ASSERT_EQ(grid.GetChild("kind", child), 1);
  ASSERT_EQ(child->engine().ImportString("1\tNew\n2\tUsed\n"), 2);

  EXPECT_EQ(Save(*store_, "C:\\store.txt", SaveAsType::kText, false), 1);
  EXPECT_EQ(Save(*control, "C:\\control.txt", SaveAsType::kText, false), 1);
  EXPECT_EQ(Save(*child, "C:\\child.txt", SaveAsType::kText, false), 1);
  EXPECT_EQ(Bytes("control.txt"), "V1\t2\r\n");
  EXPECT_EQ(Bytes("child.txt"), "1\tNew\r\n2\tUsed\r\n");
}

// Calls saveas with raw numbers, because 20, -1 and 1000 lie outside the named types 0 to 19.
TEST_F(SaveFiles, TypesNotBuiltAnswerMinusOneAndWriteNothing) {
  for (const int type : {0, 2, 3, 5, 6, 8, 10, 14, 16, 18, 19, 20, -1, 1000}) {
    EXPECT_EQ(store_->Call("saveas", {String("C:\\x.out"), Long(type), Boolean(true)}).as<Long>().value(), -1)
        << type;
  }
  EXPECT_EQ(Listing(), std::vector<std::string>{});
}

TEST_F(SaveFiles, SaveAsTypeNames) {
  EXPECT_STREQ(SaveAsTypeName(SaveAsType::kText), "Text!");
  EXPECT_STREQ(SaveAsTypeName(SaveAsType::kSqlInsert), "SQLInsert!");
  EXPECT_STREQ(SaveAsTypeName(SaveAsType::kEmf), "EMF!");
  EXPECT_EQ(SaveAsTypeName(static_cast<SaveAsType>(20)), nullptr);
  // Each number from 0 to 19 has a name that leads back to it; 20 is the first without one.
  for (int i = 0; i < 20; ++i) {
    const auto type = static_cast<SaveAsType>(i);
    EXPECT_EQ(SaveAsTypeFromName(SaveAsTypeName(type)), type) << i;
  }
  // The lookup ignores case, and the closing ! may be left out.
  EXPECT_EQ(SaveAsTypeFromName("htmltable"), SaveAsType::kHtmlTable);
  EXPECT_EQ(SaveAsTypeFromName("PSREPORT!"), SaveAsType::kPsReport);
  EXPECT_EQ(SaveAsTypeFromName("Word!"), std::nullopt);
  // These numbers must not shift, because saveas receives the type as a Long.
  EXPECT_EQ(static_cast<int>(SaveAsType::kWmf), 12);
  EXPECT_EQ(static_cast<int>(SaveAsType::kPdf), 17);
}

TEST_F(SaveFiles, PathsThatAreRefused) {
  std::filesystem::create_directories(folder_ / "c" / "sub");
  std::filesystem::create_directories(folder_ / "outside");
  std::filesystem::create_symlink(folder_ / "outside", folder_ / "c" / "away");
  // The target of this link does not exist, so a save that followed it would create x.txt outside
  // the drive.
  std::filesystem::create_symlink(folder_ / "outside" / "x.txt", folder_ / "c" / "link.txt");
  // Opening a FIFO for writing normally blocks until a reader comes, so a save that tried it would
  // hang the test.
  ASSERT_EQ(::mkfifo((folder_ / "c" / "fifo.txt").c_str(), 0600), 0);
  // paths keeps only the pointer from c_str, so this string has to outlive the loop.
  const std::string outside = (folder_ / "outside" / "x.txt").string();
  // The literal with \x01 is split because the hex escape would otherwise take in the b after it.
  const char* const paths[] = {
      "C:\\missing\\cars.txt",  // no such folder
      "C:\\sub",                // a folder
      "C:\\fifo.txt",           // no regular file, never waited on
      "C:\\link.txt",           // a link
      "C:\\away\\x.txt",        // through a link out of the drive
      "\\\\server\\share\\x.txt",
      "C:\\a<b.txt",
      "C:\\a\x01" "b.txt",
      "",
      "C:\\",
      outside.c_str(),  // this machine's own path
  };
  // Each path is tried with each type, 11 * 9 = 99 saves, so no single writer can get past the
  // refusal.
  for (const SaveAsType type : {SaveAsType::kText, SaveAsType::kHtmlTable, SaveAsType::kXml, SaveAsType::kSqlInsert,
                                SaveAsType::kWks, SaveAsType::kDbase2, SaveAsType::kPsReport, SaveAsType::kPdf,
                                SaveAsType::kWmf}) {
    for (const char* path : paths) EXPECT_EQ(Save(path, type), -1) << path << " " << SaveAsTypeName(type);
  }
  // The recursive walk does not enter linked folders: away is listed without its contents, and the
  // folder behind it is checked separately below.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"away", "fifo.txt", "link.txt", "sub"}));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "outside" / "x.txt"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "outside"));
}

TEST_F(SaveFiles, AFailedSaveOnAnUnmadeDriveLeavesNoDriveFolder) {
  // The fixture maps only C:, so folders for Q: and R: would appear under this base.
  PathMap::Get().SetBase(folder_ / "base");
  std::filesystem::create_directories(folder_ / "base");
  // Needs no sorting, as a folder is visited before its contents and the test expects one of each
  // at most.
  const auto made = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_ / "base")) {
      names.push_back(entry.path().lexically_relative(folder_ / "base").string());
    }
    return names;
  };
  // A table name with a space makes the SQL writer refuse, although the path itself is usable.
  ASSERT_EQ(engine().Modify("DataWindow.Table.UpdateTable='a b'"), "");
  EXPECT_EQ(Save("Q:\\cars.sql", SaveAsType::kSqlInsert), -1);  // the writer refuses
  EXPECT_EQ(Save("Q:\\missing\\cars.txt", SaveAsType::kText), -1);
  EXPECT_EQ(Save("R:\\missing\\cars.pdf", SaveAsType::kPdf), -1);
  EXPECT_EQ(made(), std::vector<std::string>{});
  // The same drive as before: its folder q appears only with the save that succeeds.
  EXPECT_EQ(Save("Q:\\cars.pdf", SaveAsType::kPdf), 1);
  EXPECT_EQ(made(), (std::vector<std::string>{"q", "q/cars.pdf"}));
}

TEST_F(SaveFiles, PathsAreMappedAndResolved) {
  std::filesystem::create_directories(folder_ / "c" / "Data");
  // The folder is Data on disk and data here. It must be the current directory before the loop,
  // because d.txt is relative.
  ASSERT_EQ(PathMap::Get().ChangeDirectory("C:\\data"), 1);
  const char* const paths[] = {"C:\\data\\a.txt", "c:/DATA/b.txt", "C:\\Data\\\\c.txt", "d.txt",
                               "C:\\data\\..\\data\\e.txt"};
  for (const char* path : paths) EXPECT_EQ(Save(path, SaveAsType::kText), 1) << path;
  // One Data folder with all five files shows that no spelling of the path made a second folder.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"Data", "Data/a.txt", "Data/b.txt", "Data/c.txt", "Data/d.txt",
                                                 "Data/e.txt"}));
}

TEST_F(SaveFiles, AFailedSaveLeavesTheOldFileAsItWas) {
  folder_.Write("c/keep.sql", "old");
  ::chmod((folder_ / "c" / "keep.sql").c_str(), 0640);
  ASSERT_EQ(engine().Modify("DataWindow.Table.UpdateTable='a b'"), "");
  EXPECT_EQ(Save("C:\\keep.sql", SaveAsType::kSqlInsert), -1);
  EXPECT_EQ(Bytes("keep.sql"), "old");

  // A disk that fills up halfway.
  folder_.Write("c/keep.txt", "old");
  {
    // The text is longer than 64 bytes, so writing breaks off partway. The block keeps the limit
    // away from the saves that follow.
    rt::testing::FileSizeLimit limit(64);
    EXPECT_EQ(Save("C:\\keep.txt", SaveAsType::kText), -1);
  }
  EXPECT_EQ(Bytes("keep.txt"), "old");
  // Hidden names are listed too, so a leftover temporary file would show up here.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"keep.sql", "keep.txt"}));

  // A save that works replaces the file and keeps its permissions.
  EXPECT_EQ(Save("C:\\keep.sql", SaveAsType::kText), 1);
  EXPECT_NE(Bytes("keep.sql"), "old");
  // This is the 0640 set by chmod above: the mode comes from the replaced file and not from the
  // defaults for a new one.
  EXPECT_EQ(std::filesystem::status(folder_ / "c" / "keep.sql").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST_F(SaveFiles, AGridWithoutAnObjectSavesNothing) {
  // Neither this setting nor the unknown name below gives the store a definition to write.
  store_->SetProperty("dataobject", String(""));
  EXPECT_EQ(Save("C:\\a.txt", SaveAsType::kText), -1);
  store_->SetProperty("dataobject", String("d_no_such_object"));
  EXPECT_EQ(Save("C:\\a.txt", SaveAsType::kText), -1);
  EXPECT_EQ(Listing(), std::vector<std::string>{});
}

TEST_F(SaveFiles, NullArgumentsFail) {
  // Save cannot pass nulls, hence the direct calls. A null path or a null type makes the save
  // fail.
  EXPECT_EQ(store_->Call("saveas", {String::Null(), Long(1), Boolean(true)}).as<Long>().value(), -1);
  EXPECT_EQ(store_->Call("saveas", {String("C:\\a.txt"), Long::Null(), Boolean(true)}).as<Long>().value(), -1);
  // A null headings flag does not fail; it counts as false.
  EXPECT_EQ(store_->Call("saveas", {String("C:\\b.txt"), Long(1), Boolean::Null()}).as<Long>().value(), 1);
  // Four bytes of 奔驰, the tab and 300 make the eight.
  EXPECT_EQ(Bytes("b.txt").substr(0, 8), "\xB1\xBC\xB3\xDB\t300");  // no headings
}

TEST_F(SaveFiles, PictureFormatsDrawTheGrid) {
  EXPECT_EQ(Save("C:\\cars.pdf", SaveAsType::kPdf), 1);
  const std::string pdf = Bytes("cars.pdf");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  std::string why;
  const std::optional<std::string> shown = rt::testing::PdfText(folder_ / "c" / "cars.pdf", &why);
  // Without a text from PdfText the cells go unchecked, but the metafile checks still run.
  if (shown) {
    for (const char* cell : {"车名", "奔驰", "Audi", "O'Brien"}) EXPECT_NE(shown->find(cell), std::string::npos) << cell;
  }
  // The picture of a grid with rows is well past the smallest metafile.
  EXPECT_EQ(Save("C:\\cars.wmf", SaveAsType::kWmf), 1);
  const std::string wmf = Bytes("cars.wmf");
  EXPECT_GT(wmf.size(), 1000u);
  EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"cars.pdf", "cars.wmf"}));
  // GTEST_SKIP returns from the test, so it has to come after all other checks.
  if (!shown) GTEST_SKIP() << why << ": the PDF's texts are not checked";
}

}  // namespace
}  // namespace rt::dw::testing
