#include <gtest/gtest.h>

#include "dwserver_fixture.h"

namespace dataserv_test {
namespace {

using rt::String;

TEST_F(DwServerTest, EveryObjectInTheEnginesOrder) {
  rt::Array<String> list;
  EXPECT_EQ(svc.uf_get_objects(grid, list).value(), 6);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"vin_t", "model_t", "vin", "model", "price", "total"}));
  // The visible-only overload does the work: three answers per object.
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u + 6 * 3);
  EXPECT_EQ(sent[0], "Describe: Datawindow.Objects");
  EXPECT_EQ(sent[1], "Describe: vin_t.type");
  EXPECT_EQ(sent[2], "Describe: vin_t.band");
  EXPECT_EQ(sent[3], "Describe: vin_t.visible");
}

TEST_F(DwServerTest, FiltersCompareExactly) {
  struct Case {
    const char* type;
    const char* band;
    bool visible_only;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"column", "*", false, {"vin", "model", "price"}},
      {"column", "detail", true, {"vin", "model"}},  // an expression is not "1"
      {"text", "header", false, {"vin_t", "model_t"}},
      {"*", "summary", false, {"total"}},
      {"Column", "*", false, {}},  // letter case matters
      {"column", "Detail", false, {}},
  };
  for (const Case& c : cases) {
    rt::Array<String> list;
    EXPECT_EQ(svc.uf_get_objects(grid, list, c.type, c.band, rt::Boolean(c.visible_only)).value(),
              static_cast<int>(c.names.size()))
        << c.type << " " << c.band;
    EXPECT_EQ(Names(list), c.names);
  }
}

TEST_F(DwServerTest, ColumnTypesOnlyForTheColumnFilter) {
  rt::Array<String> list, types;
  EXPECT_EQ(svc.uf_get_objects(grid, list, types, "COLUMN", "*").value(), 0);  // exact type match
  EXPECT_EQ(svc.uf_get_objects(grid, list, types, "column", "*").value(), 3);
  EXPECT_EQ(Names(types), (std::vector<std::string>{"char(", "char(", "decim"}));
  rt::Array<String> all_list, all_types;
  EXPECT_EQ(svc.uf_get_objects(grid, all_list, all_types, "*", "*").value(), 6);
  EXPECT_EQ(Names(all_types), std::vector<std::string>(6, ""));
}

TEST_F(DwServerTest, ArraysAreOverwrittenNeverEmptied) {
  rt::Array<String> list;
  for (int i = 1; i <= 10; ++i) list[i] = "old";
  EXPECT_EQ(svc.uf_get_objects(grid, list, "column", "*").value(), 3);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(list.Get(3).str(), "price");
  EXPECT_EQ(list.Get(4).str(), "old");

  rt::Array<String> untouched;
  untouched[1] = "kept";
  EXPECT_EQ(svc.uf_get_objects(grid, untouched, String::Null(), "*").value(), 0);
  EXPECT_EQ(svc.uf_get_objects(grid, untouched, "*", String::Null()).value(), 0);
  EXPECT_EQ(Names(untouched), std::vector<std::string>{"kept"});
}

TEST_F(DwServerTest, AnEmptyObjectsTextListsOneEmptyName) {
  rt::dw::DataWindow empty;
  ASSERT_EQ(empty.engine().SetDefinition("release 9;\ndatawindow()\ndetail(height=80)\ntable(column=(type=long name=a dbname=\"t.a\"))\n"), 1);
  rt::Array<String> list;
  EXPECT_EQ(svc.uf_get_objects(rt::RefOf(empty), list, "*", "*", rt::Boolean(false)).value(), 1);
  EXPECT_EQ(Names(list), std::vector<std::string>{""});
}

TEST_F(DwServerTest, DataStoresAndNullTargets) {
  rt::dw::DataStore store;
  ASSERT_EQ(store.engine().SetDefinition(kVehicleSource), 1);
  rt::Array<String> list;
  EXPECT_EQ(svc.uf_get_objects(rt::RefOf(store), list, "*", "*").value(), 6);
  EXPECT_THROW(svc.uf_get_objects(u_xsv_dwserver::Grid(), list), rt::RuntimeError);
  EXPECT_THROW(svc.uf_get_objects(u_xsv_dwserver::Store(), list, "*", "*"), rt::RuntimeError);
}

TEST_F(DwServerTest, ReachableByNameFromAnotherLibrary) {
  rt::testing::LoadAllLibraries();
  rt::Ref<rt::PowerObject> service = runtime().Create("u_xsv_dwserver");
  std::vector<rt::Any> args = {grid, rt::Any(), String("column"), String("detail")};
  EXPECT_EQ(service->Call("uf_get_objects", args).as<rt::Integer>().value(), 3);
  EXPECT_EQ(args[1].array().items[2].as<String>().str(), "price");
}

}  // namespace
}  // namespace dataserv_test
