// Lower case of the scripts a program file's name is written in, at the edges of each block's
// rule, and of whole UTF-8 texts.
#include "lower_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace korvelin::text {
namespace {

std::string codePoint(char32_t c) {
    std::ostringstream out;
    out << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c);
    return out.str();
}

struct CaseRow {
    char32_t upper;
    char32_t lower;
};

TEST(LowerCase, EachCapitalHasItsSmallLetterAndEveryOtherCodePointStays) {
    const std::vector<CaseRow> rows = {
        // Basic Latin and Latin-1: a block of capitals 0x20 below their small letters, with
        // the multiplication sign and the sharp s apart.
        {U'A', U'a'},
        {U'Z', U'z'},
        {U'@', U'@'},
        {U'[', U'['},
        {U'a', U'a'},
        {U'5', U'5'},
        {0xC0, 0xE0},
        {0xD6, 0xF6},
        {0xD7, 0xD7},
        {0xD8, 0xF8},
        {0xDE, 0xFE},
        {0xDF, 0xDF},
        // Latin Extended-A: pairs, the capital first at even codes, then at odd ones.
        {0x100, 0x101},
        {0x101, 0x101},
        {0x12E, 0x12F},
        {0x130, U'i'},
        {0x131, 0x131},
        {0x136, 0x137},
        {0x138, 0x138},
        {0x139, 0x13A},
        {0x147, 0x148},
        {0x149, 0x149},
        {0x14A, 0x14B},
        {0x176, 0x177},
        {0x178, 0xFF},
        {0x179, 0x17A},
        {0x17D, 0x17E},
        {0x17F, 0x17F},
        // Greek: the accented capitals one by one, then the block 0x20 below.
        {0x386, 0x3AC},
        {0x387, 0x387},
        {0x388, 0x3AD},
        {0x38A, 0x3AF},
        {0x38C, 0x3CC},
        {0x38E, 0x3CD},
        {0x38F, 0x3CE},
        {0x391, 0x3B1},
        {0x3A1, 0x3C1},
        {0x3A2, 0x3A2},
        {0x3A3, 0x3C3},
        {0x3AB, 0x3CB},
        {0x3B1, 0x3B1},
        // Cyrillic: Ѐ to Џ 0x50 below, А to Я 0x20 below, then pairs.
        {0x400, 0x450},
        {0x401, 0x451},
        {0x40F, 0x45F},
        {0x410, 0x430},
        {0x41A, 0x43A},
        {0x42F, 0x44F},
        {0x430, 0x430},
        {0x451, 0x451},
        {0x460, 0x461},
        {0x480, 0x481},
        {0x482, 0x482},
        {0x48A, 0x48B},
        {0x4BE, 0x4BF},
        {0x4C0, 0x4CF},
        {0x4C1, 0x4C2},
        {0x4CD, 0x4CE},
        {0x4CF, 0x4CF},
        {0x4D0, 0x4D1},
        {0x52E, 0x52F},
        {0x530, 0x530},
        // Other scripts and signs.
        {0x20AC, 0x20AC},
        {0x4E2D, 0x4E2D},
        {0x1D11E, 0x1D11E},
    };
    for (const CaseRow& row : rows) {
        EXPECT_EQ(codePoint(lowerCaseOf(row.upper)), codePoint(row.lower))
            << "for " << codePoint(row.upper);
    }
}

struct TextRow {
    std::string text;
    std::string lower;
};

TEST(LowerCase, TurnsEachCharacterOfATextAndKeepsBytesThatAreNotUtf8) {
    const std::vector<TextRow> rows = {
        {"", ""},
        {"CALC", "calc"},
        {"Korvelin-2", "korvelin-2"},
        {"КОРВЕЛИН", "корвелин"},
        {"ЁЛКА", "ёлка"},
        {"ΑΒΓ", "αβγ"},
        {"ŁÓDŹ", "łódź"},
        {"A\xFF\xC3Z", "a\xFF\xC3z"},
        {"\xD0", "\xD0"},
        {"\xD0\x9A\x80", "\xD0\xBA\x80"},
    };
    for (const TextRow& row : rows) {
        EXPECT_EQ(lowerCase(row.text), row.lower) << testing::PrintToString(row.text);
    }
}

}  // namespace
}  // namespace korvelin::text
