/*
 * Stores values in an engine and reads them back, to pin down which types an item accepts, how
 * numbers and dates convert on the way in and out, and what computed fields give. Data goes in
 * through SetItem or the imported car rows and comes out through GetItem and the typed getters,
 * with null as the answer to a wrong kind, a bad address or a missing operand. The later tests
 * change the definition under loaded rows and let computed fields read one another in a circle.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

using testing::MakeEngine;
using testing::MakeRetrieved;

constexpr std::string_view kAllTypes = R"src(release 9;
datawindow(units=0 )
detail(height=84 )
table(column=(type=char(10) name=c dbname="c" )
 column=(type=decimal(2) name=d dbname="d" )
 column=(type=number name=n dbname="n" )
 column=(type=long name=l dbname="l" )
 column=(type=ulong name=u dbname="u" )
 column=(type=real name=r dbname="r" )
 column=(type=int name=i dbname="i" )
 column=(type=date name=dt dbname="dt" )
 column=(type=datetime name=ts dbname="ts" )
 column=(type=time name=tm dbname="tm" )
 column=(type=timestamp name=st dbname="st" ) )
)src";

TEST(EngineItems, EveryColumnTypeKeepsItsValue) {
  auto e = MakeEngine(kAllTypes);
  ASSERT_EQ(e->InsertRow(0), 1);
  struct Case {
    const char* column;
    Any value;
    std::string text;
  };
  // The last argument of Time counts microseconds, so 250 prints as .000250.
  const DateTime when(Date(2024, 2, 29), Time(13, 45, 7, 250));
  const std::vector<Case> cases = {
      {"c", String("李四 Li"), "李四 Li"},
      {"d", *Decimal::Parse("1234.5"), "1234.5"},
      {"d", *Decimal::Parse("-0.01"), "-0.01"},
      {"d", *Decimal::Parse("0.748"), "0.748"},  // more places than the column: kept exactly
      {"d", *Decimal::Parse("12345678901234567890.12"), "12345678901234567890.12"},
      {"n", Double(2.5), "2.5"},
      {"l", Long(-42), "-42"},
      {"u", ULong(4000000000u), "4000000000"},
      {"r", Real(0.5f), "0.5"},
      {"i", Integer(int16_t{-7}), "-7"},
      {"dt", Date(1999, 12, 31), "1999-12-31"},
      {"ts", when, "2024-02-29 13:45:07.000250"},
      {"tm", Time(23, 59, 58), "23:59:58"},
      {"st", DateTime(Date(1900, 1, 1)), "1900-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(e->SetItem(1, c.column, c.value), 1) << c.column;
    const Any got = e->GetItem(1, c.column);
    // The type is compared as well as the text, because a Long and an Integer of -7 would print
    // alike.
    EXPECT_EQ(got.type(), c.value.type()) << c.column;
    EXPECT_EQ(ToString(got).str(), c.text) << c.column;
    ASSERT_EQ(e->SetItem(1, c.column, Any()), 1) << c.column;
    EXPECT_TRUE(e->GetItem(1, c.column).IsNull()) << c.column;
  }
}

TEST(EngineItems, ConversionsBetweenKinds) {
  auto e = MakeEngine(kAllTypes);
  e->InsertRow(0);
  // Assignments convert numbers among themselves and dates among date kinds.
  EXPECT_EQ(e->SetItem(1, "l", Double(2.5)), 1);
  // A half goes up to 3 here; rounding to the even neighbour would give 2.
  EXPECT_EQ(e->GetItemLong(1, "l").value(), 3);
  EXPECT_EQ(e->SetItem(1, "d", Long(7)), 1);
  EXPECT_EQ(e->GetItemDecimal(1, "d").ToString(), "7");
  EXPECT_EQ(e->SetItem(1, "ts", Date(2020, 5, 1)), 1);
  EXPECT_EQ(ToString(Any(e->GetItemDateTime(1, "ts"))).str(), "2020-05-01 00:00:00");
  EXPECT_EQ(e->SetItem(1, "c", String("x")), 1);

  // Texts never go into numbers and dates, numbers never into texts.
  struct Refused {
    const char* column;
    Any value;
  };
  for (const Refused& r : std::vector<Refused>{{"n", String("12")}, {"dt", String("2020-01-01")},
                                               {"c", Long(1)}, {"l", Boolean(true)}}) {
    EXPECT_EQ(e->SetItem(1, r.column, r.value), -1) << r.column;
  }
  // A refused SetItem leaves the item as it was, so c still holds the text set earlier.
  EXPECT_EQ(e->GetItemString(1, "c").str(), "x");

  // Getters of another numeric or date kind convert; others answer null.
  EXPECT_EQ(e->GetItemNumber(1, "d").value(), 7.0);
  EXPECT_EQ(e->GetItemDecimal(1, "l").ToString(), "3");
  EXPECT_EQ(e->GetItemDate(1, "ts"), Date(2020, 5, 1));
  // l holds 3, so this null means a getter of the wrong kind, not an empty item.
  EXPECT_TRUE(e->GetItemString(1, "l").IsNull());
  EXPECT_TRUE(e->GetItemNumber(1, "c").IsNull());
  EXPECT_TRUE(e->GetItemDate(1, "n").IsNull());
}

TEST(EngineItems, ComputedFieldsAndBadAddresses) {
  auto e = MakeRetrieved();
  EXPECT_EQ(e->GetItemDecimal(1, "total").ToString(), "60001");  // 30000.50 * 2
  EXPECT_EQ(e->GetItemNumber(3, "total").value(), 54000.0);
  EXPECT_EQ(e->SetItem(1, "total", Long(1)), -1);
  e->SetItem(2, "price", Any());
  EXPECT_TRUE(e->GetItem(2, "total").IsNull());
  // By number, and the name's case does not matter.
  EXPECT_EQ(e->GetItemString(2, 1).str(), "BMW");
  EXPECT_EQ(e->GetItemLong(2, "QTY").value(), 1);
  // Computed fields of rows in other buffers.
  e->SetFilter("qty < 3");
  e->Filter();
  // The filter keeps qty 2 and 1 and moves the Citroen, with qty 3, to the filter buffer. Rows
  // count from 1 there too, so it is row 1: 18000 * 3.
  EXPECT_EQ(e->GetItemNumber(1, "total", Buffer::kFilter).value(), 54000.0);

  struct Bad {
    int64_t row;
    ColumnId col;
  };
  // The primary buffer now has two rows and the table five columns, so row 5 and column 6 lie past
  // the end.
  for (const Bad& b : std::vector<Bad>{{0, 1}, {5, 1}, {-1, "name"}, {1, 0}, {1, 6}, {1, "nope"}}) {
    EXPECT_TRUE(e->GetItem(b.row, b.col).IsNull());
    EXPECT_TRUE(e->GetItemString(b.row, b.col).IsNull());
    EXPECT_EQ(e->SetItem(b.row, b.col, String("x")), -1);
  }
}

TEST(EngineItems, ModifyReshapesTheData) {
  auto e = MakeRetrieved();
  // The new expression no longer reads qty, so total does not depend on the column destroyed
  // below.
  ASSERT_EQ(e->Modify("total.expression='price * 2'"), "");
  EXPECT_EQ(e->GetItemNumber(2, "total").value(), 90000.0);
  ASSERT_EQ(e->Modify("destroy column qty"), "");
  EXPECT_EQ(e->ColumnCount(), 4);
  // Items behind the destroyed column must shift with their columns: sold goes from column 4 to 3
  // and still reads its own date.
  EXPECT_EQ(e->GetItemDate(1, "sold"), Date(2024, 1, 5));
  EXPECT_EQ(e->GetItemNumber(3, 4).value(), 0.5);  // rate moved to column 4
  EXPECT_TRUE(e->GetItem(1, "qty").IsNull());
  EXPECT_EQ(e->SetItem(1, "sold", Date(2025, 1, 1)), 1);
  EXPECT_EQ(e->GetItemStatus(1, "sold", Buffer::kPrimary), static_cast<int>(RowStatus::kDataModified));
  EXPECT_EQ(e->InsertRow(0), 4);
}

TEST(EngineItems, ComputedFieldsThatReadThemselvesGiveNull) {
  auto e = MakeEngine(R"(table(column=(type=long name=a dbname="a" ))
compute(band=detail name=loop expression="loop + a" )
compute(band=detail name=pair1 expression="pair2 + 1" )
compute(band=detail name=pair2 expression="pair1 + 1" ))");
  e->InsertRow(0);
  e->SetItem(1, "a", Long(1));
  // loop meets itself while it is being computed and reads null there, and null + a is null. pair1
  // ends the same way through pair2.
  EXPECT_TRUE(e->GetItem(1, "loop").IsNull());
  EXPECT_TRUE(e->GetItem(1, "pair1").IsNull());
}

// A field met again while it is being computed reads null there at once,
// so fields that read each other many times cost little, and the first
// field asked for still computes from the null it met.
TEST(EngineItems, ComputedFieldCyclesReadNullWhereTheyCloseSoTheWorkStaysSmall) {
  auto e = MakeEngine(R"src(table(column=(type=long name=a dbname="a" ))
compute(band=detail name=c1 expression="c2 + c2 + c2" )
compute(band=detail name=c2 expression="c1 + c1 + c1" )
compute(band=detail name=first expression="if(isnull(second), 1, second)" )
compute(band=detail name=second expression="first + 1" )
compute(band=detail name=total expression="sum(total for all)" )
compute(band=detail name=doubled expression="plus_one * 2" )
compute(band=detail name=plus_one expression="a + 1" ))src");
  e->InsertRow(0);
  e->InsertRow(0);
  e->SetItem(1, "a", Long(1));
  e->SetItem(2, "a", Long(1));
  // Asked for first, the engine computes second, which meets first as null and is null itself, so
  // the condition picks 1. Asked for on its own, second finds first = 1 and gives 2. A null met
  // halfway must therefore not be kept as the field's value, or the answers would depend on the
  // order of the calls. doubled has no cycle, although plus_one stands after it in the source: (1
  // + 1) * 2.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"c1", "null"}, {"c2", "null"}, {"first", "1"}, {"second", "2"},
      {"total", "0"},  // a sum of the nulls it meets in itself
      {"doubled", "4"}, {"plus_one", "2"},
  };
  for (const auto& [field, expected] : cases) {
    for (int64_t row : {1, 2}) {
      const Any v = e->GetItem(row, field);
      EXPECT_EQ(v.IsNull() ? "null" : ToString(v).str(), expected) << field << " row " << row;
    }
  }
}

}  // namespace
}  // namespace rt::dw
