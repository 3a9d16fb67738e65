// A grid whose model column takes its code from a drop-down grid over a
// small code table on sqlca (in memory, unless the suite runs on every
// database), for the code-selection tests.
// Protect is set explicitly: the engine answers "?" for an unset one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "dw/datawindow.h"
#include "dw/datawindowchild.h"
#include "testing/database.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_dwserver.h"

namespace dataserv_test {

// The select list leaves out seq, which serves the ordering alone, so row numbers follow the
// inserted seq values: row 1 is PST and row 4 is tgx.
inline const char* kCodeList = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(6) name=code dbname="model_codes.code" )
 column=(type=char(20) name=name dbname="model_codes.name" )
 column=(type=long name=seats dbname="model_codes.seats" )
 retrieve="SELECT code, name, seats FROM model_codes ORDER BY seq" )
text(band=header text="编码" x="9" y="8" height="64" width="200" name=code_t )
text(band=header text="名称" x="220" y="8" height="64" width="300" name=name_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=code tabsequence=10 )
column(band=detail id=2 x="220" y="8" height="64" width="300" name=name tabsequence=20 )
column(band=detail id=3 x="530" y="8" height="64" width="100" name=seats tabsequence=30 )
)src";

// Model and price name the same drop-down grid and both set protect to 0, while vin has neither
// and so serves as the plain column. Price is decimal although the code column it draws on is
// text.
inline const char* kOrderSource = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
table(column=(type=char(20) name=vin dbname="orders.vin" )
 column=(type=char(6) name=model dbname="orders.model" )
 column=(type=decimal(2) name=price dbname="orders.price" ) )
text(band=header text="车型" x="220" y="8" height="64" width="200" name=model_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" name=vin tabsequence=10 )
column(band=detail id=2 x="220" y="8" height="64" width="200" name=model tabsequence=20 protect="0" dddw.name=d_code_list dddw.datacolumn=code dddw.displaycolumn=name )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=price tabsequence=30 protect="0" dddw.name=d_code_list dddw.datacolumn=code dddw.displaycolumn=name )
)src";

// A grid that records the itemchanged events it receives.
class g_t_orders : public rt::dw::DataWindow {
  RT_DECLARE_CLASS(g_t_orders)

 public:
  // Appends one text per call, with row, column name and data parted by spaces, such as "1 model
  // TG"; a null object is written as "-".
  rt::Long itemchanged(rt::Long row, rt::Ref<rt::dw::DwObject> dwo, rt::String data) {
    changes.push_back(std::to_string(row.value()) + " " + (dwo ? dwo->name() : std::string("-")) + " " + data.str());
    return rt::Long(0);
  }
  std::vector<std::string> changes;
};

class SelectCodeTest : public rt::testing::RuntimeTest {
 protected:
  // Derived suites override this to choose the database; SetUp() uses it both for the availability
  // check and for the connection.
  virtual rt::testing::DatabaseKind kind() const { return rt::testing::DatabaseKind::kSqlite; }
  void SetUp() override {
    // Skipping returns from this function only, so a derived SetUp() has to test IsSkipped()
    // before it builds on this one.
    RT_SKIP_UNAVAILABLE(kind());
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"dataserv"}));
    // Must come before Reload(), whose grid source names d_code_list as its drop-down.
    rt::Runtime::Get().DefineObject("d_code_list", kCodeList);
    ASSERT_TRUE(sqlca_db.Connect(kind()));
    sqlca_db.Run("create table model_codes (seq integer, code text, name text, seats integer)");
    // Reload() asserts that four rows come back, so a row added here changes that count too.
    sqlca_db.Run("insert into model_codes values (1, 'PST', '帕萨特', 5), (2, 'TG', '途观', 5), (3, 'MT', '迈腾', 5), "
                 "(4, 'tgx', '途观X', 7)");
    Reload();
  }
  void TearDown() override {
    sqlca_db.Disconnect();
    rt::testing::RuntimeTest::TearDown();
  }
  // The grid afresh: one row, the model's drop-down retrieved.
  void Reload() {
    ASSERT_TRUE(rt::testing::Define(dw.engine(), kOrderSource));
    dw.InsertRow(0);
    dw.SetItem(1, rt::String("vin"), rt::String("LSV001"));
    // The child is fetched again after Define() because it comes from the definition just set; a
    // reference taken before a reload should not be reused.
    rt::Ref<rt::dw::DataWindowChild> child;
    ASSERT_EQ(dw.GetChild("model", child).value(), 1);
    child->engine().SetTransObject(&rt::db::sqlca());
    ASSERT_EQ(child->engine().Retrieve(), 4);
  }
  rt::Ref<rt::dw::DwObject> Object(const char* name) { return dw.ObjectOf(name); }

  rt::testing::TempDatabase sqlca_db{rt::db::sqlca()};
  g_t_orders dw;
  // Initialised from dw, so it must stay declared after it.
  u_xsv_dwserver::Grid grid = rt::RefOf<rt::dw::DataWindow>(dw);
  u_xsv_dwserver svc;
};

}  // namespace dataserv_test
