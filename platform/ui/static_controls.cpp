#include "ui/static_controls.h"

#include "core/library.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(StaticText, "statictext", "dragobject") {
  c.Property("focusrectangle", &StaticText::FocusRectangle);
}

RT_DEFINE_NAMED_CLASS(GroupBox, "groupbox", "dragobject") {}

RT_DEFINE_NAMED_CLASS(Picture, "picture", "dragobject") {
  c.Property("picturename", &Picture::PictureName)
      .Property("originalsize", &Picture::OriginalSize)
      .Property("invert", &Picture::Invert);
}

}  // namespace rt::ui
