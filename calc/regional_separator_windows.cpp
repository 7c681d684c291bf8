#include "regional_separator.h"

#include <windows.h>

#include <string>

namespace korvelin {

namespace {

bool isHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The symbol's first character; a lone surrogate is handed on as it is and refused there.
char32_t firstCodePoint(const std::wstring& symbol) {
    const wchar_t first = symbol[0];
    if (isHighSurrogate(first) && symbol.size() > 1 && isLowSurrogate(symbol[1])) {
        return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
               (static_cast<char32_t>(symbol[1]) - 0xDC00);
    }
    return static_cast<char32_t>(first);
}

// The W function: the A one gives "?" for a symbol outside the ANSI code page.
std::wstring decimalSymbolOf(LCID locale) {
    const int size = GetLocaleInfoW(locale, LOCALE_SDECIMAL, nullptr, 0);
    if (size <= 1) {
        return {};
    }
    std::wstring symbol(static_cast<std::size_t>(size), L'\0');
    const int written = GetLocaleInfoW(locale, LOCALE_SDECIMAL, symbol.data(), size);
    symbol.resize(written > 0 ? static_cast<std::size_t>(written - 1) : 0);
    return symbol;
}

}  // namespace

DecimalSeparator regionalDecimalSeparator() {
    // Back to the user's default first, so that a locale a library set on the thread, or
    // one fixed before the user changed the setting, is not what counts.
    SetThreadLocale(LOCALE_USER_DEFAULT);
    const std::wstring symbol = decimalSymbolOf(GetThreadLocale());
    if (symbol.empty()) {
        return DecimalSeparator{};
    }
    return DecimalSeparator::fromCodePoint(firstCodePoint(symbol)).value_or(DecimalSeparator{});
}

}  // namespace korvelin
