#include <gtest/gtest.h>

#include "dropdownsearch_fixture.h"

namespace dataserv_test {
namespace {

using rt::Integer;
using rt::String;

TEST_F(DropDownSearchTest, RegisterAllTakesTheQualifyingColumnsEachTime) {
  EXPECT_EQ(svc.of_register().value(), 3);
  std::vector<std::string> sent = Sent(grid.engine());
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(sent[0], "Describe: #1.Edit.Style");
  EXPECT_EQ(sent[1], "Describe: #1.Name");
  EXPECT_EQ(sent[4], "Describe: brand.dddw.displaycolumn");
  EXPECT_EQ(SentToChild("brand"), std::vector<std::string>{"Describe: name.coltype"});
  EXPECT_EQ(svc.istr_columns.Get(1).dwc_object, brand);
  EXPECT_EQ(svc.istr_columns.Get(2).s_editstyle.str(), "ddlb");
  EXPECT_FALSE(svc.istr_columns.Get(2).dwc_object.IsValid());

  EXPECT_EQ(svc.of_addcolumn().value(), 6);
  rt::Array<String> names = {String("old"), String("older"), String("x"), String("y"), String("z"), String("w"),
                             String("v")};
  EXPECT_EQ(svc.of_getcolumn(names).value(), 6);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"brand", "color", "model", "brand", "color", "model"}));
}

TEST_F(DropDownSearchTest, RegisterOneColumn) {
  struct Case {
    String column;
    int result;
  };
  const std::vector<Case> cases = {
      {String("code"), 0},       // a drop-down grid showing a number
      {String("note"), 0},       // a plain edit
      {String("nosuch"), 0},     // "!" is no drop-down style
      {String("   "), -1},       // blank
      {String::Null(), -1},      // null
      {String("color"), 1},
      {String("brand"), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(svc.of_register(c.column).value(), c.result) << c.column.str();
  EXPECT_EQ(svc.of_addcolumn(String("brand")).value(), 1);
  rt::Array<String> names;
  EXPECT_EQ(svc.of_getregistered(names).value(), 3);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"color", "brand", "brand"}));

  pfc_n_cst_dwsrv_dropdownsearch alone;
  EXPECT_EQ(alone.of_register(String("brand")).value(), -1);  // no requestor
  EXPECT_THROW(alone.of_register(), rt::RuntimeError);
  EXPECT_THROW(alone.of_getregisterable(names), rt::RuntimeError);
}

TEST_F(DropDownSearchTest, AFailureStopsThePassAndKeepsWhatCameBefore) {
  ASSERT_EQ(grid.Modify("code.dddw.name='d_nosuch'").str(), "");
  EXPECT_EQ(svc.of_register().value(), -1);
  rt::Array<String> names = {String("kept")};
  EXPECT_EQ(svc.of_getregisterable(names).value(), -1);
  EXPECT_EQ(Names(names), std::vector<std::string>{"kept"});
  EXPECT_EQ(svc.of_getregistered(names).value(), 1);
  EXPECT_EQ(Names(names), std::vector<std::string>{"brand"});
}

TEST_F(DropDownSearchTest, RegisterableListsWithoutRegistering) {
  rt::Array<String> names = {String("a"), String("b"), String("c"), String("d")};
  EXPECT_EQ(svc.of_getregisterable(names).value(), 3);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"brand", "color", "model"}));
  EXPECT_EQ(svc.istr_columns.size(), 0u);

  rt::u_dw plain;
  ASSERT_EQ(plain.engine().SetDefinition(
                "release 9;\ndatawindow()\ndetail(height=80)\ntable(column=(type=long name=a dbname=\"t.a\"))\n"
                "column(band=detail id=1 x=\"0\" y=\"0\" height=\"60\" width=\"200\" name=a )\n"),
            1);
  pfc_n_cst_dwsrv_dropdownsearch other;
  other.of_setrequestor(rt::RefOf(plain));
  EXPECT_EQ(other.of_register().value(), 0);
  EXPECT_EQ(other.of_getregisterable(names).value(), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(other.of_retrievedddw().value(), 1);
}

TEST_F(DropDownSearchTest, UnregisterAndLookUp) {
  svc.of_register(String("brand"));
  svc.of_register(String("brand"));
  svc.of_register(String("color"));
  EXPECT_EQ(svc.of_searchitem(String("color")).value(), 3);
  EXPECT_EQ(svc.of_searchitem(String("Color")).value(), 0);  // exact, case kept
  EXPECT_EQ(svc.of_searchitem(String(" ")).value(), -1);
  EXPECT_FALSE(svc.of_isregistered(String(" ")).value());
  EXPECT_EQ(svc.of_unregister(String(" ")).value(), 0);
  struct Step {
    int result;
    bool still_registered;
  };
  for (const Step& step : std::vector<Step>{{1, true}, {1, false}, {0, false}}) {
    EXPECT_EQ(svc.of_removecolumn(String("brand")).value(), step.result);
    EXPECT_EQ(svc.of_isregistered(String("brand")).value(), step.still_registered);
  }
  EXPECT_EQ(svc.of_searchitem(String("color")).value(), 1);  // moved up, order kept
  EXPECT_EQ(svc.of_deleteitem(Integer(0)).value(), -1);
  EXPECT_EQ(svc.of_deleteitem(Integer(2)).value(), -1);
  EXPECT_EQ(svc.of_unregister().value(), 1);
  EXPECT_EQ(svc.of_unregister().value(), 1);
  EXPECT_EQ(svc.of_searchitem(String("color")).value(), 0);
}

TEST_F(DropDownSearchTest, DescribesItself) {
  for (int i = 0; i < 2; ++i) {
    rt::n_cst_infoattrib info;
    EXPECT_EQ(svc.of_getinfo(info).value(), 1);
    EXPECT_EQ(info.is_name.str(), "Drop Down Search");
    EXPECT_EQ(info.is_description.str(),
              "Scrolls DropDownDataWindows and DropDownListBoxes automatically, filling in the field, as a match is "
              "found.");
    rt::n_cst_propertyattrib property;
    EXPECT_EQ(svc.of_getpropertyinfo(property).value(), 1);
    EXPECT_EQ(property.is_name, info.is_name);
    EXPECT_EQ(property.is_description, info.is_description);
    EXPECT_EQ(Names(property.is_propertypage), std::vector<std::string>{"u_tabpg_dwproperty_srvdropdownsearch"});
    EXPECT_TRUE(property.is_propertytabtext.empty());
    EXPECT_TRUE(property.ib_switchbuttons.value());
  }
}

TEST_F(DropDownSearchTest, TheExtensionClassServesAGridByName) {
  rt::testing::LoadAllLibraries();
  rt::u_dw other;
  ASSERT_EQ(other.engine().SetDefinition(kCarSource), 1);
  EXPECT_EQ(other.of_setdropdownsearch(true).value(), 1);
  EXPECT_EQ(other.of_setdropdownsearch(true).value(), 0);
  ASSERT_TRUE(other.inv_dropdownsearch.IsValid());
  EXPECT_EQ(other.inv_dropdownsearch->ClassName().str(), "n_cst_dwsrv_dropdownsearch");
  EXPECT_TRUE(other.inv_dropdownsearch->IsA("pfc_n_cst_dwsrv_dropdownsearch"));
  EXPECT_TRUE(other.inv_dropdownsearch->IsA("n_cst_dwsrv"));
  EXPECT_EQ(other.inv_dropdownsearch->Call("of_register").as<Integer>().value(), 3);
  rt::n_cst_infoattrib info;
  std::vector<rt::Any> args = {rt::Any::BoxValue(std::make_shared<rt::n_cst_infoattrib>())};
  EXPECT_EQ(other.inv_dropdownsearch->Call("of_getinfo", args).as<Integer>().value(), 1);
  EXPECT_EQ(rt::ArgTraits<rt::n_cst_infoattrib>::From(args[0]).is_name.str(), "Drop Down Search");
  EXPECT_EQ(other.of_setdropdownsearch(false).value(), 1);
  EXPECT_FALSE(other.inv_dropdownsearch.IsValid());
  EXPECT_EQ(other.of_setdropdownsearch(false).value(), 0);
}

}  // namespace
}  // namespace dataserv_test
