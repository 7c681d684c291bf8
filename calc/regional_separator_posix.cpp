#include "regional_separator.h"

#include <langinfo.h>
#include <locale.h>

#include "regional_symbol.h"

namespace korvelin {

DecimalSeparator regionalDecimalSeparator() {
    // Only the numeric category is asked for, so a missing locale of another category does
    // not stand in the way.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        return DecimalSeparator{};
    }
    const DecimalSeparator separator =
        separatorFromRegionalSymbol(nl_langinfo_l(RADIXCHAR, numeric));
    freelocale(numeric);
    return separator;
}

}  // namespace korvelin
