// Shared by the visibility and statistics tests: the gridkit and toolbar
// libraries loaded, a scripted user, and a traced car grid whose columns
// and computed fields cover the header and visibility cases.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "dw/datawindow.h"
#include "testing/grid.h"
#include "testing/runtime_fixture.h"
#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/scripted_user.h"

namespace gridkit_test {

// vin, model, seats and compute_1 are listable; price is listed hidden
// (visible by expression), mileage hidden; note has no header, code a
// one-letter one, spare only blanks; compute_2 has no header. Visible
// objects say so, as the painter writes them.
inline const char* kCars = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=80 )
summary(height=80 )
table(column=(type=char(20) name=vin dbname="cars.vin" )
 column=(type=char(10) name=model dbname="cars.model" )
 column=(type=decimal(2) name=price dbname="cars.price" )
 column=(type=long name=seats dbname="cars.seats" )
 column=(type=char(10) name=note dbname="cars.note" )
 column=(type=char(10) name=code dbname="cars.code" )
 column=(type=char(10) name=spare dbname="cars.spare" )
 column=(type=long name=mileage dbname="cars.mileage" ) )
text(band=header text="车架号" x="9" y="8" height="64" width="200" visible="1" name=vin_t )
text(band=header text="车型" x="220" y="8" height="64" width="200" visible="1" name=model_t )
text(band=header text="价格" x="430" y="8" height="64" width="200" visible="1" name=price_t )
text(band=header text="座" x="640" y="8" height="64" width="100" visible="1" name=seats_t )
text(band=header text="A" x="850" y="8" height="64" width="100" visible="1" name=code_t )
text(band=header text="   " x="960" y="8" height="64" width="100" visible="1" name=spare_t )
text(band=header text=" 里程 " x="1070" y="8" height="64" width="100" visible="1" name=mileage_t )
column(band=detail id=1 x="9" y="8" height="64" width="200" visible="1" name=vin )
column(band=detail id=2 x="220" y="8" height="64" width="200" visible="1" name=model )
column(band=detail id=3 x="430" y="8" height="64" width="200" name=price visible="1~tif(price > 100, 1, 0)" )
column(band=detail id=4 x="640" y="8" height="64" width="100" visible="1" name=seats )
column(band=detail id=5 x="750" y="8" height="64" width="100" visible="1" name=note )
column(band=detail id=6 x="850" y="8" height="64" width="100" visible="1" name=code )
column(band=detail id=7 x="960" y="8" height="64" width="100" visible="1" name=spare )
column(band=detail id=8 x="1070" y="8" height="64" width="100" name=mileage visible="0" )
compute(band=summary alignment="1" expression="sum(price for all)" x="430" y="8" height="64" width="200" visible="1" name=compute_1 )
text(band=summary text="合计价格" x="220" y="8" height="64" width="200" visible="1" name=compute_1_t )
compute(band=summary expression="count(vin for all)" x="640" y="8" height="64" width="100" visible="1" name=compute_2 )
)src";

inline const char* kCarRows =
    "LSV001\t帕萨特\t188000.5\t5\t\t\t\t1200\n"
    "LSV002\t途观\t210000\t5\t\t\t\t300\n"
    "LSV003\t迈腾\t188000.5\t7\t\t\t\t\n";

class ColumnGridTest : public rt::testing::ScriptedUserTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"toolbar", "gridkit"}));
    ASSERT_TRUE(rt::testing::Define(grid.engine(), kCars, kCarRows));
  }
  rt::Ref<rt::dw::DataWindow> Grid() { return rt::RefOf<rt::dw::DataWindow>(grid); }
  // The grid's answers to `names` + ".visible", one each.
  std::vector<std::string> Visibility(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(grid.Describe(rt::String(n + ".visible")).str());
    return out;
  }
  // The middle of the screen for a window of that size, as window_center puts it.
  static int Centred(int screen_pixels, int size, rt::ui::ConvertType type) {
    return (rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(screen_pixels)), type).value() - size) / 2;
  }

  rt::dw::DataWindow grid;
};

}  // namespace gridkit_test
