// A small car table for the engine tests, and an engine made from it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "dw/engine.h"
#include "testing/grid.h"

namespace rt::dw::testing {

// name (key, initial "new"), price decimal(2), qty long with a code table
// and initial 1, sold date, rate number (no tab order), and a computed
// total. Column objects have tab orders 10..40.
inline constexpr std::string_view kCars = R"src(release 9;
datawindow(units=0 processing=0 )
header(height=72 )
detail(height=84 )
table(column=(type=char(20) updatewhereclause=yes name=name dbname="car.name" key=yes initial="new" )
 column=(type=decimal(2) updatewhereclause=yes name=price dbname="car.price" )
 column=(type=long updatewhereclause=yes name=qty dbname="car.qty" initial="1" values="One	1/Two	2/" )
 column=(type=date updatewhereclause=yes name=sold dbname="car.sold" )
 column=(type=number updatewhereclause=yes name=rate dbname="car.rate" )
 retrieve="SELECT name, price, qty, sold, rate FROM car" update="car" updatewhere=1 )
column(band=detail id=1 name=name tabsequence=10 x="0" y="0" width="100" height="20" edit.limit=8 )
column(band=detail id=2 name=price tabsequence=20 x="100" y="0" width="100" height="20" )
column(band=detail id=3 name=qty tabsequence=30 x="200" y="0" width="100" height="20" )
column(band=detail id=4 name=sold tabsequence=40 x="300" y="0" width="100" height="20" )
column(band=detail id=5 name=rate tabsequence=0 x="400" y="0" width="100" height="20" )
compute(band=detail name=total expression="price * qty" x="500" y="0" width="100" height="20" )
)src";

// Rows for ImportString: name, price, qty, sold, rate.
inline constexpr std::string_view kCarRows =
    "Audi\t30000.50\t2\t2024-01-05\t1.5\r\n"
    "BMW\t45000\t1\t2024-02-10\t2\r\n"
    "Citroen\t18000\t3\t2023-12-24\t0.5\r\n";

inline std::unique_ptr<Engine> MakeEngine(std::string_view source = kCars) { return ::rt::testing::MakeEngine(source); }

// Three imported rows made NotModified, as if retrieved.
inline std::unique_ptr<Engine> MakeRetrieved() {
  auto engine = MakeEngine();
  EXPECT_EQ(engine->ImportString(kCarRows), 3);
  engine->ResetUpdate();
  return engine;
}

// The names down the primary buffer, "|"-joined.
inline std::string Names(const Engine& e, Buffer buffer = Buffer::kPrimary) {
  std::string out;
  for (int64_t r = 1; r <= static_cast<int64_t>(e.rows(buffer).size()); ++r) {
    if (!out.empty()) out += "|";
    const String s = e.GetItemString(r, "name", buffer);
    out += s.IsNull() ? "<null>" : s.str();
  }
  return out;
}

}  // namespace rt::dw::testing
