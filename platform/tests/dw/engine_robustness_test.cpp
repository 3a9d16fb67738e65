// Whatever scripts throw at a grid, it answers with a code and never
// crashes. Run under the sanitizers this is the engine's misuse check.
#include <gtest/gtest.h>

#include <random>

#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

// Throws 3000 random calls at one grid, and only the final range checks and the absence of a crash
// count as passing. Return codes are ignored because most arguments are drawn from past the valid
// range on purpose.
TEST(EngineRobustness, RandomCallsNeverCrash) {
  const std::vector<std::string> texts = {"",          "qty > 1",     "name like 'A%'", "#2 D, name A", "((",
                                          "nosuch = 1", "total D",     "1/0 = 1",        "sum(qty) > 1", "'",
                                          "price",     "upper(name)", "\t\n",           "李四\t1\n"};
  // The fixed seed makes a failing run repeatable: the same standard library gives the same calls
  // in the same order.
  std::mt19937 rng(7);
  auto e = testing::MakeRetrieved();
  // The second grid starts without rows, so copies and moves run both inside one grid and across
  // two.
  auto other = testing::MakeEngine();
  const auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
  const auto text = [&] { return texts[static_cast<size_t>(pick(0, static_cast<int64_t>(texts.size()) - 1))]; };
  const auto buffer = [&] { return static_cast<Buffer>(pick(0, 2)); };
  for (int step = 0; step < 3000; ++step) {
    // Three retrieved rows and five columns lie inside these ranges, so negative numbers, zero and
    // numbers past the end all come up.
    const int64_t row = pick(-2, 8);
    const int col = static_cast<int>(pick(-1, 7));
    switch (pick(0, 17)) {
      case 0: e->InsertRow(row); break;
      case 1: e->DeleteRow(row); break;
      case 2: e->SetItem(row, col, pick(0, 1) ? Any(Long(static_cast<int32_t>(row))) : Any(String(text()))); break;
      case 3: e->GetItem(row, col, buffer(), pick(0, 1) == 1); break;
      case 4: e->SetFilter(text()); e->Filter(); break;
      case 5: e->SetSort(text()); e->Sort(); break;
      case 6: e->Find(text(), row, pick(-2, 8)); break;
      case 7: {
        const auto small = [&](int64_t hi) { return static_cast<int>(pick(-1, hi)); };
        e->ImportString(text(), pick(-1, 3), pick(-1, 3), small(3), small(3), small(6));
        break;
      }
      case 8: e->RowsCopy(row, pick(-2, 8), buffer(), pick(0, 1) ? *e : *other, pick(-1, 8), buffer()); break;
      case 9: e->RowsMove(row, pick(-2, 8), buffer(), pick(0, 1) ? *e : *other, pick(-1, 8), buffer()); break;
      case 10: e->RowsDiscard(row, pick(-2, 8), buffer()); break;
      case 11: e->SetItemStatus(row, col, buffer(), static_cast<RowStatus>(pick(0, 3))); break;
      case 12: e->SetRow(row); e->SetColumn(col); break;
      case 13: e->SetText(text()); e->SelectText(pick(-1, 5), pick(-1, 5)); e->Type(text()); break;
      case 14: e->AcceptText(); e->SelectedText(); break;
      case 15: e->SetDetailHeight(row, pick(-2, 8), static_cast<int>(pick(-1, 50))); e->GroupCalc(); break;
      case 16: e->Describe("Evaluate('" + text() + "', " + std::to_string(row) + ")"); break;
      // ResetUpdate empties the delete buffer and clears the statuses, so it runs in one of ten
      // draws here to let those states build up.
      case 17: pick(0, 9) == 0 ? e->ResetUpdate() : e->SelectRow(row, pick(0, 1) == 1); break;
    }
    // Zero means no current row; otherwise it must name an existing one after each call.
    ASSERT_GE(e->GetRow(), 0);
    ASSERT_LE(e->GetRow(), e->RowCount());
  }
}

}  // namespace
}  // namespace rt::dw
