// ImportString on a small grid: never a crash, and the grid holds exactly
// the rows the call says it imported.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "dw/engine.h"

namespace {
// The table has seven columns of seven types, so each field of an imported line meets a different
// conversion. Only two of them are placed in the detail band.
const char* kSource = R"src(release 9;
datawindow(units=0 processing=0 )
header(height=72 )
detail(height=84 )
table(column=(type=char(8) name=name dbname="car.name" key=yes initial="new" )
 column=(type=decimal(2) name=price dbname="car.price" )
 column=(type=long name=qty dbname="car.qty" initial="1" values="One	1/Two	2/" )
 column=(type=date name=sold dbname="car.sold" )
 column=(type=number name=rate dbname="car.rate" )
 column=(type=datetime name=at dbname="car.at" )
 column=(type=time name=opens dbname="car.opens" )
 retrieve="SELECT name, price, qty, sold, rate, at, opens FROM car" )
column(band=detail id=1 name=name x="0" y="0" width="100" height="20" )
column(band=detail id=2 name=price x="100" y="0" width="100" height="20" )
compute(band=detail expression="qty * price" name=total x="200" y="0" width="100" height="20" )
)src";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // The last byte chooses: the whole text, or the ranges the next bytes give.
  int64_t start_row = 1, end_row = -1;
  int start_col = 1, end_col = -1, dw_start_col = 1;
  // 64 of the 256 byte values reach 0xC0, so about a quarter of inputs try ranges. An empty input
  // yields 0 and imports the whole text.
  if (in.ConsumeIntegral<uint8_t>() >= 0xC0) {
    // The ranges run past both ends on purpose: rows and columns of 0 and below, column 9 of a
    // table with seven, and ends that lie before their starts.
    start_row = in.ConsumeIntegralInRange<int64_t>(-1, 5);
    end_row = in.ConsumeIntegralInRange<int64_t>(-2, 5);
    start_col = in.ConsumeIntegralInRange(-1, 9);
    end_col = in.ConsumeIntegralInRange(-2, 9);
    dw_start_col = in.ConsumeIntegralInRange(-1, 9);
  }
  const std::string text = in.ConsumeRemainingBytesAsString();
  rt::dw::Engine engine;
  if (engine.SetDefinition(kSource) != 1) __builtin_trap();
  const int64_t rc = engine.ImportString(text, start_row, end_row, start_col, end_col, dw_start_col);
  // A result of 0 or a negative code must leave the grid empty; a result of 3 must leave three
  // rows.
  if (engine.RowCount() != (rc > 0 ? rc : 0)) __builtin_trap();
  // Three rows keep a long import cheap, and column 8 asks for one past the table's last.
  for (int64_t row = 1; row <= engine.RowCount() && row <= 3; ++row) {
    for (int col = 1; col <= 8; ++col) engine.GetItem(row, col);
  }
  return 0;
}
