/*
 * Registers u_xsv_dwobjectattrib as a nonvisualobject class with an empty function table.
 */
#include "u_xsv_dwobjectattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_dwobjectattrib, "nonvisualobject") {}
