#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "dwserver_fixture.h"
#include "testing/database.h"

namespace dataserv_test {
namespace {

using rt::Any;
using rt::Boolean;
using rt::String;

constexpr const char* kModelList = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(30) name=model_name dbname="vehicle_model.model_name" )
 column=(type=char(20) name=brand dbname="vehicle_model.brand" )
 retrieve="SELECT model_name, brand FROM vehicle_model ORDER BY model_name" )
)src";

constexpr const char* kEditStyle = R"src(release 9;
datawindow(units=0 )
detail(height=80 )
table(column=(type=char(30) name=pbe_name dbname="pbcatedt.pbe_name" )
 column=(type=char(254) name=pbe_edit dbname="pbcatedt.pbe_edit" )
 column=(type=number name=pbe_type dbname="pbcatedt.pbe_type" )
 column=(type=char(32) name=pbe_work dbname="pbcatedt.pbe_work" )
 retrieve="SELECT pbe_name, pbe_edit, pbe_type, pbe_work FROM pbcatedt WHERE pbe_name = :as_name ORDER BY pbe_seqn"
 arguments=(("as_name", string)) )
)src";

class EditStyles : public DwServerTest, public ::testing::WithParamInterface<rt::testing::DatabaseKind> {
 protected:
  void SetUp() override {
    RT_SKIP_UNAVAILABLE(GetParam());
    DwServerTest::SetUp();
    rt::Runtime::Get().DefineObject("d_model_list", kModelList);
    rt::Runtime::Get().DefineObject("d_editstyle", kEditStyle);
    ASSERT_TRUE(sqlca_db.Connect(GetParam()));
    sqlca_db.Run("create table vehicle_model (model_name text, brand text)");
    sqlca_db.Run("insert into vehicle_model values ('途观', '大众'), ('帕萨特', '大众')");
    sqlca_db.Run("create table pbcatedt (pbe_name text, pbe_edit text, pbe_type integer, pbe_seqn integer, "
                 "pbe_work text)");
    record.is_dataobject = "d_model_list";
    record.is_valuecol = "model_name";
    record.is_displaycol = "brand";
  }
  void TearDown() override {
    sqlca_db.Disconnect();
    DwServerTest::TearDown();
  }
  // The rows of one stored style, numbered in order.
  void Store(const char* name, const std::vector<std::pair<std::string, std::string>>& edit_and_work, int type) {
    int seqn = 0;
    for (const auto& [edit, work] : edit_and_work) {
      rt::db::Execute(
          rt::db::sqlca(), "insert into pbcatedt values (?, ?, ?, ?, ?)",
          {String(name), String(edit), rt::Long(type), rt::Long(++seqn), work.empty() ? String::Null() : String(work)});
    }
  }
  std::string Prop(const std::string& property) { return dw.Describe(String("model." + property)).str(); }
  std::vector<std::string> ModifyTexts() const {
    std::vector<std::string> out;
    for (const auto& e : dw.engine().trace())
      if (e.op == "Modify") out.push_back(e.text);
    return out;
  }

  rt::testing::TempDatabase sqlca_db{rt::db::sqlca()};
  u_xsv_dwobjectattrib record;
  rt::Ref<rt::dw::DwObject> model = dw.ObjectOf("model");
};

RT_ON_EVERY_DATABASE(EditStyles);

const std::vector<std::string> kPlainEdit = {"model.Edit.AutoHScroll=yes", "model.Edit.Required='no'",
                                             "model.Required=no"};

TEST_P(EditStyles, PlainEditTextsWhateverTheFlag) {
  struct Case {
    const char* function;
    Boolean flag;
  };
  for (const Case& c : std::vector<Case>{{"uf_add_checkbox", true},
                                         {"uf_add_checkbox", false},
                                         {"uf_add_radiobuttons", true},
                                         {"uf_add_radiobuttons", Boolean::Null()},
                                         {"uf_add_dddw", false},
                                         {"uf_add_dddw", Boolean::Null()},
                                         {"uf_add_ddlb", false}}) {
    dw.engine().ClearTrace();
    // An unset record arrives as a fresh one; with a false flag it is not read.
    std::vector<Any> args{Any(grid), Any(String("model")), Any(), Any(c.flag)};
    EXPECT_EQ(svc.Call(c.function, args).as<rt::Integer>().value(), 1) << c.function;
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Modify: model.Edit.AutoHScroll=yes",
                                                "Modify: model.Edit.Required='no'", "Modify: model.Required=no"}))
        << c.function;
    EXPECT_EQ(Prop("checkbox.on"), "?") << c.function;
  }
  EXPECT_EQ(Prop("edit.style"), "edit");
}

TEST_P(EditStyles, DropDownGridFromTheRecordIsRetrieved) {
  record.is_percentwidth = "80";
  record.is_limit = "";
  EXPECT_EQ(svc.uf_add_dddw(grid, "model", record, true).value(), 1);
  EXPECT_EQ(ModifyTexts(),
            (std::vector<std::string>{"model.dddw.Name='d_model_list'", "model.Case='Any'",
                                      "model.dddw.DataColumn='model_name'", "model.dddw.displaycolumn='brand'",
                                      "model.dddw.Limit=10", "model.dddw.PercentWidth=100", "model.dddw.AllowEdit=yes",
                                      "model.dddw.PercentWidth=80", "model.dddw.Limit=", "model.dddw.vscrollbar=yes"}));
  EXPECT_EQ(Prop("edit.style"), "dddw");
  EXPECT_EQ(Prop("dddw.percentwidth"), "80");
  EXPECT_EQ(Prop("dddw.limit"), "10");  // the empty limit was refused
  EXPECT_EQ(Prop("dddw.allowedit"), "yes");
  rt::Ref<rt::dw::DataWindowChild> child;
  ASSERT_EQ(dw.GetChild("model", child).value(), 1);
  EXPECT_EQ(child->RowCount().value(), 2);
  EXPECT_EQ(child->engine().transaction(), &rt::db::sqlca());
}

TEST_P(EditStyles, DropDownGridLeftAtItsFixedValuesAndUnknownColumns) {
  EXPECT_EQ(svc.uf_add_dddw(grid, "model", record, true).value(), 1);
  EXPECT_EQ(Prop("dddw.percentwidth"), "100");
  EXPECT_EQ(Prop("dddw.limit"), "10");

  dw.engine().ClearTrace();
  EXPECT_EQ(svc.uf_add_dddw(grid, "nothing", record, true).value(), 1);
  EXPECT_EQ(ModifyTexts().size(), 10u);
  EXPECT_EQ(ModifyTexts().front(), "nothing.dddw.Name='d_model_list'");
  EXPECT_EQ(svc.uf_add_ddlb(grid, "nothing", record, true).value(), 1);

  record.is_dataobject = "d_no_such_object";  // the grid yields no child: nothing retrieved
  EXPECT_EQ(svc.uf_add_dddw(grid, "vin", record, true).value(), 1);
  rt::Ref<rt::dw::DataWindowChild> child;
  EXPECT_EQ(dw.GetChild("vin", child).value(), -1);
}

TEST_P(EditStyles, DropDownListFromTheRecord) {
  struct Case {
    const char* values;
    const char* sent;
    const char* stored;
  };
  for (const Case& c :
       std::vector<Case>{{"手动\tM/自动\tA/", "model.values = \"手动\tM/自动\tA/\"", "手动\tM/自动\tA/"},
                         {"", "model.values = \"\"", ""},
                         {"12\"\tL/", "model.values = \"12~\"\tL/\"", "12\"\tL/"},
                         {"a~~b\tA/x~\"\tX/", "model.values = \"a~~~~b\tA/x~~~\"\tX/\"", "a~~b\tA/x~\"\tX/"},
                         {"it's\tI/", "model.values = \"it~'s\tI/\"", "it's\tI/"}}) {
    dw.engine().ClearTrace();
    record.is_value = c.values;
    EXPECT_EQ(svc.uf_add_ddlb(grid, "model", record, true).value(), 1);
    EXPECT_EQ(ModifyTexts(), (std::vector<std::string>{c.sent, "model.ddlb.allowedit = yes"}));
    EXPECT_EQ(Prop("values"), c.stored);
    EXPECT_EQ(Prop("ddlb.allowedit"), "yes");
  }
}

TEST_P(EditStyles, ColumnObjectDropDowns) {
  ASSERT_EQ(dw.Modify("model.dddw.percentwidth=70").str(), "");
  EXPECT_EQ(svc.uf_setdwodddw(model, "d_model_list", "brand", "model_name").value(), 0);
  EXPECT_EQ(Prop("dddw.name"), "d_model_list");
  EXPECT_EQ(Prop("dddw.datacolumn"), "model_name");
  EXPECT_EQ(Prop("dddw.displaycolumn"), "brand");
  EXPECT_EQ(Prop("dddw.vscrollbar"), "yes");
  EXPECT_EQ(Prop("dddw.autohscroll"), "yes");
  EXPECT_EQ(Prop("dddw.percentwidth"), "70");  // not touched
  EXPECT_EQ(svc.uf_setdwodddwpercent(model, "d_model_list", "brand", "model_name", 150).value(), 0);
  EXPECT_EQ(Prop("dddw.percentwidth"), "150");

  EXPECT_EQ(svc.uf_setdwodddw(model, "", "x", "y").value(), -1);
  EXPECT_EQ(svc.uf_setdwodddwpercent(model, String::Null(), "x", "y", 5).value(), -1);
  EXPECT_EQ(Prop("values"), "");
  EXPECT_EQ(Prop("dddw.datacolumn"), "model_name");
  EXPECT_EQ(svc.uf_setdwodddw(rt::Ref<rt::dw::DwObject>(), "d_model_list", "brand", "model_name").value(), -1);
  // A property the engine refuses is the runtime's error; what was set stays.
  EXPECT_THROW(svc.uf_setdwodddw(dw.ObjectOf("model_t"), "d_model_list", "brand", "model_name"), rt::RuntimeError);
}

TEST_P(EditStyles, StoredStyles) {
  Store("车型", {{"d_model_list", ""}, {"model_name", ""}, {"brand", "60,9"}}, 88);
  Store("无宽度", {{"d_model_list", ""}, {"model_name", ""}, {"brand", "60"}}, 88);
  Store("是否", {{"是", ""}, {"Y", ""}, {"N", ""}}, 85);
  Store("颜色", {{"x", ""}, {" 红色 ", ""}, {" R", ""}, {"白色", ""}, {"W ", ""}}, 87);
  Store("半条", {{"x", ""}, {"红色", ""}, {"R", ""}, {"白色", ""}}, 87);
  Store("空表", {{"x", ""}}, 87);
  Store("其他", {{"x", ""}}, 99);
  struct Case {
    const char* style;
    int rc;
    std::vector<std::pair<const char*, const char*>> props;
  };
  const std::vector<Case> cases = {
      {"车型",
       0,
       {{"dddw.name", "d_model_list"},
        {"dddw.datacolumn", "model_name"},
        {"dddw.displaycolumn", "brand"},
        {"dddw.percentwidth", "60"},
        {"dddw.vscrollbar", "yes"},
        {"dddw.autohscroll", "yes"},
        {"edit.name", "车型"},
        {"edit.style", "dddw"}}},
      {"无宽度", 0, {{"dddw.percentwidth", "0"}}},
      {"是否", 0, {{"checkbox.text", "是"}, {"checkbox.on", "Y"}, {"checkbox.off", "N"}, {"edit.name", "是否"}}},
      {"颜色",
       0,
       {{"values", "红色\tR/白色\tW/"},
        {"ddlb.limit", "0"},
        {"ddlb.allowedit", "no"},
        {"edit.name", "颜色"},
        {"edit.style", "ddlb"}}},
      {"半条", 0, {{"values", "红色\tR/白色\t"}}},
      {"空表", 0, {{"values", ""}, {"ddlb.limit", "0"}}},
      {"其他", 0, {{"values", "帕萨特\tPST/途观\tTG/"}, {"edit.name", "其他"}}},
      {"没有", -1, {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(dw.engine().SetDefinition(kVehicleSource), 1);
    EXPECT_EQ(svc.uf_setdwoeditstyle(dw.ObjectOf("model"), c.style).value(), c.rc) << c.style;
    for (const auto& [property, value] : c.props) EXPECT_EQ(Prop(property), value) << c.style << " " << property;
  }
}

TEST_P(EditStyles, StoredStylesThatFail) {
  Store("短勾选", {{"是", ""}, {"Y", ""}}, 85);
  Store("短下拉", {{"d_model_list", ""}, {"model_name", ""}}, 88);
  for (const char* style : {"短勾选", "短下拉"}) {
    EXPECT_EQ(svc.uf_setdwoeditstyle(model, style).value(), -1) << style;
    EXPECT_EQ(Prop("checkbox.on"), "?") << style;
    EXPECT_EQ(Prop("dddw.name"), "?") << style;
    EXPECT_EQ(Prop("edit.name"), style);  // set before the rows were counted
  }
  EXPECT_EQ(svc.uf_setdwoeditstyle(model, "").value(), 0);
  EXPECT_EQ(Prop("values"), "");
  EXPECT_EQ(svc.uf_setdwoeditstyle(rt::Ref<rt::dw::DwObject>(), "短勾选").value(), -1);

  // The refused property ends the call; no data store is left behind.
  const size_t live = rt::Runtime::Get().LiveObjects();
  EXPECT_THROW(svc.uf_setdwoeditstyle(dw.ObjectOf("model_t"), "短勾选"), rt::RuntimeError);
  EXPECT_EQ(rt::Runtime::Get().LiveObjects(), live);

  rt::db::sqlca().Disconnect();  // the retrieval fails
  EXPECT_EQ(svc.uf_setdwoeditstyle(model, "短勾选").value(), -1);
}

}  // namespace
}  // namespace dataserv_test
