// The data-bound tree view: its record and properties, the key column, the
// retrieval-argument grammar, subtree discards, level refreshes, the first
// expansion, the owning window, label edits, drags and the hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/grid.h"
#include "u_tv_fixture.h"
#include "ui/input.h"
#include "ui/tab.h"

namespace tv_test {
namespace {

using rt::ui::TreeNavigation;
using Store = u_tv::Store;

std::string Str(const Any& a) { return rt::ArgTraits<String>::From(a).str(); }

// The modify texts a traced store received.
std::vector<std::string> Modifies(rt::dw::DataStore& store) {
  std::vector<std::string> out;
  for (const std::string& sent : rt::testing::Sent(store.engine())) {
    if (sent.rfind("Modify: ", 0) == 0) out.push_back(sent.substr(8));
  }
  return out;
}

// The three orders differ on purpose: the table lists id, name, line, the keys are id and line,
// and the objects come as line, name, id with a label and a compute between them. A key built in
// table order would start with id, so the expected "line then id" can only come from walking the
// objects.
constexpr const char* kKeyed = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=long name=id dbname="t.id" key=yes )
 column=(type=char(20) name=name dbname="t.name" )
 column=(type=long name=line dbname="t.line" key=yes )
 update="t" updatewhere=0 updatekeyinplace=no )
text(band=detail text="Line" x="0" y="0" height="60" width="100" name=line_t )
column(band=detail id=3 x="0" y="0" height="60" width="100" name=line )
compute(band=detail expression="id * 2" x="0" y="0" height="60" width="100" name=doubled )
column(band=detail id=2 x="0" y="0" height="60" width="100" name=name )
column(band=detail id=1 x="0" y="0" height="60" width="100" name=id )
)src";

// No column is marked as key here, so every column object counts. The part object stands before
// code, the reverse of the table, and the header text and the compute must both be left out of the
// key.
constexpr const char* kUnkeyed = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=code dbname="code" )
 column=(type=char(10) name=part dbname="part" ) )
text(band=header text="Code" x="0" y="0" height="60" width="100" name=code_t )
column(band=detail id=2 x="0" y="0" height="60" width="100" name=part )
compute(band=detail expression="code + part" x="0" y="0" height="60" width="100" name=joined )
column(band=detail id=1 x="0" y="0" height="60" width="100" name=code )
)src";

// The table has a column but no column object shows it, which leaves nothing to join and gives an
// empty key expression.
constexpr const char* kNoColumns = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(10) name=code dbname="code" ) )
text(band=detail text="none" x="0" y="0" height="60" width="100" name=t_1 )
)src";

class UTvTest : public TreeTest {};

TEST_F(UTvTest, ThePropertiesAndTheLevelRecord) {
  t_tv& t = tv();
  EXPECT_EQ(t.Width.value(), 1664);
  EXPECT_EQ(t.Height.value(), 820);
  EXPECT_EQ(t.TabOrder.value(), 1);
  EXPECT_EQ(t.BorderStyle, rt::ui::BorderStyle::kLowered);
  EXPECT_EQ(t.GetProperty("picturemaskcolor").as<Long>().value(), 553648127);
  EXPECT_EQ(t.GetProperty("statepicturemaskcolor").as<Long>().value(), 536870912);
  EXPECT_EQ(t.GetProperty("textcolor").as<Long>().value(), 33554432);
  EXPECT_EQ(t.GetProperty("textsize").as<Integer>().value(), -9);
  EXPECT_EQ(t.GetProperty("weight").as<Integer>().value(), 400);
  EXPECT_EQ(Str(t.GetProperty("facename")), "宋体");
  EXPECT_EQ(t.FontPitch, rt::ui::FontPitch::kVariable);
  EXPECT_EQ(t.GetProperty("il_dragsource").as<Long>().value(), 0);
  EXPECT_EQ(t.GetProperty("il_dragtarget").as<Long>().value(), 0);
  const rt::ClassInfo* info = runtime().FindClass("u_tv");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->library(), "ctlkit");
  EXPECT_EQ(info->ancestor_name(), "treeview");

  const rt::ClassInfo* record = runtime().FindClass("us_datasource");
  ASSERT_NE(record, nullptr);
  std::vector<std::string> fields;
  // The names are collected in declaration order and compared as a whole, so adding, dropping or
  // moving a field of the record fails here.
  for (const rt::Property& p : record->properties()) fields.push_back(p.name);
  EXPECT_EQ(fields, (std::vector<std::string>{
                        "s_datawindow", "ds_obj", "tr_obj", "s_labelcolumn", "s_retrieveargs", "b_recursive",
                        "i_pictureindex", "s_pictureindexcol", "i_selectedpictureindex",
                        "s_selectedpictureindexcol", "i_statepictureindex", "s_statepictureindexcol",
                        "i_overlaypictureindex", "s_overlaypictureindexcol"}));
  rt::Ref<rt::PowerObject> level = runtime().Create("us_datasource");
  level->SetProperty("s_labelcolumn", Any(String("name")));
  EXPECT_EQ(Str(level->GetProperty("s_labelcolumn")), "name");
  // A fresh record holds no store, and its picture indexes start at 0 rather than null.
  EXPECT_FALSE(level->GetProperty("ds_obj").object().IsValid());
  EXPECT_EQ(level->GetProperty("i_pictureindex").as<Integer>().value(), 0);
}

TEST_F(UTvTest, TheControlOwnsItsBufferForItsWholeLife) {
  // This handle does not keep the store alive. It is taken before the window closes and turns
  // invalid afterwards, which shows that the store's life ends with the control and not with the
  // last reference to it.
  const Store buffer = tv().buffer();
  ASSERT_TRUE(buffer.IsValid());
  EXPECT_EQ(buffer->GetDataObject().str(), "");
  EXPECT_FALSE(tv().GetProperty("itr_obj").object().IsValid());
  ASSERT_EQ(rt::ui::Close(*win).value(), 1);
  EXPECT_FALSE(buffer.IsValid());
}

TEST_F(UTvTest, TheKeyColumnJoinsTheKeyColumnsOrElseEveryColumnInObjectOrder) {
  struct Case {
    const char* name;
    const char* source;
    const char* expression;
  };
  const std::vector<Case> cases = {
      {"keyed", kKeyed, "String(line) + String(id)"},
      {"unkeyed", kUnkeyed, "String(part) + String(code)"},
      {"no column", kNoColumns, ""},
  };
  // Each case builds its own store, since the key column is added to the store's definition and a
  // second one of the same name could not be created.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::dw::DataStore store;
    ASSERT_EQ(store.Create(String(c.source)).value(), 1);
    // Tracing has to be on before uf_createkey runs, otherwise the modify text it sends would not
    // be recorded.
    store.engine().SetTrace(true);
    std::vector<Any> args{Any(rt::RefOf(store))};
    EXPECT_EQ(Call("uf_createkey", args).as<Integer>().value(), 1);
    // Exactly one modify is expected, even in the "no column" case, where the compute is still
    // created with expression=''. The compute has zero size, so it holds a value without showing.
    EXPECT_EQ(Modifies(store), (std::vector<std::string>{
                                   std::string("create compute(band=detail x='0' y='0' height='0' width='0' "
                                               "name=ue_tvi_key expression='") +
                                   c.expression + "')"}));
    EXPECT_EQ(store.Describe(String("ue_tvi_key.type")).str(), "compute");
  }
}

TEST_F(UTvTest, KeyTextsJoinTheValuesWithoutASeparator) {
  rt::dw::DataStore store;
  ASSERT_TRUE(rt::testing::Define(store.engine(), kKeyed, "1\tone\t23\n12\ttwo\t3\n4\tfour\t\n"));
  std::vector<Any> args{Any(rt::RefOf(store))};
  ASSERT_EQ(Call("uf_createkey", args).as<Integer>().value(), 1);
  // line then id, as the objects are listed.
  EXPECT_EQ(store.GetItemString(Long(1), Any(String("ue_tvi_key"))).str(), "231");
  EXPECT_EQ(store.GetItemString(Long(2), Any(String("ue_tvi_key"))).str(), "312");
  // The third row has no line value, and one null part makes the whole joined key null.
  EXPECT_TRUE(store.GetItemString(Long(3), Any(String("ue_tvi_key"))).IsNull());
}

TEST_F(UTvTest, AKeyColumnThatCannotBeMadeStillAnswersOne) {
  // The name is taken, so the modify fails.
  rt::dw::DataStore taken;
  // The eight characters replaced are "name=t_1", so the text object takes the very name that
  // uf_createkey wants for its compute.
  ASSERT_EQ(taken.Create(String(std::string(kNoColumns).replace(std::string(kNoColumns).find("name=t_1"), 8,
                                                                 "name=ue_tvi_key")))
                .value(),
            1);
  std::vector<Any> args{Any(rt::RefOf(taken))};
  EXPECT_EQ(Call("uf_createkey", args).as<Integer>().value(), 1);
  // The type is still "text": the failed modify left the existing object in place, so an answer of
  // 1 does not prove that a key column exists.
  EXPECT_EQ(taken.Describe(String("ue_tvi_key.type")).str(), "text");

  std::vector<Any> null_store{Any(Store())};
  // A plain try block is used so that the error code can be checked as well as the fact that
  // something was thrown.
  try {
    Call("uf_createkey", null_store);
    ADD_FAILURE() << "a null store went through";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNullObjectReference);
  }
}

// An entry reads prefix.number.column. With the prefix ":level", in either case, the number is the
// level itself; with another prefix it counts upwards from the current level, so at level 4
// "x.2.code" gives 4 - 2 = 2. Blanks around the entry are dropped, and everything after the second
// dot is the column, as "x.y" shows.
TEST_F(UTvTest, RetrievalArgumentListsGiveALevelAndAColumnPerEntry) {
  struct Case {
    const char* args;
    int level;
    std::vector<int> levels;
    std::vector<std::string> columns;
  };
  // Both arrays start as {7, 7, 7} and {"kept", "kept", "kept"}.
  const std::vector<Case> cases = {
      {":LEVEL.1.dept_id, x.2.code", 4, {1, 2, 7}, {"dept_id", "code", "kept"}},
      {"", 3, {7, 7, 7}, {"kept", "kept", "kept"}},
      {"a.1.b,,c.2.d", 3, {2, 7, 1}, {"b", "kept", "d"}},
      {"  :level.1.x.y  ", 5, {1, 7, 7}, {"x.y", "kept", "kept"}},
      {" up.1.my col ,:Level.3.c", 4, {3, 3, 7}, {"my col", "c", "kept"}},
      {"k.0.same", 2, {2, 7, 7}, {"same", "kept", "kept"}},
      {",,", 2, {7, 7, 7}, {"kept", "kept", "kept"}},
      {"a.1.b,c.1.d,e.1.f,g.1.h", 3, {2, 2, 2, 2}, {"b", "d", "f", "h"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The arrays are filled beforehand so that untouched slots can be seen. An empty entry keeps
    // its position and writes nothing: "a.1.b,,c.2.d" at level 3 fills slots one and three and
    // leaves 7 and "kept" in between. Slots past the last entry also keep their old values, and a
    // fourth entry makes the arrays grow.
    u_tv::Integers levels{Integer(7), Integer(7), Integer(7)};
    u_tv::Strings columns{String("kept"), String("kept"), String("kept")};
    std::vector<Any> args{Any(String(c.args)), Any(Integer(static_cast<int16_t>(c.level))),
                          rt::ArgTraits<u_tv::Integers>::To(levels), rt::ArgTraits<u_tv::Strings>::To(columns)};
    // The arrays travel by reference inside args, so the results have to be read back from args[2]
    // and args[3], not from the local levels and columns.
    Call("uf_parseargs", args);
    EXPECT_EQ(Str(args[0]), c.args);  // the caller's text is not touched
    std::vector<int> got_levels;
    for (const Integer& l : rt::ArgTraits<u_tv::Integers>::From(args[2])) got_levels.push_back(l.value());
    EXPECT_EQ(got_levels, c.levels);
    EXPECT_EQ(rt::testing::Strings(rt::ArgTraits<u_tv::Strings>::From(args[3])), c.columns);
  }
}

TEST_F(UTvTest, MalformedArgumentListsNeverFail) {
  for (const char* text : {"nodots", "a.b", "...", ".", "a..", ":level..", "x.99999999999.c", "a.-3.b"}) {
    SCOPED_TRACE(text);
    std::vector<Any> args{Any(String(text)), Any(Integer(2)), Any(), Any()};
    EXPECT_NO_THROW(Call("uf_parseargs", args));
    // None of these texts contains a comma, so each is one entry, and even a malformed entry takes
    // up one slot in the level array.
    EXPECT_EQ(rt::ArgTraits<u_tv::Integers>::From(args[2]).size(), 1u);
  }
  // A null text differs from a malformed one: it yields no entry at all and the array stays empty.
  std::vector<Any> null_text{Any(String::Null()), Any(Integer(2)), Any(), Any()};
  EXPECT_NO_THROW(Call("uf_parseargs", null_text));
  EXPECT_TRUE(rt::ArgTraits<u_tv::Integers>::From(null_text[2]).empty());
}

class DiscardTest : public UTvTest {
 protected:
  void SetUp() override {
    UTvTest::SetUp();
    // Rows are c2, c1, g2, g1, other, numbered 1 to 5, which is the reverse of the order in which
    // the items are discarded. The last row belongs to no item and has to survive.
    ASSERT_TRUE(rt::testing::Define(store.engine(), kUnkeyed, "c2\t\nc1\t\ng2\t\ng1\t\nother\t\n"));
    // p { c1 { g1 g2 } c2 } q
    h = Build({{1, "p"}, {2, "c1"}, {3, "g1"}, {3, "g2"}, {2, "c2"}, {1, "q"}});
    // Discarding a row shifts the rows after it down. The fake row numbers are fixed, so the order
    // must be 4, 3, 2, 1; were row 1 to go first, g1's row would move from 4 to 3 while the table
    // still said 4.
    const Store s = rt::RefOf(store);
    // Rows numbered so that the discards, deepest first, never shift a later one.
    tv().rows = {{h[2].value(), {s, 4}}, {h[3].value(), {s, 3}}, {h[1].value(), {s, 2}}, {h[4].value(), {s, 1}}};
  }
  std::vector<std::string> Codes() {
    std::vector<std::string> out;
    // Rows count from 1, and the row count is read again on each pass.
    for (Long r = Long(1); r <= store.RowCount(); r = r + Long(1)) {
      out.push_back(store.GetItemString(r, Any(String("code"))).str());
    }
    return out;
  }
  rt::dw::DataStore store;
  std::vector<Long> h;
};

TEST_F(DiscardTest, ASubtreeGoesDeepestFirstWithItsRowsAndTheItemStays) {
  // Children go before their parent: g1 and g2, then c1, then c2. The starting item p is not asked
  // for a row, since only what lies below it is removed.
  EXPECT_EQ(CallInt("uf_discardchildren", {Any(h[0])}).value(), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"getdatarow " + std::to_string(h[2].value()),
                                                "getdatarow " + std::to_string(h[3].value()),
                                                "getdatarow " + std::to_string(h[1].value()),
                                                "getdatarow " + std::to_string(h[4].value())}));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"other"}));
  // Rows in the delete buffer would be sent to the database as deletions by a later update.
  // Collapsing part of the tree must not do that.
  EXPECT_EQ(store.DeletedCount().value(), 0);  // discarded, not deleted

  Journal().clear();
  EXPECT_EQ(CallInt("uf_discardchildren", {Any(h[5])}).value(), 1);  // a leaf
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"p", "q"}));
}

TEST_F(DiscardTest, TheFirstFailureStopsTheDiscardAndWhatWentStaysGone) {
  // The failure is set on g2, the second item visited. By then g1 and its row 4 are gone; g2, c1
  // and c2 are still in the tree along with their rows. There is no rollback, so a caller that
  // gets -1 is left with a partly emptied subtree.
  tv().fail.insert("getdatarow " + std::to_string(h[3].value()));
  EXPECT_EQ(CallInt("uf_discardchildren", {Any(h[0])}).value(), -1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"p", "c1", "g2", "c2", "q"}));
  EXPECT_EQ(Codes(), (std::vector<std::string>{"c2", "c1", "g2", "other"}));
}

TEST_F(DiscardTest, ItemsWithoutAStoreAreDeletedWithoutADiscard) {
  // With no rows mapped, the lookup supplies no store, and that is not treated as an error: the
  // items are removed and the store keeps its five rows.
  tv().rows.clear();
  EXPECT_EQ(CallInt("uf_discardchildren", {Any(h[0])}).value(), 1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(store.RowCount().value(), 5);
}

// The class's own calls reach a descendant's function made by name.
RT_DESCENDANT("t_tv_failing_rows", "u_tv", [](rt::ScriptClassBuilder& c) {
  c.Function("uf_getdatarow", [](rt::PowerObject&, std::vector<Any>& args) {
    // The word "script" in front sets this entry apart from the "getdatarow" entries that the
    // fixture's own control notes, so the journal tells which override ran.
    Note("script getdatarow " + std::to_string(rt::ArgTraits<Long>::From(args.at(0)).value()));
    return Any(Integer(-1));
  });
})

TEST_F(UTvTest, ADescendantsScriptIsTheOneTheDiscardCalls) {
  rt::Ref<u_tv> t = rt::Ref<u_tv>::FromLife(runtime().Create("t_tv_failing_rows").life());
  const Long parent = t->InsertItemLast(Long(0), "parent", Integer(0));
  const Long child = t->InsertItemLast(parent, "child", Integer(0));
  // The -1 from the script-level override must reach the caller. That only happens if
  // uf_discardchildren looks the function up by name at run time instead of calling its own
  // class's version directly.
  EXPECT_EQ(t->Call("uf_discardchildren", {Any(parent)}).as<Integer>().value(), -1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"script getdatarow " + std::to_string(child.value())}));
  EXPECT_EQ(t->ItemCount().value(), 2);
  // The control was created by name and sits on no window, so the test destroys it itself.
  runtime().Destroy(t);
}

// Only the first item found at the level and its siblings are refreshed. Level 2 gives a1 and a2
// but not b1, which has a different parent. A level with no items, such as 3 or 0, answers -1 with
// nothing refreshed.
TEST_F(UTvTest, ALevelRefreshFollowsTheSiblingsOfItsFirstItem) {
  // A { a1 a2 } B { b1 } C
  const std::vector<Long> h = Build({{1, "A"}, {2, "a1"}, {2, "a2"}, {1, "B"}, {2, "b1"}, {1, "C"}});
  auto refreshed = [&](std::initializer_list<int> items) {
    std::vector<std::string> out;
    for (int i : items) out.push_back("refreshitem " + std::to_string(h[static_cast<size_t>(i)].value()));
    return out;
  };
  struct Case {
    int level;
    const char* fail;  // the item whose refresh fails, or none
    int answer;
    std::vector<std::string> journal;
  };
  const std::vector<Case> cases = {
      {1, nullptr, 1, refreshed({0, 3, 5})},
      {2, nullptr, 1, refreshed({1, 2})},
      {3, nullptr, -1, {}},
      {0, nullptr, -1, {}},
      {1, "B", -1, refreshed({0, 3})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    tv().fail.clear();
    // The text in fail only switches the failure on; the item that fails is fixed as h[3], which
    // is B. The walk stops there, so A and B are noted and C is never tried.
    if (c.fail) tv().fail.insert("refreshitem " + std::to_string(h[3].value()));
    Journal().clear();
    EXPECT_EQ(CallInt("uf_refreshlevel", {Any(Integer(static_cast<int16_t>(c.level)))}).value(), c.answer);
    EXPECT_EQ(Journal(), c.journal);
  }
}

TEST_F(UTvTest, TheFirstExpansionAsksForTheNextLevel) {
  // A { a1 } B, with B offering children it does not have yet.
  const std::vector<Long> h = Build({{1, "A"}, {2, "a1"}, {1, "B"}});
  rt::ui::TreeViewItem item;
  ASSERT_EQ(tv().GetItem(h[2], item).value(), 1);
  // The flag says that B can be expanded although no item lies below it, which is the state of a
  // branch whose children have not been fetched. The item is read first so that SetItem writes its
  // other attributes back unchanged.
  item.Children = true;
  ASSERT_EQ(tv().SetItem(h[2], item).value(), 1);

  EXPECT_EQ(tv().ExpandItem(h[0]).value(), 1);  // has children: nothing asked
  EXPECT_TRUE(Journal().empty());

  // A return value left behind by an earlier script does not refuse it.
  rt::message().ReturnValue = Long(1);
  // The leftover value 1 is the one that would forbid expansion if the event passed it on. The
  // item a1 is at level 2, so the level asked for is 3, and the second number noted is the item's
  // handle.
  EXPECT_EQ(tv().ExpandItem(h[1]).value(), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"populatelevel 3 " + std::to_string(h[1].value())}));

  Journal().clear();
  EXPECT_EQ(tv().ExpandItem(h[2]).value(), 1);
  ASSERT_EQ(tv().GetItem(h[2], item).value(), 1);
  EXPECT_TRUE(item.Children.value());  // the hook answered 1
  EXPECT_TRUE(item.Expanded.value());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"populatelevel 2 " + std::to_string(h[2].value())}));

  // B has to be collapsed before it can be expanded again. The hook added no items the first time,
  // so the next expansion asks once more: what counts is whether children exist, not whether the
  // question was put before.
  ASSERT_EQ(tv().CollapseItem(h[2]).value(), 1);
  tv().populate_answer = Integer(0);
  Journal().clear();
  EXPECT_EQ(tv().ExpandItem(h[2]).value(), 1);
  ASSERT_EQ(tv().GetItem(h[2], item).value(), 1);
  EXPECT_FALSE(item.Children.value());  // no children given: no more expand offer
  EXPECT_EQ(Journal(), (std::vector<std::string>{"populatelevel 2 " + std::to_string(h[2].value())}));

  Journal().clear();
  // No item has the handle 999. The event then answers 0 and never reaches the hook.
  EXPECT_EQ(tv().TriggerEvent("itemexpanding", {Any(Long(999))}).value.as<Long>().value(), 0);
  EXPECT_TRUE(Journal().empty());
}

class w_t_tv_tab : public rt::ui::Window {
  RT_DECLARE_CLASS(w_t_tv_tab)

 public:
  // The three members must stay in this order, because each initialiser uses the one before it.
  // The tree ends up inside a page inside a tab, so finding the window takes several steps up the
  // parents.
  rt::ui::Tab& tab_1 = AddControl<rt::ui::Tab>("tab_1");
  rt::ui::UserObject& page_1 = tab_1.AddPage<rt::ui::UserObject>("tabpage_1", String("一"));
  u_tv& tv_1 = page_1.AddControl<u_tv>("tv_1");
};
RT_DEFINE_CLASS(w_t_tv_tab, "window") {}

TEST_F(UTvTest, TheOwningWindowIsTheFirstWindowAbove) {
  rt::Ref<w_t_tv_tab> tabbed;
  ASSERT_EQ(rt::ui::Open(tabbed).value(), 1);
  u_tv loose;
  struct Case {
    const char* name;
    u_tv* control;
    rt::ui::Window* expected;
  };
  for (const Case& c : std::vector<Case>{{"on the window", &tv(), win.get()},
                                         {"on a tab page", &tabbed->tv_1, tabbed.get()},
                                         {"on no window", &loose, nullptr}}) {
    SCOPED_TRACE(c.name);
    // The argument starts out as the fixture's window, so a function that left it alone would fail
    // the tab page case and the case without a window.
    std::vector<Any> args{Any(rt::RefOf<rt::ui::Window>(*win))};
    EXPECT_EQ(c.control->Call("uf_getparentwindow", args).as<Integer>().value(), c.expected ? 1 : -1);
    EXPECT_EQ(args[0].object().get(), c.expected);
    // When no window is found the argument becomes an empty reference that still has the object
    // type, not an untyped null.
    EXPECT_EQ(args[0].type(), rt::Type::kObject);
  }
}

TEST_F(UTvTest, ALabelEditAsksForTheRowAndKeepsTheTypedText) {
  const std::vector<Long> h = Build({{1, "old"}});
  tv().EditLabels = true;
  EXPECT_TRUE(rt::ui::input::EditLabel(tv(), h[0].value(), String("new")));
  EXPECT_EQ(tv().Label(h[0]).str(), "new");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"getdatarow " + std::to_string(h[0].value())}));
  Journal().clear();
  // An unknown handle ends the event with 0 before any row is asked for.
  EXPECT_EQ(tv().TriggerEvent("endlabeledit", {Any(Long(999)), Any(String("x"))}).value.as<Long>().value(), 0);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(UTvTest, DragsOnlyRememberWhereTheyBeganAndEnded) {
  const std::vector<Long> h = Build({{1, "a"}, {1, "b"}, {2, "b1"}});
  tv().DisableDragDrop = false;
  // The item b1 is dropped on a. Source and target handles are stored, but the labels checked
  // below keep their order: moving the item is left to descendants.
  EXPECT_TRUE(rt::ui::input::DragDrop(tv(), tv(), h[2].value(), h[0].value()));
  EXPECT_EQ(tv().il_dragsource.value(), h[2].value());
  EXPECT_EQ(tv().il_dragtarget.value(), h[0].value());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b", "b1"}));
  // The events are also fired directly with plain numbers, which shows that the handles are stored
  // as given, without a lookup in the tree.
  tv().TriggerEvent("begindrag", {Any(Long(5))});
  tv().TriggerEvent("dragdrop", {Any(rt::RefOf<rt::ui::DragObject>(tv())), Any(Long(9))});
  EXPECT_EQ(tv().il_dragsource.value(), 5);
  EXPECT_EQ(tv().il_dragtarget.value(), 9);
  // Every event answers the message object's return value.
  rt::message().ReturnValue = Long(3);
  EXPECT_EQ(tv().TriggerEvent("begindrag", {Any(Long(6))}).value.as<Long>().value(), 3);
  // A new drag overwrites only the source; the target keeps the value of the last drop until
  // another drop happens.
  EXPECT_EQ(tv().il_dragtarget.value(), 9);
}

TEST_F(UTvTest, TheHooksAnswerTheirFixedResultAndChangeNothing) {
  const std::vector<Long> h = Build({{1, "only"}});
  rt::dw::DataStore store;
  const Any s(rt::RefOf(store));
  u_tv plain;  // the base class's own hooks
  struct Case {
    const char* function;
    std::vector<Any> args;
    Any answer;
  };
  const Any twenty = rt::ArgTraits<u_tv::Anys>::To(u_tv::Anys{Any(Long(1))});
  // Most hooks answer 1, but uf_refreshitem with a row argument answers 0. Answers are compared by
  // type as well as by text, so an Integer 1 where a Long 1 is due would fail.
  const std::vector<Case> cases = {
      {"uf_setdatasource", {Integer(1), String("d"), Any(), String("l"), String("")}, Integer(1)},
      {"uf_setpicturecolumn", {Integer(1), String("c"), String("picture")}, Integer(1)},
      {"uf_initialretrieve", {}, Long(1)},
      {"uf_initialretrieve", {twenty}, Long(1)},
      {"uf_insertitem", {Long(0), s, Long(1)}, Long(1)},
      {"uf_insertitem", {Long(0), s, Long(1), String("last"), Long(0)}, Long(1)},
      {"uf_populatelevel", {Integer(2), h[0]}, Integer(1)},
      {"uf_getdatastore", {Integer(1), s}, Integer(1)},
      {"uf_refreshitem", {h[0]}, Integer(1)},
      {"uf_refreshitem", {h[0], Long(1)}, Integer(0)},
      {"uf_resetupdate", {Integer(1)}, Integer(1)},
      {"uf_update", {}, Integer(1)},
      {"uf_update", {Integer(2), Boolean(false), Boolean(false)}, Integer(1)},
      {"uf_deleteitem", {h[0]}, Integer(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function + std::to_string(c.args.size()));
    // Call takes a changeable vector because arguments can be passed by reference, so each case
    // works on a copy.
    std::vector<Any> args = c.args;
    const Any answer = plain.Call(c.function, args);
    EXPECT_EQ(answer.type(), c.answer.type());
    EXPECT_EQ(rt::ToString(answer).str(), rt::ToString(c.answer).str());
    // The base uf_insertitem answers 1 without adding anything, so that 1 is not the handle of a
    // new item.
    EXPECT_EQ(plain.ItemCount().value(), 0);
  }
  EXPECT_EQ(tv().Call("uf_deleteitem", {h[0]}).as<Integer>().value(), 1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"only"}));

  // By-reference arguments come back as they went.
  std::vector<Any> row{h[0], s, Any(Long(7))};
  EXPECT_EQ(plain.Call("uf_getdatarow", row).as<Integer>().value(), 1);
  EXPECT_EQ(row[1].object().get(), &store);
  EXPECT_EQ(row[2].as<Long>().value(), 7);
  std::vector<Any> fetch{h[0], Integer(1), twenty};
  EXPECT_EQ(plain.Call("uf_getargs", fetch).as<Integer>().value(), 1);
  EXPECT_EQ(rt::ArgTraits<u_tv::Anys>::From(fetch[2]).size(), 1u);
  rt::ui::TreeViewItem item;
  item.Label = "kept";
  std::vector<Any> attributes{Integer(1), s, Long(1), rt::ArgTraits<rt::ui::TreeViewItem>::To(item)};
  EXPECT_EQ(plain.Call("uf_setitemattributes", attributes).as<Integer>().value(), 1);
  EXPECT_EQ(rt::ArgTraits<rt::ui::TreeViewItem>::From(attributes[3]).Label.str(), "kept");
}

// The full forms, noting the arguments the shorter forms fill in.
class t_tv_forms : public u_tv {
  RT_DECLARE_CLASS(t_tv_forms)

 public:
  Integer uf_setdatasource(Integer ai_level, String as_datawindow, Transaction atr_obj, String as_labelcolumn,
                           String as_retrieveargs, Boolean ab_recursive, Integer ai_pictureindex,
                           Integer ai_selpictindex, Integer ai_statepictindex,
                           Integer ai_overlaypictindex) override {
    Note("setdatasource " + std::to_string(ai_level.value()) + " " + as_datawindow.str() + " " +
         as_labelcolumn.str() + " " + as_retrieveargs.str() + " " + rt::ToString(Any(ab_recursive)).str() + " " +
         std::to_string(ai_pictureindex.value()) + " " + std::to_string(ai_selpictindex.value()) + " " +
         std::to_string(ai_statepictindex.value()) + " " + std::to_string(ai_overlaypictindex.value()));
    // Each override here answers a different number, 5 to 8, so the test can tell that a shorter
    // form hands back the full form's result instead of one of its own.
    return Integer(5);
  }
  Long uf_initialretrieve(Anys aa_args) override {
    size_t nulls = 0;
    // Nulls are counted apart from the size because the form without arguments passes an array of
    // twenty nulls, not an empty one.
    for (const Any& a : aa_args) nulls += a.IsNull() ? 1 : 0;
    Note("initialretrieve " + std::to_string(aa_args.size()) + " " + std::to_string(nulls));
    return Long(6);
  }
  Long uf_insertitem(Long al_parent, Store& ads_obj, Long al_row, String as_position, Long al_after) override {
    Note("insertitem " + std::to_string(al_parent.value()) + " " + std::to_string(al_row.value()) + " " +
         as_position.str() + " " + std::to_string(al_after.value()));
    ads_obj = Store();  // a by-reference store travels back through the shorter forms
    return Long(7);
  }
  Integer uf_update(Integer ai_level, Boolean ab_accept, Boolean ab_resetflag) override {
    Note("update " + std::to_string(ai_level.value()) + " " + rt::ToString(Any(ab_accept)).str() + " " +
         rt::ToString(Any(ab_resetflag)).str());
    return Integer(8);
  }
};
RT_DEFINE_CLASS(t_tv_forms, "u_tv") {}

TEST_F(UTvTest, ShorterFormsFillInTheirDefaultsAndCallTheFullForm) {
  t_tv_forms forms;
  rt::dw::DataStore store;
  const Any s(rt::RefOf(store));
  struct Case {
    const char* function;
    std::vector<Any> args;
    const char* noted;
    int answer;
  };
  // Left-out arguments become false and 0 for uf_setdatasource, "first" and 0 for uf_insertitem,
  // and level 0 with both flags true for uf_update. The double space in "name  true" is the empty
  // retrieval argument text.
  const std::vector<Case> cases = {
      {"uf_setdatasource", {Integer(2), String("d_a"), Any(), String("name"), String("x.1.id")},
       "setdatasource 2 d_a name x.1.id false 0 0 0 0", 5},
      {"uf_setdatasource", {Integer(2), String("d_a"), Any(), String("name"), String("x.1.id"), Boolean(true)},
       "setdatasource 2 d_a name x.1.id true 0 0 0 0", 5},
      {"uf_setdatasource",
       {Integer(2), String("d_a"), Any(), String("name"), String(""), Boolean(true), Integer(3)},
       "setdatasource 2 d_a name  true 3 0 0 0", 5},
      {"uf_setdatasource",
       {Integer(2), String("d_a"), Any(), String("name"), String(""), Boolean(true), Integer(3), Integer(4)},
       "setdatasource 2 d_a name  true 3 4 0 0", 5},
      {"uf_setdatasource",
       {Integer(2), String("d_a"), Any(), String("name"), String(""), Boolean(true), Integer(3), Integer(4),
        Integer(5)},
       "setdatasource 2 d_a name  true 3 4 5 0", 5},
      {"uf_initialretrieve", {}, "initialretrieve 20 20", 6},
      {"uf_insertitem", {Long(4), s, Long(9)}, "insertitem 4 9 first 0", 7},
      {"uf_insertitem", {Long(4), s, Long(9), String("last")}, "insertitem 4 9 last 0", 7},
      {"uf_update", {}, "update 0 true true", 8},
      {"uf_update", {Integer(3)}, "update 3 true true", 8},
      {"uf_update", {Integer(3), Boolean(false)}, "update 3 false true", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noted);
    Journal().clear();
    std::vector<Any> args = c.args;
    EXPECT_EQ(rt::ToString(forms.Call(c.function, args)).str(), std::to_string(c.answer));
    EXPECT_EQ(Journal(), std::vector<std::string>{c.noted});
    if (std::string(c.function) == "uf_insertitem") {
      // The override emptied its store reference, and that must show in the caller's argument even
      // when a shorter form lay in between. Only the copied args lose the store, so the next case
      // starts with a valid one again.
      EXPECT_FALSE(args[1].object().IsValid());
    }
  }
}

}  // namespace
}  // namespace tv_test
