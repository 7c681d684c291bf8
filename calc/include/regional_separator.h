// The user's regional decimal symbol, as the program's windows and tools follow it.
#pragma once

#include "decimal_separator.h"

namespace korvelin {

// The first character of the user's decimal symbol, read afresh on every call; the full stop
// when it cannot be read or cannot serve. On Windows the symbol is the user's regional setting
// (LOCALE_SDECIMAL); elsewhere the radix of the numeric locale (LC_ALL, LC_NUMERIC, LANG).
DecimalSeparator regionalDecimalSeparator();

}  // namespace korvelin
