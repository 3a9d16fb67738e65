#include "ui/reset.h"

#include "ui/desktop.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/pointer.h"
#include "ui/text_metrics.h"
#include "ui/timers.h"
#include "ui/user.h"

namespace pb::ui {

void Reset() {
  Desktop::Get().Reset();
  Timers::Get().Reset();
  input::Reset();
  ResetDisplay();
  ResetPointer();
  SetTextMeasurer(nullptr);
  SetUser(nullptr);
}

}  // namespace pb::ui
