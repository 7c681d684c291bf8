#include "app_title.h"

#include <cstddef>

#include "utf.h"

namespace korvelin::ui {

namespace {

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

// The character at the front of the text in lower case; a byte that starts no well-formed
// character is copied as it is.
std::size_t lowerCharacter(std::string_view rest, std::string& out) {
    const auto character = text::decodeUtf8(rest);
    if (!character) {
        out += rest[0];
        return 1;
    }
    text::appendUtf8(out, toLowerCase(character->codePoint));
    return character->length;
}

}  // namespace

std::string applicationTitleFromPath(std::string_view programFilePath) {
    std::string_view name = programFilePath;
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find('.'));

    // The first character stays as it is: its first byte here, and the bytes that continue it
    // below, as they start no character of their own.
    std::string title(name.substr(0, 1));
    for (std::size_t at = title.size(); at < name.size();) {
        at += lowerCharacter(name.substr(at), title);
    }
    return title;
}

}  // namespace korvelin::ui
