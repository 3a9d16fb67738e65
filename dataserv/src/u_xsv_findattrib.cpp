/*
 * Defines u_xsv_findattrib on nonvisualobject and binds no functions or events.
 */
#include "u_xsv_findattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_findattrib, "nonvisualobject") {}
