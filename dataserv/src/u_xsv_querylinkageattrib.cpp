/*
 * Defines u_xsv_querylinkageattrib on nonvisualobject and binds no functions or events.
 */
#include "u_xsv_querylinkageattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_querylinkageattrib, "nonvisualobject") {}
