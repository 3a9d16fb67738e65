/*
 * Turns ue_click on a u_button into its clicked event, and gives u_command its height and font.
 */
#include "app/u_button.h"

#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(u_button, "commandbutton") { c.Event("ue_click", &u_button::ue_click); }
RT_DEFINE_CLASS(u_command, "commandbutton") {}

Long u_button::ue_click() {
  TriggerEvent("clicked");
  return Long(0);
}

u_command::u_command() {
  Height = Integer(88);
  FaceName = String("宋体");
  TextSize = Integer(-9);
}

}  // namespace rt
