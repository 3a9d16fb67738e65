// Lookups by name through the definition's and the clauses' indexes answer
// what a search of the lists answers, whatever Modify did in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/names.h"
#include "dw/engine.h"
#include "dw/syntax/name_index.h"
#include "dw/syntax/properties.h"

namespace rt::dw {
namespace {

TEST(NameIndex, FindsTheFirstHolderInAnyCase) {
  std::vector<std::string> names = {"Vin", "", "price", "VIN", "kind"};
  const auto name_of = [&](size_t i) { return std::string_view(names[i]); };
  NameIndex index;
  EXPECT_EQ(index.Find("vIN", names.size(), name_of), 0u);
  EXPECT_EQ(index.Find("PRICE", names.size(), name_of), 2u);
  EXPECT_EQ(index.Find("", names.size(), name_of), NameIndex::npos);
  EXPECT_EQ(index.Find("nosuch", names.size(), name_of), NameIndex::npos);

  names.push_back("note");  // added at the end: indexed on the next lookup
  EXPECT_EQ(index.Find("NOTE", names.size(), name_of), 5u);

  names[0] = "model";  // the first of two holders renamed: the second answers
  index.Renamed(0, "Vin", "model");
  EXPECT_EQ(index.Find("vin", names.size(), name_of), 3u);
  EXPECT_EQ(index.Find("Model", names.size(), name_of), 0u);
  names[4] = "PRICE";  // a second holder behind the first
  index.Renamed(4, "kind", "PRICE");
  EXPECT_EQ(index.Find("price", names.size(), name_of), 2u);
  EXPECT_EQ(index.Find("kind", names.size(), name_of), NameIndex::npos);

  names.erase(names.begin());  // shorter: indexed again
  EXPECT_EQ(index.Find("vin", names.size(), name_of), 2u);
  std::swap(names[0], names[1]);  // an unreported reorder is never answered from the index
  EXPECT_EQ(index.Find("price", names.size(), name_of), 0u);
}

class Host : public PropertyHost {
 public:
  explicit Host(std::string_view source) {
    std::string error;
    def_ = Definition::Parse(source, &error);
    EXPECT_NE(def_, nullptr) << error;
  }
  Definition& definition() override { return *def_; }
  std::string EvaluateText(std::string_view, int64_t) override { return "!"; }
  void ColumnRemoved(int) override {}
  void DefinitionChanged() override {}

 private:
  std::unique_ptr<Definition> def_;
};

// What the lookups answer by searching the lists.
const Clause* SearchedObject(const Definition& d, std::string_view name) {
  for (const Clause& o : d.objects)
    if (!name.empty() && EqualsIgnoreCase(o.name(), name)) return &o;
  return nullptr;
}
int SearchedColumn(const Definition& d, std::string_view name) {
  for (size_t i = 0; i < d.columns.size(); ++i)
    if (EqualsIgnoreCase(d.columns[i].name(), name)) return static_cast<int>(i) + 1;
  return 0;
}
const Clause* SearchedColumnObject(const Definition& d, int index) {
  for (const Clause& o : d.objects)
    if (o.kind == "column" && o.Get("id") == std::to_string(index)) return &o;
  return nullptr;
}

void ExpectLookupsAsSearched(const Definition& d, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    for (const std::string& spelled : {name, ToLowerAscii(name), std::string(1, static_cast<char>(name[0] & ~0x20)) +
                                                                     name.substr(1)}) {
      ASSERT_EQ(d.FindObject(spelled), SearchedObject(d, spelled)) << spelled;
      ASSERT_EQ(d.ColumnIndex(spelled), SearchedColumn(d, spelled)) << spelled;
    }
  }
  for (int i = 0; i <= static_cast<int>(d.columns.size()) + 1; ++i) {
    ASSERT_EQ(d.ColumnObject(i), SearchedColumnObject(d, i)) << i;
  }
}

constexpr std::string_view kSource = R"src(release 9;
table(column=(type=long name=a ) column=(type=long name=b ) column=(type=long name=c ) column=(type=long name=d ) )
text(band=header name=t0 text="x" )
column(band=detail id=1 name=a )
text(band=header name=T0 text="a second t0, as some sources hold" )
)src";

// Creates, destroys and renames of objects and columns in a fixed random
// order, the lookups compared with a search after every Modify.
TEST(NameIndex, FollowsEveryModify) {
  Host host(kSource);
  std::vector<std::string> names = {"t0", "a", "b", "c", "d"};
  for (int i = 1; i < 24; ++i) names.push_back("n" + std::to_string(i));
  uint64_t state = 7;
  const auto below = [&](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<size_t>((state >> 33) % n);
  };
  const auto any_name = [&] {
    std::string n = names[below(names.size())];
    if (below(2)) n[0] = static_cast<char>(n[0] & ~0x20);  // mixed case
    return n;
  };
  for (int step = 0; step < 600; ++step) {
    std::string statement;
    switch (below(7)) {
      case 0: statement = "create text(band=header name=" + any_name() + " text=\"t\" )"; break;
      case 1: statement = "create text(band=header text=\"unnamed\" ) text(band=header name=" + any_name() + " )"; break;
      case 2: {
        const size_t columns = host.definition().columns.size();
        if (columns == 0) continue;
        statement = "create column(band=detail id=" + std::to_string(1 + below(columns)) + " name=" + any_name() + " )";
        break;
      }
      case 3: statement = "destroy " + any_name(); break;
      case 4:
        if (host.definition().columns.size() < 3) continue;
        statement = "destroy column " + any_name();
        break;
      default: statement = any_name() + ".name=" + any_name(); break;
    }
    SCOPED_TRACE(statement);
    Modify(host, statement);
    ExpectLookupsAsSearched(host.definition(), names);
  }
}

TEST(NameIndex, SetPositionReordersObjects) {
  Engine e;
  ASSERT_EQ(e.SetDefinition(std::string(kSource) + "text(band=header name=t1 text=\"y\" )\n"), 1);
  ASSERT_EQ(e.SetPosition("t0", "", true), 1);  // the first t0 goes to the end, behind its namesake T0
  EXPECT_EQ(e.definition().FindObject("t0")->Get("text"), "a second t0, as some sources hold");
  EXPECT_EQ(e.Describe("t1.text a.band"), "y\ndetail");
  ASSERT_EQ(e.SetPosition("T1", "", false), 1);
  EXPECT_EQ(e.definition().FindObject("t1"), &e.definition().objects.front());
}

// A clause long enough to be looked up through its own index.
TEST(NameIndex, LongClausesFindTheirProperties) {
  std::string props;
  for (int i = 0; i < 100; ++i) props += " font.x" + std::to_string(i) + "=" + std::to_string(i);
  Host host("release 9;\ntable(column=(type=long name=a ) )\ncolumn(band=detail id=1 name=a" + props +
            " Font.X7=dup dddw.name=d_x )\n");
  EXPECT_EQ(Describe(host, "a.font.x0 a.FONT.X99 A.font.x7 a.font.x100 a.edit.style"), "0\n99\n7\n?\ndddw");
  // Switching the style drops the dddw properties from the middle of the clause.
  EXPECT_EQ(Modify(host, "a.font.x100=new a.edit.style=ddlb a.font.X0=zero"), "");
  EXPECT_EQ(Describe(host, "a.font.x100 a.dddw.name a.edit.style a.font.x0 a.font.x99"), "new\n?\nddlb\nzero\n99");
  Clause& object = *host.definition().FindObject("a");
  EXPECT_TRUE(object.Remove("FONT.X5"));
  EXPECT_FALSE(object.Has("font.x5"));
  EXPECT_EQ(object.Get("font.x6"), "6");
  object.Insert(0, Property{"font.x5", "first", false});
  EXPECT_EQ(object.Get("Font.X5"), "first");
  Clause copy = object;
  copy.Set("font.x5", "copied");
  EXPECT_EQ(copy.Get("font.x5"), "copied");
  EXPECT_EQ(object.Get("font.x5"), "first");
}

}  // namespace
}  // namespace rt::dw
