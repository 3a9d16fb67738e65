/*
 * Carries out what a user's click does to check boxes and radio buttons. The group of a radio
 * button is not stored but worked out from the positions of the group boxes at each click, so
 * moving a control can change its group.
 */
#include "ui/buttons.h"

#include "core/library.h"
#include "ui/control_list.h"
#include "ui/static_controls.h"

namespace rt::ui {

RT_DEFINE_NAMED_CLASS(CommandButton, "commandbutton", "dragobject") {}

RT_DEFINE_NAMED_CLASS(CheckBox, "checkbox", "dragobject") {}

RT_DEFINE_NAMED_CLASS(RadioButton, "radiobutton", "dragobject") {}

void CheckBox::OnUserClick() {
  if (!Automatic.value()) return;
  // With three states a click leads from unchecked to checked, to third and back. Checked is false
  // in the third state, so ThirdState must be tested first.
  if (!ThreeState.value()) {
    Checked = !Checked.value();
  } else if (ThirdState.value()) {
    ThirdState = false;
    Checked = false;
  } else if (Checked.value()) {
    Checked = false;
    ThirdState = true;
  } else {
    Checked = true;
  }
}

namespace {

bool Inside(const WindowObject& inner, const WindowObject& outer) {
  // Shared edges count as inside.
  return inner.X.value() >= outer.X.value() && inner.Y.value() >= outer.Y.value() &&
         inner.X.value() + inner.Width.value() <= outer.X.value() + outer.Width.value() &&
         inner.Y.value() + inner.Height.value() <= outer.Y.value() + outer.Height.value();
}

// The smallest group box of the list that holds the control.
const GroupBox* EnclosingGroup(const ControlList& list, const WindowObject& control) {
  const GroupBox* best = nullptr;
  for (WindowObject* o : list.items()) {
    auto* box = dynamic_cast<GroupBox*>(o);
    if (!box || !Inside(control, *box)) continue;
    const long area = static_cast<long>(box->Width.value()) * box->Height.value();
    // Between boxes of equal area the first in the list wins.
    if (!best || area < static_cast<long>(best->Width.value()) * best->Height.value()) best = box;
  }
  return best;
}

}  // namespace

std::vector<RadioButton*> RadioButton::Group() {
  ControlList* list = Parent() ? Parent()->Controls() : nullptr;
  if (!list) return {this};
  // Null when no box holds the button; it then groups with the others outside any box.
  const GroupBox* group = EnclosingGroup(*list, *this);
  std::vector<RadioButton*> out;
  for (WindowObject* o : list->items()) {
    auto* radio = dynamic_cast<RadioButton*>(o);
    if (radio && EnclosingGroup(*list, *radio) == group) out.push_back(radio);
  }
  return out;
}

void RadioButton::OnUserClick() {
  if (!Automatic.value()) return;
  for (RadioButton* r : Group()) r->Checked = (r == this);
}

}  // namespace rt::ui
