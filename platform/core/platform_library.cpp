// The platform's own classes register like a library's, when the runtime
// starts.
#include "core/library.h"

RT_MODULE_CLASSES()
