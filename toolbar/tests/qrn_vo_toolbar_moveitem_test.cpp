/*
 * Moves items within a toolbar's list and checks the resulting order and left edges. The row mixes
 * buttons of different widths with a separator, so a wrong shift of any item shows up as a wrong
 * coordinate. Every case starts from the same row and is undone by the opposite move.
 */
#include <map>
#include <string>
#include <vector>

#include "toolbar_fixture.h"

namespace {

using namespace toolbar_testing;
using rt::Long;

class ToolbarMoveItem : public ToolbarTest {
 protected:
  // A (19 px), separator (6 px), C, D in text mode 1, from x 10.
  void SetUp() override {
    ToolbarTest::SetUp();
    tb = Make();
    tb->of_add("", "aa", "", "");
    tb->of_add();
    tb->of_add("", "cccc", "", "");
    tb->of_add("", "dd", "", "");
    // Names are keyed by the item object and not by its slot, so a name travels with its item when
    // the list is reordered.
    for (int i = 1; i <= 4; ++i) names[tb->h_button[i].get()] = std::string(1, "A|CD"[i - 1]);
  }
  // Each item's name and left edge, in list order.
  std::vector<std::string> Row() {
    std::vector<std::string> row;
    for (int i = 1; i <= tb->hl_max.value(); ++i) {
      us_rect r;
      tb->h_button[i]->of_getrect(r);
      row.push_back(names[tb->h_button[i].get()] + std::to_string(r.left.value()));
    }
    return row;
  }
  rt::Ref<qrn_vo_toolbar> tb;
  std::map<const void*, std::string> names;
};

TEST_F(ToolbarMoveItem, ItemsMoveAndTheShiftedSpanLinesUpAgain) {
  struct Case {
    long from, to;
    std::vector<std::string> row;
  };
  // Widths: A 19, | 6, C 31, D 19.
  const std::vector<std::string> start = {"A10", "|29", "C35", "D66"};
  // Moving 1 to 3 puts the separator at 10, C at 10 + 6 = 16 and A at 16 + 31 = 47, while D stays
  // at 66. Equal positions and positions outside 1 to 4 change nothing, and the call still answers
  // 0.
  for (const Case& c : std::vector<Case>{{1, 3, {"|10", "C16", "A47", "D66"}},
                                         {4, 2, {"A10", "D29", "|48", "C54"}},
                                         {2, 2, start},
                                         {0, 2, start},
                                         {1, 5, start},
                                         {-1, 1, start}}) {
    ASSERT_EQ(Row(), start);
    EXPECT_EQ(tb->of_moveitem(Long(c.from), Long(c.to)).value(), 0);
    EXPECT_EQ(Row(), c.row) << c.from << "->" << c.to;
    // Back to the start for the next case.
    tb->of_moveitem(Long(c.to), Long(c.from));
    for (int i = 1; i <= 4; ++i) {
      const std::string want = start[static_cast<size_t>(i - 1)].substr(0, 1);
      if (names[tb->h_button[i].get()] != want) FAIL() << "order not restored";
    }
  }
}

TEST_F(ToolbarMoveItem, ButtonNumbersFollowTheNewOrderAndHotStateIsCleared) {
  tb->hl_current = 3;
  tb->hl_clicked = 3;
  // Position 4 now holds C, but the separator is not counted, so C is button number 3.
  tb->of_moveitem(Long(4), Long(1));  // D, A, |, C
  EXPECT_EQ(tb->hl_current.value(), 0);
  EXPECT_EQ(tb->hl_clicked.value(), 0);
  EXPECT_EQ(names[tb->h_button[tb->of_getindex(Long(1)).value()].get()], "D");
  EXPECT_EQ(names[tb->h_button[tb->of_getindex(Long(3)).value()].get()], "C");
  auto empty = Make();
  EXPECT_EQ(empty->of_moveitem(Long(1), Long(2)).value(), 0);
}

}  // namespace
