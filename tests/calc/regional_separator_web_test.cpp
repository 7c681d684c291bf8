// The page's reading of the decimal symbol, under node: Intl replaced by stand-ins for what a
// browser may give. (intl_language_check.cpp takes node's own Intl in a given language.)
#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regional_separator.h"

namespace korvelin {
namespace {

enum class IntlGives { DecimalPart = 0, NoDecimalPart = 1, Failure = 2, NoIntl = 3 };

// Puts a stand-in for Intl in the global scope until restoreIntl; `symbol` is the text of the
// decimal part where there is one.
// clang-format off
EM_JS(void, replaceIntl, (int gives, const char* symbol), {
    globalThis.korvelinRealIntl = globalThis.korvelinRealIntl || globalThis.Intl;
    const decimal = UTF8ToString(symbol);
    const parts = gives === 0
        ? [{type: "integer", value: "1"}, {type: "decimal", value: decimal},
           {type: "fraction", value: "5"}]
        : [{type: "integer", value: "15"}];
    globalThis.Intl = gives === 3 ? undefined : {
        NumberFormat: function() {
            return {
                formatToParts: function() {
                    if (gives === 2) {
                        throw new RangeError("no such language");
                    }
                    return parts;
                }
            };
        }
    };
});
EM_JS(void, restoreIntl, (), {
    globalThis.Intl = globalThis.korvelinRealIntl;
});
// clang-format on

struct IntlCase {
    const char* name;
    IntlGives gives;
    std::string symbol;
    std::string separator;
};

TEST(IntlSeparator, TakesTheFirstCharacterOfTheDecimalPartOrTheFullStop) {
    const std::vector<IntlCase> cases = {
        {.name = "comma", .gives = IntlGives::DecimalPart, .symbol = ",", .separator = ","},
        {.name = "Arabic", .gives = IntlGives::DecimalPart, .symbol = "٫", .separator = "٫"},
        {.name = "first of several",
         .gives = IntlGives::DecimalPart,
         .symbol = "٫,",
         .separator = "٫"},
        {.name = "longer than the buffer",
         .gives = IntlGives::DecimalPart,
         .symbol = "··········",
         .separator = "·"},
        {.name = "a digit", .gives = IntlGives::DecimalPart, .symbol = "5", .separator = "."},
        {.name = "a blank", .gives = IntlGives::DecimalPart, .symbol = " ", .separator = "."},
        {.name = "empty", .gives = IntlGives::DecimalPart, .symbol = "", .separator = "."},
        {.name = "no decimal part", .gives = IntlGives::NoDecimalPart, .separator = "."},
        {.name = "Intl fails", .gives = IntlGives::Failure, .separator = "."},
        {.name = "no Intl", .gives = IntlGives::NoIntl, .separator = "."},
    };
    for (const IntlCase& c : cases) {
        SCOPED_TRACE(c.name);
        replaceIntl(static_cast<int>(c.gives), c.symbol.c_str());
        const std::string separator(regionalDecimalSeparator().utf8());
        restoreIntl();
        EXPECT_EQ(separator, c.separator);
    }
}

// Read afresh on every call, so that the page can read it again when the language changes.
TEST(IntlSeparator, FollowsAChangeOfLanguage) {
    replaceIntl(static_cast<int>(IntlGives::DecimalPart), ",");
    const std::string before(regionalDecimalSeparator().utf8());
    replaceIntl(static_cast<int>(IntlGives::DecimalPart), "٫");
    const std::string after(regionalDecimalSeparator().utf8());
    restoreIntl();
    EXPECT_EQ(before, ",");
    EXPECT_EQ(after, "٫");
}

}  // namespace
}  // namespace korvelin
