#include "regional_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace korvelin {

namespace {

// The radix's first character: UTF-8 is prefix-free, so at most one of the first four prefixes
// decodes; a radix in another encoding decodes as none and is refused.
std::optional<DecimalSeparator> firstCharacterOf(std::string_view radix) {
    for (std::size_t length = 1; length <= 4 && length <= radix.size(); ++length) {
        if (auto separator = DecimalSeparator::fromUtf8(radix.substr(0, length))) {
            return separator;
        }
    }
    return std::nullopt;
}

}  // namespace

DecimalSeparator regionalDecimalSeparator() {
    // Only the numeric category is asked for, so a missing locale of another category does
    // not stand in the way.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        return DecimalSeparator{};
    }
    const std::optional<DecimalSeparator> separator =
        firstCharacterOf(nl_langinfo_l(RADIXCHAR, numeric));
    freelocale(numeric);
    return separator.value_or(DecimalSeparator{});
}

}  // namespace korvelin
