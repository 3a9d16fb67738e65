// Controls that show something and take no focus: static texts, group
// boxes and pictures. They still raise clicked and doubleclicked.
#pragma once

#include "ui/drag_object.h"

namespace rt::ui {

enum class Alignment { kLeft, kCenter, kRight, kJustify };

class StaticText : public DragObject {
  RT_DECLARE_CLASS(StaticText)

 public:
  ui::Alignment Alignment = ui::Alignment::kLeft;
  RT_VARIABLE(Boolean, FocusRectangle) = false;

  bool TakesFocus() const override { return false; }
};

class GroupBox : public DragObject {
  RT_DECLARE_CLASS(GroupBox)

 public:
  bool TakesFocus() const override { return false; }
};

class Picture : public DragObject {
  RT_DECLARE_CLASS(Picture)

 public:
  RT_VARIABLE(String, PictureName);
  RT_VARIABLE(Boolean, OriginalSize) = false;
  RT_VARIABLE(Boolean, Invert) = false;

  bool TakesFocus() const override { return false; }
};

}  // namespace rt::ui
