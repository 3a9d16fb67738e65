/*
 * Registers the drawn shapes; line and rectangle inherit the constructor and destructor events
 * registered on drawobject.
 */
#include "ui/draw_objects.h"

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(DrawObject, "drawobject", "windowobject") {
  c.Event("constructor", &DrawObject::constructor).Event("destructor", &DrawObject::destructor);
}

RT_DEFINE_NAMED_CLASS(Line, "line", "drawobject") {}

RT_DEFINE_NAMED_CLASS(Rectangle, "rectangle", "drawobject") {}

}  // namespace rt::ui
