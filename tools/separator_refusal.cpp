/*
 * Turns the yes or no of DecimalSeparator::fromUtf8 into a message for the user, in English for
 * the command line or in Russian for the page; nullopt means the text is accepted.
 */
#include "separator_refusal.h"

#include "decimal_separator.h"
#include "utf.h"

namespace korvelin::batch {

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool canServe(std::string_view text) {
    return DecimalSeparator::fromUtf8(text).has_value();
}

}  // namespace

std::optional<std::string> separatorRefusal(std::string_view text) {
    if (canServe(text)) {
        return std::nullopt;
    }
    // The tests run from the most specific complaint to the general one; an empty text has nothing
    // to quote, so it gets its own wording.
    if (text.empty()) {
        return "--separator needs one character, got an empty text";
    }
    const std::size_t characters = text::countCharacters(text);
    if (characters != 1) {
        return "--separator takes exactly one character, got " + quoted(text) + " (" +
               std::to_string(characters) + " characters)";
    }
    // Only a single character gets this far, such as \"5\", so the message lists the kinds
    // refused.
    return "--separator " + quoted(text) +
           " cannot be a decimal separator: digits, \"+\", \"-\", \"e\", \"E\", blanks, "
           "control characters and invalid UTF-8 are refused";
}

std::optional<std::string> separatorRefusalOnPage(std::string_view text) {
    if (canServe(text)) {
        return std::nullopt;
    }
    return "Разделитель «" + std::string(text) +
           "» не подходит: нужен один символ, не цифра, не знак, не «e» и не пробел.";
}

}  // namespace korvelin::batch
