// A car list for the paint tests, in pixels so that lengths read plainly:
// a header of 24 with a Chinese and a Latin heading over a red line, rows
// of 20 (the VIN in Arial, the model in 宋体, the price formatted, a check
// box for sold), a summary with a green rectangle and the total, and a
// footer. The paper is 400 x 300 less margins of 10: 260 for the bands,
// 220 for the rows, 11 rows a page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dw/engine.h"
#include "dw/paint/grid_paint.h"
#include "dw/paint/cairo_painter.h"

namespace rt::dw::testing {

inline constexpr std::string_view kCarGrid = R"src(release 9;
datawindow(units=1 color=1073741824 print.paper.size=256 print.custompage.width=400 print.custompage.length=300 print.margin.top=10 print.margin.bottom=10 print.margin.left=10 print.margin.right=10 )
header(height=24 color="536870912" )
summary(height=30 )
footer(height=20 )
detail(height=20 color="536870912" )
table(column=(type=char(17) name=vin dbname="vin" )
 column=(type=char(20) name=model dbname="model" )
 column=(type=decimal(2) name=price dbname="price" )
 column=(type=char(1) name=sold dbname="sold" ) )
text(band=header name=vin_t text="车架号" x="4" y="2" width="116" height="18" font.face="宋体" font.height="-9" font.weight="700" alignment="0" color="33554432" background.mode="1" background.color="536870912" )
text(band=header name=model_t text="Model 车型" x="130" y="2" width="100" height="18" font.face="Arial" font.height="-9" font.weight="400" alignment="2" color="0" background.mode="1" background.color="536870912" )
text(band=header name=price_t text="Price" x="240" y="2" width="70" height="18" font.face="Arial" font.height="-9" alignment="1" )
line(band=header name=l1 x1="0" y1="22" x2="380" y2="22" pen.style="0" pen.width="1" pen.color="255" )
column(band=detail id=1 name=vin x="4" y="1" width="116" height="18" font.face="Arial" font.height="-9" )
column(band=detail id=2 name=model x="130" y="1" width="100" height="18" font.face="宋体" font.height="-9" )
column(band=detail id=3 name=price x="240" y="1" width="70" height="18" format="#,##0.00" alignment="1" font.face="Arial" font.height="-9" )
column(band=detail id=4 name=sold x="320" y="1" width="60" height="18" checkbox.text="售出" checkbox.on="Y" checkbox.off="N" font.face="宋体" font.height="-9" )
rectangle(band=summary name=r1 x="4" y="5" width="100" height="20" brush.hatch="6" brush.color="65280" pen.style="0" pen.width="1" pen.color="16711680" background.mode="1" )
compute(band=summary name=total expression="sum(price for all)" format="#,##0.00" x="240" y="5" width="70" height="18" alignment="1" font.face="Arial" font.height="-9" )
text(band=footer name=page_t text="第页" x="4" y="2" width="100" height="16" font.face="宋体" font.height="-9" )
)src";

// Row r (1-based) of n: VIN "VIN000r", a model, a price and a sold flag.
inline std::string CarRows(int n) {
  static const char* const kModels[] = {"帕萨特", "Golf GTI", "桑塔纳 2000", "Jetta"};
  std::string rows;
  for (int r = 1; r <= n; ++r) {
    char vin[16];
    std::snprintf(vin, sizeof vin, "VIN%04d", r);
    rows += std::string(vin) + "\t" + kModels[(r - 1) % 4] + "\t" + std::to_string(r * 1000 + 0.5).substr(0, 8) +
            "\t" + (r % 2 ? "Y" : "N") + "\n";
  }
  return rows;
}

// The whole report drawn on a picture, and one of its pixels.
inline paint::Picture Whole(Engine& engine) {
  paint::ImagePainter painter;
  paint::PaintWhole(engine, painter);
  return painter.Pixels();
}

inline uint32_t At(const paint::Picture& p, int x, int y) {
  return p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
}

}  // namespace rt::dw::testing
