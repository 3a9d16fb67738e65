// Drawn shapes on a window: lines and rectangles. They take no input and
// raise only constructor and destructor; their geometry and pens are stored
// properties.
#pragma once

#include "ui/window_object.h"

namespace rt::ui {

enum class LineStyle { kContinuous, kDash, kDot, kDashDot, kDashDotDot, kTransparent };

class DrawObject : public WindowObject {
  RT_DECLARE_CLASS(DrawObject)

 public:
  RT_VARIABLE(Long, LineColor) = Long(0);
  RT_VARIABLE(Integer, LineThickness) = Integer(4);
  ui::LineStyle LineStyle = ui::LineStyle::kContinuous;

  virtual Long constructor() { return Long(0); }
  virtual Long destructor() { return Long(0); }
};

class Line : public DrawObject {
  RT_DECLARE_CLASS(Line)

 public:
  RT_VARIABLE(Integer, BeginX) = Integer(0);
  RT_VARIABLE(Integer, BeginY) = Integer(0);
  RT_VARIABLE(Integer, EndX) = Integer(0);
  RT_VARIABLE(Integer, EndY) = Integer(0);
};

class Rectangle : public DrawObject {
  RT_DECLARE_CLASS(Rectangle)

 public:
  RT_VARIABLE(Long, FillColor) = Long(16777215);
};

}  // namespace rt::ui
