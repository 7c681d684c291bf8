// The user's regional decimal symbol, as the program's windows and tools follow it.
#pragma once

#include "number_text.h"

namespace korvelin {

// The first character of the numeric radix of the user's numeric locale (LC_ALL, LC_NUMERIC,
// LANG), read afresh on every call; the full stop when it cannot be read or cannot serve.
DecimalSeparator regionalDecimalSeparator();

}  // namespace korvelin
