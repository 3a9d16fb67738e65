// A u_dw grid with drop-down columns of every kind, served by a drop-down
// search service that its events reach, with both grid and children traced.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/u_dw.h"
#include "core/runtime.h"
#include "pfc_n_cst_dwsrv_dropdownsearch.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"

namespace dataserv_test {

// brand: a drop-down grid with a text display column; code: one whose
// display column is a number; color: a drop-down list; note: a plain edit;
// model: a second drop-down grid with a text display column.
inline const char* kCarSource = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=80 )
table(column=(type=char(30) name=note dbname="car.note" )
 column=(type=char(30) name=brand dbname="car.brand" )
 column=(type=long name=code dbname="car.code" )
 column=(type=char(10) name=color dbname="car.color" values="Red	R/Rose	S/Blue	B/" )
 column=(type=char(30) name=model dbname="car.model" ) )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=note tabsequence=10 edit.limit=0 )
column(band=detail id=2 x="200" y="0" height="60" width="200" name=brand tabsequence=20 dddw.name=d_t_brand dddw.datacolumn=name dddw.displaycolumn=name )
column(band=detail id=3 x="400" y="0" height="60" width="200" name=code tabsequence=30 dddw.name=d_t_code dddw.datacolumn=id dddw.displaycolumn=id )
column(band=detail id=4 x="600" y="0" height="60" width="200" name=color tabsequence=40 ddlb.limit=0 )
column(band=detail id=5 x="800" y="0" height="60" width="200" name=model tabsequence=50 dddw.name=d_t_brand dddw.datacolumn=name dddw.displaycolumn=name )
)src";

inline const char* kBrandSource = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=60 )
table(column=(type=char(30) name=name dbname="brand.name" key=yes update=yes )
 retrieve="SELECT name FROM brand ORDER BY name" update="brand" updatewhere=0 )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=name )
)src";

inline const char* kCodeSource = R"src(release 9;
datawindow(units=0 processing=1 )
detail(height=60 )
table(column=(type=long name=id dbname="code.id" ) )
column(band=detail id=1 x="0" y="0" height="60" width="200" name=id )
)src";

class DropDownSearchTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    runtime().DefineObject("d_t_brand", kBrandSource);
    runtime().DefineObject("d_t_code", kCodeSource);
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCarSource, "\t\t\t\t\n\tApple\t\t\t\n\t\t\t\t\n"));
    for (const char* column : {"brand", "model"}) {
      ASSERT_EQ(grid.GetChild(column, Child(column)).value(), 1);
      Child(column)->ImportString("Apple\nAbout\nO'Brien\nBanana\n");
      Child(column)->engine().SetTrace(true);
    }
    grid.engine().SetTrace(true);
    svc.of_setrequestor(rt::RefOf(grid));
    grid.inv_dropdownsearch = rt::RefOf(svc);
  }
  rt::Ref<rt::dw::DataWindowChild>& Child(const std::string& column) { return column == "brand" ? brand : model; }
  // What a grid or child received, as "Op: text"; the record is emptied.
  static std::vector<std::string> Sent(rt::dw::Engine& engine) { return rt::testing::TakeSent(engine); }
  std::vector<std::string> SentToChild(const std::string& column) { return Sent(Child(column)->engine()); }
  static std::vector<std::string> Names(const rt::Array<rt::String>& a) { return rt::testing::Strings(a); }
  // Moves the current item as the user does.
  void Enter(int row, const char* column) {
    grid.SetColumn(rt::Any(rt::String("note")));
    grid.SetRow(rt::Long(row));
    grid.SetColumn(rt::Any(rt::String(column)));
  }
  std::string Edit() {
    return grid.GetText().str() + "|" + std::to_string(grid.SelectedStart().value()) + "," +
           std::to_string(grid.SelectedLength().value());
  }

  pfc_n_cst_dwsrv_dropdownsearch svc;
  rt::u_dw grid;
  rt::Ref<rt::dw::DataWindowChild> brand, model;
};

}  // namespace dataserv_test
