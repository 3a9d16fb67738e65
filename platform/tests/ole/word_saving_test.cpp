// Saving: the documents changed since they were last written go to the
// output folder when the application becomes visible or a connection goes.
#include <gtest/gtest.h>

#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

// Drive C: is mapped to the "c" folder of the temporary folder, so this is where C:\WordDocuments
// lands.
std::filesystem::path Output(const rt::testing::TempFolder& folder, const char* name) {
  return folder / "c" / "WordDocuments" / name;
}

TEST_F(WordTest, BecomingVisibleWritesTheDocuments) {
  // While the application is hidden, adding and changing documents writes nothing; the writes wait
  // for the change to visible.
  Set("visible", false);
  Invoke("documents.add");
  Invoke("activedocument.shapes.addline", {0, 0, 10, 10});
  Invoke("documents.add");
  Set("activedocument.pagesetup.topmargin", 10);
  EXPECT_TRUE(written_.empty());
  Set("visible", true);
  // The documents are written in the order they were added, numbered from 0001.
  ASSERT_EQ(written_.size(), 2u);
  EXPECT_EQ(written_[0].file, Output(folder_, "document-0001.docx"));
  ASSERT_EQ(written_[0].doc.shapes.size(), 1u);
  EXPECT_EQ(written_[0].doc.shapes[0].name, "Line 1");
  EXPECT_EQ(written_[1].file, Output(folder_, "document-0002.docx"));
  EXPECT_EQ(written_[1].doc.setup.top_margin, 10);
  EXPECT_EQ(App().documents()[1]->file(), written_[1].file);
  EXPECT_EQ(word::WordOutput::Get().saved(),
            (std::vector<std::filesystem::path>{written_[0].file, written_[1].file}));
  // The folder exists although the recording writer creates no files, so saving itself makes it.
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "c" / "WordDocuments"));
}

TEST_F(WordTest, OnlyChangedDocumentsAreWrittenAgainUnderTheirName) {
  Invoke("documents.add");
  Invoke("documents.add");
  // A new document counts as unsaved even when empty, so both are written here.
  Set("visible", true);
  ASSERT_EQ(written_.size(), 2u);
  Set("visible", true);
  EXPECT_EQ(written_.size(), 2u);
  // Reads change nothing; a set does.
  Get("activedocument.pagesetup.topmargin");
  // A visible application outlives its connection, which is why connecttoobject below finds it
  // again with its documents.
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  EXPECT_EQ(written_.size(), 2u);
  EXPECT_EQ(Call(ole_, "connecttoobject", {"", "word.application"}), 0);
  // The second document is the active one, so the text makes it alone due for writing, under the
  // name it already has.
  Invoke("selection.typetext", {"late"});
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  ASSERT_EQ(written_.size(), 3u);
  EXPECT_EQ(written_[2].file, Output(folder_, "document-0002.docx"));
  EXPECT_EQ(written_[2].doc.body[0].paragraph.runs.at(0).text, "late");
}

TEST_F(WordTest, DisconnectingWritesAHiddenApplicationsDocuments) {
  Invoke("documents.add");
  Invoke("selection.typetext", {"x"});
  // The first name is taken by a file this application did not write. The document moves on to
  // 0002 and the existing file keeps its content.
  folder_.Write("c/WordDocuments/document-0001.docx", "someone else's");
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0].file, Output(folder_, "document-0002.docx"));
  EXPECT_EQ(folder_.Read("c/WordDocuments/document-0001.docx"), "someone else's");
}

TEST_F(WordTest, AFailedWriteIsTriedAgainUnderTheSameName) {
  // The fixture's writer records the call before it answers false, so a failed attempt still shows
  // up in written_.
  write_ok_ = false;
  Invoke("documents.add");
  Set("visible", true);
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_FALSE(App().active()->saved());
  EXPECT_TRUE(word::WordOutput::Get().saved().empty());
  write_ok_ = true;
  // The failed document kept both its name and its unsaved state, so disconnecting tries it again.
  // The application is visible and goes on running, which lets App() reach it afterwards.
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  ASSERT_EQ(written_.size(), 2u);
  EXPECT_EQ(written_[1].file, written_[0].file);
  EXPECT_TRUE(App().active()->saved());
}

TEST_F(WordTest, TheOutputFolderIsASetting) {
  word::WordOutput::Get().settings().output_folder = "C:\\out\\word";
  Invoke("documents.add");
  Set("visible", true);
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0].file, folder_ / "c" / "out" / "word" / "document-0001.docx");
  // This folder cannot be used, so the writer is not called at all and the document stays unsaved.
  word::WordOutput::Get().settings().output_folder = "Q:<bad>";
  Invoke("documents.add");
  // The application is already visible, so it is hidden first to make it become visible again.
  Set("visible", false);
  Set("visible", true);
  EXPECT_EQ(written_.size(), 1u);
  EXPECT_FALSE(App().active()->saved());
}

TEST_F(WordTest, TheDefaultWriterIsTheDocxWriter) {
  // Drops the recording writer installed by SetUp, which leaves the default one in charge.
  word::WordOutput::Get().Reset();
  Invoke("documents.add");
  Set("visible", true);
  // The writer on this branch answers false: nothing counts as saved.
  EXPECT_EQ(word::WriteDocx(Doc(), folder_ / "x.docx"), App().active()->saved());
}

}  // namespace
}  // namespace rt::ole::testing
