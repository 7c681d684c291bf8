/*
 * Converts UTF-16 to UTF-8 and finds where a run of UTF-8 bytes can be cut without splitting a
 * character. Both functions work on the caller's view alone and keep no state, so a caller that
 * cuts text must hold the remaining bytes itself.
 */
#include "wide_text.h"

namespace korvelin::wide_text {

namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes the shortest form for the value: U+20AC falls in the three-byte range and becomes E2 82
// AC.
void append(std::string& out, char32_t c) {
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (c < 0x80) {
        out += byte(c);
    } else if (c < 0x800) {
        out += byte(0xC0 | (c >> 6));
        out += byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += byte(0xE0 | (c >> 12));
        out += byte(0x80 | ((c >> 6) & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    } else {
        out += byte(0xF0 | (c >> 18));
        out += byte(0x80 | ((c >> 12) & 0x3F));
        out += byte(0x80 | ((c >> 6) & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    }
}

// How many bytes the character that this lead byte opens has; 1 for anything else.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    // C0 and C1 could only open overlong forms, so they count as single bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    return 1;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                            (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            append(out, unit);
        }
    }
    return out;
}

std::size_t completeUtf8Prefix(std::string_view bytes) {
    // A character is at most 4 bytes, so only the last 3 can start an unfinished one.
    const std::size_t earliest = bytes.size() > 3 ? bytes.size() - 3 : 0;
    // Walks back to the last byte that is not a continuation. For 61 E2 82 that is E2, with 2 of
    // its 3 bytes present, so the prefix is 1.
    for (std::size_t start = bytes.size(); start > earliest; --start) {
        const auto byte = static_cast<unsigned char>(bytes[start - 1]);
        if (isContinuation(byte)) {
            continue;
        }
        const std::size_t have = bytes.size() - (start - 1);
        return have < sequenceLength(byte) ? start - 1 : bytes.size();
    }
    return bytes.size();
}

}  // namespace korvelin::wide_text
