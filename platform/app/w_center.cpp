/*
 * Opens a centred response window; the centring result is ignored, so ue_postopen is raised even
 * when centring fails.
 */
#include "app/w_center.h"

#include "app/app_functions.h"
#include "core/library.h"

namespace rt {

RT_DEFINE_CLASS(w_center, "window") { c.Event("ue_postopen", &w_center::ue_postopen); }

w_center::w_center() { WindowType = ui::WindowType::kResponse; }

Long w_center::open() {
  gf_center_window(RefOf<ui::Window>(*this));
  TriggerEvent("ue_postopen");
  return Long(0);
}

}  // namespace rt
