// Retrieval arguments: their names in expressions answer the values last
// passed to Retrieve, and null or any values bind as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/grid.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

// The null test in the SQL lets a null as_name switch the name condition off, so that just al_min
// restricts the rows. The name occurs twice there and takes two bound values. c_label uses an
// argument in a computed field, which has to follow the latest Retrieve.
constexpr std::string_view kByName = R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) column=(type=long name=qty )
 retrieve="SELECT name, qty FROM car WHERE (:as_name IS NULL OR name = :as_name) AND qty >= :al_min ORDER BY name"
 arguments=(("as_name", string),("al_min", number)) )
compute(band=detail name=c_label expression="name + '/' + string(al_min)" )
)src";

class RetrievalArguments : public rt::testing::OnEveryDatabase<testing::CarGrid> {};
RT_ON_EVERY_DATABASE(RetrievalArguments);

TEST_P(RetrievalArguments, NamesInExpressionsAnswerTheLastValues) {
  Load(kByName);
  // Before any Retrieve the names read as null.
  EXPECT_EQ(e().Describe("Evaluate('isnull(as_name)',1)"), "true");
  // A null number is described as an empty string, not as "0" or the "!" of an unknown name.
  EXPECT_EQ(e().Describe("Evaluate('al_min',1)"), "");

  ASSERT_EQ(e().Retrieve({Any("BMW"), Any(Long(1))}), 1);
  struct Case {
    std::string request;
    std::string answer;
  };
  // Rows 0 and 9 do not exist in the one-row result, yet the argument answers there, since its
  // value does not depend on a row.
  const std::vector<Case> cases = {
      {"Evaluate('as_name',1)", "BMW"},
      {"Evaluate('AS_NAME',1)", "BMW"},
      {"Evaluate('al_min + 1',1)", "2"},
      {"Evaluate('as_name + \"-\" + name',1)", "BMW-BMW"},
      {"Evaluate('as_name',0)", "BMW"},  // the same for every row, even none
      {"Evaluate('as_name',9)", "BMW"},
      {"Evaluate('c_label',1)", "BMW/1"},
      {"Evaluate('as_nothing',1)", "!"},
  };
  for (const Case& c : cases) EXPECT_EQ(e().Describe(c.request), c.answer) << c.request;

  ASSERT_EQ(e().Retrieve({Any(), Any(Long(2))}), 2);
  EXPECT_EQ(Names(), "Audi|Citroen");
  // The label ends in 2, the new al_min, while the row's own qty is 3.
  EXPECT_EQ(e().GetItemString(2, "c_label").str(), "Citroen/2");
  EXPECT_EQ(e().Find("qty > al_min", 1, 2), 2);
  ASSERT_EQ(e().SetFilter("qty = al_min"), 1);
  ASSERT_EQ(e().Filter(), 1);
  EXPECT_EQ(Names(), "Audi");
  EXPECT_EQ(e().Describe("Evaluate('isnull(as_name)',1)"), "true");

  // Without rows too.
  ASSERT_EQ(e().Retrieve({Any("Nobody"), Any(Long(0))}), 0);
  EXPECT_EQ(e().Describe("Evaluate('as_name',1)"), "Nobody");

  // A failed binding keeps the values of the last Retrieve.
  EXPECT_EQ(e().Retrieve({Any("Audi")}), -1);
  // One value for two declared arguments is too few. The 0 still comes from the Nobody call, so
  // the stored values may be replaced just after a binding has succeeded.
  EXPECT_EQ(e().Describe("Evaluate('al_min',1)"), "0");
}

// The SQL has no placeholder, so the argument acts through the filter alone. The new value must be
// in place before the filter runs: with the old one, the pass for 2 would still list BMW.
TEST_P(RetrievalArguments, TheTableFilterSeesTheArguments) {
  Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) column=(type=long name=qty )
 retrieve="SELECT name, qty FROM car ORDER BY name" filter="qty >= al_min"
 arguments=(("al_min", number)) )
)src");
  const std::vector<std::pair<Long, std::string>> cases = {{Long(1), "Audi|BMW|Citroen"}, {Long(2), "Audi|Citroen"},
                                                           {Long(3), "Citroen"}, {Long(4), ""}};
  for (const auto& [min, names] : cases) {
    e().Retrieve({Any(min)});
    EXPECT_EQ(Names(), names) << min.value();
  }
}

TEST_P(RetrievalArguments, AColumnOfTheSameNameWins) {
  Load(R"src(release 9;
datawindow(units=0 )
table(column=(type=char(20) name=name ) column=(type=long name=qty )
 retrieve="SELECT name, qty FROM car WHERE qty >= :qty ORDER BY name" arguments=(("qty", number)) )
)src");
  ASSERT_EQ(e().Retrieve({Any(Long(2))}), 2);
  // Row 2 is Citroen with qty 3 while the argument is 2, so the answer tells the column from the
  // argument. The :qty in the SQL still binds the argument.
  EXPECT_EQ(e().Describe("Evaluate('qty',2)"), "3");
}

TEST_P(RetrievalArguments, NullAndAnyValuesBindAsTheyAre) {
  Load(kByName);
  struct Case {
    std::vector<Any> args;
    std::string names;
  };
  const std::vector<Case> cases = {
      {{Any(), Any(Long(0))}, "Audi|BMW|Citroen"},                           // never assigned: null
      {{Any::NullOf(Type::kString), Any(Long(2))}, "Audi|Citroen"},          // a typed null
      {{Any("Citroen"), Any::NullOf(Type::kLong)}, ""},                      // qty >= null holds for none
      {{Any("Audi"), Any(Decimal(1))}, "Audi"},                              // any numeric kind
      {{Any("Audi"), Any("1")}, "Audi"},                                     // a text the database compares
      {{Any("x' OR '1'='1"), Any(Long(0))}, ""},                             // bound, never spliced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    dw.statements.clear();
    // The empty name list needs its own branch, because bars plus one would expect 1 row instead
    // of 0.
    EXPECT_EQ(e().Retrieve(c.args), static_cast<int64_t>(c.names.empty() ? 0 : std::count(c.names.begin(), c.names.end(), '|') + 1));
    EXPECT_EQ(Names(), c.names);
    // The text is the same for each case, with a question mark per occurrence of a name; a value
    // spliced into it would change it.
    EXPECT_EQ(dw.statements, std::vector<std::string>{
                                 "SELECT name, qty FROM car WHERE (? IS NULL OR name = ?) AND qty >= ? ORDER BY name"});
  }
  // By name, as a script passes variables of type any.
  EXPECT_EQ(dw.Call("retrieve", {Any(), Any(Long(3))}).as<Long>().value(), 1);
  EXPECT_EQ(Names(), "Citroen");
  EXPECT_EQ(e().Describe("Evaluate('isnull(as_name)',1)"), "true");
}

}  // namespace
}  // namespace rt::dw
