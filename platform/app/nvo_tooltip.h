// The application's tooltip object: controls register with the text to
// show for them, and hand it every mouse move over them; the tip of the
// control the pointer last moved over is the one shown.
#pragma once

#include <memory>
#include <vector>

#include "core/message.h"
#include "ui/drag_object.h"

namespace rt {

class nvo_tooltip : public NonVisualObject {
  RT_DECLARE_CLASS(nvo_tooltip)

 public:
  // Registers (or re-registers) a control and its text; `flags` selects
  // nothing here. 1, or -1 for a null control.
  Integer addtool(Ref<ui::DragObject> control, String text, Integer flags);
  // A mouse move over the control: its tip shows. 1, or -1 when the control
  // never registered (the tip hides).
  Integer relaymsg(Ref<ui::DragObject> control);

  // The text showing now; "" when no tip shows.
  String ShownText() const { return shown_; }
  size_t ToolCount() const { return tools_.size(); }

 private:
  struct Tool {
    std::weak_ptr<Life> control;
    String text;
  };
  const Tool* Find(const Ref<ui::DragObject>& control) const;

  std::vector<Tool> tools_;
  String shown_ = "";
};

}  // namespace rt
