// The separator that a regional setting's decimal symbol gives, for every reader of a text
// setting: the POSIX locale's radix and the browser's Intl alike.
#pragma once

#include <optional>
#include <string_view>

#include "decimal_separator.h"

namespace korvelin {

// The symbol's first character; the full stop when it has none that can serve. UTF-8 is
// prefix-free, so at most one of the first four prefixes decodes; a symbol in another encoding
// decodes as none and is refused.
inline DecimalSeparator separatorFromRegionalSymbol(std::string_view symbol) {
    for (std::size_t length = 1; length <= 4 && length <= symbol.size(); ++length) {
        if (const std::optional<DecimalSeparator> separator =
                DecimalSeparator::fromUtf8(symbol.substr(0, length))) {
            return *separator;
        }
    }
    return DecimalSeparator{};
}

}  // namespace korvelin
