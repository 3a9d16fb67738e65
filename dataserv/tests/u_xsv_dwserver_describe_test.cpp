#include <gtest/gtest.h>

#include "db/embedded_sql.h"
#include "dwserver_fixture.h"
#include "testing/database.h"

namespace dataserv_test {
namespace {

using rt::String;

TEST_F(DwServerTest, DescribeOneColumnByName) {
  u_xsv_dwserver::Records records;
  records[1].is_coldbname = "kept";
  EXPECT_EQ(svc.uf_describe(grid, records, "width", "model").value(), 1);
  EXPECT_EQ(records.Get(1).is_column.str(), "model");
  EXPECT_EQ(records.Get(1).is_datatype.str(), "char(30)");  // whole, not cut
  EXPECT_EQ(records.Get(1).is_value.str(), "300");
  EXPECT_EQ(records.Get(1).is_coldbname.str(), "kept");
  EXPECT_EQ(records.Get(1).is_header.str(), "");
}

TEST_F(DwServerTest, DescribeThroughTheListCutsTheType) {
  u_xsv_dwserver::Records records;
  for (int i = 1; i <= 5; ++i) records[i].is_value = "old";
  EXPECT_EQ(svc.uf_describe(grid, records, "x", "column", "*", rt::Boolean(false)).value(), 1);
  EXPECT_EQ(records.Get(1).is_column.str(), "vin");
  EXPECT_EQ(records.Get(1).is_datatype.str(), "char(");
  EXPECT_EQ(records.Get(1).is_coldbname.str(), "vehicle.vin");
  EXPECT_EQ(records.Get(1).is_header.str(), "车架号");
  EXPECT_EQ(records.Get(2).is_header.str(), "车型");  // blank header text: the tag
  EXPECT_EQ(records.Get(3).is_datatype.str(), "decim");
  EXPECT_EQ(records.Get(3).is_value.str(), "730");
  EXPECT_EQ(records.Get(4).is_value.str(), "old");
  EXPECT_EQ(records.Get(5).is_value.str(), "old");
}

TEST_F(DwServerTest, FailedAnswersBecomeErrorTexts) {
  u_xsv_dwserver::Records records;
  EXPECT_EQ(svc.uf_describe(grid, records, "nosuchproperty", "column", "*", rt::Boolean(false)).value(), -1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(records.Get(i).is_value.str(), "Error describing nosuchproperty attribute of Column #" + std::to_string(i));
  }
  EXPECT_EQ(records.Get(2).is_column.str(), "model");  // the rest filled as usual
  // A text whose answer holds "!" counts as failed too.
  ASSERT_EQ(dw.Modify("vin_t.text='注意!'").str(), "");
  EXPECT_EQ(svc.uf_describe(grid, records, "text", "text", "header", rt::Boolean(false)).value(), -1);
  EXPECT_EQ(records.Get(1).is_value.str(), "Error describing text attribute of Column #1");
  EXPECT_EQ(records.Get(2).is_value.str(), "   ");
}

TEST_F(DwServerTest, ModifySendsOneTextForEveryObject) {
  dw.engine().ClearTrace();
  EXPECT_EQ(svc.uf_modify(grid, "width", "111", "column", "detail", rt::Boolean(false)).str(), "");
  std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "Modify: vin.width= 111 model.width= 111 price.width= 111 ");
  EXPECT_EQ(dw.Describe("model.width").str(), "111");

  dw.engine().ClearTrace();
  EXPECT_EQ(svc.uf_modify(grid, "tag", "x y", "model").str(), "");  // accepted only in quotes
  sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[sent.size() - 2], "Modify: model.tag= x y");
  EXPECT_EQ(sent.back(), "Modify: model.tag= 'x y'");
  EXPECT_EQ(dw.Describe("model.tag").str(), "x y");
}

TEST_F(DwServerTest, ModifyAnswersTheQuotedAttemptsError) {
  dw.engine().ClearTrace();
  String answer = svc.uf_modify(grid, "nosuchproperty", "1", "nosuchobject");
  EXPECT_FALSE(answer.empty());
  std::vector<std::string> sent = Sent();
  EXPECT_EQ(sent.back(), "Modify: nosuchobject.nosuchproperty= '1'");
  EXPECT_EQ(answer.str(), dw.Modify("nosuchobject.nosuchproperty= '1'").str());
}

class HeaderLabels : public DwServerTest, public ::testing::WithParamInterface<rt::testing::DatabaseKind> {
 protected:
  void SetUp() override {
    RT_SKIP_UNAVAILABLE(GetParam());
    DwServerTest::SetUp();
    ASSERT_TRUE(sqlca_db.Connect(GetParam()));
    sqlca_db.Run("create table pbcatcol (pbc_tnam text, pbc_cnam text, pbc_hdr text)");
    sqlca_db.Run("insert into pbcatcol values ('vehicle', 'price', '价格'), ('vehicle', 'vin', '  ')");
  }
  void TearDown() override {
    sqlca_db.Disconnect();
    DwServerTest::TearDown();
  }
  rt::testing::TempDatabase sqlca_db{rt::db::sqlca()};
};

RT_ON_EVERY_DATABASE(HeaderLabels);

TEST_P(HeaderLabels, HeaderTextThenTagThenCatalogueThenName) {
  ASSERT_EQ(dw.Modify("vin_t.text=' 车架号 '").str(), "");
  struct Case {
    const char* column;
    const char* label;
  };
  const std::vector<Case> cases = {
      {"vin", " 车架号 "},   // the header text, untrimmed
      {"model", "车型"},     // blank header text: the tag
      {"price", "价格"},     // no header, no tag: the catalogue
      {"nothing", ""},       // no such object
  };
  for (const Case& c : cases) EXPECT_EQ(svc.uf_get_headerlabel(grid, c.column).str(), c.label) << c.column;

  ASSERT_EQ(dw.Modify("vin_t.text='' vin.tag=''").str(), "");
  EXPECT_EQ(svc.uf_get_headerlabel(grid, "vin").str(), "vin");  // a blank catalogue header
  rt::db::sqlca().Disconnect();
  EXPECT_EQ(svc.uf_get_headerlabel(grid, "price").str(), "price");  // the select fails quietly
}

}  // namespace
}  // namespace dataserv_test
