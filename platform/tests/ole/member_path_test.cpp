// Members reached by a dotted path, as the grid tools' exports write them.
#include "ole/member_path.h"

#include <gtest/gtest.h>

#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

TEST_F(WordTest, PathsAreWalkedAfreshFromTheRoot) {
  CallPath(ole_, "documents.add");
  SetPath(ole_, "activedocument.pagesetup.topmargin", Dec("29.92"));
  EXPECT_DOUBLE_EQ(ToDoubleValue(GetPath(ole_, "activedocument.pagesetup.topmargin")), 29.92);
  const Any box = CallPath(ole_, "activedocument.shapes.addtextbox", {Long(1), 10, 20, 100, 30});
  ASSERT_EQ(box.type(), Type::kObject);
  EXPECT_EQ(ReachPath(ole_, "activedocument").get(), App().active());
  // An empty path has no steps and gives back the root itself.
  EXPECT_EQ(ReachPath(ole_, "").get(), ole_.get());
  // Clearing leaves just the next call's reaches in the log. They start at activedocument again
  // although earlier calls had been there, so no object on the way is remembered between calls.
  CallLog::Get().Clear();
  SetPath(ole_, "activedocument.pagesetup.leftmargin", Long(0));
  EXPECT_EQ(CallLog::Get().Lines(), (std::vector<std::string>{"application.activedocument", "document.pagesetup",
                                                              "pagesetup.leftmargin = 0"}));
}

TEST_F(WordTest, APathThatLeadsNowhereIsTheMembersError) {
  CallPath(ole_, "documents.add");
  // The unknown name stands in the middle of the path and raises the property error there.
  EXPECT_EQ(ErrorOf([&] { GetPath(ole_, "activedocument.nothing.at"); }),
            static_cast<int>(ErrorCode::kBadPropertyAccess));
  // A value where an object should be.
  EXPECT_EQ(ErrorOf([&] { SetPath(ole_, "visible.x", Long(1)); }), static_cast<int>(ErrorCode::kNullObjectReference));
  EXPECT_EQ(ErrorOf([&] { CallPath(Ref<PowerObject>(), "documents.add"); }),
            static_cast<int>(ErrorCode::kNullObjectReference));
  // CallPath calls the last name as a method, hence a different code from that of the missing
  // property above.
  EXPECT_EQ(ErrorOf([&] { CallPath(ole_, "activedocument.shapes.nomethod"); }),
            static_cast<int>(ErrorCode::kFunctionNotFound));
}

}  // namespace
}  // namespace rt::ole::testing
