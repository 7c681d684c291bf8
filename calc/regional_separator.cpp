#include "regional_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace korvelin {

namespace {

// Length of the UTF-8 sequence a lead byte announces; 1 for anything else, so that a radix in
// another encoding is refused by the separator's own check rather than misread.
std::size_t utf8SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

}  // namespace

DecimalSeparator regionalDecimalSeparator() {
    // Only the numeric category is asked for, so a missing locale of another category does
    // not stand in the way.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) {
        return DecimalSeparator{};
    }
    const std::string_view radix = nl_langinfo_l(RADIXCHAR, numeric);
    std::optional<DecimalSeparator> separator;
    if (!radix.empty()) {
        const std::size_t length = utf8SequenceLength(static_cast<unsigned char>(radix[0]));
        separator = DecimalSeparator::fromUtf8(radix.substr(0, length));
    }
    freelocale(numeric);
    return separator.value_or(DecimalSeparator{});
}

}  // namespace korvelin
