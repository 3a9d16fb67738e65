/*
 * Registers four structure classes under nonvisualobject, with empty registration bodies.
 */
#include "win32_structures.h"

#include "core/library.h"

RT_DEFINE_CLASS(us_rect, "nonvisualobject") {}

RT_DEFINE_CLASS(us_point, "nonvisualobject") {}

RT_DEFINE_CLASS(us_font, "nonvisualobject") {}

RT_DEFINE_CLASS(us_bitmap, "nonvisualobject") {}
