// UTF-16 to UTF-8 for the Windows arguments, and where a console write may end.
#include "wide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin::wide_text {
namespace {

struct WideCase {
    std::u16string utf16;
    std::string utf8;
};

TEST(WideText, ArgumentsBecomeUtf8CharacterByCharacter) {
    const std::vector<WideCase> cases = {
        {u"", ""},
        {u"57", "57"},
        {u"7,85", "7,85"},
        {u"\u0431", "\xD0\xB1"},              // Cyrillic б, two bytes
        {u"\u066B", "\xD9\xAB"},              // Arabic decimal separator
        {u"\u20AC", "\xE2\x82\xAC"},          // three bytes
        {u"\U0001D11E", "\xF0\x9D\x84\x9E"},  // a surrogate pair, four bytes
        {u"1\U0001D11E2",
         "1\xF0\x9D\x84\x9E"
         "2"},
        {u"\x007F\x0080\x07FF\x0800\xFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        // Lone surrogates keep their own, ill-formed, three bytes.
        {u"\xD800", "\xED\xA0\x80"},
        {u"\xDFFF"
         "5",
         "\xED\xBF\xBF"
         "5"},
        {u"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
    }
}

TEST(WideText, AWriteStopsBeforeAnUnfinishedCharacter) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},
        {"abc", 3},
        {"\xD0\xB1", 2},
        {"a\xD0", 1},
        {"a\xE2\x82", 1},
        {"a\xE2\x82\xAC", 4},
        {"\xF0\x9D\x84", 0},
        {"\xF0\x9D\x84\x9E", 4},
        {"57 \xF0", 3},
        // Bytes that cannot start a character are written as they are, not held back.
        {"a\x80\x80\x80", 4},
        {"a\xFF", 2},
        {"a\xC0", 2},
    };
    for (const auto& [bytes, complete] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(completeUtf8Prefix(bytes), complete);
    }
}

}  // namespace
}  // namespace korvelin::wide_text
