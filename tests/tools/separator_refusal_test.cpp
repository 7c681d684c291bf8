#include "separator_refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelin::batch {
namespace {

// The page's panel says one sentence for every text that cannot serve, the text in it.
TEST(SeparatorRefusalOnPage, NamesTheTextThatCannotServe) {
    const std::string why =
        "» не подходит: нужен один символ, не цифра, не знак, не «e» и не пробел.";
    const std::vector<std::string> refused = {"", "ab", ",.", "5", "+", "e", " ", "\t", "\xff"};
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(separatorRefusalOnPage(text), "Разделитель «" + text + why);
        EXPECT_TRUE(separatorRefusal(text).has_value());
    }
    for (const std::string text : {",", ".", "\u066B", "\\"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(separatorRefusalOnPage(text), std::nullopt);
        EXPECT_EQ(separatorRefusal(text), std::nullopt);
    }
}

}  // namespace
}  // namespace korvelin::batch
