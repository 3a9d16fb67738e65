#include "n_fileprop.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <string>
#include <vector>

#include "fileprop_fixture.h"

namespace {

using fileprop_testing::FilePropTest;
using rt::Any;
using rt::Long;
using rt::String;

Any Values(const std::vector<Long>& values) {
  rt::Array<Long> a;
  for (const Long& v : values) a.Append(v);
  return rt::ArgTraits<rt::Array<Long>>::To(a);
}

TEST_F(FilePropTest, BitOrCombinesTheValuesLeftToRight) {
  struct Case {
    std::vector<Long> values;
    int32_t result;
  };
  const std::vector<Case> cases = {
      {{1, 2, 4}, 7},
      {{5, 3}, 7},
      {{524288, 512, 4096}, 528896},
      {{6, 6}, 6},
      {{0, 0}, 0},
      {{-1, 4}, 4},
      {{INT_MIN, 1}, -2147483647},
      {{1, 2, 8}, 11},
      {{Long::Null(), 3}, 3},
      {{INT_MIN, 1, 1}, -2147483647},
      {{-5, INT_MIN, 6}, INT_MIN + 6},
      {{65535, 65536, INT_MAX}, INT_MAX},
  };
  for (const Case& c : cases) {
    const Any r = object_->Call("of_bitor", {Values(c.values)});
    ASSERT_TRUE(r.is<Long>());
    EXPECT_EQ(r.as<Long>().value(), c.result) << ::testing::PrintToString(c.result);
  }
  EXPECT_TRUE(user().message_boxes().empty());
}

TEST_F(FilePropTest, BitOrOfFewerThanTwoValuesShowsTheStopBox) {
  for (const std::vector<Long>& values : {std::vector<Long>{}, std::vector<Long>{5}}) {
    EXPECT_EQ(object_->Call("of_bitor", {Values(values)}).as<Long>().value(), -1);
  }
  ASSERT_EQ(user().message_boxes().size(), 2u);
  for (const rt::ui::ShownMessageBox& box : user().message_boxes()) {
    EXPECT_EQ(box.title, "错误");
    EXPECT_EQ(box.text, "这个函数需要2个值!");
    EXPECT_EQ(box.icon, rt::ui::Icon::kStopSign);
    EXPECT_EQ(box.buttons, rt::ui::Buttons::kOK);
  }
}

TEST_F(FilePropTest, ANewObjectHoldsItsInitialValuesAndConstants) {
  struct Case {
    const char* name;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"flags", "0"}, {"hwndparent", "0"}, {"filter", ""}, {"filterindex", "1"}, {"initialdir", ""},
      {"title", ""}, {"filename", ""}, {"pathname", ""}, {"filecount", "0"}, {"bif_returnonlyfsdirs", "1"},
      {"lb_stop", "false"}, {"ofn_explorer", "524288"}, {"ofn_allowmultiselect", "512"}, {"ofn_longnames", "2097152"},
      {"fo_rename", "4"}, {"fof_allowundo", "64"}, {"fof_createprogressdlg", "0"}, {"fof_noconfirmmkdir", "512"},
      {"filenormal", "0"}, {"filearchive", "32"}, {"lmem_zeroinit", "64"}, {"maxfiles", "100"},
      {"lb_initstorage", "424"}, {"lb_addstring", "384"}, {"wm_vscroll", "277"}, {"sb_bottom", "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::ToString(object_->GetProperty(c.name)).str(), c.value) << c.name;
  EXPECT_EQ(object_->GetProperty("files").array().items.size(), 0u);
  EXPECT_EQ(object_->GetProperty("maxfilename").type(), rt::Type::kInteger);
  EXPECT_EQ(object_->GetProperty("bif_returnonlyfsdirs").type(), rt::Type::kULong);
}

TEST_F(FilePropTest, EveryObjectSeesTheOneStopFlag) {
  rt::Ref<rt::PowerObject> other = runtime().Create("n_fileprop");
  object_->Call("of_stopfilesearch");
  EXPECT_EQ(rt::ToString(other->GetProperty("lb_stop")).str(), "true");
  other->SetProperty("lb_stop", rt::Boolean(false));
  EXPECT_FALSE(fp().lb_stop().value());
}

TEST_F(FilePropTest, TheFindDeclarationsWalkAFolder) {
  Write("c/data/b.txt", "12345");
  Write("c/data/a.txt", "");
  MakeFolder("c/data/sub.txt");
  win32_find_data data;
  String pattern("C:\\data\\*.txt");
  const rt::ULong search = fp().findfirstfile(pattern, data);
  ASSERT_NE(search.value(), 0xFFFFFFFFu);
  std::vector<std::string> seen = {data.cfilename.str() + ":" + std::to_string(data.nfilesizelow.value()) + ":" +
                                   std::to_string(data.dwfileattributes.value())};
  while (fp().findnextfile(search, data).value()) {
    seen.push_back(data.cfilename.str() + ":" + std::to_string(data.nfilesizelow.value()) + ":" +
                   std::to_string(data.dwfileattributes.value()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a.txt:0:128", "b.txt:5:128", "sub.txt:0:16"}));
  EXPECT_NE(data.ftlastwritetime.dwhighdatetime.value(), 0u);
  EXPECT_EQ(fp().findclose(search).value(), 1u);
  EXPECT_EQ(fp().findclose(search).value(), 0u);
  String missing("C:\\nothing\\*.*");
  EXPECT_EQ(fp().findfirstfile(missing, data).value(), 0xFFFFFFFFu);
  filetime a, b, c;
  EXPECT_EQ(fp().getfiletime(rt::ULong(search), a, b, c).value(), 0u);
}

TEST_F(FilePropTest, TheOutsideFileTimeFunctionAnswersTheLastWrite) {
  Write("c/t.txt");
  const struct timespec times[2] = {{1709618828, 0}, {1709618828, 0}};  // 2024-03-05 06:07:08 UTC
  ASSERT_EQ(::utimensat(AT_FDCWD, Host("c/t.txt").c_str(), times, 0), 0);
  EXPECT_EQ(fp().of_getfiletime(String("C:\\t.txt")).str(), "2024-03-05 06:07:08");
  EXPECT_EQ(fp().of_getfiletime(String("C:\\none.txt")).str(), "");
  EXPECT_EQ(fp().of_getfiletime(String("")).str(), "");
}

}  // namespace
