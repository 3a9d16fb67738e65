/*
 * Turns the definition's property texts into band and object heights, measuring wrapped text where
 * an object sizes itself. BandHeight starts from the designed height and lets ObjectHeight push
 * the bottom down; ObjectHeight takes its text from ObjectText, its font from FontOf and its line
 * count from Lines. Object lists per band and the display text are kept until DefinitionChanged,
 * line counts and piece widths until another measurer becomes current.
 */
#include "dw/layout/measured_heights.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/convert.h"
#include "core/names.h"
#include "dw/engine.h"
#include "dw/layout/units.h"
#include "dw/syntax/properties.h"
#include "ui/text_measurer.h"

namespace rt::dw::layout {

int ParseLength(std::string_view text, int fallback, int lo, int hi) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: "12a" stops at the "a" and gives the fallback, as does a
  // number too large for long.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return fallback;
  if (v < lo || v > hi) return fallback;
  return static_cast<int>(v);
}

bool IsYes(std::string_view text) { return EqualsIgnoreCase(text, "yes"); }

namespace {

// "header.1" -> ("header", 1); level 0 for the plain bands.
int GroupLevel(std::string_view band, std::string_view* kind) {
  const size_t dot = band.find('.');
  if (dot == std::string_view::npos) {
    *kind = band;
    return 0;
  }
  *kind = band.substr(0, dot);
  // "header.0" and "header.x" give level -1, which the callers treat as a band that does not
  // exist: height 0, not self-sizing.
  return ParseLength(band.substr(dot + 1), -1, 1, 1000);
}

// The separators keep neighbouring parts of a key apart, so that size 1 with weight 2400 cannot
// read like size 12 with weight 400.
std::string FontKey(const ui::FontSpec& font) {
  return font.face + '\x1f' + std::to_string(font.size) + ',' + std::to_string(font.weight) + ',' +
         (font.italic ? '1' : '0') + '\x1f';
}

}  // namespace

// Needs base to be set, which Lines does before it measures. The method is const, so the map it
// fills is mutable.
int MeasuredHeights::PieceWidths::Width(std::string_view utf8, const ui::FontSpec& font) const {
  std::string key = FontKey(font);
  key += utf8;
  auto it = widths.find(key);
  if (it != widths.end()) return it->second;
  const int w = base->Width(utf8, font);
  widths.emplace(std::move(key), w);
  return w;
}

int MeasuredHeights::Units() const { return UnitsCode(engine_.definition().datawindow.Get("units")); }

int MeasuredHeights::DesignHeight(std::string_view band) const {
  const Definition& d = engine_.definition();
  std::string_view kind;
  const int level = GroupLevel(band, &kind);
  if (level == 0) {
    const Clause* clause = d.FindBand(band);
    return clause ? ParseLength(clause->Get("height"), 0) : 0;
  }
  const Group* g = level > 0 ? d.FindGroup(level) : nullptr;
  return g ? ParseLength(g->clause.Get(std::string(kind) + ".height"), 0) : 0;
}

bool MeasuredHeights::SizesItself(std::string_view band) const {
  const Definition& d = engine_.definition();
  std::string_view kind;
  const int level = GroupLevel(band, &kind);
  if (level == 0) {
    const Clause* clause = d.FindBand(band);
    return clause && IsYes(clause->Get("height.autosize"));
  }
  const Group* g = level > 0 ? d.FindGroup(level) : nullptr;
  return g && IsYes(g->clause.Get(std::string(kind) + ".height.autosize"));
}

// The list holds pointers into the definition's objects, so DefinitionChanged must run when those
// change, before the list is used again. The returned reference outlasts later insertions, since
// std::unordered_map does not move its elements.
const MeasuredHeights::BandObjects& MeasuredHeights::ObjectsOf(std::string_view band) {
  const std::string key(band);
  auto it = bands_.find(key);
  if (it != bands_.end()) return it->second;
  BandObjects found;
  found.sizes = SizesItself(band);
  for (const Clause& o : engine_.definition().objects) {
    if (!EqualsIgnoreCase(o.Get("band"), band) || o.Get("visible") == "0") continue;
    found.objects.push_back(&o);
    if (!IsYes(o.Get("height.autosize"))) continue;
    found.sizes = true;
    // The answer only rises: a column found after a self-sizing text or compute must not lower
    // kAnything to kOwnRow.
    if (o.kind == "column" && found.follows == Follows::kNothing) found.follows = Follows::kOwnRow;
    if (o.kind == "compute" || o.kind == "text") found.follows = Follows::kAnything;
  }
  return bands_.emplace(key, std::move(found)).first->second;
}

MeasuredHeights::Follows MeasuredHeights::HeightFollows(std::string_view band) { return ObjectsOf(band).follows; }

int MeasuredHeights::BandHeight(std::string_view band, int64_t row) {
  const int design = DesignHeight(band);
  const BandObjects& objects = ObjectsOf(band);
  if (!objects.sizes) return design;
  // Summed in 64 bits and capped before the cast to int. A design height of 80 with an object at y
  // 60 that needs 40 gives 100; with one that needs 10 the band stays at 80.
  int64_t bottom = design;
  for (const Clause* o : objects.objects) {
    bottom = std::max<int64_t>(bottom, int64_t{ParseLength(o->Get("y"), 0)} + ObjectHeight(*o, row));
  }
  return static_cast<int>(std::min<int64_t>(bottom, 1 << 30));
}

ui::FontSpec MeasuredHeights::FontOf(const Clause& object) const {
  ui::FontSpec font;
  font.face = object.Get("font.face");
  const int height = ParseLength(object.Get("font.height"), -9, -1000, 1000);
  // Negative: points; positive: a length in the grid's units.
  font.size = height <= 0 ? (height == 0 ? -9 : height)
                          : std::max(1, static_cast<int>(std::lround(ToPixels(height, Units(), Axis::kY))));
  font.weight = ParseLength(object.Get("font.weight"), 400, 1, 1000);
  font.italic = ParseLength(object.Get("font.italic"), 0, 0, 1) == 1;
  return font;
}

std::string MeasuredHeights::ObjectText(const Clause& object, int64_t row) {
  if (object.kind == "column") {
    int id = ParseLength(object.Get("id"), 0, 1, 1 << 20);
    // A missing, malformed or too large id falls back to the column of the object's name; if that
    // finds none either, the text is empty and still measures as one line.
    if (id == 0 || id > engine_.ColumnCount()) id = engine_.ColumnNumber(object.name());
    if (id == 0) return "";
    if (!display_) display_ = std::make_unique<DisplayText>(engine_);
    return display_->Text(row, id);  // as drawn
  }
  if (object.kind == "compute") return ToString(engine_.GetItem(row, object.name())).str();
  const std::string text = object.Get("text");
  std::string plain, expression;
  if (SplitPropertyExpression(text, &plain, &expression)) {
    const std::string v = engine_.EvaluateText(expression, row);
    // A result of "!" shows the plain part of the property in place of the expression's value.
    return v == "!" ? plain : v;
  }
  return text;
}

int MeasuredHeights::ObjectHeight(const Clause& object, int64_t row) {
  const int design = ParseLength(object.Get("height"), 0);
  const bool text_kind = object.kind == "text" || object.kind == "column" || object.kind == "compute";
  if (!text_kind || !IsYes(object.Get("height.autosize"))) return design;
  const int units = Units();
  const ui::FontSpec font = FontOf(object);
  // At least one pixel, so that an absent or tiny width still gives the wrapping a positive width.
  const int width_px = std::max(
      1, static_cast<int>(std::lround(ToPixels(ParseLength(object.Get("width"), 0), units, Axis::kX))));
  const int lines = Lines(ObjectText(object, row), font, width_px);
  const double line_px = ui::LineHeight(font);
  // The pixel height is converted as a whole, so rounding happens once and not per line: 3 lines
  // of 15 pixels are 45 pixels, or 469 thousandths of an inch at 96 pixels per inch.
  return static_cast<int>(std::min<long>(Convert(lines * line_px, 1, units, Axis::kY), 1 << 30));
}

int MeasuredHeights::Lines(std::string_view text, const ui::FontSpec& font, int width_px) {
  const ui::TextMeasurer* current = &ui::CurrentTextMeasurer();
  // Widths from one measurer mean nothing to another, so both caches go before the first lookup
  // with the new one. Measurers are told apart by address.
  if (current != measurer_) {
    lines_.clear();
    pieces_.widths.clear();
    pieces_.base = measurer_ = current;
  }
  std::string key = FontKey(font) + std::to_string(width_px) + '\x1f';
  key += text;
  auto it = lines_.find(key);
  if (it != lines_.end()) return it->second;
  const int lines = std::max(1, ui::WrappedLineCount(text, font, width_px, pieces_));
  lines_.emplace(std::move(key), lines);
  return lines;
}

}  // namespace rt::dw::layout
