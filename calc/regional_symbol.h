// The separator that a regional setting's decimal symbol gives, for every reader of a text
// setting: the POSIX locale's radix and the browser's Intl alike.
#pragma once

#include <optional>
#include <string_view>

#include "decimal_separator.h"
#include "utf.h"

namespace korvelin {

// The symbol's first character; the full stop when it has none that can serve. A symbol in
// another encoding than UTF-8 has no first character and is refused.
inline DecimalSeparator separatorFromRegionalSymbol(std::string_view symbol) {
    const std::optional<text::DecodedCharacter> first = text::decodeUtf8(symbol);
    if (!first) {
        return DecimalSeparator{};
    }
    return DecimalSeparator::fromUtf8(symbol.substr(0, first->length)).value_or(DecimalSeparator{});
}

}  // namespace korvelin
