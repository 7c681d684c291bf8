#include "decimal_separator.h"

#include <algorithm>

#include "utf.h"

namespace korvelin {

namespace {

// A separator that is also a digit, a sign, an exponent letter or a blank would make texts
// ambiguous; control characters cannot be typed into a field.
bool canSeparate(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
        return false;
    }
    if (c >= U'0' && c <= U'9') {
        return false;
    }
    return c != U'+' && c != U'-' && c != U'e' && c != U'E' && c != U' ';
}

}  // namespace

std::optional<DecimalSeparator> DecimalSeparator::fromCodePoint(char32_t codePoint) {
    if (!text::isScalarValue(codePoint) || !canSeparate(codePoint)) {
        return std::nullopt;
    }
    const text::Utf8Bytes utf8 = text::encodeUtf8(codePoint);
    DecimalSeparator separator;
    std::copy(utf8.bytes.begin(), utf8.bytes.end(), separator.bytes_);
    separator.size_ = utf8.size;
    return separator;
}

std::optional<DecimalSeparator> DecimalSeparator::fromUtf8(std::string_view oneCharacter) {
    const auto character = text::decodeUtf8(oneCharacter);
    if (!character || character->length != oneCharacter.size()) {
        return std::nullopt;
    }
    return fromCodePoint(character->codePoint);
}

}  // namespace korvelin
