/*
 * Lowers UTF-8 text one code point at a time. lowerCase decodes the character at the front, maps
 * it through the ranges in lowerCaseOf and encodes the result, until the view is empty. The ranges
 * are tested in order, and a code point that matches none comes back unchanged.
 */
#include "lower_case.h"

#include "utf.h"

namespace korvelin::text {

namespace {

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Blocks where upper and lower case alternate, the upper one first at an even (or odd) code.
char32_t lowerOfPair(char32_t c, bool upperIsEven) {
    return (c % 2 == 0) == upperIsEven ? c + 1 : c;
}

}  // namespace

char32_t lowerCaseOf(char32_t c) {
    // 0xD7, the multiplication sign, sits among the capitals; adding 0x20 would turn it into the
    // division sign.
    if (within(c, U'A', U'Z') || (within(c, 0xC0, 0xDE) && c != 0xD7)) {
        return c + 0x20;
    }
    // Must come before the pair range below, which would turn 0x130 into 0x131, the dotless i.
    if (c == 0x130) {
        return U'i';
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (within(c, 0x100, 0x137) || within(c, 0x14A, 0x177)) {
        return lowerOfPair(c, true);
    }
    // Here capitals are odd: 0x139 becomes 0x13A, while 0x13A stays.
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

std::string lowerCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto character = decodeUtf8(utf8);
        if (!character) {
            // Dropping just one byte lets decoding resume at the next well-formed character.
            out += utf8.front();
            utf8.remove_prefix(1);
            continue;
        }
        appendUtf8(out, lowerCaseOf(character->codePoint));
        utf8.remove_prefix(character->length);
    }
    return out;
}

}  // namespace korvelin::text
