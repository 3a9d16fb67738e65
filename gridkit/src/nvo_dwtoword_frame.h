// What the Word exporter's phases share while they rebuild one report,
// the exported grid or a nested report: where its objects go on the Word
// page and which of them are placed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal.h"
#include "nvo_dwtoword.h"
#include "ui/pointer.h"

// Word points per pixel, and the other exact factors of the unit systems.
inline const rt::Decimal kPointsPerPixel = *rt::Decimal::Parse("0.748");
inline const rt::Decimal kPixelsPerMilliInch = *rt::Decimal::Parse("0.096");
inline const rt::Decimal kPixelsPerCentiMillimetre = *rt::Decimal::Parse("0.0378");

// Where the bands of a report's print layout stand: for every band it
// prints, its page (0-based) and its top from the page's top, header
// included. On printed pages, or (a nested report) in one column.
struct FlowSpot {
  size_t page = 0;
  long top = 0;
};

class FlowTable {
 public:
  void Build(rt::dw::Engine& engine, bool paged);
  bool built() const { return engine_ != nullptr; }
  // Where `band` prints for `row`; none when it prints nothing for it (a
  // group header on a row that starts no group).
  std::optional<FlowSpot> Find(const std::string& band, int64_t row) const;

 private:
  rt::dw::Engine* engine_ = nullptr;
  std::vector<FlowSpot> spots_;
};

// The bands a report with groups places from its print layout: the
// detail, the level-1 group bands and the summary.
bool IsFlowBand(const std::string& band);

struct nvo_dwtoword::Frame {
  Frame(rt::dw::DataWindowMembers& d, bool in_report) : dw(d), nested(in_report) {}

  // An object's property: the report's answer, or for a property it holds
  // no value for the value the grid draws with. Each is asked when needed.
  std::string Attribute(const std::string& name, std::string_view suffix);

  rt::dw::DataWindowMembers& dw;
  bool nested;                   // a nested report, placed at an offset
  rt::Ref<rt::dw::DataWindow> grid;   // the exported grid, or
  rt::Ref<rt::dw::DataStore> store;   // the nested report
  std::string units;             // "DataWindow.Units"
  long left_px = 0, top_px = 0;  // the page's print margins (the grid)
  long bottom_px = 0;
  long offset_x = 0, offset_y = 0;  // the report object's corner, in the report's units
  long footer = 0;                  // the footer band's height
  std::string detail_autosize;      // "DataWindow.Detail.Height.AutoSize", lower case
  std::vector<std::string> objects;  // the objects placed, in the report's order
  long repeating = 0;                // how many of them repeat with the rows
  rt::Ref<rt::dw::DataStore> children;  // for the reports inside this one
  FlowTable flow;                       // built when first needed
};

// One placement of an object: its box on the Word page in points, and the
// top of its band in the report's units (for the footer in pixels from the
// page's top, the band hanging from the page's bottom).
struct nvo_dwtoword::Placement {
  rt::Decimal x, y, width, height;
  long band_top = 0;
  bool band_top_in_pixels = false;
};

// Describe as text.
std::string DescribeText(rt::dw::DataWindowMembers& dw, const std::string& request);
// The object's property: Describe of the name and the suffix.
std::string Property(rt::dw::DataWindowMembers& dw, const std::string& name, std::string_view suffix);
std::string LowerTrim(const std::string& text);
// The runtime's conversions of a text to a whole number (0 for no number).
long TextToLong(const std::string& text);
// Bands whose objects are placed once per row: the detail and the bands
// whose name ends in 1 (the group header and trailer of level 1).
bool RepeatsWithRows(const std::string& band);
// Group header or trailer bands, of any level ("header.1", "trailer.2").
bool IsGroupBand(const std::string& band);
// Texts, columns and computed fields: the objects whose text can grow.
bool IsTextual(const std::string& type);
// A colour text as Word takes it: a system colour as its colour, any other
// number by its three low bytes; nullopt for transparent.
std::optional<int32_t> ColorOf(const std::string& text);
// The grid's answer to `function`('expression',row); the expression's
// quotes and tildes are escaped, so any expression reaches the grid as
// written.
std::string EvaluateText(rt::dw::DataWindowMembers& dw, const std::string& expression, int64_t row,
                         std::string_view function = "Evaluate");

// A data store the export makes, destroyed when the export ends.
class OwnedStore {
 public:
  OwnedStore();
  ~OwnedStore();
  OwnedStore(const OwnedStore&) = delete;
  OwnedStore& operator=(const OwnedStore&) = delete;
  const rt::Ref<rt::dw::DataStore>& get() const { return store_; }

 private:
  rt::Ref<rt::dw::DataStore> store_;
};

// What an export changed, put back when it ends, whichever way: Word shown
// and let go, the mouse pointer, the progress bar and the measuring edit,
// the grid's redraw and its print preview, in this order.
class nvo_dwtoword::ExportScope {
 public:
  ExportScope(nvo_dwtoword& exporter, rt::dw::DataWindowMembers* grid) : exporter_(exporter), grid_(grid) {}
  ~ExportScope();
  ExportScope(const ExportScope&) = delete;
  ExportScope& operator=(const ExportScope&) = delete;

  void BusyPointer();
  void Preview();
  void RedrawOff();
  void ClosesProgress() { progress_ = true; }
  // The connection to show and let go at the end.
  void Holds(rt::Ref<rt::ole::OLEObject>* connection) { connection_ = connection; }

 private:
  nvo_dwtoword& exporter_;
  rt::dw::DataWindowMembers* grid_;
  rt::Ref<rt::ole::OLEObject>* connection_ = nullptr;
  std::optional<rt::ui::PointerShape> pointer_;
  std::optional<bool> redraw_;
  bool preview_ = false;
  bool progress_ = false;
};
