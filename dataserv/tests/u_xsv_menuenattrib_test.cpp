/*
 * Checks a record of menu switches that can be read and set by action name. One table pairs each
 * action name with the property behind it and its initial state, and the tests loop over that
 * table or compare a string with one letter per flag. The flags are read through GetProperty and
 * not through the record's own getter, so a getter and setter that agree on the wrong flag would
 * still be noticed.
 */
#include "u_xsv_menuenattrib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/runtime_fixture.h"

namespace {

using rt::Boolean;
using rt::String;

struct Action {
  const char* name;
  const char* flag;
  bool initial;
};

// The order of the entries fixes the letter positions in every expected string below, so a new or
// moved action means changing those strings too.
constexpr Action kActions[] = {
    {"save", "ib_savemenu", true},       {"saveas", "ib_saveasmenu", true},       {"insert", "ib_insertmenu", true},
    {"delete", "ib_deletemenu", true},   {"update", "ib_updatemenu", true},       {"filter", "ib_filtermenu", false},
    {"sort", "ib_sortmenu", false},      {"find", "ib_findmenu", false},          {"replace", "ib_replacemenu", false},
    {"query", "ib_querymenu", false},    {"retrieve", "ib_retrievemenu", true},  {"page", "ib_pagemenu", true},
    {"print", "ib_printmenu", true},
};

// "T", "F" or "-" (null) for each flag, read by name, in table order.
std::string Flags(const rt::PowerObject& r) {
  std::string out;
  for (const Action& a : kActions) {
    const Boolean b = rt::ArgTraits<Boolean>::From(r.GetProperty(a.flag));
    out += b.IsNull() ? '-' : (b.value() ? 'T' : 'F');
  }
  return out;
}

using MenuEnAttribTest = rt::testing::RuntimeTest;

TEST_F(MenuEnAttribTest, ANewRecordOffersTheUsualActions) {
  u_xsv_menuenattrib r;
  // By position: the first five actions are on, filter to query are off, and retrieve, page and
  // print are on.
  EXPECT_EQ(Flags(r), "TTTTTFFFFFTTT");
  for (const Action& a : kActions) EXPECT_EQ(r.uf_getmenuenabled(String(a.name)).value(), a.initial) << a.name;
}

TEST_F(MenuEnAttribTest, EachNameSelectsItsOwnFlagInAnyCase) {
  for (size_t k = 0; k < std::size(kActions); ++k) {
    u_xsv_menuenattrib r;
    // With all flags off first, the one that is set stands out. From the initial state, setting
    // save to true would change nothing and prove nothing.
    r.uf_setmenuitemfalse();
    std::string upper = kActions[k].name;
    // Works only for the letters a to z, which is all the names in the table contain: 's' - 'a' +
    // 'A' gives 'S'.
    for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    r.uf_setmenuenabled(String(upper), Boolean(true));
    std::string want(std::size(kActions), 'F');
    want[k] = 'T';
    EXPECT_EQ(Flags(r), want) << upper;
    EXPECT_TRUE(r.uf_getmenuenabled(String(upper)).value()) << upper;
  }
}

TEST_F(MenuEnAttribTest, SettingOneActionChangesOnlyItsFlag) {
  u_xsv_menuenattrib r;
  // The name save is a prefix of saveas, so this also shows that whole names are compared: only
  // the second letter turns to F.
  r.uf_setmenuenabled(String("saveas"), Boolean(false));
  EXPECT_EQ(Flags(r), "TFTTTFFFFFTTT");
  EXPECT_TRUE(r.uf_getmenuenabled(String("save")).value());
  r.uf_setmenuenabled(String("Filter"), Boolean::Null());  // stored as given
  EXPECT_EQ(Flags(r), "TFTTT-FFFFTTT");
  EXPECT_TRUE(r.uf_getmenuenabled(String("filter")).IsNull());
}

TEST_F(MenuEnAttribTest, OtherNamesReadFalseAndChangeNothing) {
  // Near misses: a longer name, blanks before and after, and the property name in place of the
  // action name. Names are not trimmed before they are compared.
  for (const String& name : {String("saves"), String(" save"), String("save "), String(""), String("ib_savemenu"),
                             String("保存"), String::Null()}) {
    u_xsv_menuenattrib r;
    const Boolean got = r.uf_getmenuenabled(name);
    EXPECT_FALSE(got.IsNull());
    EXPECT_FALSE(got.value()) << name.str();
    // Both values are tried, since a stray write of true would go unseen on a flag that is already
    // true, and likewise for false.
    r.uf_setmenuenabled(name, Boolean(true));
    r.uf_setmenuenabled(name, Boolean(false));
    EXPECT_EQ(Flags(r), "TTTTTFFFFFTTT") << name.str();
  }
}

TEST_F(MenuEnAttribTest, AllFalseThenOneBack) {
  u_xsv_menuenattrib r;
  // A null flag must become false too, not stay null.
  r.uf_setmenuenabled(String("find"), Boolean::Null());
  r.uf_setmenuitemfalse();
  EXPECT_EQ(Flags(r), "FFFFFFFFFFFFF");
  for (const Action& a : kActions) EXPECT_FALSE(r.uf_getmenuenabled(String(a.name)).value()) << a.name;
  r.uf_setmenuenabled(String("print"), Boolean(true));
  EXPECT_EQ(Flags(r), "FFFFFFFFFFFFT");
}

TEST_F(MenuEnAttribTest, ReachableByName) {
  // The library is loaded before Create, which finds the class by its name.
  rt::testing::LoadLibraries({"dataserv"});
  rt::Ref<rt::PowerObject> r = runtime().Create("u_xsv_menuenattrib");
  r->Call("uf_setmenuenabled", {rt::Any(String("SORT")), rt::Any(Boolean(true))});
  EXPECT_TRUE(rt::ArgTraits<Boolean>::From(r->Call("uf_getmenuenabled", {rt::Any(String("sort"))})).value());
  r->Call("uf_setmenuitemfalse");
  EXPECT_EQ(Flags(*r), "FFFFFFFFFFFFF");
}

}  // namespace
