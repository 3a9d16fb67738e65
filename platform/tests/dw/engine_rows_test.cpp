/*
 * Checks how rows move between the primary, filter and delete buffers of a grid and how their
 * update statuses follow. The tests start from an empty grid, the three retrieved cars or a small
 * imported one, change rows through the engine, and compare names, counts and statuses. A row has
 * its own status besides one for each item, and column 0 addresses the row's. Rows are numbered
 * from 1; as an insert position, 0 means after the last.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

using testing::MakeEngine;
using testing::MakeRetrieved;
using testing::Names;

// GetItemStatus returns an int so that it can also report an error, hence the integer forms of the
// enum values. Some tests below spell them as digits: 0 not modified, 1 data modified, 2 new, 3
// new and modified.
constexpr int kNotModified = static_cast<int>(RowStatus::kNotModified);
constexpr int kDataModified = static_cast<int>(RowStatus::kDataModified);
constexpr int kNew = static_cast<int>(RowStatus::kNew);
constexpr int kNewModified = static_cast<int>(RowStatus::kNewModified);

// InsertRow answers with the number of the new row: before row 1 gives 1, and at the end of two
// rows gives 3. Position 5 in a grid of three rows is refused and adds nothing.
TEST(EngineRows, InsertGivesInitialValuesAndNewStatus) {
  auto e = MakeEngine();
  EXPECT_EQ(e->InsertRow(0), 1);
  EXPECT_EQ(e->InsertRow(1), 1);  // before the first
  EXPECT_EQ(e->InsertRow(0), 3);
  EXPECT_EQ(e->InsertRow(5), -1);
  EXPECT_EQ(e->RowCount(), 3);
  EXPECT_EQ(e->GetItemString(1, "name").str(), "new");
  EXPECT_EQ(e->GetItemLong(1, "qty").value(), 1);
  EXPECT_TRUE(e->GetItemDecimal(1, "price").IsNull());
  EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), kNew);
  // Initial values do not count as changes: the row is New while its items stay not modified, so
  // ModifiedCount remains 0.
  EXPECT_EQ(e->GetItemStatus(1, "name", Buffer::kPrimary), kNotModified);
  EXPECT_EQ(e->ModifiedCount(), 0);

  Engine empty;
  EXPECT_EQ(empty.InsertRow(0), -1);  // no definition, no columns
}

TEST(EngineRows, SetItemAndResetUpdateDriveStatusesAndOriginals) {
  auto e = MakeRetrieved();
  EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), kNotModified);
  EXPECT_EQ(e->SetItem(1, "qty", Long(7)), 1);
  // The second change must not replace the saved original. After 2, 7 and 8 the original is still
  // 2, not 7.
  EXPECT_EQ(e->SetItem(1, "qty", Long(8)), 1);
  EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), kDataModified);
  EXPECT_EQ(e->GetItemStatus(1, "qty", Buffer::kPrimary), kDataModified);
  EXPECT_EQ(e->GetItemStatus(1, "name", Buffer::kPrimary), kNotModified);
  EXPECT_EQ(e->GetItemLong(1, "qty").value(), 8);
  EXPECT_EQ(e->GetItemLong(1, "qty", Buffer::kPrimary, true).value(), 2);  // as retrieved
  // An item that was never changed answers with its current value when the original is asked for.
  EXPECT_EQ(e->GetItemString(1, "name", Buffer::kPrimary, true).str(), "Audi");

  e->InsertRow(0);
  EXPECT_EQ(e->SetItem(4, "name", String("Dacia")), 1);
  EXPECT_EQ(e->GetItemStatus(4, 0, Buffer::kPrimary), kNewModified);
  // Row 1 is data modified and row 4 new and modified; both count.
  EXPECT_EQ(e->ModifiedCount(), 2);

  // A retrieved row goes to the delete buffer; a new one is simply gone.
  EXPECT_EQ(e->DeleteRow(4), 1);
  EXPECT_EQ(e->DeletedCount(), 0);
  EXPECT_EQ(e->DeleteRow(2), 1);
  EXPECT_EQ(e->DeletedCount(), 1);
  EXPECT_EQ(e->GetItemString(1, "name", Buffer::kDelete).str(), "BMW");
  EXPECT_EQ(Names(*e), "Audi|Citroen");

  // ResetUpdate treats the data as saved: it empties the delete buffer, clears the statuses and
  // makes the current values the originals, so the original qty goes from 2 to 8.
  EXPECT_EQ(e->ResetUpdate(), 1);
  EXPECT_EQ(e->DeletedCount(), 0);
  EXPECT_EQ(e->ModifiedCount(), 0);
  EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), kNotModified);
  EXPECT_EQ(e->GetItemLong(1, "qty", Buffer::kPrimary, true).value(), 8);  // originals are current now
}

// Walks the table of row status changes. Each case holds the start, the requested status, the
// expected return code and the status that results, which may differ from the requested one.
TEST(EngineRows, SetItemStatusFollowsTheRuntimesTransitions) {
  struct Case {
    RowStatus from;
    RowStatus to;
    int rc;
    int result;
  };
  using S = RowStatus;
  // Two changes are refused, New to not modified and new-modified to New. Two others land
  // elsewhere: data modified to New gives new-modified, and new-modified to not modified gives
  // New.
  const std::vector<Case> cases = {
      {S::kNotModified, S::kNew, 1, kNew},
      {S::kNotModified, S::kDataModified, 1, kDataModified},
      {S::kNotModified, S::kNewModified, 1, kNewModified},
      {S::kDataModified, S::kNew, 1, kNewModified},
      {S::kDataModified, S::kNotModified, 1, kNotModified},
      {S::kNew, S::kNotModified, -1, kNew},
      {S::kNew, S::kNewModified, 1, kNewModified},
      {S::kNew, S::kDataModified, 1, kDataModified},
      {S::kNewModified, S::kNew, -1, kNewModified},
      {S::kNewModified, S::kNotModified, 1, kNew},
      {S::kNewModified, S::kDataModified, 1, kDataModified},
  };
  // A fresh grid for each case keeps one change from affecting the next. A retrieved row can reach
  // any starting status in a single call.
  for (const Case& c : cases) {
    auto e = MakeRetrieved();
    ASSERT_EQ(e->SetItemStatus(1, 0, Buffer::kPrimary, c.from), 1);
    ASSERT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), static_cast<int>(c.from));
    EXPECT_EQ(e->SetItemStatus(1, 0, Buffer::kPrimary, c.to), c.rc)
        << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), c.result)
        << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
  }

  // Item statuses move the row along.
  auto e = MakeRetrieved();
  // Marking one item modified lifts the whole row to data modified, and clearing the only modified
  // item brings it back.
  EXPECT_EQ(e->SetItemStatus(2, "price", Buffer::kPrimary, RowStatus::kDataModified), 1);
  EXPECT_EQ(e->GetItemStatus(2, 0, Buffer::kPrimary), kDataModified);
  EXPECT_EQ(e->SetItemStatus(2, "price", Buffer::kPrimary, RowStatus::kNotModified), 1);
  EXPECT_EQ(e->GetItemStatus(2, 0, Buffer::kPrimary), kNotModified);
  // New is a status of rows and is refused for an item. Row 9 of three and an unknown column fail
  // as well.
  EXPECT_EQ(e->SetItemStatus(2, "price", Buffer::kPrimary, RowStatus::kNew), -1);
  EXPECT_EQ(e->SetItemStatus(9, 0, Buffer::kPrimary, RowStatus::kNew), -1);
  EXPECT_EQ(e->SetItemStatus(1, "nope", Buffer::kPrimary, RowStatus::kDataModified), -1);
}

TEST(EngineRows, CopyMoveAndDiscard) {
  auto source = MakeRetrieved();
  auto target = MakeEngine();
  source->InsertRow(0);  // Citroen is row 3, the new row 4

  // Rows 2 to 4 go before row 1 of an empty grid. To the other grid the retrieved rows are data it
  // has yet to insert, so they arrive new and modified with their items marked; the untouched New
  // row stays New.
  EXPECT_EQ(source->RowsCopy(2, 4, Buffer::kPrimary, *target, 1, Buffer::kPrimary), 1);
  EXPECT_EQ(Names(*target), "BMW|Citroen|new");
  EXPECT_EQ(target->GetItemStatus(1, 0, Buffer::kPrimary), kNewModified);
  EXPECT_EQ(target->GetItemStatus(1, "price", Buffer::kPrimary), kDataModified);
  EXPECT_EQ(target->GetItemStatus(3, 0, Buffer::kPrimary), kNew);
  EXPECT_EQ(source->RowCount(), 4);

  // Within one grid the rows keep their status; moving them to the delete
  // buffer is how scripts delete many rows at once.
  EXPECT_EQ(source->RowsMove(1, 2, Buffer::kPrimary, *source, 1, Buffer::kDelete), 1);
  EXPECT_EQ(Names(*source, Buffer::kDelete), "Audi|BMW");
  // The moved rows were retrieved and unchanged, and they keep that status in the delete buffer.
  EXPECT_EQ(source->GetItemStatus(1, 0, Buffer::kDelete), kNotModified);
  // Reordering inside one buffer counts `before` in the old numbering.
  EXPECT_EQ(source->RowsMove(1, 1, Buffer::kPrimary, *source, 3, Buffer::kPrimary), 1);
  // The buffer held Citroen and new. Position 3 in the old numbering lies past the last row, so
  // Citroen lands at the end, as row 2.
  EXPECT_EQ(Names(*source), "new|Citroen");

  // Into another grid they arrive as copies and leave the source.
  EXPECT_EQ(source->RowsMove(2, 2, Buffer::kPrimary, *target, 0, Buffer::kPrimary), 1);
  EXPECT_EQ(Names(*source), "new");
  EXPECT_EQ(Names(*target), "BMW|Citroen|new|Citroen");
  EXPECT_EQ(target->GetItemStatus(4, 0, Buffer::kPrimary), kNewModified);

  // Unlike DeleteRow, RowsDiscard drops the rows without a trace: the delete buffer stays empty
  // even though rows left the primary one.
  EXPECT_EQ(target->RowsDiscard(1, 2, Buffer::kPrimary), 1);
  EXPECT_EQ(Names(*target), "new|Citroen");
  EXPECT_EQ(target->DeletedCount(), 0);

  struct Bad {
    int64_t start, end;
  };
  // With two rows left, the ranges fail for a start below 1, a start after the end and a start
  // past the last row.
  for (const Bad& b : std::vector<Bad>{{0, 1}, {2, 1}, {5, 6}}) {
    EXPECT_EQ(target->RowsCopy(b.start, b.end, Buffer::kPrimary, *source, 0, Buffer::kPrimary), -1);
    EXPECT_EQ(target->RowsDiscard(b.start, b.end, Buffer::kPrimary), -1);
  }
  // Copying needs matching columns; a grid with a single long column cannot take these rows.
  auto other_shape = MakeEngine(R"(table(column=(type=long name=a dbname="a" )))");
  EXPECT_EQ(target->RowsCopy(1, 1, Buffer::kPrimary, *other_shape, 0, Buffer::kPrimary), -1);
}

// Copies go in one block: into their own grid, between grids of other
// decimal places, with texts, nulls and decimals too wide for 64 bits.
TEST(EngineRows, CopiesKeepEveryItem) {
  // The two grids differ only in the decimal places of price, so rows may pass between them.
  constexpr std::string_view kWide = R"src(release 9;
table(column=(type=char(10) name=name ) column=(type=decimal(2) name=price ) column=(type=long name=qty ) ) )src";
  constexpr std::string_view kFourPlaces = R"src(release 9;
table(column=(type=char(10) name=name ) column=(type=decimal(4) name=price ) column=(type=long name=qty ) ) )src";
  auto source = MakeEngine(kWide);
  // Row 2 has no price, row 3 no qty and row 4 no name. Scaled to two places, the price in row 3
  // is nineteen nines, more than a signed 64-bit integer holds.
  ASSERT_EQ(source->ImportString("a\t1.5\t1\nb\t\t2\nc\t99999999999999999.99\t\n\t0.25\t4\n"), 4);
  // Imported rows count as new and modified. Resetting them and then marking row 2 New gives the
  // copy both kinds of source row.
  source->ResetUpdate();
  source->SetItemStatus(2, 0, Buffer::kPrimary, RowStatus::kNew);
  // Writes each row as name,price,qty(status), with a dash for null, so that one comparison covers
  // values, nulls and statuses.
  const auto rows = [](const Engine& e) {
    std::string out;
    for (int64_t r = 1; r <= e.RowCount(); ++r) {
      for (int c = 1; c <= 3; ++c) {
        const Any v = e.GetItem(r, c);
        out += (v.IsNull() ? std::string("-") : ToString(v).str()) + (c < 3 ? "," : "");
      }
      out += "(" + std::to_string(e.GetItemStatus(r, 0, Buffer::kPrimary)) + ")" + (r < e.RowCount() ? " " : "");
    }
    return out;
  };
  // Into itself, before row 2: the copies are new, the source rows stay.
  EXPECT_EQ(source->RowsCopy(1, 4, Buffer::kPrimary, *source, 2, Buffer::kPrimary), 1);
  // Row 1 stays first, the four copies follow, and old rows 2 to 4 move down to 6 to 8. The source
  // range spans the insert position, so the copies must hold the old contents, not rows already
  // shifted.
  EXPECT_EQ(rows(*source),
            "a,1.5,1(0) a,1.5,1(3) b,-,2(2) c,99999999999999999.99,-(3) -,0.25,4(3) b,-,2(2) "
            "c,99999999999999999.99,-(0) -,0.25,4(0)");
  EXPECT_EQ(source->GetItemStatus(2, "price", Buffer::kPrimary), 1);
  EXPECT_EQ(source->GetItemStatus(3, "qty", Buffer::kPrimary), 0);  // copied from a New row
  auto other = MakeEngine(kFourPlaces);
  ASSERT_EQ(other->ImportString("x\t2.0001\t9\n"), 1);
  EXPECT_EQ(source->RowsCopy(2, 3, Buffer::kPrimary, *other, 1, Buffer::kPrimary), 1);
  EXPECT_EQ(rows(*other), "a,1.5,1(3) b,-,2(2) x,2.0001,9(3)");
  // Rows b and x leave for the filter buffer, where x becomes row 2. Its four decimal places
  // survive in a column declared with two.
  EXPECT_EQ(other->RowsMove(2, 3, Buffer::kPrimary, *source, 1, Buffer::kFilter), 1);
  EXPECT_EQ(other->RowCount(), 1);
  EXPECT_EQ(ToString(source->GetItem(2, "price", Buffer::kFilter)).str(), "2.0001");  // kept exactly
}

// Rows copied one at a time make the target's storage grow in steps, not
// by one slot per copy (which would make such a loop quadratic).
TEST(EngineRows, CopiesOneAtATimeGrowTheStorageInSteps) {
  auto source = MakeEngine();
  ASSERT_EQ(source->ImportString("Audi\t1.5\t1\n"), 1);
  auto target = MakeEngine();
  // Memory use stands in for allocations: each change between two copies counts as one growth.
  size_t last = target->storage().MemoryUsage();
  int growths = 0;
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(source->RowsCopy(1, 1, Buffer::kPrimary, *target, 0, Buffer::kPrimary), 1);
    const size_t now = target->storage().MemoryUsage();
    growths += now != last;
    last = now;
  }
  EXPECT_EQ(target->RowCount(), 2000);
  // Growing one slot at a time would change the figure about 2000 times, while doubling needs
  // about 11 steps. The limit leaves room for other growth factors.
  EXPECT_LT(growths, 100);
}

TEST(EngineRows, ResetEmptiesEveryBuffer) {
  auto e = MakeRetrieved();
  e->DeleteRow(1);
  e->SetFilter("qty > 2");
  e->Filter();
  // One row is deleted and the filter only splits the other two, so the sum is 3 however many
  // pass.
  EXPECT_EQ(e->RowCount() + e->FilteredCount() + e->DeletedCount(), 3);
  EXPECT_EQ(e->Reset(), 1);
  EXPECT_EQ(e->RowCount() + e->FilteredCount() + e->DeletedCount(), 0);
  EXPECT_EQ(e->GetRow(), 0);
  // Reset drops rows, not the definition, so the grid can take a row at once.
  EXPECT_EQ(e->InsertRow(0), 1);
}

TEST(EngineRows, Selection) {
  auto e = MakeRetrieved();
  // GetSelectedRow looks for the first selected row after the given one and answers 0 when there
  // is none, so feeding each answer back in walks the selection.
  EXPECT_EQ(e->GetSelectedRow(0), 0);
  EXPECT_EQ(e->SelectRow(2, true), 1);
  EXPECT_EQ(e->SelectRow(3, true), 1);
  EXPECT_EQ(e->SelectRow(4, true), -1);
  EXPECT_TRUE(e->IsSelected(2));
  EXPECT_FALSE(e->IsSelected(1));
  EXPECT_EQ(e->GetSelectedRow(0), 2);
  EXPECT_EQ(e->GetSelectedRow(2), 3);
  EXPECT_EQ(e->GetSelectedRow(3), 0);
  // Selection travels with its row.
  e->SetSort("name D");
  e->Sort();
  EXPECT_EQ(e->GetSelectedRow(0), 1);
  EXPECT_EQ(e->GetItemString(1, "name").str(), "Citroen");
  // Row 0 stands for all rows, both for clearing and for selecting.
  EXPECT_EQ(e->SelectRow(0, false), 1);
  EXPECT_EQ(e->GetSelectedRow(0), 0);
  EXPECT_EQ(e->SelectRow(0, true), 1);
  EXPECT_EQ(e->GetSelectedRow(2), 3);
}

// Every row selected: a start at or past the last row finds none, however
// large, and one before the first starts at row 1.
TEST(EngineRows, SelectedRowAfterAnyStart) {
  auto e = MakeRetrieved();
  ASSERT_EQ(e->SelectRow(0, true), 1);
  // Adding 1 to the largest value would overflow a signed integer, so the search must compare with
  // the row count before it steps forward.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const std::vector<std::pair<int64_t, int64_t>> cases = {
      {kMin, 1}, {-1, 1}, {0, 1}, {2, 3}, {3, 0}, {4, 0}, {kMax - 1, 0}, {kMax, 0}};
  for (const auto& [after, expected] : cases) EXPECT_EQ(e->GetSelectedRow(after), expected) << after;
}

}  // namespace
}  // namespace rt::dw
