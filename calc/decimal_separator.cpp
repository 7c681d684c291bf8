#include "decimal_separator.h"

namespace korvelin {

namespace {

bool isScalarValue(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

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

std::size_t encodeUtf8(char32_t c, char (&out)[4]) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// Decodes the whole text as exactly one well-formed UTF-8 character.
std::optional<char32_t> decodeSingleUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() != length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || !isScalarValue(c)) {
        return std::nullopt;
    }
    return c;
}

}  // namespace

std::optional<DecimalSeparator> DecimalSeparator::fromCodePoint(char32_t codePoint) {
    if (!isScalarValue(codePoint) || !canSeparate(codePoint)) {
        return std::nullopt;
    }
    DecimalSeparator separator;
    separator.codePoint_ = codePoint;
    separator.size_ = encodeUtf8(codePoint, separator.bytes_);
    return separator;
}

std::optional<DecimalSeparator> DecimalSeparator::fromUtf8(std::string_view oneCharacter) {
    const auto codePoint = decodeSingleUtf8(oneCharacter);
    if (!codePoint) {
        return std::nullopt;
    }
    return fromCodePoint(*codePoint);
}

}  // namespace korvelin
