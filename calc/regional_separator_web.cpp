#include "regional_separator.h"

#include <emscripten.h>

#include <string_view>

#include "regional_symbol.h"

namespace korvelin {

namespace {

// The decimal part of 1.5 as Intl writes it in the user's language (the browser's, or under
// node the one LC_ALL or LANG gives), into `buffer` as UTF-8, whole characters only; returns
// its length in bytes, 0 when Intl is missing or gives none.
// clang-format off
EM_JS(int, writeIntlDecimalSymbol, (char* buffer, int size), {
    try {
        const part = new Intl.NumberFormat().formatToParts(1.5).find(p => p.type === "decimal");
        return part ? stringToUTF8(part.value, buffer, size) : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

DecimalSeparator regionalDecimalSeparator() {
    char symbol[16];
    const int length = writeIntlDecimalSymbol(symbol, sizeof symbol);
    return separatorFromRegionalSymbol(std::string_view(symbol, static_cast<std::size_t>(length)));
}

}  // namespace korvelin
