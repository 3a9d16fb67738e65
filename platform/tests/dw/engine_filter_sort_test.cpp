/*
 * Exercises filtering, sorting, searching and call tracing on an Engine filled mostly from
 * tab-separated text. SetFilter and SetSort check and store an expression, while Filter and Sort
 * apply the stored one, so the tests call them in pairs. Filtering moves rows between the primary
 * and the filter buffer; sorting reorders the primary buffer and keeps ties in their earlier
 * order. Since a sort leaves the rows rearranged, the table-driven sort cases build a fresh engine
 * each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/convert.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

using testing::MakeEngine;
using testing::MakeRetrieved;
using testing::Names;

// Six rows: name, price, qty.
std::unique_ptr<Engine> MakeLot() {
  auto e = MakeEngine();
  // Dacia's empty price field arrives as null, which the null-ordering cases depend on. EXPECT is
  // used because ASSERT cannot return from a function that yields a value.
  EXPECT_EQ(e->ImportString("Audi\t300\t2\n"
                            "BMW\t450\t1\n"
                            "Citroen\t180\t3\n"
                            "Alfa\t450\t2\n"
                            "Dacia\t\t1\n"
                            "Aston\t300\t3\n"),
            6);
  return e;
}

TEST(EngineFilter, RowsLeaveAndComeBackInOrder) {
  auto e = MakeLot();
  EXPECT_EQ(e->SetFilter("qty > 1 and name like 'A%'"), 1);
  EXPECT_EQ(e->Describe("DataWindow.Table.Filter"), "qty > 1 and name like 'A%'");
  EXPECT_EQ(e->Filter(), 1);
  EXPECT_EQ(Names(*e), "Audi|Alfa|Aston");
  EXPECT_EQ(Names(*e, Buffer::kFilter), "BMW|Citroen|Dacia");

  // Filtered rows that pass again follow the rows that stayed.
  EXPECT_EQ(e->SetFilter("price >= 300 or isnull(price)"), 1);
  // Audi, Alfa and Aston stay in place. BMW passes with 450 and Dacia through isnull, so both are
  // appended in filter-buffer order, while Citroen at 180 stays out.
  EXPECT_EQ(e->Filter(), 1);
  EXPECT_EQ(Names(*e), "Audi|Alfa|Aston|BMW|Dacia");
  EXPECT_EQ(Names(*e, Buffer::kFilter), "Citroen");

  EXPECT_EQ(e->SetFilter(""), 1);
  EXPECT_EQ(e->Describe("DataWindow.Table.Filter"), "?");
  EXPECT_EQ(e->Filter(), 1);
  EXPECT_EQ(e->RowCount(), 6);
  EXPECT_EQ(e->FilteredCount(), 0);
}

TEST(EngineFilter, BadExpressionsChangeNothing) {
  auto e = MakeLot();
  e->SetFilter("qty = 1");
  // A rejected text returns -1 and leaves the stored filter alone, so qty = 1 is still reported
  // after these failures.
  for (const char* bad : {"qty >", "nosuch = 1", "len(name", "qty = 1 )"}) {
    EXPECT_EQ(e->SetFilter(bad), -1) << bad;
  }
  EXPECT_EQ(e->Describe("DataWindow.Table.Filter"), "qty = 1");
  // A filter set through Modify is checked when applied.
  EXPECT_EQ(e->Modify("DataWindow.Table.Filter='qty >'"), "");
  EXPECT_EQ(e->Filter(), -1);
  EXPECT_EQ(e->RowCount(), 6);
}

TEST(EngineSort, KeysDirectionsAndStability) {
  struct Case {
    const char* sort;
    const char* names;
  };
  // A key without a direction sorts ascending, and the comma between keys is optional. For price *
  // qty D the values are Alfa 900, Aston 900, Audi 600, Citroen 540, BMW 450 and Dacia null.
  const std::vector<Case> cases = {
      {"qty D, name A", "Aston|Citroen|Alfa|Audi|BMW|Dacia"},
      {"qty D name A", "Aston|Citroen|Alfa|Audi|BMW|Dacia"},
      {"#3 A", "BMW|Dacia|Audi|Alfa|Citroen|Aston"},     // stable: ties keep their order
      {"price A", "Dacia|Citroen|Audi|Aston|BMW|Alfa"},  // null first
      {"price D", "BMW|Alfa|Audi|Aston|Citroen|Dacia"},  // null last
      {"len(name) D, name", "Citroen|Aston|Dacia|Alfa|Audi|BMW"},
      {"price * qty D", "Alfa|Aston|Audi|Citroen|BMW|Dacia"},
      {"total A", "Dacia|BMW|Citroen|Audi|Alfa|Aston"},
  };
  for (const Case& c : cases) {
    auto e = MakeLot();
    ASSERT_EQ(e->SetSort(c.sort), 1) << c.sort;
    EXPECT_EQ(e->Describe("DataWindow.Table.Sort"), c.sort);
    ASSERT_EQ(e->Sort(), 1) << c.sort;
    EXPECT_EQ(Names(*e), c.names) << c.sort;
  }
  auto e = MakeLot();
  EXPECT_EQ(e->SetSort("nosuch A"), -1);
  EXPECT_EQ(e->SetSort("qty X Y"), -1);
  EXPECT_EQ(e->Sort(), 1);  // no sort set: nothing moves
  EXPECT_EQ(Names(*e), "Audi|BMW|Citroen|Alfa|Dacia|Aston");
}

// Expression keys of whole numbers and decimals sort as one scaled whole
// number each, or as values when one does not fit 64 bits.
TEST(EngineSort, NumberExpressionsOrderByValue) {
  struct Case {
    const char* sort;
    const char* names;
  };
  // The price * qty products are A 21.00, B 21, C null, D 1.00, E 21, F 9.999 and G -10. With the
  // factor 10^16, E becomes 2.1 * 10^17, which fits 64 bits alone, but the three decimal places F
  // needs scale it to 2.1 * 10^20, past the limit of about 9.2 * 10^18.
  const std::vector<Case> cases = {
      {"price * qty D", "A|B|E|F|D|G|C"},   // 21.00 = 21 = 21 keep their order; null last
      {"price * qty A", "C|G|D|F|A|B|E"},
      {"total D", "A|B|E|F|D|G|C"},
      {"if(qty > 2, price, qty) A", "D|C|E|A|G|F|B"},  // longs and decimals together
      {"price * 10000000000000000 D", "E|A|B|F|D|G|C"},  // past 64 bits
      {"price * 10000000000000000 A, name D", "C|G|D|F|B|A|E"},
  };
  for (const Case& c : cases) {
    auto e = MakeEngine();
    // 3.333 keeps its three places in a column of two.
    ASSERT_EQ(e->ImportString("A\t10.50\t2\nB\t7\t3\nC\t\t1\nD\t0.25\t4\nE\t21\t1\nF\t3.333\t3\nG\t-5\t2\n"), 7);
    ASSERT_EQ(e->SetSort(c.sort), 1) << c.sort;
    ASSERT_EQ(e->Sort(), 1) << c.sort;
    EXPECT_EQ(Names(*e), c.names) << c.sort;
  }
}

// Sorts of many rows (which go through buckets first) order them as a
// stable sort by the same keys would: ties keep their order, null comes
// first ascending and last descending, long texts sharing a prefix.
TEST(EngineSort, ManyRowsInTheOrderOfAStableSort) {
  struct Row {
    std::optional<std::string> name;
    std::optional<int64_t> qty;
    // Unique per row, so after a sort it tells exactly which imported row stands at a position,
    // even among ties.
    int64_t price;  // the row's number
  };
  const char* const names[] = {"Audi", "audi", "BMW", "Volkswagen Transpo B", "Volkswagen Transpo A", "Volkswagen Touareg", "A"};
  std::vector<Row> rows;
  std::string text;
  uint64_t state = 7;
  const auto below = [&](uint64_t n) {
    // A linear congruential generator with a fixed seed, so every run builds the same rows. The
    // shift drops the low bits, which repeat in short cycles when the modulus is a power of two.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % n;
  };
  for (int64_t i = 0; i < 70000; ++i) {
    Row r{std::nullopt, std::nullopt, i};
    // About one name in twenty and one qty in ten stay null, and qty runs from -10 to 39. So few
    // distinct values over 70000 rows give long runs of ties.
    if (below(20) != 0) r.name = names[below(std::size(names))];
    if (below(10) != 0) r.qty = static_cast<int64_t>(below(50)) - 10;
    text += (r.name ? *r.name : "") + "\t" + std::to_string(i) + "\t" + (r.qty ? std::to_string(*r.qty) : "") + "\n";
    rows.push_back(r);
  }
  // -1, 0, 1 with null first.
  const auto compare = [](const auto& a, const auto& b) {
    // With a null and b set this gives 0 - 1 = -1, so null comes first; two nulls give 0 and tie.
    if (!a || !b) return static_cast<int>(static_cast<bool>(a)) - static_cast<int>(static_cast<bool>(b));
    return (*a > *b) - (*a < *b);
  };
  struct Case {
    const char* sort;
    std::function<int(const Row&, const Row&)> order;
  };
  // Doubling the first key's result lets it outweigh the second: name 1 and qty 1 give 2 - 1 = 1,
  // so the name decides. Equal names leave 0 - 1 = -1, which puts the larger qty first.
  const Case cases[] = {
      {"name A, qty D", [&](const Row& a, const Row& b) { return compare(a.name, b.name) * 2 - compare(a.qty, b.qty); }},
      {"qty A", [&](const Row& a, const Row& b) { return compare(a.qty, b.qty); }},
      {"price D", [&](const Row& a, const Row& b) { return b.price < a.price ? -1 : b.price > a.price; }},
      {"qty * 2 D, name A", [&](const Row& a, const Row& b) { return -compare(a.qty, b.qty) * 2 + compare(a.name, b.name); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    auto e = MakeEngine();
    ASSERT_EQ(e->ImportString(text), 70000);
    ASSERT_EQ(e->SetSort(c.sort), 1);
    ASSERT_EQ(e->Sort(), 1);
    // Copied afresh, because ties must fall back on import order in each case, not on the previous
    // case's result.
    std::vector<Row> expected = rows;
    std::stable_sort(expected.begin(), expected.end(), [&](const Row& a, const Row& b) { return c.order(a, b) < 0; });
    for (int64_t r = 1; r <= 70000; ++r) {
      const int64_t price = std::stoll(ToString(e->GetItem(r, "price")).str());
      if (price != expected[static_cast<size_t>(r - 1)].price) {
        ADD_FAILURE() << "row " << r << " is number " << price << ", not " << expected[static_cast<size_t>(r - 1)].price;
        break;
      }
    }
  }
}

TEST(EngineSort, TextsInCodePage936Order) {
  auto e = MakeEngine();
  // In code page 936 李 (C0EE) < 王 (CDF5) < 张 (D5C5); ASCII comes first.
  e->ImportString("张三\n王五\nZhao\n李四\n\n王\n");
  e->SetSort("name A");
  e->Sort();
  // The empty line imports as null. 王 is a prefix of 王五 and so comes before it when ascending.
  EXPECT_EQ(Names(*e), "<null>|Zhao|李四|王|王五|张三");
  e->SetSort("name D");
  e->Sort();
  EXPECT_EQ(Names(*e), "张三|王五|王|李四|Zhao|<null>");
}

TEST(EngineSort, LongTextsSharingAPrefix) {
  auto e = MakeEngine(R"(table(column=(type=char(40) name=name dbname="name" )))");
  e->ImportString("Mercedes-Benz Sprinter 316\nMercedes-Benz Sprinter\nMercedes-Benz Sprinter 216\nMercedes\n");
  e->SetSort("name A");
  e->Sort();
  EXPECT_EQ(Names(*e), "Mercedes|Mercedes-Benz Sprinter|Mercedes-Benz Sprinter 216|Mercedes-Benz Sprinter 316");
  e->SetSort("upper(name) D");
  e->Sort();
  EXPECT_EQ(Names(*e), "Mercedes-Benz Sprinter 316|Mercedes-Benz Sprinter 216|Mercedes-Benz Sprinter|Mercedes");
}

// Big grids renumber their storage after a sort; every row keeps its state.
TEST(EngineSort, LargeGridKeepsEveryRowsState) {
  auto e = MakeEngine();
  const int n = 70000;
  std::string rows;
  for (int i = 0; i < n; ++i) rows += "car" + std::to_string(i) + "\t" + std::to_string(i % 97) + "\n";
  ASSERT_EQ(e->ImportString(rows), n);
  // Clears the new state of the imported rows, so the SetItem below leaves row 10 as kDataModified
  // rather than kNewModified.
  e->ResetUpdate();
  // The other prices stay below 97, so 5000 is sure to bring car9 to row 1.
  e->SetItem(10, "price", Long(5000));  // original 9 (10 - 1 = 9 % 97)
  e->SelectRow(20, true);
  e->SetDetailHeight(30, 30, 7);
  e->DeleteRow(40);  // "car39" to the delete buffer
  e->SetFilter("price <> 50");
  e->Filter();
  const int64_t filtered = e->FilteredCount();
  e->SetSort("price D, name A");
  ASSERT_EQ(e->Sort(), 1);
  EXPECT_EQ(e->GetItemString(1, "name").str(), "car9");
  EXPECT_EQ(e->GetItemDecimal(1, "price", Buffer::kPrimary, true).ToString(), "9");
  EXPECT_EQ(e->GetItemStatus(1, 0, Buffer::kPrimary), static_cast<int>(RowStatus::kDataModified));
  EXPECT_EQ(e->GetItemString(e->GetSelectedRow(0), "name").str(), "car19");
  EXPECT_EQ(e->FilteredCount(), filtered);
  EXPECT_EQ(e->GetItemString(1, "name", Buffer::kDelete).str(), "car39");
  // Sorting moved car29, so it is looked up by name. Its height of 7 must have travelled with it,
  // while the row after it, given no height, reports 84.
  const int64_t row29 = e->Find("name = 'car29'", 1, e->RowCount());
  EXPECT_EQ(e->RowHeight(row29), 7);
  EXPECT_EQ(e->RowHeight(row29 + 1), 84);
  // Storage keeps working after the renumbering.
  EXPECT_EQ(e->InsertRow(1), 1);
  EXPECT_EQ(e->GetItemString(1, "name").str(), "new");
  e->SetFilter("");
  e->Filter();
  EXPECT_EQ(e->RowCount(), n);  // n - 1 deleted + 1 inserted
}

TEST(EngineSort, CurrentRowNumberStays) {
  auto e = MakeLot();
  e->SetRow(2);
  e->SetSort("name D");
  e->Sort();
  // Row 2 was BMW and is now Citroen: the focus keeps the number, not the row. Filtering to qty =
  // 3 leaves two rows, so 2 remains valid; with no rows left it drops to 0.
  EXPECT_EQ(e->GetRow(), 2);
  e->SetFilter("qty = 3");
  e->Filter();
  EXPECT_EQ(e->GetRow(), 2);
  e->SetFilter("qty = 9");
  e->Filter();
  EXPECT_EQ(e->GetRow(), 0);
}

TEST(EngineFind, ForwardBackwardAndErrors) {
  auto e = MakeLot();
  struct Case {
    const char* expression;
    int64_t start, end, found;
  };
  // qty = 2 holds in rows 1 and 4. A start above the end searches backward, and the answer is a
  // row number, 0 for no match or -1 for an error.
  const std::vector<Case> cases = {
      {"qty = 2", 1, 6, 1},
      {"qty = 2", 2, 6, 4},
      {"qty = 2", 0, 6, 1},        // start 0 searches from row 1
      {"qty = 2", 6, 1, 4},        // backward
      {"qty = 2", 99, 0, 4},       // backward from past the end
      {"qty = 2", 5, 99, 0},       // none in range
      {"name = 'Zed'", 1, 6, 0},   // none at all
      {"isnull(price)", 1, 6, 5},
      {"qty = ", 1, 6, -1},        // bad expression
      {"nosuch = 1", 1, 6, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(e->Find(c.expression, c.start, c.end), c.found) << c.expression << " " << c.start << ".." << c.end;
  }
  // An engine on which no definition was created answers -1, although the expression itself is
  // valid.
  Engine empty;
  EXPECT_EQ(empty.Find("1 = 1", 1, 1), -1);
}

TEST(EngineTrace, KeepsTheTextsReceived) {
  auto e = MakeRetrieved();
  e->Describe("name.x");  // before tracing: not kept
  e->SetTrace(true);
  e->SetFilter("qty > 1");
  e->SetSort("name D");
  e->Find("name = 'BMW'", 1, 3);
  e->Describe("DataWindow.Table.Sort name.dbname");
  e->Modify("name.width=120");
  e->SetDetailHeight(1, 2, 90);
  const std::vector<TraceEntry> expected = {
      {"SetFilter", "qty > 1"},
      {"SetSort", "name D"},
      {"Find", "name = 'BMW'"},
      {"Describe", "DataWindow.Table.Sort name.dbname"},
      {"Modify", "name.width=120"},
      {"SetDetailHeight", "1 2 90"},
  };
  // The whole list is compared, so the order of calls counts and an extra entry would fail the
  // test.
  EXPECT_EQ(e->trace(), expected);
  e->ClearTrace();
  e->SetTrace(false);
  e->Describe("name.x");
  EXPECT_TRUE(e->trace().empty());
}

}  // namespace
}  // namespace rt::dw
