// A grid with a small vehicle object, traced, for the service tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dw/datawindow.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "u_xsv_dwserver.h"

namespace dataserv_test {

// Four traits for the tests to read: vin is the key, model carries display/value pairs in its
// values list, model_t holds only blanks, and price's visible is 0 with an expression behind it
// that gives 1 for a price above 0. The raw string keeps "~t" as a tilde and a letter, as the
// object syntax needs.
inline const char* kVehicleSource = R"src(release 9;
datawindow(units=0 color=1073741824 processing=1 )
header(height=72 color="536870912" )
summary(height=0 color="536870912" )
footer(height=20 color="536870912" )
detail(height=80 color="536870912" )
table(column=(type=char(20) updatewhereclause=yes name=vin dbname="vehicle.vin" key=yes )
 column=(type=char(30) updatewhereclause=yes name=model dbname="vehicle.model" values="帕萨特	PST/途观	TG/" )
 column=(type=decimal(2) updatewhereclause=yes name=price dbname="vehicle.price" )
 retrieve="SELECT vin, model, price FROM vehicle" update="vehicle" updatewhere=1 )
text(band=header alignment="2" text="车架号" x="9" y="8" height="64" width="398" name=vin_t visible="1" )
text(band=header alignment="2" text="   " x="420" y="8" height="64" width="300" name=model_t visible="1" )
column(band=detail id=1 x="9" y="8" height="76" width="398" name=vin visible="1" tag="VIN tag" edit.limit=20 )
column(band=detail id=2 x="420" y="8" height="76" width="300" name=model visible="1" tag="车型" ddlb.limit=0 ddlb.allowedit=no )
column(band=detail id=3 x="730" y="8" height="76" width="90" name=price visible="0~tif(price > 0, 1, 0)" edit.limit=0 )
compute(band=summary alignment="1" expression="sum(price for all)" x="730" y="8" height="64" width="90" name=total visible="1" )
)src";

class DwServerTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    // No row text is passed here. If the definition fails, the assertion leaves SetUp at once and
    // the test body does not run.
    ASSERT_TRUE(rt::testing::Define(dw.engine(), kVehicleSource));
    // Switched on after the definition, so the record is for what the service sends.
    dw.engine().SetTrace(true);
  }
  // The texts the grid received, as "Op: text".
  std::vector<std::string> Sent() const { return rt::testing::Sent(dw.engine()); }
  std::vector<std::string> Names(const rt::Array<rt::String>& a) const { return rt::testing::Strings(a); }

  rt::dw::DataWindow dw;
  // Bound to dw when the fixture is built, so dw must stay declared above it. SetUp does not hand
  // the grid to svc; a test does that itself.
  u_xsv_dwserver::Grid grid = rt::RefOf(dw);
  u_xsv_dwserver svc;
};

}  // namespace dataserv_test
