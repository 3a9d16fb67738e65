// Modify and Describe texts on a small grid: never a crash, and the grid's
// syntax stays readable after whatever Modify accepted.
#include <cstdint>
#include <string>
#include <string_view>

#include "dw/syntax/definition.h"
#include "dw/engine.h"
#include "dw/paint/grid_paint.h"
#include "dw/paint/wmf_painter.h"

namespace {
const char* kSource = R"src(release 9;
datawindow(units=0 color=1073741824 )
header(height=72)
detail(height=80)
summary(height=0)
footer(height=0)
table(column=(type=char(20) name=vin dbname="vehicle.vin" key=yes )
 column=(type=decimal(2) name=price dbname="vehicle.price" values="a	1/b	2/" )
 retrieve="SELECT vin, price FROM vehicle WHERE vin = :as_vin" arguments=(("as_vin", string)) )
group(level=1 header.height=10 trailer.height=10 by=("vin"))
text(band=header text="车架号" x="9" y="8" height="64" width="398" name=vin_t )
column(band=detail id=1 x="9" y="8" height="76" width="398" name=vin visible="1~tif(price > 0, 1, 0)" edit.limit=20 )
column(band=detail id=2 x="420" y="8" height="76" width="200" name=price dddw.name=d_x dddw.datacolumn=a dddw.displaycolumn=b )
compute(band=summary expression="sum(price for all)" x="640" y="8" height="76" width="200" name=total )
)src";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  rt::dw::Engine engine;
  if (engine.SetDefinition(kSource) != 1) __builtin_trap();
  engine.InsertRow(0);
  engine.SetItem(1, 1, rt::Any(rt::String("LSV")));
  engine.Describe(text);
  engine.Modify(text);
  engine.Describe("DataWindow.Objects DataWindow.Bands vin.x price.dddw.name");
  std::string error;
  if (!rt::dw::Definition::Parse(engine.Describe("DataWindow.Syntax"), &error)) __builtin_trap();
  // Whatever layout properties Modify set, the pages and the view answer.
  engine.Describe("DataWindow.FirstRowOnPage DataWindow.LastRowOnPage DataWindow.Processing DataWindow.Units");
  engine.EvaluateText("pagecount()", 1);
  engine.RowHeight(1);
  engine.ScrollNextPage();
  engine.ScrollPriorRow();
  engine.ObjectAt(10, 10);
  engine.BandAt(10, 100);
  // And the painter draws whatever it set (into a metafile: no pixels).
  rt::dw::paint::WmfPainter picture;
  rt::dw::paint::PaintWhole(engine, picture);
  engine.SetFilter(text);
  engine.SetSort(text);
  engine.Find(text, 1, 1);
  return 0;
}
