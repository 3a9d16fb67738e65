// The token splitter: cuts the text before the first separator off
// szsource and answers it; szsource keeps what follows the separator's
// first character ("" when there is no separator). A null text or
// separator gives null, and szsource becomes null. Positions and lengths
// count bytes, as the runtime's string functions do.
#pragma once

#include "core/value.h"

rt::String f_get_token(rt::String& szsource, rt::String szseparator);
