// The drop-down calendar for a grid cell under a second name: every
// property, control, variable, event and function as uo_comctl_month_fordw.
#pragma once

#include "uo_comctl_month_fordw.h"

class uo_comctl_month_fordw2 : public uo_comctl_month_fordw {
  RT_DECLARE_CLASS(uo_comctl_month_fordw2)
};
