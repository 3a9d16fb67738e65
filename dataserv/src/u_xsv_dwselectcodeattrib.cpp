/*
 * Registers u_xsv_dwselectcodeattrib as a nonvisualobject class with an empty function table.
 */
#include "u_xsv_dwselectcodeattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_dwselectcodeattrib, "nonvisualobject") {}
