/*
 * Registers pfc_os_columns as a nonvisualobject class with an empty function table.
 */
#include "pfc_os_columns.h"

#include "core/library.h"

RT_DEFINE_CLASS(pfc_os_columns, "nonvisualobject") {}
