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
    const std::string band = f.Ask(name, ".band");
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
    const std::string visible = f.Ask(name, ".Visible");
    if (visible == "0" || Visible(f.dw, 1, visible) == "0") continue;
    if (rt::ToLowerAscii(f.Ask(name, ".Band")) != "detail") continue;
    const std::string type = LowerTrim(f.Ask(name, ".type"));
    const long y = rt::ToInteger(String(f.Ask(name, ".Y"))).value();
    long bottom = 0;
    if (rt::ToLowerAscii(f.Ask(name, ".Height.AutoSize")) == "yes" && IsTextual(type)) {
      bottom = static_cast<long>((Decimal(y) + ColumnHeight(f.dw, type == "text" ? 0 : 1, name, f.units)).RoundToInt64());
    } else {
      bottom = y + rt::ToInteger(String(f.Ask(name, ".height"))).value();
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

void nvo_dwtoword::DrawRow(Frame& f, const std::string& name, const std::string& visible, int64_t row) {
  // A plain "1" leaves nothing to evaluate.
  const bool hidden_by_expression = visible != "1" && Visible(f.dw, row, visible) == "0";
  if (visible == "0" || hidden_by_expression) return;
  Placement at;
  if (!Place(f, name, row, &at)) return;
  Draw(f, name, row, at);
}

bool nvo_dwtoword::Place(Frame& f, const std::string& name, int64_t row, Placement* at) {
  rt::dw::DataWindowMembers& dw = f.dw;
  *at = Placement();
  at->band = rt::ToLowerAscii(f.Ask(name, ".Band"));
  at->type = LowerTrim(f.Ask(name, ".Type"));
  const std::string& band = at->band;
  const std::string& type = at->type;
  if (band == "footer") {
    // Hangs from the bottom of the page (the grid's: of its printable area).
    const Decimal page = rt::ToDecimalValue(Word("activedocument.pagesetup.pageheight"));
    const Decimal top = page / kPointsPerPixel - Decimal(PixelsOf(f, f.footer, "y")) - Decimal(f.bottom_px) -
                        Decimal(f.top_px);
    at->band_top = static_cast<long>(top.RoundToInt64());
    at->band_top_in_pixels = true;
  } else if (!IsLayer(band)) {
    const int64_t band_row = band == "summary" ? f.dw.RowCount().value() : row;
    if (!IsFlowBand(band)) {
      at->band_top = BandOffset(f.dw, f.nested ? ReportBands() : PageBands(), band, band_row, 1);
    } else {
      // Where the grid's print layout puts the band for the row.
      if (!f.flow.built()) f.flow.Build(f.dw.engine(), !f.nested);
      const std::optional<FlowSpot> spot = f.flow.Find(band, band_row);
      if (!spot) return false;  // the band prints nothing for this row
      at->band_top = spot->top;
      if (!f.nested) {
        f.dw.ScrollToRow(Long(static_cast<int32_t>(band_row)));
        GoToPage(static_cast<long>(spot->page) + 1);
      }
    }
  }
  const long x = TextToLong(f.Ask(name, ".X")) + f.offset_x;
  const long y = TextToLong(f.Ask(name, ".Y"));
  at->x = Decimal(PixelsOf(f, x, "X") + f.left_px) * kPointsPerPixel;
  at->y = Decimal(TopPixels(f, *at, y)) * kPointsPerPixel;
  at->width = Decimal(PixelsOf(f, TextToLong(f.Ask(name, ".WIDTH")), "X")) * kPointsPerPixel;

  // The height: a growing text is measured; an object reaching past its
  // band's end is cut there.
  const bool grows = rt::ToLowerAscii(f.Ask(name, ".Height.AutoSize")) == "yes" && IsTextual(type);
  std::optional<Decimal> measured;
  const auto measure = [&] {
    if (!measured) measured = ColumnHeight(dw, row, name, f.units);
    return *measured;
  };
  const Decimal own_height(TextToLong(f.Ask(name, ".height")));
  const Decimal bottom = Decimal(y) + (grows ? measure() : own_height);
  const long band_height = TextToLong(f.Ask("DataWindow." + band, ".Height"));
  Decimal height;
  if (!IsLayer(band) && bottom.RoundToInt64() >= band_height) {
    height = Decimal(std::max(0L, band_height - y));
  } else {
    height = grows ? measure() : own_height;
  }
  // In a growing detail band the grid's texts take their measured height;
  // in a nested report only the texts that grow themselves do.
  const bool detail_grows = f.nested ? grows : f.detail_autosize == "yes";
  if (band == "detail" && IsTextual(type) && detail_grows) height = measure();
  at->height = Decimal(PixelsOf(f, static_cast<long>(height.RoundToInt64()), "Y")) * kPointsPerPixel;
  return true;
}
