#include "regional_separator.h"

#include <windows.h>

#include <string>

#include "utf.h"

namespace korvelin {

namespace {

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
    // A lone surrogate is handed on as it is and refused there.
    const auto first = text::decodeUtf16(std::u16string(symbol.begin(), symbol.end()));
    if (!first) {
        return DecimalSeparator{};
    }
    return DecimalSeparator::fromCodePoint(first->codePoint).value_or(DecimalSeparator{});
}

}  // namespace korvelin
