// Self-sizing heights. An object with `height.autosize=yes` (text, column,
// compute) is as high as its text wrapped at the object's width needs: the
// lines the platform's text measurer counts (ui::WrappedLineCount, as the
// multi-line edit counts them), each an em and a quarter high. A band
// grows to the lowest bottom of its objects when it or one of its objects
// sizes itself; it never shrinks below its own height. Lengths are in the
// grid's units; the line count of each distinct text, font and width is
// measured once and kept, and so is the width of each word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dw/data/display_text.h"
#include "dw/syntax/properties.h"
#include "dw/syntax/definition.h"
#include "ui/text_metrics.h"

namespace rt::dw {
class GridData;
}

namespace rt::dw::layout {

// A whole number from hostile text: `fallback` unless it is all digits
// (with an optional sign) and within [lo, hi].
int ParseLength(std::string_view text, int fallback, int lo = 0, int hi = 1 << 20);
using dw::IsYes;

class MeasuredHeights {
 public:
  explicit MeasuredHeights(GridData& data) : data_(data) {}

  // The designed height of a band ("header", "detail", "header.1" ...).
  int DesignHeight(std::string_view band) const;
  // Whether the band's height follows its content.
  bool SizesItself(std::string_view band) const;
  // What the band's height follows of the rows' values: nothing (no object
  // sizes itself), the row's own columns only, or anything (a computed
  // field or a text that sizes itself may read any row).
  enum class Follows { kNothing, kOwnRow, kAnything };
  Follows HeightFollows(std::string_view band);
  // The band's height for a row (its content for that row when it sizes itself).
  int BandHeight(std::string_view band, int64_t row);
  // An object's height for a row; its designed height unless it sizes itself.
  int ObjectHeight(const Clause& object, int64_t row);
  // The text an object shows for a row (a column as its display format and
  // code table show it).
  std::string ObjectText(const Clause& object, int64_t row);
  // Lines of a text at a width in pixels, measured once per distinct key.
  int Lines(std::string_view text, const ui::FontSpec& font, int width_px);
  // Distinct texts measured so far.
  size_t measured() const { return lines_.size(); }
  // Forgets the objects of each band and the code tables read (after the
  // definition or the rows changed).
  void DefinitionChanged() {
    bands_.clear();
    display_.reset();
  }
  // The font an object's text is measured and drawn in.
  ui::FontSpec FontOf(const Clause& object) const;

 private:
  struct BandObjects {
    std::vector<const Clause*> objects;
    bool sizes = false;
    Follows follows = Follows::kNothing;
  };
  const BandObjects& ObjectsOf(std::string_view band);
  int Units() const;

  // The current measurer, keeping the width of each piece of text it measured.
  class PieceWidths : public ui::TextMeasurer {
   public:
    int Width(std::string_view utf8, const ui::FontSpec& font) const override;
    const ui::TextMeasurer* base = nullptr;
    mutable std::unordered_map<std::string, int> widths;
  };

  GridData& data_;
  const ui::TextMeasurer* measurer_ = nullptr;
  PieceWidths pieces_;
  std::unordered_map<std::string, int> lines_;
  std::unordered_map<std::string, BandObjects> bands_;
  std::unique_ptr<DisplayText> display_;  // made when first needed
};

}  // namespace rt::dw::layout
