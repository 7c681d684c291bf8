/*
 * Runs separatorFromRegionalSymbol over a table of symbol texts and compares the UTF-8 of each
 * separator it returns with the expected text.
 */
#include "regional_symbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin {
namespace {

struct SymbolCase {
    const char* name;
    std::string symbol;     // the regional setting's text, as the locale or Intl gives it
    std::string separator;  // the separator it gives
};

// A first character that cannot serve is not skipped: "5," must give the full stop, not the comma.
// "\xD9" is U+066B without its second byte.
TEST(RegionalSymbol, GivesItsFirstCharacterOrTheFullStop) {
    const std::vector<SymbolCase> cases = {
        {"comma", ",", ","},
        {"full stop", ".", "."},
        {"two bytes", "\u066B", "\u066B"},
        {"first of several", "\u066B,", "\u066B"},
        {"first of two ASCII", ",.", ","},
        {"first of many", "\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7", "\u00B7"},
        {"a comma and a blank", ", ", ","},
        {"empty", "", "."},
        {"a digit", "5", "."},
        {"a digit first", "5,", "."},
        {"a blank", " ", "."},
        {"a control character", "\t", "."},
        {"not UTF-8", "\xFF,", "."},
        {"a cut character", "\xD9", "."},
    };
    for (const SymbolCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(separatorFromRegionalSymbol(c.symbol).utf8(), c.separator);
    }
}

}  // namespace
}  // namespace korvelin
