#include "uo_comctl_month_fordw2.h"

#include "core/library.h"

RT_DEFINE_CLASS(uo_comctl_month_fordw2, "userobject") { DeclareDropDownMembers(c); }
