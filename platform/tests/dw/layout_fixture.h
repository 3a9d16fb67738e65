// Reports for the layout tests, in pixels so that lengths read plainly.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "dw/data/events.h"
#include "dw/engine.h"
#include "testing/grid.h"

namespace rt::dw::testing {

// A page of 200 less 10 + 10 margins: 180 for the bands, 150 below a
// header of 20 and above a footer of 10. Rows of 20; group g with a
// header of 15 and a trailer of 5; a summary of 30. `group_options` goes
// into the group clause.
inline std::string PagedReport(std::string_view group_options) {
  return std::string(R"src(release 9;
datawindow(units=1 processing=0 print.paper.size=256 print.custompage.width=800 print.custompage.length=200 print.margin.top=10 print.margin.bottom=10 print.margin.left=0 print.margin.right=0 )
header(height=20 )
summary(height=30 )
footer(height=10 )
detail(height=20 )
table(column=(type=char(10) name=g dbname="g" )
 column=(type=long name=v dbname="v" ) )
group(level=1 header.height=15 trailer.height=5 by=("g" ) )src") +
         std::string(group_options) + R"src( )
column(band=detail id=1 name=g x="0" y="0" width="50" height="20" )
column(band=detail id=2 name=v x="60" y="0" width="50" height="20" )
compute(band=detail name=page_sum expression="sum(v for page)" x="120" y="0" width="50" height="20" )
)src";
}

// Eight rows of group A, two of group B; v is the row number.
inline constexpr std::string_view kPagedRows =
    "A\t1\nA\t2\nA\t3\nA\t4\nA\t5\nA\t6\nA\t7\nA\t8\nB\t9\nB\t10\n";

inline std::unique_ptr<Engine> MakePaged(std::string_view group_options, std::string_view rows = kPagedRows) {
  auto e = ::rt::testing::MakeEngine(PagedReport(group_options));
  EXPECT_NE(e, nullptr);
  EXPECT_GT(e->ImportString(rows), 0);
  return e;
}

// An owner shown at a size in layout units.
class ShownOwner : public EngineEvents {
 public:
  ShownOwner(int width, int height) : width_(width), height_(height) {}
  bool ViewSize(int* width, int* height) override {
    *width = width_;
    *height = height_;
    return true;
  }

 private:
  int width_, height_;
};

}  // namespace rt::dw::testing
