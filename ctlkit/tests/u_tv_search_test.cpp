// The tree view's search over its items and its printing through
// d_printtree: match rules, visiting order, level rules, the item of a data
// row, the print rows and the job written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dw/paint/print_spooler.h"
#include "testing/demo_files.h"
#include "testing/grid.h"
#include "testing/temp_folder.h"
#include "u_tv_fixture.h"

namespace tv_test {
namespace {

using rt::ui::TreeNavigation;
using Store = u_tv::Store;

// A DataWindow source with a single text column, marked as key. With one column the key text of a
// row is its code, which can be compared with the text the items carry as data.
constexpr const char* kCoded = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=code dbname="code" key=yes ) )
column(band=detail id=1 x="0" y="0" height="60" width="100" name=code )
)src";

// Vehicles { XABY Car { Sedan Coupe } Truck } Parts { abc Abc } Misc
class SearchTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    // The handles come back in outline order, so the tests name items by index, from 0 for
    // Vehicles to 8 for Misc. The labels abc and Abc, like their data P1 and p1, differ only in
    // case.
    h = Build({{1, "Vehicles", Any(String("V"))},
               {2, "XABY Car", Any(String("c1"))},
               {3, "Sedan", Any(String("s1"))},
               {3, "Coupe", Any(String("s2"))},
               {2, "Truck", Any(String("c2"))},
               {1, "Parts", Any(Long(42))},
               {2, "abc", Any(String("P1"))},
               {2, "Abc", Any(String("p1"))},
               {1, "Misc"}});
  }
  // The items compared, by their place in the outline.
  std::vector<int> Compared() const {
    // The hook in t_tv writes "compare " and the handle for each item it is asked about; the
    // prefix is 8 characters long.
    std::vector<int> out;
    for (const std::string& entry : Journal()) {
      if (entry.rfind("compare ", 0) != 0) continue;
      const int handle = std::stoi(entry.substr(8));
      for (size_t i = 0; i < h.size(); ++i) {
        if (h[i].value() == handle) out.push_back(static_cast<int>(i));
      }
    }
    return out;
  }
  // The outline place of a result; -1 and 0 stand for themselves (as -101, -100).
  int Place(const Long& found) const {
    for (size_t i = 0; i < h.size(); ++i) {
      if (h[i] == found) return static_cast<int>(i);
    }
    return found.value() - 100;
  }
  std::vector<Long> h;
};

constexpr int kNone = -100;     // 0: not found
constexpr int kFailed = -101;   // -1: an item could not be fetched

TEST_F(SearchTest, TheMatchRules) {
  struct Case {
    const char* what;
    std::vector<Any> args;
    int found;
  };
  const Any null_text(String::Null());
  // Arguments are the attribute, the target, the start item, the level, then the flags for case
  // and for the whole text. Trailing ones may be left out, which means the whole tree, no level
  // rule and both flags false.
  const std::vector<Case> cases = {
      {"defaults: case ignored, within the label", {String("label"), String("ab")}, 1},
      {"whole text with case", {String("label"), String("Abc"), Long(0), Integer(0), Boolean(true), Boolean(true)}, 7},
      {"whole text with case, nothing", {String("label"), String("ABC"), Long(0), Integer(0), Boolean(true),
                                         Boolean(true)}, kNone},
      {"whole text without case", {String("label"), String("ABC"), Long(0), Integer(0), Boolean(false),
                                   Boolean(true)}, 6},
      {"part with case", {String("label"), String("bc"), Long(0), Integer(0), Boolean(true)}, 6},
      {"LABEL in capitals", {String("LABEL"), String("truck")}, 4},
      {"Data", {String("Data"), String("S2")}, 3},
      {"an empty attribute is data", {String(""), String("s2")}, 3},
      {"a null attribute is data", {null_text, String("s2")}, 3},
      {"data of another type by value", {String("data"), Long(42)}, 5},
      {"by value whatever the flags", {String("data"), Long(42), Long(0), Integer(0), Boolean(true), Boolean(false)}, 5},
      {"a different value", {String("data"), Long(43)}, kNone},
      {"a null target", {String("label"), null_text}, kNone},
      {"an empty target within", {String("label"), String("")}, kNone},
      {"a number target as text", {String("label"), Integer(1)}, kNone},
      {"null flags count as false", {String("label"), String("coupe"), Long(0), Integer(0), Any(Boolean::Null()),
                                     Any(Boolean::Null())}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Place(CallLong("uf_finditem", c.args)), c.found);
  }
}

TEST_F(SearchTest, VisitingOrderAndLevelRules) {
  // A null target matches no item, so the walk is not cut short by a hit and the journal shows
  // each item the level rule lets through.
  const Any null_text(String::Null());
  struct Case {
    const char* what;
    Long begin;
    int level;
    std::vector<int> compared;
  };
  // A level keeps other items from being compared, not from being walked through: level 2 still
  // reaches items 6 and 7 under Parts. From Coupe the walk climbs back to Truck and on to the next
  // root items, so the start item sets where the walk begins, not where it ends.
  const std::vector<Case> cases = {
      {"the whole tree in pre-order", Long(0), 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"level 2 only", Long(0), 2, {1, 4, 6, 7}},
      {"level 1 only", Long(0), 1, {0, 5, 8}},
      {"a negative level", Long(0), -1, {}},
      {"from the middle on", h[3], 0, {3, 4, 5, 6, 7, 8}},
      {"from the middle at level 3", h[3], 3, {3}},
      {"from a root item", h[5], 0, {5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal().clear();
    EXPECT_EQ(CallLong("uf_finditem", {String("label"), null_text, c.begin,
                                       Integer(static_cast<int16_t>(c.level))}).value(), 0);
    EXPECT_EQ(Compared(), c.compared);
  }
}

TEST_F(SearchTest, AStartItemThatMatchesIsTheResult) {
  // The letter e is in Vehicles, Sedan and Coupe. Starting at Sedan gives Sedan itself, starting
  // at Coupe gives Coupe, and from Truck on no label has one.
  EXPECT_EQ(Place(CallLong("uf_finditem", {String("label"), String("e"), h[2]})), 2);
  // The next match after it: start at the item after it.
  EXPECT_EQ(Place(CallLong("uf_finditem", {String("label"), String("e"), h[3]})), 3);
  EXPECT_EQ(Place(CallLong("uf_finditem", {String("label"), String("e"), h[4]})), kNone);
  EXPECT_EQ(Place(CallLong("uf_finditem", {String("label"), String("Vehicles"), h[1]})), kNone);  // no wrap
}

TEST_F(SearchTest, LoadedChildrenOfACollapsedItemAreFound) {
  rt::ui::TreeViewItem item;
  ASSERT_EQ(tv().GetItem(h[1], item).value(), 1);
  EXPECT_FALSE(item.Expanded.value());
  EXPECT_EQ(Place(CallLong("uf_finditem", {String("label"), String("coupe")})), 3);
}

TEST_F(SearchTest, ItemsThatCannotBeFetchedEndTheSearch) {
  // No item has the handle 999. The searches answer -1 for it, distinct from 0 for no match, while
  // the compare event has just a Boolean and answers false.
  EXPECT_EQ(CallLong("uf_finditem", {String("label"), String("x"), Long(999)}).value(), -1);
  EXPECT_EQ(CallLong("uf_findfirstitemlevel", {Integer(1), Long(999)}).value(), -1);
  std::vector<Any> args{String("label"), String("x"), Long(999), Integer(0), Boolean(false), Boolean(false)};
  EXPECT_EQ(Call("uf_searchchild", args).as<Long>().value(), -1);
  EXPECT_FALSE(tv().TriggerEvent("ue_searchcompare", {Long(999), String("label"), String("x"), Boolean(false),
                                                     Boolean(false)})
                   .value.as<Boolean>()
                   .value());
}

TEST_F(SearchTest, TheFirstItemOfALevel) {
  struct Case {
    int level;
    Long from;
    int found;
  };
  // The start item counts itself: level 2 from Truck is Truck. The search goes down from the start
  // and does not climb: level 1 from XABY Car finds nothing, although Parts follows at that level,
  // and level 2 from Sedan does not find Truck.
  const std::vector<Case> cases = {
      {1, Long(0), 0}, {2, Long(0), 1}, {3, Long(0), 2}, {4, Long(0), kNone}, {0, Long(0), kNone},
      {2, h[4], 4},    {3, h[4], kNone}, {1, h[1], kNone}, {2, h[2], kNone}, {3, h[1], 2},  {2, h[5], 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " from " + std::to_string(c.from.value()));
    EXPECT_EQ(Place(CallLong("uf_findfirstitemlevel", {Integer(static_cast<int16_t>(c.level)), c.from})), c.found);
  }
}

TEST_F(SearchTest, TheItemOfADataRowByItsKeyText) {
  rt::dw::DataStore store;
  ASSERT_TRUE(rt::testing::Define(store.engine(), kCoded, "s2\nP1\np1\nempty\nzz\nx\n"));
  std::vector<Any> key{Any(rt::RefOf(store))};
  // The key must be created before a row can be looked up; without it the lookup raises
  // kBadArgument, as the next test shows.
  ASSERT_EQ(Call("uf_createkey", key).as<Integer>().value(), 1);
  // Rows 4 and 6 get their final values after the key was made, and the lookup sees them: row 4
  // now gives -1 instead of the 0 of an unknown key.
  ASSERT_EQ(store.SetItem(Long(4), Any(String("code")), Any(String(""))).value(), 1);
  ASSERT_EQ(store.SetItem(Long(6), Any(String("code")), Any(String::Null())).value(), 1);
  const Store s = rt::RefOf(store);
  struct Case {
    int row;
    int found;
  };
  // P1 and p1 both give item 6: the lookup ignores case and takes the first match. A null key, row
  // 6, counts as not found.
  for (const Case& c : std::vector<Case>{{1, 3}, {2, 6}, {3, 6}, {4, kFailed}, {5, kNone}, {6, kNone}}) {
    SCOPED_TRACE(c.row);
    std::vector<Any> args{Any(s), Any(Long(c.row))};
    EXPECT_EQ(Place(Call("uf_getitemfordata", args).as<Long>()), c.found);
    EXPECT_EQ(args[0].object().get(), &store);
  }
  // The whole key, not a part of it.
  ASSERT_EQ(store.SetItem(Long(5), Any(String("code")), Any(String("s"))).value(), 1);
  std::vector<Any> part{Any(s), Any(Long(5))};
  EXPECT_EQ(Call("uf_getitemfordata", part).as<Long>().value(), 0);
}

TEST_F(SearchTest, ADataRowWithoutAKeyColumnOrStoreIsARuntimeError) {
  rt::dw::DataStore unkeyed;
  ASSERT_TRUE(rt::testing::Define(unkeyed.engine(), kCoded, "s2\n"));
  struct Case {
    Store store;
    rt::ErrorCode code;
  };
  for (const Case& c : {Case{rt::RefOf(unkeyed), rt::ErrorCode::kBadArgument},
                        Case{Store(), rt::ErrorCode::kNullObjectReference}}) {
    std::vector<Any> args{Any(c.store), Any(Long(1))};
    try {
      Call("uf_getitemfordata", args);
      ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.code(), c.code);
    }
  }
}

TEST_F(SearchTest, SiblingsAreWalkedInALoopAndDepthIsBounded) {
  // Thousands of siblings: no nesting grows with them.
  const Long wide = tv().InsertItemLast(Long(0), "wide", Integer(0));
  Long last;
  // The wanted leaf is the last of 3000, so the search has to pass all its siblings; a nested call
  // per sibling would use up the nesting that the chain below exhausts within 1000 levels.
  for (int i = 0; i < 3000; ++i) last = tv().InsertItemLast(wide, "leaf " + std::to_string(i), Integer(0));
  EXPECT_EQ(CallLong("uf_finditem", {String("label"), String("leaf 2999")}).value(), last.value());
  EXPECT_EQ(CallLong("uf_findfirstitemlevel", {Integer(3), wide}).value(), 0);
  EXPECT_EQ(CallInt("uf_refreshlevel", {Integer(2)}).value(), 1);

  // A chain deeper than scripts may nest ends with the runtime's error.
  Long deep = tv().InsertItemLast(Long(0), "deep", Integer(0));
  // Each link goes under the one before, giving one branch of 1001 items. The label searched for
  // is on none of them, so no match stops the walk before the depth does.
  for (int i = 0; i < 1000; ++i) deep = tv().InsertItemLast(deep, "link", Integer(0));
  try {
    CallLong("uf_finditem", {String("label"), String("no such label")});
    ADD_FAILURE() << "the walk went 1000 items deep";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNestingTooDeep);
  }
}

// A descendant's compare by name takes part in every search.
RT_DESCENDANT("t_tv_odd_compare", "u_tv", [](rt::ScriptClassBuilder& c) {
  c.OverrideEvent("ue_searchcompare", [](rt::PowerObject&, std::vector<Any>& args) {
    return Any(Boolean(rt::ArgTraits<Long>::From(args.at(0)).value() % 2 == 0));
  });
})

TEST_F(SearchTest, ADescendantsCompareDecides) {
  rt::Ref<u_tv> t = rt::Ref<u_tv>::FromLife(runtime().Create("t_tv_odd_compare").life());
  const Long first = t->InsertItemLast(Long(0), "first", Integer(0));
  const Long second = t->InsertItemLast(first, "second", Integer(0));
  // The target is in neither label, so a result proves that the override was asked. It matches
  // even handles whatever the text, and the test relies on the first handle being odd and the
  // second even.
  EXPECT_EQ(t->Call("uf_finditem", {String("label"), String("nothing")}).as<Long>().value(), second.value());
  // The control was created by name and sits on no window, so the test has to destroy it itself.
  runtime().Destroy(t);
}

// --- printing ---

using rt::testing::DemoObject;

// The picture arguments that reach the print text builder.
class t_tv_print : public t_tv {
  RT_DECLARE_CLASS(t_tv_print)

 public:
  String uf_buildtree(Long al_handle, String as_picts, String as_levelpicts) override {
    // The values are stored after the base call has returned. If building the text calls this
    // method again for lower items, the inner calls store first and the outermost last, so the
    // fields end up with the whole text and its arguments.
    const String text = u_tv::uf_buildtree(al_handle, as_picts, as_levelpicts);
    if (!nested_++) {
      built = text;
      picts = as_picts.str();
      levelpicts = as_levelpicts.str();
    }
    --nested_;
    return text;
  }
  String built;
  std::string picts;
  std::string levelpicts;

 private:
  int nested_ = 0;
};
RT_DEFINE_CLASS(t_tv_print, "t_tv") {}

class w_t_tv_print : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_tv_print)

 public:
  t_tv_print& tv_1 = AddControl<t_tv_print>("tv_1");
};
RT_DEFINE_CLASS(w_t_tv_print, "window") {}

// A { a1 a2 { a21 } } and B with tabs and line breaks in its label; A is
// expanded, a2 is not; a1 is selected.
class PrintTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    rt::testing::LoadAllLibraries();
    runtime().DefineObject("d_printtree", DemoObject("d_printtree"));
    folder_.AllowHostAccess();
    rt::dw::paint::Printing().output_folder = (folder_ / "spool").string();
    ASSERT_EQ(rt::ui::Open(win).value(), 1);
    t_tv_print& t = tv();
    a = t.InsertItemLast(Long(0), "A", Integer(0));
    a1 = t.InsertItemLast(a, "a1", Integer(0));
    a2 = t.InsertItemLast(a, "a2", Integer(0));
    a21 = t.InsertItemLast(a2, "a21", Integer(0));
    b = t.InsertItemLast(Long(0), "B\tx\r\ny\nz", Integer(0));
    for (Long item : {a, a2}) {
      rt::ui::TreeViewItem record;
      t.GetItem(item, record);
      record.Children = true;
      t.SetItem(item, record);
    }
    ASSERT_EQ(t.ExpandItem(a).value(), 1);
    ASSERT_EQ(t.SelectItem(a1).value(), 1);
  }
  t_tv_print& tv() { return win->tv_1; }
  Integer Print(std::vector<Any> args) { return tv().Call("uf_printtree", args).as<Integer>(); }
  std::vector<std::string> Jobs() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code instead of an exception, a spool folder that does not exist yet gives an
    // empty list. The order of a directory listing is not defined, so tests compare a single name
    // or just the number.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "spool", ec)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  rt::testing::TempFolder folder_{"tvprint"};
  rt::Ref<w_t_tv_print> win;
  Long a, a1, a2, a21, b;
};

const std::string kLevels = "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\ts1\ts2\ts3\ts4\ts5\ts6\ts7\ts8\ts9\ts10";

// A line is a blank, the label, two picture names, then selected, expanded, children, last and
// level, then twenty level fields. a21 is missing because a2 is collapsed. In B's label the tab,
// the CR LF pair and the LF each become one space, or they would split the line on import.
TEST_F(PrintTest, ThePrintTextListsTheVisibleItemsOneLineEach) {
  std::vector<Any> args{a, String("P\tS"), String(kLevels)};
  const std::string text = tv().Call("uf_buildtree", args).as<String>().str();
  EXPECT_EQ(text, " \tA\tP\tS\t0\t1\t1\t0\t1\t" + kLevels + "\r\n" +
                      " \ta1\tP\tS\t1\t0\t0\t1\t2\t" + kLevels + "\r\n" +
                      " \ta2\tP\tS\t0\t0\t1\t0\t2\t" + kLevels + "\r\n" +
                      " \tB x y z\tP\tS\t0\t0\t0\t0\t1\t" + kLevels + "\r\n");
  // Starting at a1 lists a1 and its next sibling a2 but does not go up to B, whereas starting at A
  // includes B, its sibling.
  std::vector<Any> from_a1{a1, String("p"), String("l")};
  EXPECT_EQ(tv().Call("uf_buildtree", from_a1).as<String>().str(),
            " \ta1\tp\t1\t0\t0\t1\t2\tl\r\n \ta2\tp\t0\t0\t1\t0\t2\tl\r\n");
  for (const Long& none : {Long(0), Long(-1)}) {
    std::vector<Any> empty{none, String("p"), String("l")};
    EXPECT_EQ(tv().Call("uf_buildtree", empty).as<String>().str(), "");
  }
  // A positive handle without an item still gives one line, with no label and zeros, unlike 0 and
  // -1, which give no text.
  std::vector<Any> missing{Long(999), String("p"), String("l")};
  EXPECT_EQ(tv().Call("uf_buildtree", missing).as<String>().str(), " \t\tp\t0\t0\t0\t0\t0\tl\r\n");
}

TEST_F(PrintTest, TheWholeTreePrintsAsOneJobOfTwentyNineFieldRows) {
  EXPECT_EQ(Print({}).value(), 1);
  EXPECT_EQ(Jobs(), std::vector<std::string>{"0001-d_printtree.pdf"});
  EXPECT_EQ(folder_.Read("spool/0001-d_printtree.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(user().print_dialogs().empty());

  // The rows d_printtree received: the same text imported again.
  rt::dw::DataStore rows;
  rows.SetDataObject(String("d_printtree"));
  // The import returns one row for each visible item. The columns are blank and label, two
  // pictures, five for state and level, and twenty level pictures: 2 + 2 + 5 + 20 = 29.
  ASSERT_EQ(rows.ImportString(tv().built).value(), 4);
  ASSERT_EQ(rows.engine().ColumnCount(), 29);
  struct Row {
    const char* label;
    const char* selected;
    const char* expanded;
    const char* children;
    const char* last;
    int level;
  };
  const std::vector<Row> expected = {
      {"A", "0", "1", "1", "0", 1}, {"a1", "1", "0", "0", "1", 2}, {"a2", "0", "0", "1", "0", 2},
      {"B x y z", "0", "0", "0", "0", 1}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const Long r(static_cast<int32_t>(i + 1));
    auto col = [&](int c) { return rows.GetItemString(r, Any(Long(c))).str(); };
    EXPECT_EQ(col(1), " ");
    EXPECT_EQ(col(2), expected[i].label);
    EXPECT_EQ(col(3), "folder.bmp");
    EXPECT_EQ(col(4), "foldopen.bmp");
    EXPECT_EQ(col(5), expected[i].selected);
    EXPECT_EQ(col(6), expected[i].expanded);
    EXPECT_EQ(col(7), expected[i].children);
    EXPECT_EQ(col(8), expected[i].last);
    EXPECT_EQ(rows.GetItemNumber(r, Any(Long(9))).value(), expected[i].level);
    for (int c = 10; c <= 29; ++c) EXPECT_EQ(col(c), "") << c;
  }
}

TEST_F(PrintTest, TheFormsFillInPictureNamesAndLevelLists) {
  u_tv::Strings levels, selected;
  for (int i = 1; i <= 10; ++i) {
    levels[i] = String(std::to_string(i));
    selected[i] = String("s" + std::to_string(i));
  }
  const Any lv = rt::ArgTraits<u_tv::Strings>::To(levels);
  const Any sel = rt::ArgTraits<u_tv::Strings>::To(selected);
  const std::string empty_levels = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
  struct Case {
    const char* what;
    std::vector<Any> args;
    const char* picts;
    std::string levelpicts;
    const char* first_label;
  };
  // The forms differ in number and type of arguments, and all end in the same text builder.
  // Without picture names or lists the folder bitmaps are used; with level lists alone both
  // picture names are a blank.
  const std::vector<Case> cases = {
      {"no arguments", {}, "folder.bmp\tfoldopen.bmp", empty_levels, "A"},
      {"from an item", {a2}, "folder.bmp\tfoldopen.bmp", empty_levels, "a2"},
      {"with the dialog flag", {a1, Boolean(false)}, "folder.bmp\tfoldopen.bmp", empty_levels, "a1"},
      {"level lists", {Long(0), Boolean(false), lv, sel}, " \t ", kLevels, "A"},
      {"picture names", {b, Boolean(false), String("x.bmp"), String("")}, "x.bmp\t ", empty_levels, "B x y z"},
      {"all six", {Long(0), Boolean(false), String(""), String("y.bmp"), lv, sel}, " \ty.bmp", kLevels, "A"},
  };
  int jobs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Print(c.args).value(), 1);
    EXPECT_EQ(tv().picts, c.picts);
    EXPECT_EQ(tv().levelpicts, c.levelpicts);
    // The text begins with a blank and a tab, so the search for the next tab starts at position 2
    // and the cut ends after the first label.
    EXPECT_EQ(tv().built.str().substr(0, tv().built.str().find('\t', 2)), std::string(" \t") + c.first_label);
    EXPECT_EQ(Jobs().size(), static_cast<size_t>(++jobs));
  }
}

TEST_F(PrintTest, NothingPrintsForANegativeHandleOrAnEmptyTree) {
  EXPECT_EQ(Print({Long(-1)}).value(), -1);
  EXPECT_EQ(Print({Long(-5), Boolean(true)}).value(), -1);
  // Deleting handle 0 empties the tree. Printing is then refused before the dialog would appear,
  // even with the flag set.
  ASSERT_EQ(tv().DeleteItem(Long(0)).value(), 1);
  EXPECT_EQ(Print({}).value(), -1);
  EXPECT_EQ(Print({Long(0), Boolean(true)}).value(), -1);
  EXPECT_TRUE(Jobs().empty());
  EXPECT_TRUE(user().print_dialogs().empty());
}

TEST_F(PrintTest, TheCancelDialogIsHandedToThePrintCall) {
  // One answer, true for cancel, is queued, so the first print is cancelled and returns -1; the
  // second has no queued answer and goes through. Both showed the dialog, but just one job was
  // written.
  user().AnswerPrintDialogs({true});
  EXPECT_EQ(Print({a, Boolean(true)}).value(), -1);
  EXPECT_TRUE(Jobs().empty());
  EXPECT_EQ(Print({a, Boolean(true)}).value(), 1);
  ASSERT_EQ(user().print_dialogs().size(), 2u);
  EXPECT_EQ(user().print_dialogs()[0].document, "d_printtree");
  EXPECT_EQ(Jobs().size(), 1u);
}

TEST_F(PrintTest, PrintingChangesNothingInTheTree) {
  ASSERT_EQ(Print({}).value(), 1);
  rt::ui::TreeViewItem item;
  ASSERT_EQ(tv().GetItem(a2, item).value(), 1);
  EXPECT_FALSE(item.Expanded.value());
  EXPECT_EQ(tv().FindItem(TreeNavigation::kCurrent, Long(0)).value(), a1.value());
  EXPECT_EQ(tv().ItemCount().value(), 5);
  // A store that printing created and left alive would raise this count.
  EXPECT_EQ(runtime().LiveObjects(), 2u);  // the window and the control's buffer
}

}  // namespace
}  // namespace tv_test
