// What the page export and the nested-report export share before they
// draw: which objects take part, how high a growing detail band is, and
// where one placement of an object lies on the Word page.
#include <algorithm>

#include "core/convert.h"
#include "core/names.h"
#include "core/strings.h"
#include "nvo_dwtoword_frame.h"

using rt::Decimal;
using rt::Long;
using rt::String;

namespace {

bool IsLayer(const std::string& band) { return band == "background" || band == "foreground"; }

Long L(long n) { return Long(static_cast<int32_t>(n)); }

}  // namespace

bool RepeatsWithRows(const std::string& band) { return band == "detail" || IsGroupBand(band); }

// An object takes part when its band has a height, grows, or is a layer.
// The detail band and the group bands repeat their objects per row: the
// print layout tells for which rows a group band prints.
void nvo_dwtoword::ListObjects(Frame& f) {
  f.objects.clear();
  f.repeating = 0;
  const std::string list = rt::Trim(String(DescribeText(f.dw, "DataWindow.Objects"))).str();
  for (size_t start = 0; start <= list.size();) {
    size_t tab = list.find('\t', start);
    if (tab == std::string::npos) tab = list.size();
    const std::string name = rt::Trim(String(list.substr(start, tab - start))).str();
    start = tab + 1;
    if (name.empty()) continue;
    const std::string band = Property(f.dw, name, ".band");
    const bool kept = TextToLong(DescribeText(f.dw, "DataWindow." + band + ".height")) > 0 || IsLayer(band) ||
                      DescribeText(f.dw, "DataWindow." + band + ".Height.AutoSize") == "yes";
    if (!kept) continue;
    f.objects.push_back(name);
    if (RepeatsWithRows(band)) ++f.repeating;
  }
}

// A detail band that grows takes the lowest bottom of its visible objects
// on the first row (texts measured without a row).
void nvo_dwtoword::MeasureDetail(Frame& f, const Bands& bands) {
  if (f.detail_autosize != "yes" || bands.detail.value() < 1) return;
  long lowest = 0;
  for (const std::string& name : f.objects) {
    const std::string visible = Property(f.dw, name, ".Visible");
    if (visible == "0" || Visible(f.dw, 1, visible) == "0") continue;
    if (rt::ToLowerAscii(Property(f.dw, name, ".Band")) != "detail") continue;
    const std::string type = LowerTrim(Property(f.dw, name, ".type"));
    const long y = rt::ToInteger(String(Property(f.dw, name, ".Y"))).value();
    long bottom = 0;
    if (rt::ToLowerAscii(Property(f.dw, name, ".Height.AutoSize")) == "yes" && IsTextual(type)) {
      bottom = static_cast<long>((Decimal(y) + ColumnHeight(f.dw, type == "text" ? 0 : 1, name, f.units)).RoundToInt64());
    } else {
      bottom = y + rt::ToInteger(String(Property(f.dw, name, ".height"))).value();
    }
    lowest = std::max(lowest, bottom);
  }
  bands.heights[bands.detail.value()] = L(lowest);
}

long nvo_dwtoword::PixelsOf(const Frame& f, long length, const char* axis) {
  return uf_zhuanxiangshu(String(f.units), L(length), String(axis)).value();
}

long nvo_dwtoword::TopPixels(const Frame& f, const Placement& at, long y) {
  if (at.band_top_in_pixels) return at.band_top + PixelsOf(f, y, "Y") + f.top_px;
  return PixelsOf(f, at.band_top + y + f.offset_y, "Y") + f.top_px;
}

bool nvo_dwtoword::Place(Frame& f, const std::string& name, int64_t row, Placement* at) {
  rt::dw::DataWindowMembers& dw = f.dw;
  const std::string band = rt::ToLowerAscii(Property(dw, name, ".Band"));
  *at = Placement();
  if (band == "footer") {
    // Hangs from the bottom of the page (the grid's: of its printable area).
    const Decimal page = rt::ToDecimalValue(Word("activedocument.pagesetup.pageheight"));
    const Decimal top = page / kPointsPerPixel - Decimal(PixelsOf(f, f.footer, "y")) - Decimal(f.bottom_px) -
                        Decimal(f.top_px);
    at->band_top = static_cast<long>(top.RoundToInt64());
    at->band_top_in_pixels = true;
  } else if (!IsLayer(band)) {
    const int64_t band_row = band == "summary" ? f.dw.RowCount().value() : row;
    const String b(band);
    const Long r(static_cast<int32_t>(band_row));
    const long top = f.nested ? uf_frontbandheight_report(f.store, b, r).value() : uf_frontbandheight(f.grid, b, r).value();
    if (top < 0) return false;  // the band prints nothing for this row
    at->band_top = top;
  }
  const long x = TextToLong(Property(dw, name, ".X")) + f.offset_x;
  at->x = Decimal(PixelsOf(f, x, "X") + f.left_px) * kPointsPerPixel;
  at->y = Decimal(TopPixels(f, *at, TextToLong(Property(dw, name, ".Y")))) * kPointsPerPixel;
  at->width = Decimal(PixelsOf(f, TextToLong(Property(dw, name, ".WIDTH")), "X")) * kPointsPerPixel;

  // The height: a growing text is measured; an object reaching past its
  // band's end is cut there.
  const std::string type = LowerTrim(Property(dw, name, ".Type"));
  const bool grows = rt::ToLowerAscii(Property(dw, name, ".Height.AutoSize")) == "yes" && IsTextual(type);
  std::optional<Decimal> measured;
  const auto measure = [&] {
    if (!measured) measured = ColumnHeight(dw, row, name, f.units);
    return *measured;
  };
  const long y = TextToLong(Property(dw, name, ".y"));
  const Decimal bottom = Decimal(y) + (grows ? measure() : Decimal(TextToLong(Property(dw, name, ".height"))));
  const long band_height = TextToLong(DescribeText(dw, "DataWindow." + band + ".Height"));
  Decimal height;
  if (!IsLayer(band) && bottom.RoundToInt64() >= band_height) {
    height = Decimal(std::max(0L, band_height - y));
  } else {
    height = grows ? measure() : Decimal(TextToLong(Property(dw, name, ".HEIGHT")));
  }
  // In a growing detail band the grid's texts take their measured height;
  // in a nested report only the texts that grow themselves do.
  const bool detail_grows = f.nested ? grows : f.detail_autosize == "yes";
  if (band == "detail" && IsTextual(type) && detail_grows) height = measure();
  at->height = Decimal(PixelsOf(f, static_cast<long>(height.RoundToInt64()), "Y")) * kPointsPerPixel;
  return true;
}
