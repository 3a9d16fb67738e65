// Objects as the painter writes them (tests/dw/objects): export headers and
// comment lines, numbered header bands, the painter's SELECT with its
// clauses after the parenthesis, and the expressions real files hold. They
// load, describe, write back, retrieve and evaluate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/syntax/definition.h"
#include "testing/demo_files.h"
#include "tests/dw/db_fixture.h"

namespace rt::dw {
namespace {

using rt::testing::PainterObject;

// Some exports end with a NUL byte after the last clause.
std::string Exported(std::string_view name) { return PainterObject(name) + std::string(1, '\0'); }

// Fixture that adds small tables for the painter's objects to the base fixture's database, loads
// the objects and turns retrieved rows into one string to compare.
class PainterObjects : public testing::CarGrid {
 protected:
  void SetUp() override {
    // The base is set up first, as the statements below run through it.
    CarGrid::SetUp();
    Exec("create table customer (id integer primary key, name text, city text)");
    Exec("insert into customer values (1, 'Ana', 'Paris'), (2, 'Bo', 'Rome'), (3, 'Cy', 'Oslo'), (4, 'Di', 'Lima')");
    Exec("create table orders (id integer primary key, customer_id integer, qty integer, price numeric, made date)");
    // The data has a gap on either side: order 13 belongs to customer 9, who doesn't exist, and
    // customer 4 has no orders. The outer join and the NOT IN query need them to show a
    // difference.
    Exec("insert into orders values (10, 1, 1, 100, '2024-01-10'), (11, 2, 5, 20.5, '2024-02-01'), "
         "(12, 3, 3, 10, '2024-03-01'), (13, 9, 7, 1, '2024-01-20')");
    Exec("create table sale (brand text, month text, amount numeric)");
    Exec("insert into sale values ('VW', '2024-01', 100), ('VW', '2024-02', 50.5), ('BYD', '2024-01', 80), "
         "('BYD', '2024-03', 10)");
  }
  // Row after row, items by "/", rows by "|", null as empty.
  std::string Rows() {
    std::string out;
    for (int64_t r = 1; r <= e().RowCount(); ++r) {
      if (r > 1) out += "|";
      for (int c = 1; c <= e().ColumnCount(); ++c) {
        const Any v = e().GetItem(r, c);
        // Separators are written even around nulls, so positions hold: order 13 without name and
        // city reads "13//7/1/".
        out += (c > 1 ? "/" : "") + (v.IsNull() ? std::string() : ToString(v).str());
      }
    }
    return out;
  }
};

TEST_F(PainterObjects, LoadDescribeAndWriteBack) {
  // Each object is parsed, loaded, written out and parsed again. The two definitions are compared,
  // not the two texts, so the written form may differ from the export as long as it means the
  // same.
  for (const char* name : {"d_sales_crosstab", "d_order_list", "d_city_summary"}) {
    SCOPED_TRACE(name);
    const std::string source = Exported(name);
    std::string error;
    const auto read = Definition::Parse(source, &error);
    ASSERT_NE(read, nullptr) << error;
    Load(source);
    const std::string written = e().Describe("DataWindow.Syntax");
    const auto reread = Definition::Parse(written, &error);
    ASSERT_NE(reread, nullptr) << error;
    EXPECT_EQ(*reread, *read);
  }
  // The crosstab's numbered header bands and what lies on them.
  Load(Exported("d_sales_crosstab"));
  // An object on a numbered band reports the number with the band, so the two header levels stay
  // apart.
  EXPECT_EQ(e().Describe("title_t.band"), "header[1]");
  EXPECT_EQ(e().Describe("month_t.band"), "header[2]");
  EXPECT_EQ(e().Describe("DataWindow.Header[1].Height"), "0");
  EXPECT_EQ(e().Describe("DataWindow.Header[2].Height"), "140");
  EXPECT_EQ(e().Describe("DataWindow.Header[2].Color"), "536870912");
  // Two changes in one call, a band's height and an object's position. An empty answer means both
  // were accepted.
  EXPECT_EQ(e().Modify("DataWindow.Header[1].Height=60 month_t.y=10"), "");
  EXPECT_EQ(e().Describe("DataWindow.Header[1].Height"), "60");
  // The object has two header bands. Reading a third answers "!", and changing it gives an error
  // text instead of creating the band.
  EXPECT_EQ(e().Describe("DataWindow.Header[3].Height"), "!");
  EXPECT_EQ(e().Modify("DataWindow.Header[3].Height=1"), "Unknown property name: DataWindow.Header[3].Height");
  EXPECT_EQ(e().Modify("create text(band=header[2] text=\"合计\" x=\"640\" y=\"72\" height=\"56\" width=\"200\" name=sum_t)"), "");
  const std::string written = e().Describe("DataWindow.Syntax");
  for (const char* part : {"header[1](height=60 ", "header[2](height=140 ", "text(band=header[2] ", "name=sum_t"}) {
    EXPECT_NE(written.find(part), std::string::npos) << part << " in\n" << written;
  }
  // The comment line of the export is accepted on reading but isn't part of the written syntax.
  EXPECT_EQ(written.find("objectcomments"), std::string::npos);
}

TEST_F(PainterObjects, MalformedNumberedBandsAreRefusedWithTheirPlace) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"header[0](height=0 )", "line 2 column 7: header band number expected"},
      {"header[x](height=0 )", "line 2 column 7: header band number expected"},
      {"header[1(height=0 )", "line 2 column 7: header band number expected"},
      {"header[1234567](height=0 )", "line 2 column 7: header band number expected"},
      {"detail[1](height=0 )", "line 2 column 7: '(' expected after detail"},
      {std::string("header(height=0 )\n\n\0x()", 23), "line 4 column 1: clause expected"},  // a NUL before a clause
  };
  for (const auto& [bands, message] : cases) {
    std::string error;
    EXPECT_EQ(Definition::Parse("release 9;\n" + bands, &error), nullptr) << bands;
    EXPECT_EQ(error, message) << bands;
  }
}

TEST_F(PainterObjects, TheirSelectsRetrieve) {
  struct Case {
    const char* name;
    std::vector<Any> args;
    std::string select;
    std::string rows;
  };
  // In d_order_list, order 12 drops out: its quantity 3 is below 4, its city is Oslo and its date
  // is too late. Order 10 stays because of Paris, order 13 because of its quantity 7, with a null
  // name and city. In d_city_summary Paris has a quantity of 1, which fails the HAVING, and Lima
  // comes from the second half of the union.
  const std::vector<Case> cases = {
      {"d_sales_crosstab",
       {Any(String("2024-01")), Any(String("2024-02"))},
       R"(SELECT "sale"."brand", "sale"."month", "sale"."amount" FROM "sale" WHERE "sale"."month" BETWEEN :as_from AND :as_to ORDER BY "sale"."brand" ASC, "sale"."month" ASC)",
       "BYD/2024-01/80|VW/2024-01/100|VW/2024-02/50.5"},
      {"d_order_list",
       {Any(Long(4)), Any(Date(2024, 1, 1)), Any(Date(2024, 2, 28))},
       R"(SELECT "o"."id", "c"."name", "o"."qty", "o"."price", "c"."city" FROM "orders" "o" LEFT OUTER JOIN "customer" "c" ON "o"."customer_id" = "c"."id" WHERE ("o"."qty" >= :al_qty OR "c"."city" IN ('Paris', 'Rome')) AND "o"."made" BETWEEN :ad_from AND :ad_to ORDER BY "o"."id" ASC)",
       "10/Ana/1/100/Paris|11/Bo/5/20.5/Rome|13//7/1/"},
      {"d_city_summary",
       {},
       R"(SELECT DISTINCT "customer"."city", count(DISTINCT "orders"."id"), 'orders' FROM "customer", "orders" WHERE "customer"."id" = "orders"."customer_id" GROUP BY "customer"."city" HAVING sum("orders"."qty") > 1 UNION SELECT "customer"."city", 0, 'customers' FROM "customer" WHERE "customer"."id" NOT IN (SELECT "orders"."customer_id" FROM "orders") ORDER BY 1 ASC)",
       "Lima/0/customers|Oslo/1/orders|Rome/1/orders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Exported(c.name));
    EXPECT_EQ(e().Describe("DataWindow.Table.Select"), c.select);
    dw.Take();
    // The expected count is taken from the row string, one more than its bars: two bars are three
    // rows.
    EXPECT_EQ(e().Retrieve(c.args), static_cast<int64_t>(std::count(c.rows.begin(), c.rows.end(), '|') + 1))
        << e().last_db_error();
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(PainterObjects, TheirExpressionsEvaluate) {
  Load(Exported("d_sales_crosstab"));
  // The range now reaches March, so the BYD sale that the test above leaves out is the fourth row.
  ASSERT_EQ(e().Retrieve({Any(String("2024-01")), Any(String("2024-03"))}), 4);
  EXPECT_EQ(e().GetItemString(1, "page_1").str(), "Page 1 of 1");
  Load(Exported("d_order_list"));
  ASSERT_EQ(e().Retrieve({Any(Long(4)), Any(Date(2024, 1, 1)), Any(Date(2024, 2, 28))}), 3);
  EXPECT_EQ(e().GetItemString(1, "total").str(), "R$100");
  // The total is quantity times price, 5 * 20.5, without padding decimals.
  EXPECT_EQ(e().GetItemString(2, "total").str(), "R$102.5");
  // Retrieved rows are protected by their isrownew() expression, new ones not.
  EXPECT_EQ(e().SetColumn("qty"), 1);
  EXPECT_FALSE(e().CellTakesInput());
  // Inserting at 0 appends the row and returns its number. It must be made current, since
  // CellTakesInput answers for the current cell. The column is still qty, so the texts below go
  // there.
  const int64_t fresh = e().InsertRow(0);
  ASSERT_EQ(e().SetRow(fresh), 1);
  EXPECT_TRUE(e().CellTakesInput());
  // Their validation rules, with a comment and gettext(), hold.
  e().SetText("0");
  EXPECT_EQ(e().AcceptText(), -1);
  // A refused text has to be replaced by a valid one before the test moves on to the price column.
  e().SetText("2");
  EXPECT_EQ(e().AcceptText(), 1);
  EXPECT_EQ(e().SetColumn("price"), 1);
  e().SetText("-1");
  EXPECT_EQ(e().AcceptText(), -1);
  e().SetText("12.5");
  EXPECT_EQ(e().AcceptText(), 1);
  // 2 * 12.5: both accepted entries reached the row, and its computed total follows them.
  EXPECT_EQ(e().GetItemString(fresh, "total").str(), "R$25");
}

}  // namespace
}  // namespace rt::dw
