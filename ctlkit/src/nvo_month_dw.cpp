#include "nvo_month_dw.h"

#include "core/library.h"

RT_DEFINE_CLASS(nvo_month_dw, "nonvisualobject") {}
