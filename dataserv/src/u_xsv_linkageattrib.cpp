/*
 * Defines u_xsv_linkageattrib on nonvisualobject and binds no functions or events.
 */
#include "u_xsv_linkageattrib.h"

#include "core/library.h"

RT_DEFINE_CLASS(u_xsv_linkageattrib, "nonvisualobject") {}
