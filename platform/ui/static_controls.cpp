/*
 * Registers three controls that take no focus as dragobject descendants, without members of their
 * own.
 */
#include "ui/static_controls.h"

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(StaticText, "statictext", "dragobject") {}

RT_DEFINE_NAMED_CLASS(GroupBox, "groupbox", "dragobject") {}

RT_DEFINE_NAMED_CLASS(Picture, "picture", "dragobject") {}

}  // namespace rt::ui
