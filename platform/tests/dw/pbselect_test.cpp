// The painter's SELECT form: translated to SQL on Retrieve, answered by
// DataWindow.Table.Select, replaced by a Modify with SQL; hostile text refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/sql/pbselect.h"
#include "tests/dw/db_fixture.h"
#include "testing/grid.h"

namespace rt::dw {
namespace {

using testing::Journal;

// Two text columns over the car and owner tables.
std::string Source(std::string_view pbselect, std::string_view arguments = "") {
  // The SELECT goes through Escape because it is full of double quotes and sits inside the quoted
  // retrieve attribute. The arguments attribute is left out when the parameter is empty, so a case
  // can rely on the ARG clauses of the PBSELECT itself. Both columns are text, which lets a number
  // come back as "2", and result columns land in a and b by position, whatever the SELECT calls
  // them.
  return "release 9;\ndatawindow(units=0 )\ntable(column=(type=char(20) name=a dbname=\"a\" )\n"
         " column=(type=char(20) name=b dbname=\"b\" )\n retrieve=\"" +
         Escape(pbselect) + "\" " + (arguments.empty() ? "" : "arguments=(" + std::string(arguments) + ")") +
         " )\n";
}

// Runs the tests on the car grid once per database and adds an owner table beside it. The rows are
// chosen so that both tables have one without a partner, which is what tells an inner join from
// the outer ones.
class PbSelectRetrieve : public rt::testing::OnEveryDatabase<testing::CarGrid> {
 protected:
  void SetUp() override {
    CarGrid::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // asked for here; otherwise the statements below would run against a database that was not set
    // up.
    if (IsSkipped() || HasFatalFailure()) return;
    Exec("alter table car add column owner integer");
    // The case has no else, so Citroen gets a null owner: it drops out of an inner join and shows
    // an empty city in a left outer one. Owner 3 below has no car in turn, which gives "/Rome"
    // where a join keeps unmatched owners.
    Exec("update car set owner = case name when 'Audi' then 1 when 'BMW' then 2 end");
    Exec("create table owner (id integer primary key, city text)");
    Exec("insert into owner values (1, 'Paris'), (2, 'Berlin'), (3, 'Rome')");
  }
  // "a/b|a/b", null as empty.
  std::string Rows() {
    std::string out;
    // Row numbers start at 1 and the bar goes before the second row and later ones, so two rows
    // give "Audi/2|Citroen/3" and no rows give an empty string.
    for (int64_t r = 1; r <= e().RowCount(); ++r) {
      out += (r > 1 ? "|" : "") + e().GetItemString(r, "a").str() + "/" + e().GetItemString(r, "b").str();
    }
    return out;
  }
};

RT_ON_EVERY_DATABASE(PbSelectRetrieve);

// Each case is checked in three stages: the translated SQL as Describe shows it, the rows that SQL
// fetches, and the source, which must still hold the PBSELECT. Matching SQL text alone would not
// show that the database accepts it, and matching rows alone would hide a changed translation.
TEST_P(PbSelectRetrieve, TranslatesToSqlAndRetrieves) {
  struct Case {
    std::string pbselect;
    std::string arguments;  // declared in the table clause
    // Values in the order of the declarations: for the ARGs ini and fin the list 1, 2 gives
    // BETWEEN 1 AND 2.
    std::vector<Any> args;
    std::string select;  // Describe("DataWindow.Table.Select")
    std::string rows;
  };
  // A one-element array for the stringlist case. Its SELECT excludes Audi through the argument and
  // Citroen through IS NOT NULL, which leaves BMW/2.
  AnyArray names{Type::kString, {Any("Audi")}};
  // Joins have the least obvious mapping. OUTER1 or OUTER2 names the column whose table keeps its
  // unmatched rows, and that table is written first with LEFT OUTER JOIN: OUTER1="owner.id" puts
  // owner before car and yields "/Rome". Naming both sides gives FULL OUTER JOIN; naming neither
  // lists the tables with a comma and moves the condition to WHERE. There an OR group needs
  // parentheses, because the AND with the join condition would bind more tightly than the OR.
  const std::vector<Case> cases = {
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.qty") ORDER(NAME="car.name" ASC=yes)))",
       "", {}, R"(SELECT "car"."name", "car"."qty" FROM "car" ORDER BY "car"."name" ASC)", "Audi/2|BMW/1|Citroen/3"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) TABLE(NAME="owner") COLUMN(NAME="car.name") COLUMN(NAME="owner.city") JOIN (LEFT="car.owner" OP ="=" RIGHT="owner.id" OUTER1="car.owner") WHERE( EXP1 ="car.qty" OP =">" EXP2 =":al_qty" LOGIC="and" ) WHERE( EXP1="car.price" OP="<" EXP2="40000" ) ORDER(NAME="car.name" ASC=yes) ARG(NAME = "al_qty" TYPE = number) ))",
       "", {Any(Long(1))},
       R"(SELECT "car"."name", "owner"."city" FROM "car" LEFT OUTER JOIN "owner" ON "car"."owner" = "owner"."id" WHERE "car"."qty" > :al_qty AND "car"."price" < 40000 ORDER BY "car"."name" ASC)",
       "Audi/Paris|Citroen/"},
      {R"(pbselect( version(400) table(name="car") table(name="owner") column(name="car.name") column(name="owner.city") join(left="car.owner" op="=" right="owner.id") where(exp1="owner.city" op="=" exp2="'Paris'" logic="or") where(exp1="car.name" op="like" exp2="'B%'") order(name="car.name" asc=no)))",
       "", {},
       R"(SELECT "car"."name", "owner"."city" FROM "car", "owner" WHERE "car"."owner" = "owner"."id" AND ("owner"."city" = 'Paris' OR "car"."name" LIKE 'B%') ORDER BY "car"."name" DESC)",
       "BMW/Berlin|Audi/Paris"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) TABLE(NAME="owner") COLUMN(NAME="car.name") COLUMN(NAME="owner.city") JOIN (LEFT="car.owner" OP ="=" RIGHT="owner.id" OUTER1="owner.id") ORDER(NAME="owner.id" ASC=yes)))",
       "", {},
       R"(SELECT "car"."name", "owner"."city" FROM "owner" LEFT OUTER JOIN "car" ON "car"."owner" = "owner"."id" ORDER BY "owner"."id" ASC)",
       "Audi/Paris|BMW/Berlin|/Rome"},
      {R"x(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.owner") WHERE( EXP1 ="car.name" OP ="not in" EXP2 ="(:as_names, 'O''Brien, Jr')" LOGIC="and" ) WHERE( EXP1="car.owner" OP="is not" EXP2="NULL") ARG(NAME="as_names" TYPE=stringlist)))x",
       R"(("as_names", stringlist))", {Any(names)},
       R"(SELECT "car"."name", "car"."owner" FROM "car" WHERE "car"."name" NOT IN (:as_names, 'O''Brien, Jr') AND "car"."owner" IS NOT NULL)",
       "BMW/2"},
      // ORDER and ARG after the closing parenthesis, where the painter writes them.
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.qty")WHERE(    EXP1 ="car.qty"   OP =">"    EXP2 =":al_qty" ) ) ORDER(NAME="car.name" ASC=yes ) ARG(NAME = "al_qty" TYPE = number) )",
       "", {Any(Long(1))},
       R"(SELECT "car"."name", "car"."qty" FROM "car" WHERE "car"."qty" > :al_qty ORDER BY "car"."name" ASC)",
       "Audi/2|Citroen/3"},
      // Operands in quoted-identifier form; between.
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.qty") WHERE( EXP1 ="~"car~".~"qty~"" OP ="between" EXP2 =":ini and :fin" LOGIC ="and" ) WHERE( EXP1 ="~"car~".~"name~"" OP ="not between" EXP2 ="'B' and 'Bz'" ) ) ORDER(NAME="~"car~".~"qty~"" ASC=no ) ARG(NAME = "ini" TYPE = number)  ARG(NAME = "fin" TYPE = number) )",
       "", {Any(Long(1)), Any(Long(2))},
       R"(SELECT "car"."name", "car"."qty" FROM "car" WHERE "car"."qty" BETWEEN :ini AND :fin AND "car"."name" NOT BETWEEN 'B' AND 'Bz' ORDER BY "car"."qty" DESC)",
       "Audi/2"},
      // DISTINCT and computed columns.
      {R"(PBSELECT( VERSION(400) DISTINCT ()TABLE(NAME="car" ) COMPUTE(NAME="upper(substr(car.name, 1, 1)) || 'x'") COMPUTE(NAME="car.qty * 0 - -1")) ORDER(NAME="upper(substr(car.name, 1, 1)) || 'x'" ASC=yes) )",
       "", {},
       R"(SELECT DISTINCT upper(substr("car"."name", 1, 1)) || 'x', "car"."qty" * 0 - -1 FROM "car" ORDER BY upper(substr("car"."name", 1, 1)) || 'x' ASC)",
       "Ax/1|Bx/1|Cx/1"},
      // Table aliases, and a right outer join (OUTER2 on the right).
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ALIAS="c" ) TABLE(NAME="owner" ALIAS="o" ) COLUMN(NAME="c.name") COLUMN(NAME="o.city") JOIN (LEFT="c.owner"    OP ="="RIGHT="o.id"    OUTER2 ="o.id" )) ORDER(NAME="o.city" ASC=yes ) )",
       "", {},
       R"(SELECT "c"."name", "o"."city" FROM "owner" "o" LEFT OUTER JOIN "car" "c" ON "c"."owner" = "o"."id" ORDER BY "o"."city" ASC)",
       "BMW/Berlin|Audi/Paris|/Rome"},
      // A full outer join keeps the rows of both tables; the null name sorts
      // where its database puts nulls (first on SQLite, last on PostgreSQL).
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) TABLE(NAME="owner" ) COLUMN(NAME="car.name") COLUMN(NAME="owner.city") JOIN (LEFT="car.owner" OP ="=" RIGHT="owner.id" OUTER1 ="car.owner" OUTER2 ="owner.id" )) ORDER(NAME="car.name" ASC=yes ) ORDER(NAME="owner.city" ASC=yes ) )",
       "", {},
       R"(SELECT "car"."name", "owner"."city" FROM "car" FULL OUTER JOIN "owner" ON "car"."owner" = "owner"."id" ORDER BY "car"."name" ASC, "owner"."city" ASC)",
       OnSqlite() ? "/Rome|Audi/Paris|BMW/Berlin|Citroen/" : "Audi/Paris|BMW/Berlin|Citroen/|/Rome"},
      // Bracketed where groups: the parentheses that open EXP1 and close EXP2.
      {R"x(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.qty") WHERE( EXP1 ="( ( car.qty" OP =">" EXP2 ="2" LOGIC ="or" ) WHERE( EXP1 ="car.name" OP ="=" EXP2 ="'Audi' )" LOGIC ="and" ) WHERE( EXP1 ="(car.price + 0) * 1" OP ="<" EXP2 ="40000 )" ) ) ORDER(NAME="car.name" ASC=yes ) )x",
       "", {},
       R"(SELECT "car"."name", "car"."qty" FROM "car" WHERE (("car"."qty" > 2 OR "car"."name" = 'Audi') AND ("car"."price" + 0) * 1 < 40000) ORDER BY "car"."name" ASC)",
       "Audi/2|Citroen/3"},
      // GROUP and HAVING.
      {R"x(PBSELECT( VERSION(400) TABLE(NAME="car" ) TABLE(NAME="owner" ) COLUMN(NAME="owner.city") COMPUTE(NAME="sum(car.qty)") JOIN (LEFT="car.owner" OP ="=" RIGHT="owner.id" ) GROUP(NAME="owner.city") HAVING ( EXP1 ="count(distinct car.name)" OP =">=" EXP2 ="1" LOGIC="and") HAVING ( EXP1 ="sum(car.qty)" OP =">" EXP2 =":al_min" )) ORDER(NAME="owner.city" ASC=yes ) ARG(NAME = "al_min" TYPE = number) )x",
       "", {Any(Long(1))},
       R"(SELECT "owner"."city", sum("car"."qty") FROM "car", "owner" WHERE "car"."owner" = "owner"."id" GROUP BY "owner"."city" HAVING count(DISTINCT "car"."name") >= 1 AND sum("car"."qty") > :al_min ORDER BY "owner"."city" ASC)",
       "Paris/2"},
      // A union after the closing parenthesis, ordered by position.
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COMPUTE(NAME="'car'"))
UNION
PBSELECT( VERSION(400) TABLE(NAME="owner" ) COLUMN(NAME="owner.city") COMPUTE(NAME="'owner'")) ORDER(NAME="car.name" ASC=no ) )",
       "", {},
       R"(SELECT "car"."name", 'car' FROM "car" UNION SELECT "owner"."city", 'owner' FROM "owner" ORDER BY 1 DESC)",
       "Rome/owner|Paris/owner|Citroen/car|Berlin/owner|BMW/car|Audi/car"},
      // And one among the clauses, UNION ALL keeping the doubles.
      {R"(PBSELECT( VERSION(400) TABLE(NAME="owner" ) COLUMN(NAME="owner.city") UNION ALL ( PBSELECT( VERSION(400) TABLE(NAME="owner" ) COLUMN(NAME="owner.city") WHERE( EXP1 ="owner.id" OP ="=" EXP2 ="1" ) ) ) ) ORDER(NAME="owner.city" ASC=yes) )",
       "", {},
       R"(SELECT "owner"."city" FROM "owner" UNION ALL SELECT "owner"."city" FROM "owner" WHERE "owner"."id" = 1 ORDER BY 1 ASC)",
       "Berlin/|Paris/|Paris/|Rome/"},
      // A where clause with a nested SELECT.
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.owner") WHERE( EXP1 ="car.owner" OP ="in" NEST = PBSELECT( VERSION(400) TABLE(NAME="owner" ) COLUMN(NAME="owner.id") WHERE( EXP1 ="owner.city" OP ="like" EXP2 ="'P%'" ) ) ) ) )",
       "", {},
       R"(SELECT "car"."name", "car"."owner" FROM "car" WHERE "car"."owner" IN (SELECT "owner"."id" FROM "owner" WHERE "owner"."city" LIKE 'P%'))",
       "Audi/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pbselect);
    Load(Source(c.pbselect, c.arguments));
    EXPECT_EQ(e().Describe("DataWindow.Table.Select"), c.select);
    // Clears what loading or an earlier case may have left, so that the size check below counts
    // the statements of this one Retrieve.
    dw.statements.clear();
    // One bar separates two rows, so the row count is bars plus one: "Audi/2|BMW/1|Citroen/3" has
    // two bars and expects 3. An empty expectation would count as 1, so a case here must return at
    // least one row.
    EXPECT_EQ(e().Retrieve(c.args), static_cast<int64_t>(std::count(c.rows.begin(), c.rows.end(), '|') + 1))
        << e().last_db_error();
    EXPECT_EQ(Rows(), c.rows);
    ASSERT_EQ(dw.statements.size(), 1u);
    // Searching for a bare colon works because no expected SELECT has one outside an argument
    // name. A case with a time literal such as '08:30' would fail here although its arguments were
    // bound.
    EXPECT_EQ(dw.statements[0].find(':'), std::string::npos) << dw.statements[0];  // arguments are bound
    // The source keeps the painter's form.
    EXPECT_NE(e().Describe("DataWindow.Syntax").find("retrieve=\"" + Escape(c.pbselect) + "\""), std::string::npos);
  }
}

TEST_P(PbSelectRetrieve, ModifyWithSqlReplacesIt) {
  Load(Source(R"(PBSELECT( VERSION(400) TABLE(NAME="car" ) COLUMN(NAME="car.name") COLUMN(NAME="car.qty")))"));
  EXPECT_EQ(e().Modify("DataWindow.Table.Select='SELECT name, price FROM car WHERE qty > 1 ORDER BY name'"), "");
  // Plain SQL is answered as it was given, without the quoted identifiers the translation adds.
  EXPECT_EQ(e().Describe("DataWindow.Table.Select"), "SELECT name, price FROM car WHERE qty > 1 ORDER BY name");
  EXPECT_EQ(e().Retrieve(), 2);
  // The columns are still a and b: price lands in b by position, where the painter's form had put
  // qty.
  EXPECT_EQ(Rows(), "Audi/30000.5|Citroen/18000");
  // And back to the painter's form.
  EXPECT_EQ(e().Modify("DataWindow.Table.Select=\"PBSELECT( VERSION(400) TABLE(NAME=~\"owner~\") "
                       "COLUMN(NAME=~\"owner.city~\") COLUMN(NAME=~\"owner.id~\") ORDER(NAME=~\"owner.id~\" ASC=no))\""),
            "");
  // The ~" pairs belong to the Modify string and are gone by the time the PBSELECT is translated.
  // The DESC comes from ASC=no.
  EXPECT_EQ(e().Describe("DataWindow.Table.Select"),
            R"(SELECT "owner"."city", "owner"."id" FROM "owner" ORDER BY "owner"."id" DESC)");
  EXPECT_EQ(e().Retrieve(), 3);
  EXPECT_EQ(Rows(), "Rome/3|Berlin/2|Paris/1");
}

// A refused text must show up in several places: the translator's return value and message,
// Describe, and Retrieve with its dberror event. The refusal has to come before the text reaches
// the database, and the row count at the end checks for that on the car table.
TEST_P(PbSelectRetrieve, HostileTextIsRefused) {
  struct Case {
    std::string pbselect;
    // Compared as a prefix, so a case may leave off the end of the message where it repeats the
    // rejected text.
    std::string error;  // after "PBSELECT: "
  };
  // The PBSELECT stays open here: a case appends its clause and then the closing parenthesis. A
  // case that begins with ')' closes it at once and tests what may follow, such as the GROUP that
  // is refused there.
  const std::string t = R"(PBSELECT( VERSION(400) TABLE(NAME="car") COLUMN(NAME="car.name") COLUMN(NAME="car.qty") )";
  // Operands are judged as a whole: 'x' or 'a'='a' starts with a valid literal and is refused for
  // what follows it, while the accepted cases above include 'O''Brien, Jr' with its quote and
  // comma. Operators, logic words and functions must be ones the translator knows, so
  // load_extension fails although it has the shape of a valid call.
  const std::vector<Case> cases = {
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car; drop table car") COLUMN(NAME="car.name")))",
       "not a table name: car; drop table car"},
      {R"(PBSELECT( TABLE(NAME="car") COLUMN(NAME="car.name || 'x'")))", "not a column name: car.name || 'x'"},
      {R"(PBSELECT( TABLE(NAME="car") COLUMN(NAME="a.b.c.d")))", "not a column name: a.b.c.d"},
      {t + R"(WHERE(EXP1="car.name" OP="=" EXP2="'x' or 'a'='a'")))", "not a column, argument or literal: 'x' or 'a'='a'"},
      {t + R"(WHERE(EXP1="car.name" OP="=" EXP2="'x'--'")))", "not a column, argument or literal: 'x'--'"},
      {t + R"(WHERE(EXP1="car.qty" OP="= 1 or 1 =" EXP2="1")))", "unknown operator: = 1 or 1 ="},
      {t + R"(WHERE(EXP1="car.qty" OP="=" EXP2="1; delete from car")))", "not a column, argument or literal"},
      {t + R"(WHERE(EXP1="car.qty" OP="=" EXP2=":x or 1=1")))", "not a column, argument or literal: :x or 1=1"},
      {t + R"(WHERE(EXP1="car.qty" OP="=" EXP2="1" LOGIC="xor")))", "unknown logic: xor"},
      {t + R"(WHERE(EXP1="car.qty" OP="is" EXP2="1")))", "IS takes null"},
      {t + R"(WHERE(EXP1="car.qty" OP="in" EXP2="1")))", "a list in parentheses expected: 1"},
      {t + R"(ORDER(NAME="car.name" ASC=sideways)))", "ASC is yes or no"},
      {t + R"(ORDER(NAME="car.name desc, 1")))", "not a column name"},
      {t + R"(FROB(NAME="car.name")))", "PBSELECT clause not supported: frob"},
      {t + R"() GROUP(NAME="car.name"))", "PBSELECT clause not supported after its ')': group"},
      {t + R"(TABLE(NAME="car" OWNER="c")))", "unknown table attribute: owner"},
      {t + R"(TABLE(NAME="owner" ALIAS="o p")))", "not a table alias: o p"},
      {t + R"x(COMPUTE(NAME="load_extension('x')")))x", "function not supported: load_extension"},
      {t + R"(COMPUTE(NAME="car.qty; drop table car")))", "not a computed column: car.qty; drop table car"},
      {t + R"(COMPUTE(NAME="car.qty /* x */")))", "not a computed column"},
      {t + R"x(COMPUTE(NAME="count(*, 1)")))x", "not a computed column"},
      {t + R"(COMPUTE(NAME=")" + std::string(40, '(') + "1" + std::string(40, ')') + R"(")))",
       "an operand nested too deeply"},
      {t + R"(GROUP(NAME="car.name, car.qty")))", "not a column name: car.name, car.qty"},
      {t + R"(WHERE(EXP1="( car.qty" OP=">" EXP2="1")))", "unbalanced parentheses in the where clauses"},
      {t + R"x(WHERE(EXP1="car.qty )" OP=">" EXP2="1")))x", "unbalanced parentheses in where"},
      {t + R"x(WHERE(EXP1="car.qty" OP=">" EXP2="1 ) )")))x", "unbalanced parentheses in where"},
      {t + R"(WHERE(EXP1="(car.qty" OP=">" EXP2="(1")))", "unbalanced parentheses in where"},
      {t + R"(WHERE(EXP1="car.qty" OP="between" EXP2=":a or :b")))",
       "between takes two operands joined by and: :a or :b"},
      {t + R"(WHERE(EXP1="car.qty" OP="like" NEST=PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty")))))",
       "LIKE takes no NEST"},
      {t + R"x(WHERE(EXP1="car.qty" OP="in" EXP2="(1)" NEST=PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty")))))x",
       "a where clause has an EXP2 or a NEST"},
      {t + R"(JOIN(LEFT="car.name" OP="=" RIGHT="car.qty" NEST=PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty")))))",
       "a NEST belongs in a where clause"},
      {t + R"() UNION PBSELECT(TABLE(NAME="owner") COLUMN(NAME="owner.id")))", "the SELECTs of a union differ in columns"},
      {t + R"() UNION PBSELECT(TABLE(NAME="owner") COLUMN(NAME="owner.id") COLUMN(NAME="owner.city")) ORDER(NAME="car.price"))",
       "the ORDER of a union names no column it selects: \"car\".\"price\""},
      {t + R"() UNION ALL "x")", "'(' expected after union"},
      {[] {
         // Wraps a small PBSELECT in a where clause twelve times, which makes thirteen levels. The
         // text is well formed, so depth is the reason left to refuse it.
         std::string nested = R"(PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty")))";
         for (int i = 0; i < 12; ++i) {
           // The "))" added behind the inner text closes first the WHERE and then the PBSELECT, so
           // the parentheses balance after each pass.
           nested = R"(PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty") WHERE(EXP1="car.qty" OP="in" NEST=)" + nested +
                    "))";
         }
         return nested;
       }(),
       "PBSELECT nested too deeply"},
      {[] {
         // The same depth through unions: each pass puts the previous text in parentheses behind a
         // new UNION, so nesting grows here without a where clause.
         std::string unions = R"(PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty")))";
         for (int i = 0; i < 12; ++i) unions = R"(PBSELECT(TABLE(NAME="car") COLUMN(NAME="car.qty")) UNION ()" + unions + ")";
         return unions;
       }(),
       "PBSELECT nested too deeply"},
      {t + R"(JOIN(LEFT="car.name" OP="=" RIGHT="owner.id" OUTER1="car.name")))", "an outer join relates two of its tables"},
      {t + R"(JOIN(LEFT="car.name" OP="like" RIGHT="car.qty")))", "unknown join operator: like"},
      {t + R"(TABLE(NAME="owner") JOIN(LEFT="car.owner" OP="=" RIGHT="owner.id" OUTER1="car.owner") )" +
           R"(JOIN(LEFT="owner.id" OP="=" RIGHT="car.owner" OUTER1="owner.id")))",
       "outer joins form a cycle"},
      {t + R"(TABLE(NAME="owner") TABLE(NAME="city") JOIN(LEFT="car.owner" OP="=" RIGHT="owner.id" OUTER1="car.owner") )" +
           R"(JOIN(LEFT="city.id" OP="=" RIGHT="owner.id" OUTER1="city.id")))",
       "a table is outer joined twice"},
      {t + R"(TABLE(NAME="owner") JOIN(LEFT="car.owner" OP="=" RIGHT="owner.id" OUTER1="car.owner" OUTER2="car.owner")))",
       "a full outer join keeps both sides"},
      {t + R"(ARG(NAME="x y" TYPE=number)))", "not an argument name: x y"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car")))", "a PBSELECT needs a TABLE and a COLUMN"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car") COLUMN(NAME="car.name"))) trailing)", "text after the closing ')'"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car)))", "unterminated string"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car" COLUMN(NAME="car.name"))", "'=' expected in table"},
      {R"(PBSELECT( VERSION(400) TABLE(NAME="car"))", "clause expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pbselect);
    PbSelect out;
    std::string error;
    EXPECT_FALSE(TranslatePbSelect(c.pbselect, &out, &error));
    // The 10 is the length of "PBSELECT: ". For "IS takes null", 13 characters long, the first 23
    // of the message are compared.
    EXPECT_EQ(error.substr(0, 10 + c.error.size()), "PBSELECT: " + c.error);
    // The object still loads with a SELECT that can't be translated; it answers "!" when asked for
    // the SQL, and the error event waits for Retrieve.
    Load(Source(c.pbselect));
    EXPECT_EQ(e().Describe("DataWindow.Table.Select"), "!");
    // Empties the journal so that the events read below belong to this Retrieve.
    dw.Take();
    EXPECT_EQ(e().Retrieve(), -1);
    const Journal journal = dw.Take();
    ASSERT_FALSE(journal.empty());
    // The 21 characters are "dberror -1 " with 11 and "PBSELECT: " with 10; the rest of the
    // message was compared above.
    EXPECT_EQ(journal.back().substr(0, 21), "dberror -1 PBSELECT: ");
  }
  // Several cases carry a drop or a delete on car; the three rows still being there shows that
  // none was executed.
  EXPECT_EQ(Query("select count(*) from car"), "3");
}

}  // namespace
}  // namespace rt::dw
