// A painter that makes a placeable Windows metafile. Logical units are
// pixels at the display's resolution, which the header gives as its units
// per inch. A metafile has one page, so several pages stack downward in
// one picture, each below the last, the picture as wide as the widest.
//
// The calls are kept and turned into records when Bytes() is asked for,
// because only then is the picture's size known: a picture wider or taller
// than 32767 pixels (the metafile's coordinates are 16-bit) is scaled down
// to fit, its units per inch with it, so it keeps its size on paper.
//
// Text is written in code page 936, one record per line, each character's
// advance as the current text measurer gives it; drawing objects are
// created as they are needed and deleted once nothing selects them, so the
// object table stays small.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dw/paint/painter.h"

namespace rt::dw::paint {

class WmfPainter : public Painter {
 public:
  WmfPainter();
  ~WmfPainter() override;

  void BeginPage(int width, int height) override;
  void Text(const Box& box, std::string_view utf8, const TextStyle& style) override;
  void Line(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void Rectangle(const Box& box, const Pen& pen, const Brush& brush) override;
  void RoundRectangle(const Box& box, int corner_width, int corner_height, const Pen& pen,
                      const Brush& brush) override;
  void Ellipse(const Box& box, const Pen& pen, const Brush& brush) override;
  void Image(const Box& box, const Picture& picture) override;
  void PushClip(const Box& box) override;
  void PopClip() override;

  // The whole file: the placeable header, the metafile header, the records
  // and the end record. Clips still pushed are popped at the end.
  std::string Bytes() const;

 private:
  class RecordWriter;
  using Call = std::function<void(RecordWriter&)>;

  std::vector<Call> calls_;
  int64_t page_top_ = 0;  // pixels from the picture's top
  int64_t width_ = 0;
  int64_t height_ = 0;
};

}  // namespace rt::dw::paint
