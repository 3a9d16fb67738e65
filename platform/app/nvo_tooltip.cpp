/*
 * Keeps a list of controls with their texts and, on each relayed mouse move, makes the matching
 * text the shown one, or clears it when there is no match.
 */
#include "app/nvo_tooltip.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(nvo_tooltip, "nonvisualobject") {
  c.Function("addtool", &nvo_tooltip::addtool).Function("relaymsg", &nvo_tooltip::relaymsg);
}

const nvo_tooltip::Tool* nvo_tooltip::Find(const Ref<ui::DragObject>& control) const {
  for (const Tool& t : tools_) {
    // The list holds controls weakly: once a control's Life is gone, lock() gives null and the
    // entry matches no valid control.
    if (t.control.lock() == control.life()) return &t;
  }
  return nullptr;
}

Integer nvo_tooltip::addtool(Ref<ui::DragObject> control, String text, Integer flags) {
  if (!control.IsValid()) return -1;
  for (Tool& t : tools_) {
    if (t.control.lock() == control.life()) {
      t.text = text;
      return 1;
    }
  }
  tools_.push_back(Tool{control.life(), text});
  return 1;
}

Integer nvo_tooltip::relaymsg(Ref<ui::DragObject> control) {
  const Tool* tool = control.IsValid() ? Find(control) : nullptr;
  shown_ = tool ? tool->text : String("");
  return tool ? 1 : -1;
}

}  // namespace rt
