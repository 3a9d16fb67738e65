// A report's bands in print order and where a band starts for a row: the
// bands above it in the band table, the detail counted as the row, and the
// rows above the row on its page. In a report with groups the detail, the
// level-1 group bands and the summary come from the grid's own print
// layout instead, which knows where each group starts and ends and which
// page a band falls on: the row arithmetic would put them a group band
// off.
#include <algorithm>
#include <optional>

#include "core/convert.h"
#include "core/strings.h"
#include "dw/engine.h"
#include "dw/layout/layout.h"
#include "nvo_dwtoword_frame.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

Long L(long n) { return Long(static_cast<int32_t>(n)); }

// "header.2" -> 2; 0 for a band of no group.
int GroupLevel(const std::string& band) {
  if (!IsGroupBand(band)) return 0;
  return static_cast<int>(TextToLong(band.substr(band.find('.') + 1)));
}

bool HasGroupBands(const rt::Array<String>& bands) {
  for (const String& b : bands) {
    if (IsGroupBand(b.str())) return true;
  }
  return false;
}

// The flow item that prints `band` for `row`: the row's detail line, the
// group header or trailer of that level that its line starts or ends, or
// the summary. None when the band prints nothing for the row (a group
// header where no group starts, a row that is not the first of its line).
std::optional<size_t> FlowItemOf(const rt::dw::layout::BandFlow& flow, const std::string& band, int64_t row) {
  using Item = rt::dw::layout::FlowItem;
  const std::vector<Item>& items = flow.items();
  if (band == "summary") {
    if (items.empty()) return std::nullopt;
    return items.size() - 1;
  }
  const int64_t detail = flow.DetailItem(flow.LineOf(row));
  if (detail < 0) return std::nullopt;
  const auto at = static_cast<size_t>(detail);
  if (band == "detail") return at;
  const int level = GroupLevel(band);
  if (level == 0 || items[at].first != row) return std::nullopt;
  const bool header = band[0] == 'h';
  const Item::Kind kind = header ? Item::kGroupHeader : Item::kGroupTrailer;
  for (size_t i = at; header ? i-- > 0 : ++i < items.size();) {
    if (items[i].kind != kind) break;
    if (items[i].level == level) return i;
  }
  return std::nullopt;
}

long RowHeight(rt::dw::DataWindowMembers& dw, int64_t row) {
  return TextToLong(DescribeText(dw, "Evaluate('RowHeight()'," + std::to_string(row) + ")"));
}

}  // namespace

bool IsFlowBand(const std::string& band) {
  return band == "detail" || band == "summary" || (IsGroupBand(band) && RepeatsWithRows(band));
}

// Every item's page and its top, the page's header and the items before
// it on the page added up: one pass over the flow.
void FlowTable::Build(rt::dw::Engine& engine, bool paged) {
  engine_ = &engine;
  rt::dw::layout::Layout& layout = engine.layout();
  const std::vector<rt::dw::layout::FlowItem>& items = layout.flow().items();
  spots_.assign(items.size(), FlowSpot());
  if (!paged) {
    long top = layout.heights().BandHeight("header", 1);
    for (size_t i = 0; i < items.size(); ++i) {
      spots_[i].top = top;
      top += items[i].height;
    }
    return;
  }
  const std::vector<rt::dw::layout::PrintPage>& pages = layout.pages().pages();
  for (size_t p = 0; p < pages.size(); ++p) {
    long top = layout.heights().BandHeight("header", pages[p].first_row);
    for (size_t i = pages[p].first_item; i < pages[p].end_item && i < items.size(); ++i) {
      spots_[i] = FlowSpot{p, top};
      top += items[i].height;
    }
  }
}

std::optional<FlowSpot> FlowTable::Find(const std::string& band, int64_t row) const {
  if (!engine_) return std::nullopt;
  const std::optional<size_t> item = FlowItemOf(engine_->layout().flow(), band, row);
  if (!item || *item >= spots_.size()) return std::nullopt;
  return spots_[*item];
}

// --- the band table ---

// Header, the group headers from level 1 inwards, detail, the group
// trailers from the innermost outwards, summary, footer: by name, so a
// list in any order, with or without any of them, comes out in that order.
void nvo_dwtoword::FillBands(rt::dw::DataWindowMembers& dw, const Bands& bands) {
  std::vector<std::string> names;
  const std::string list = DescribeText(dw, "DataWindow.Bands");
  for (size_t start = 0; start <= list.size();) {
    size_t tab = list.find('\t', start);
    if (tab == std::string::npos) tab = list.size();
    const std::string name = rt::Trim(String(list.substr(start, tab - start))).str();
    if (!name.empty() && name != "background" && name != "foreground" &&
        std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
    start = tab + 1;
  }
  const auto rank = [](const std::string& band) -> std::pair<int, int> {
    if (band == "header") return {0, 0};
    if (band == "detail") return {2, 0};
    if (band == "summary") return {4, 0};
    if (band == "footer") return {5, 0};
    const int level = GroupLevel(band);
    if (band[0] == 'h' && level > 0) return {1, level};
    if (band[0] == 't' && level > 0) return {3, -level};
    return {6, 0};  // a band the grid may add later: last
  };
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  bands.names = rt::Array<String>();
  bands.heights = rt::Array<Integer>();
  bands.detail = Integer(0);
  for (const std::string& name : names) {
    bands.names.Append(String(name));
    bands.heights.Append(rt::ToInteger(String(DescribeText(dw, "DataWindow." + name + ".Height"))));
    if (name == "detail") bands.detail = Integer(static_cast<int16_t>(bands.names.size()));
  }
}

void nvo_dwtoword::uf_bandsheight(Ref<rt::dw::DataWindow> adw) { FillBands(*adw, PageBands()); }
void nvo_dwtoword::uf_bandsheight_report(Ref<rt::dw::DataStore> ads) { FillBands(*ads, ReportBands()); }

// --- band offsets ---

// The grid (paged) scrolls to the row, and for the detail and the level-1
// group bands Word's insertion point goes to the row's page; a data store
// prints its rows from the first on, unpaged.
std::optional<long> nvo_dwtoword::FrontBand(rt::dw::DataWindowMembers& dw, bool paged, const std::string& band,
                                            int64_t row, FlowTable* flow) {
  const Bands bands = paged ? PageBands() : ReportBands();
  const bool moves_page = paged && RepeatsWithRows(band);
  if (paged) dw.ScrollToRow(band == "summary" ? dw.RowCount() : L(row));
  if (IsFlowBand(band) && HasGroupBands(bands.names)) {
    FlowTable local;
    FlowTable& table = flow ? *flow : local;
    if (!table.built()) table.Build(dw.engine(), paged);
    const std::optional<FlowSpot> spot = table.Find(band, row);
    if (!spot) return std::nullopt;
    if (moves_page) GoToPage(static_cast<long>(spot->page) + 1);
    return spot->top;
  }
  if (moves_page) {
    GoToPage(rt::ToInteger(String(DescribeText(dw, "evaluate('Page()'," + std::to_string(row) + ")"))).value());
  }
  const int64_t first = rt::ToInteger(String(DescribeText(dw, "datawindow.firstRowOnpage"))).value();
  long offset = 0;
  for (int64_t i = 1; i <= bands.names.UpperBound().value(); ++i) {
    const std::string name = bands.names[i].str();
    if (name == band) break;
    offset += name == "detail" ? RowHeight(dw, row) : bands.heights[i].value();
  }
  if (!RepeatsWithRows(band) && band != "summary") return offset;
  // The group bands' share of the rows above needs groups, which take the
  // print layout above; the rows above on the page, from its first.
  for (int64_t r = std::max<int64_t>(first, 1); r < row; ++r) offset += RowHeight(dw, r);
  return offset;
}

Long nvo_dwtoword::uf_frontbandheight(Ref<rt::dw::DataWindow> adw, String as_band, Long ai_row) {
  const std::optional<long> top =
      FrontBand(*adw, true, as_band.IsNull() ? std::string() : as_band.str(), ai_row.IsNull() ? 0 : ai_row.value(),
                nullptr);
  return top ? L(*top) : Long(-1);
}

Long nvo_dwtoword::uf_frontbandheight_report(Ref<rt::dw::DataStore> ads, String as_band, Long ai_row) {
  const std::optional<long> top =
      FrontBand(*ads, false, as_band.IsNull() ? std::string() : as_band.str(), ai_row.IsNull() ? 0 : ai_row.value(),
                nullptr);
  return top ? L(*top) : Long(-1);
}

void nvo_dwtoword::GoToPage(long page) {
  if (page == ii_nowpage.value()) return;
  WordCall("selection.goto", {Any(Long(1)), Any(Long(1)), Any(L(page))});
  ii_nowpage = Integer(static_cast<int16_t>(page));
}
