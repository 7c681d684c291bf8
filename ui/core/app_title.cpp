#include "app_title.h"

#include <cstddef>

namespace korvelin::ui {

namespace {

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Blocks where upper and lower case alternate, the upper one first at an even (or odd) code.
char32_t lowerOfPair(char32_t c, bool upperIsEven) {
    return (c % 2 == 0) == upperIsEven ? c + 1 : c;
}

// The lower-case form of one character of the Latin, Greek and Cyrillic scripts; any other
// character as it is.
char32_t toLowerCase(char32_t c) {
    if (within(c, U'A', U'Z') || (within(c, 0xC0, 0xDE) && c != 0xD7)) {
        return c + 0x20;
    }
    if (c == 0x130) {
        return U'i';
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (within(c, 0x100, 0x137) || within(c, 0x14A, 0x177)) {
        return lowerOfPair(c, true);
    }
    if (within(c, 0x139, 0x148) || within(c, 0x179, 0x17E)) {
        return lowerOfPair(c, false);
    }
    if (c == 0x386) {
        return 0x3AC;
    }
    if (within(c, 0x388, 0x38A)) {
        return c + 0x25;
    }
    if (c == 0x38C) {
        return 0x3CC;
    }
    if (within(c, 0x38E, 0x38F)) {
        return c + 0x3F;
    }
    if ((within(c, 0x391, 0x3AB) && c != 0x3A2) || within(c, 0x410, 0x42F)) {
        return c + 0x20;
    }
    if (within(c, 0x400, 0x40F)) {
        return c + 0x50;
    }
    if (within(c, 0x460, 0x481) || within(c, 0x48A, 0x4BF) || within(c, 0x4D0, 0x52F)) {
        return lowerOfPair(c, true);
    }
    if (c == 0x4C0) {
        return 0x4CF;
    }
    if (within(c, 0x4C1, 0x4CE)) {
        return lowerOfPair(c, false);
    }
    return c;
}

// Every character with a lower-case form below is ASCII or takes two bytes in UTF-8; longer
// characters and malformed bytes are copied as they are.
std::size_t lowerTwoByteCharacter(std::string_view text, std::size_t at, std::string& out) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xC2 || lead > 0xDF || at + 1 >= text.size() || !isContinuationByte(text[at + 1])) {
        out += text[at];
        return 1;
    }
    const char32_t c = toLowerCase(((lead & 0x1Fu) << 6) | (text[at + 1] & 0x3Fu));
    if (c < 0x80) {  // İ becomes i
        out += static_cast<char>(c);
        return 2;
    }
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
    return 2;
}

}  // namespace

std::string applicationTitleFromPath(std::string_view programFilePath) {
    std::string_view name = programFilePath;
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find('.'));

    std::string title;
    std::size_t at = 0;
    // The first character stays as it is, however many bytes it takes.
    if (!name.empty()) {
        do {
            title += name[at++];
        } while (at < name.size() && isContinuationByte(name[at]));
    }
    while (at < name.size()) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x80) {
            title += static_cast<char>(toLowerCase(byte));
            ++at;
        } else {
            at += lowerTwoByteCharacter(name, at, title);
        }
    }
    return title;
}

}  // namespace korvelin::ui
