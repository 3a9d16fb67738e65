// What the page export and the nested-report export share before they
// draw: which objects take part, how high a growing detail band is, and
// where one placement of an object lies on the Word page. Every property
// is asked of the report when it is needed, in the order the export uses
// it; terms joined by "or" are all asked, as the runtime evaluates them.
#include <algorithm>
#include <optional>

#include "core/convert.h"
#include "core/names.h"
#include "core/strings.h"
#include "nvo_dwtoword_frame.h"

using rt::Decimal;
using rt::Integer;
using rt::Long;
using rt::String;

namespace {

bool IsLayer(const std::string& band) { return band == "background" || band == "foreground"; }

Long L(long n) { return Long(static_cast<int32_t>(n)); }

// The runtime's conversion of a decimal to a long.
long Whole(const Decimal& d) { return static_cast<int32_t>(d.RoundToInt64()); }

}  // namespace

bool RepeatsWithRows(const std::string& band) { return band == "detail" || (!band.empty() && band.back() == '1'); }

// An object takes part when its band has a height, grows, or is a layer.
void nvo_dwtoword::ListObjects(Frame& f) {
  f.objects.clear();
  f.repeating = 0;
  const auto keep = [&f](const std::string& name) {
    const std::string band = Property(f.dw, name, ".band");
    const bool high = TextToLong(DescribeText(f.dw, "DataWindow." + band + ".height")) > 0;
    const bool layer = IsLayer(band);
    const bool grows = DescribeText(f.dw, "DataWindow." + band + ".Height.AutoSize") == "yes";
    if (!high && !layer && !grows) return;
    f.objects.push_back(name);
    if (RepeatsWithRows(band)) ++f.repeating;
  };
  std::string rest = rt::Trim(String(DescribeText(f.dw, "DataWindow.Objects"))).str();
  for (size_t tab = rest.find('\t'); tab != std::string::npos; tab = rest.find('\t')) {
    keep(rt::Trim(String(rest.substr(0, tab))).str());
    rest = rt::Trim(String(rest.substr(tab + 1))).str();
  }
  keep(rest);
}

// A detail band that grows takes the lowest bottom of its visible objects
// on the first row (texts measured without a row). Only texts, columns and
// computed fields are measured; any other object keeps its own height.
void nvo_dwtoword::MeasureDetail(Frame& f, const Bands& bands) {
  if (f.detail_autosize != "yes" || bands.detail.value() < 1) return;
  rt::dw::DataWindowMembers& dw = f.dw;
  int16_t lowest = 0;
  for (const std::string& name : f.objects) {
    const std::string visible = Property(dw, name, ".Visible");
    const bool hidden = visible == "0";
    const bool hidden_on_first = Visible(dw, 1, visible) == "0";
    const bool elsewhere = rt::ToLowerAscii(Property(dw, name, ".Band")) != "detail";
    if (hidden || hidden_on_first || elsewhere) continue;
    Decimal bottom;
    const bool grows = rt::ToLowerAscii(Property(dw, name, ".Height.AutoSize")) == "yes";
    const std::string type = grows ? rt::ToLowerAscii(Property(dw, name, ".type")) : std::string();
    if (grows && IsTextual(LowerTrim(type))) {
      const Decimal y(rt::ToInteger(String(Property(dw, name, ".Y"))).value());
      bottom = y + ColumnHeight(dw, type == "text" ? 0 : 1, name, f.units);
    } else {
      const int64_t y = rt::ToInteger(String(Property(dw, name, ".Y"))).value();
      bottom = Decimal(y + rt::ToInteger(String(Property(dw, name, ".height"))).value());
    }
    const auto position = static_cast<int16_t>(bottom.RoundToInt64());
    if (lowest < position) lowest = position;
  }
  bands.heights[bands.detail.value()] = Integer(lowest);
}

long nvo_dwtoword::PixelsOf(const Frame& f, long length, const char* axis) {
  return uf_zhuanxiangshu(String(f.units), L(length), String(axis)).value();
}

// Margins and band offsets are pixels added after the conversion; the
// footer's offset is pixels already.
long nvo_dwtoword::TopPixels(const Frame& f, const Placement& at, long y) {
  if (at.band_top_in_pixels) return at.band_top + PixelsOf(f, y, "Y") + f.top_px;
  return PixelsOf(f, at.band_top + y + f.offset_y, "Y") + f.top_px;
}

void nvo_dwtoword::DrawRow(Frame& f, const std::string& name, int64_t row) {
  const std::string visible = Property(f.dw, name, ".Visible");
  const bool hidden = visible == "0";
  const bool hidden_for_row = Visible(f.dw, row, visible) == "0";
  if (hidden || hidden_for_row) return;
  Placement at;
  if (!Place(f, name, row, &at)) return;
  Draw(f, name, row, at);
}

bool nvo_dwtoword::Place(Frame& f, const std::string& name, int64_t row, Placement* at) {
  rt::dw::DataWindowMembers& dw = f.dw;
  *at = Placement();
  const long x = TextToLong(Property(dw, name, ".X")) + f.offset_x;
  at->x = Decimal(PixelsOf(f, x, "X") + f.left_px) * kPointsPerPixel;

  const std::string band = rt::ToLowerAscii(Property(dw, name, ".Band"));
  if (band == "footer") {
    // Hangs from the bottom of the page (the grid's: of its printable area).
    const Decimal page = rt::ToDecimalValue(Word("activedocument.pagesetup.pageheight"));
    Decimal top = page / kPointsPerPixel - Decimal(PixelsOf(f, f.footer, "y"));
    if (!f.nested) top = top - Decimal(f.bottom_px) - Decimal(f.top_px);
    at->band_top = Whole(top);
    at->band_top_in_pixels = true;
  } else if (!IsLayer(band)) {
    const int64_t band_row = band == "summary" ? dw.RowCount().value() : row;
    const std::optional<long> top = FrontBand(dw, !f.nested, band, band_row, &f.flow);
    if (!top) return false;  // the band prints nothing for this row
    at->band_top = *top;
  }
  at->y = Decimal(TopPixels(f, *at, TextToLong(Property(dw, name, ".Y")))) * kPointsPerPixel;
  at->width = Decimal(PixelsOf(f, TextToLong(Property(dw, name, ".WIDTH")), "X")) * kPointsPerPixel;

  // The height: a growing text is measured; an object reaching past its
  // band's end is cut there.
  const std::string own_band = rt::ToLowerAscii(Property(dw, name, ".band"));
  const bool autosize = rt::ToLowerAscii(Property(dw, name, ".Height.AutoSize")) == "yes";
  std::optional<bool> textual;
  const auto is_textual = [&] {
    if (!textual) textual = IsTextual(LowerTrim(Property(dw, name, ".Type")));
    return *textual;
  };
  const bool grows = autosize && is_textual();
  const auto measured = [&] { return ColumnHeight(dw, row, name, f.units); };
  const Decimal y(TextToLong(Property(dw, name, ".y")));
  const long bottom = Whole(y + (grows ? measured() : Decimal(TextToLong(Property(dw, name, ".height")))));
  const long band_height = TextToLong(DescribeText(dw, "DataWindow." + own_band + ".Height"));
  Decimal height;
  if (!IsLayer(own_band) && bottom >= band_height) {
    height = Decimal(std::max(0L, band_height - TextToLong(Property(dw, name, ".y"))));
  } else {
    height = grows ? measured() : Decimal(TextToLong(Property(dw, name, ".HEIGHT")));
  }
  // A growing detail object keeps its whole height: in the grid every
  // text of a growing detail band, in a nested report the texts that grow.
  if (f.nested) {
    if (grows && own_band == "detail") height = measured();
  } else {
    const bool band_grows = DescribeText(dw, "DataWindow.Detail.Height.AutoSize") == "yes";
    if (band_grows && own_band == "detail" && is_textual()) height = measured();
  }
  at->height = Decimal(PixelsOf(f, Whole(height), "Y")) * kPointsPerPixel;
  return true;
}
