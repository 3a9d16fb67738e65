// lookupdisplay reads a drop-down's child once into a map: its answers
// follow every change of the child's rows, the code table and the
// definition, as a search of the child's rows would.
#include <gtest/gtest.h>

#include <string>

#include "core/library.h"
#include "dw/engine.h"
#include "tests/dw/engine_fixture.h"

namespace rt::dw {
namespace {

constexpr std::string_view kKinds = R"src(release 9;
table(column=(type=long name=kind_id ) column=(type=char(20) name=kind_name ) column=(type=decimal(2) name=rate ) )
)src";

constexpr std::string_view kStock = R"src(release 9;
table(column=(type=char(10) name=vin ) column=(type=long name=kind ) column=(type=decimal(2) name=rate )
 column=(type=long name=grade values="Top	1/" ) )
column(band=detail id=2 name=kind dddw.name=d_lookup_kinds dddw.datacolumn=kind_id dddw.displaycolumn=kind_name )
column(band=detail id=3 name=rate dddw.name=d_lookup_kinds dddw.datacolumn=rate dddw.displaycolumn=kind_name )
column(band=detail id=4 name=grade dddw.name=d_lookup_kinds dddw.datacolumn=kind_id dddw.displaycolumn=kind_name )
)src";

// Long display texts sharing a prefix, sorted by their ranks among the
// few distinct ones.
constexpr std::string_view kClasses = R"src(release 9;
table(column=(type=long name=class_id ) column=(type=char(40) name=class_name ) )
)src";

constexpr std::string_view kFleet = R"src(release 9;
table(column=(type=char(10) name=vin ) column=(type=long name=class ) )
column(band=detail id=2 name=class dddw.name=d_lookup_classes dddw.datacolumn=class_id dddw.displaycolumn=class_name )
)src";

const EmbeddedObject kObjects[] = {{"d_lookup_kinds", kKinds}, {"d_lookup_classes", kClasses}, {"", {}}};
const ObjectResources kRegistered(kObjects);

// lookupdisplay(column) for every row, "|"-joined, through Evaluate.
std::string Shown(Engine& e, std::string_view column) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) {
    out += (r > 1 ? "|" : "") + e.Describe("Evaluate('lookupdisplay(" + std::string(column) + ")', " +
                                           std::to_string(r) + ")");
  }
  return out;
}

std::string Vins(const Engine& e) {
  std::string out;
  for (int64_t r = 1; r <= e.RowCount(); ++r) out += (r > 1 ? "|" : "") + e.GetItemString(r, "vin").str();
  return out;
}

class LookupDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    e = testing::MakeEngine(kStock);
    // Each column has its child. A repeated data value (the first wins), a
    // null display and a null data value.
    for (const char* column : {"kind", "rate", "grade"}) {
      Engine* c = e->GetChild(column);
      ASSERT_NE(c, nullptr);
      ASSERT_EQ(c->ImportString("1\tNew\t1.50\n2\tUsed\t2\n2\tDuplicate\t3\n3\t\t4\n\tNo kind\t5\n"), 5);
    }
    child = e->GetChild("kind");
    ASSERT_EQ(e->ImportString("v1\t2\t1.5\t1\nv2\t1\t2.00\t2\nv3\t7\t\t\nv4\t\t4\t3\nv5\t3\t9.9\t7\n"), 5);
  }
  std::unique_ptr<Engine> e;
  Engine* child = nullptr;
};

TEST_F(LookupDisplay, AnswersAsTheChildsRowsInOrder) {
  EXPECT_EQ(Shown(*e, "kind"), "Used|New|7||");
  EXPECT_EQ(Shown(*e, "KIND"), "Used|New|7||");
  EXPECT_EQ(Shown(*e, "rate"), "New|Used|||9.9");  // decimals match by their text: 1.5 is 1.50
  EXPECT_EQ(Shown(*e, "grade"), "Top|Used|||7");  // the code table first
  EXPECT_EQ(e->SetFilter("lookupdisplay(kind) = 'Used' or lookupdisplay(kind) = '7'"), 1);
  EXPECT_EQ(e->Filter(), 1);
  EXPECT_EQ(Vins(*e), "v1|v3");
  EXPECT_EQ(e->SetFilter(""), 1);
  EXPECT_EQ(e->Filter(), 1);
  EXPECT_EQ(e->SetSort("lookupdisplay(kind) A, vin D"), 1);
  EXPECT_EQ(e->Sort(), 1);
  EXPECT_EQ(Vins(*e), "v5|v4|v3|v2|v1");  // "", "", "7", "New", "Used"
}

TEST_F(LookupDisplay, FollowsTheChildsRowsBetweenTwoLookups) {
  EXPECT_EQ(Shown(*e, "kind"), "Used|New|7||");
  ASSERT_EQ(child->SetItem(2, "kind_name", String("Second-hand")), 1);
  EXPECT_EQ(Shown(*e, "kind"), "Second-hand|New|7||");
  ASSERT_EQ(child->DeleteRow(1), 1);
  EXPECT_EQ(Shown(*e, "kind"), "Second-hand|1|7||");
  const int64_t row = child->InsertRow(0);
  child->SetItem(row, "kind_id", Long(7));
  child->SetItem(row, "kind_name", String("Imported"));
  EXPECT_EQ(Shown(*e, "kind"), "Second-hand|1|Imported||");
  ASSERT_EQ(child->SetFilter("kind_id <> 7"), 1);
  ASSERT_EQ(child->Filter(), 1);
  EXPECT_EQ(Shown(*e, "kind"), "Second-hand|1|7||");
  ASSERT_EQ(child->Reset(), 1);
  EXPECT_EQ(Shown(*e, "kind"), "2|1|7||3");
}

TEST_F(LookupDisplay, FollowsTheDefinition) {
  EXPECT_EQ(Shown(*e, "kind"), "Used|New|7||");
  EXPECT_EQ(e->Modify("kind.dddw.displaycolumn=rate"), "");
  EXPECT_EQ(Shown(*e, "kind"), "2|1.5|7||4");
  EXPECT_EQ(e->Modify("kind.values='Seven~t7/'"), "");  // a code table comes first
  EXPECT_EQ(Shown(*e, "kind"), "2|1.5|Seven||4");
  EXPECT_EQ(e->Modify("kind.dddw.name=d_nosuch"), "");  // no child: the data itself
  EXPECT_EQ(Shown(*e, "kind"), "2|1|Seven||3");
  EXPECT_EQ(e->Modify("kind.name=stock_kind kind_t.x=1"), "Unknown object name: kind_t");  // the rename stays
  EXPECT_EQ(Shown(*e, "Stock_Kind"), "2|1|Seven||3");
  EXPECT_EQ(Shown(*e, "kind"), "!|!|!|!|!");
}

// Code page 936 order (ASCII, upper case first, then Chinese), ties in
// their order, a null item as "" and an item the child lacks as itself.
TEST(LookupDisplaySort, LongDisplayTextsInCodePage936Order) {
  struct Case {
    const char* sort;
    const char* vins;
  };
  const Case cases[] = {
      {"lookupdisplay(class) A", "v4|v5|v3|v8|v1|v6|v7|v2|v9"},
      {"lookupdisplay(class) D", "v2|v9|v7|v1|v6|v3|v8|v5|v4"},
      {"lookupdisplay(class) A, vin D", "v4|v5|v8|v3|v6|v1|v7|v9|v2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    auto e = testing::MakeEngine(kFleet);
    Engine* child = e->GetChild("class");
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->ImportString("1\tVehicle class 中 premium\n2\tVehicle class alpha\n3\tVehicle class Alpha\n"
                                  "4\tVehicle class 中 basic\n"),
              4);
    ASSERT_EQ(e->ImportString("v1\t2\nv2\t1\nv3\t3\nv4\t\nv5\t7\nv6\t2\nv7\t4\nv8\t3\nv9\t1\n"), 9);
    ASSERT_EQ(e->SetSort(c.sort), 1);
    ASSERT_EQ(e->Sort(), 1);
    EXPECT_EQ(Vins(*e), c.vins);
  }
}

}  // namespace
}  // namespace rt::dw
