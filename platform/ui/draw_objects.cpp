#include "ui/draw_objects.h"

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(DrawObject, "drawobject", "windowobject") {
  c.Property("linecolor", &DrawObject::LineColor)
      .Property("linethickness", &DrawObject::LineThickness)
      .Event("constructor", &DrawObject::constructor)
      .Event("destructor", &DrawObject::destructor);
}

RT_DEFINE_NAMED_CLASS(Line, "line", "drawobject") {
  c.Property("beginx", &Line::BeginX)
      .Property("beginy", &Line::BeginY)
      .Property("endx", &Line::EndX)
      .Property("endy", &Line::EndY);
}

RT_DEFINE_NAMED_CLASS(Rectangle, "rectangle", "drawobject") { c.Property("fillcolor", &Rectangle::FillColor); }

}  // namespace rt::ui
