// The library's one entry point: it hands the runtime the classes, functions
// and DataWindow objects this library registers.
#include "core/library.h"
#include "core/runtime.h"

RT_LIBRARY_ENTRY()
