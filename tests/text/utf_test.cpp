// UTF-8 read and written character by character, UTF-16 surrogates, and where a write of
// UTF-8 may end.
#include "utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace korvelin::text {
namespace {

// "U+1D11E in 4 units" or "refused", so that a failing row reads as what it expected.
std::string described(std::optional<char32_t> codePoint, std::size_t length) {
    // An unset code point decides alone: the length is ignored, so a refused row can leave its
    // length at the default 0.
    if (!codePoint) {
        return "refused";
    }
    std::ostringstream out;
    // The cast is needed to print a number, as a char32_t cannot go into a char stream in C++20.
    // std::hex stays in force on a stream, so std::dec must come back before the length is
    // written.
    out << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(*codePoint) << std::dec
        << " in " << length << " units";
    return out.str();
}

// Brings a decoder's answer to the same wording as a table row, so the two compare as plain
// strings. The optional is tested before its members are read; a character of 0x431 and length 2
// becomes "U+431 in 2 units".
std::string described(const std::optional<DecodedCharacter>& character) {
    return character ? described(character->codePoint, character->length) : "refused";
}

// One row for either decoder: the code units and the character they start, unset if refused.
template <class Text>
struct DecodeCase {
    const char* name;
    // An owning string type rather than a char pointer, because the NUL row needs its length kept:
    // a bare "\0" literal would convert to an empty string.
    Text units;
    // Unset by default, so that a row giving only its name and units expects a refusal.
    std::optional<char32_t> codePoint = std::nullopt;
    std::size_t length = 0;
};

// Rows stand on both sides of each length's limits. For the Cyrillic row, D0 gives the bits 0x10
// and B1 the bits 0x31, so the value is 0x10 * 0x40 + 0x31 = 0x431. The refused rows cover
// overlong forms, surrogates, values past U+10FFFF, truncated sequences and bytes that cannot
// lead.
TEST(Utf8, DecodesTheFirstCharacterOnlyWhenWellFormed) {
    // A hex escape takes in every hex digit that follows it, so a literal is split wherever the
    // next character is one: "\xAB5" would be a single escape too large for a char, while "\xAB"
    // "5" is two characters.
    const std::vector<DecodeCase<std::string>> cases = {
        {.name = "ASCII", .units = "a", .codePoint = U'a', .length = 1},
        {.name = "NUL", .units = std::string(1, '\0'), .codePoint = 0, .length = 1},
        {.name = "last of one byte", .units = "\x7F", .codePoint = 0x7F, .length = 1},
        {.name = "first of two", .units = "\xC2\x80", .codePoint = 0x80, .length = 2},
        {.name = "Cyrillic", .units = "\xD0\xB1", .codePoint = U'\u0431', .length = 2},
        {.name = "last of two", .units = "\xDF\xBF", .codePoint = 0x7FF, .length = 2},
        {.name = "first of three", .units = "\xE0\xA0\x80", .codePoint = 0x800, .length = 3},
        {.name = "below surrogates", .units = "\xED\x9F\xBF", .codePoint = 0xD7FF, .length = 3},
        {.name = "above surrogates", .units = "\xEE\x80\x80", .codePoint = 0xE000, .length = 3},
        {.name = "last of three", .units = "\xEF\xBF\xBF", .codePoint = 0xFFFF, .length = 3},
        {.name = "first of four", .units = "\xF0\x90\x80\x80", .codePoint = 0x10000, .length = 4},
        {.name = "G clef", .units = "\xF0\x9D\x84\x9E", .codePoint = U'\U0001D11E', .length = 4},
        {.name = "last code point",
         .units = "\xF4\x8F\xBF\xBF",
         .codePoint = 0x10FFFF,
         .length = 4},
        {.name = "more text after it",
         .units = "\xD9\xAB"
                  "5",
         .codePoint = 0x66B,
         .length = 2},
        {.name = "ill-formed bytes after it", .units = "a\xFF", .codePoint = U'a', .length = 1},

        {.name = "empty", .units = ""},
        {.name = "overlong NUL", .units = "\xC0\x80"},
        {.name = "overlong full stop", .units = "\xC0\xAE"},
        {.name = "overlong two-byte 7F", .units = "\xC1\xBF"},
        {.name = "overlong three-byte 7FF", .units = "\xE0\x9F\xBF"},
        {.name = "overlong three-byte NUL", .units = "\xE0\x80\x80"},
        {.name = "overlong four-byte FFFF", .units = "\xF0\x8F\xBF\xBF"},
        {.name = "first high surrogate", .units = "\xED\xA0\x80"},
        {.name = "last high surrogate", .units = "\xED\xAF\xBF"},
        {.name = "first low surrogate", .units = "\xED\xB0\x80"},
        {.name = "last low surrogate", .units = "\xED\xBF\xBF"},
        {.name = "surrogate pair in UTF-8", .units = "\xED\xA0\xBD\xED\xB4\x8F"},
        {.name = "two of two", .units = "\xD0"},
        {.name = "two of three", .units = "\xE2\x82"},
        {.name = "three of four", .units = "\xF0\x9D\x84"},
        {.name = "continuation missing",
         .units = "\xD0"
                  "a"},
        {.name = "continuation missing at the end",
         .units = "\xF0\x9D\x84"
                  "a"},
        {.name = "just beyond U+10FFFF", .units = "\xF4\x90\x80\x80"},
        {.name = "lead F5", .units = "\xF5\x80\x80\x80"},
        {.name = "lead F7", .units = "\xF7\xBF\xBF\xBF"},
        {.name = "lead F9", .units = "\xF9\x80\x80\x80"},
        {.name = "lead F8, five bytes", .units = "\xF8\x88\x80\x80\x80"},
        {.name = "lead FF", .units = "\xFF"},
        {.name = "stray continuation", .units = "\x80"},
        {.name = "stray last continuation",
         .units = "\xBF"
                  "a"},
    };
    for (const DecodeCase<std::string>& c : cases) {
        // PrintToString escapes bytes that are not printable, so the failure message shows exactly
        // which bytes the row held.
        SCOPED_TRACE(testing::Message() << c.name << ": " << testing::PrintToString(c.units));
        // One string comparison covers acceptance, code point and length together.
        EXPECT_EQ(described(decodeUtf8(c.units)), described(c.codePoint, c.length));
    }
}

// The code point is a bare char32_t, so a row can also hold a surrogate, which is no scalar value.
struct EncodeCase {
    char32_t codePoint;
    std::string bytes;
};

// The rows sit at the edges where the form grows by a byte: 0x7F to 0x80, 0x7FF to 0x800, 0xFFFF
// to 0x10000. For 0x20AC the bits split as 0x2, 0x02 and 0x2C, which with the prefixes E0, 80 and
// 80 make E2 82 AC.
TEST(Utf8, EncodesEachCodePointInTheShortestForm) {
    const std::vector<EncodeCase> cases = {
        {.codePoint = 0, .bytes = std::string(1, '\0')},
        {.codePoint = U'.', .bytes = "."},
        {.codePoint = 0x7F, .bytes = "\x7F"},
        {.codePoint = 0x80, .bytes = "\xC2\x80"},
        {.codePoint = 0x66B, .bytes = "\xD9\xAB"},
        {.codePoint = 0x7FF, .bytes = "\xDF\xBF"},
        {.codePoint = 0x800, .bytes = "\xE0\xA0\x80"},
        {.codePoint = 0x20AC, .bytes = "\xE2\x82\xAC"},
        {.codePoint = 0xFFFF, .bytes = "\xEF\xBF\xBF"},
        {.codePoint = 0x10000, .bytes = "\xF0\x90\x80\x80"},
        {.codePoint = 0x1D11E, .bytes = "\xF0\x9D\x84\x9E"},
        {.codePoint = 0xF0000, .bytes = "\xF3\xB0\x80\x80"},
        {.codePoint = 0x10FFFF, .bytes = "\xF4\x8F\xBF\xBF"},
        // A surrogate has the three bytes of its value, which no decoding accepts.
        {.codePoint = 0xD800, .bytes = "\xED\xA0\x80"},
        {.codePoint = 0xDFFF, .bytes = "\xED\xBF\xBF"},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "U+" << std::hex << static_cast<std::uint32_t>(c.codePoint));
        EXPECT_EQ(encodeUtf8(c.codePoint).view(), c.bytes);
        // Starting from "x" shows that the bytes go after what the string already holds and do not
        // replace it.
        std::string appended = "x";
        appendUtf8(appended, c.codePoint);
        EXPECT_EQ(appended, "x" + c.bytes);
        // Decoding must succeed exactly for scalar values, so the two surrogate rows expect a
        // refusal here although they were encoded. Only acceptance is compared; the decoded values
        // are the first test's concern.
        const auto back = decodeUtf8(c.bytes);
        EXPECT_EQ(back.has_value(), isScalarValue(c.codePoint));
    }
}

// The false answers start at 0xD800 and end at 0xDFFF, then start again at 0x110000. The last row
// is the largest value a char32_t of 32 bits can hold.
TEST(Utf8, ScalarValuesLeaveOutSurrogatesAndWhatIsBeyondU10FFFF) {
    const std::vector<std::pair<char32_t, bool>> cases = {
        {0, true},       {0xD7FF, true}, {0xD800, false},  {0xDBFF, false},   {0xDC00, false},
        {0xDFFF, false}, {0xE000, true}, {0x10FFFF, true}, {0x110000, false}, {0xFFFFFFFF, false},
    };
    for (const auto& [codePoint, scalar] : cases) {
        EXPECT_EQ(isScalarValue(codePoint), scalar)
            << "U+" << std::hex << static_cast<std::uint32_t>(codePoint);
    }
}

// Both numbers count bytes: where in the text the character starts, and how far it runs from
// there.
struct SplitCase {
    std::string bytes;
    std::size_t at;
    std::size_t characterLength;
};

// Length follows from the continuation bytes (80 to BF) that are there, not from what the lead
// byte announces: "\xE2\x82" gives 2 although E2 opens a form of three. In the second row the run
// starts at D0, takes in B1 and stops at "c", giving 2. The last row starts on a continuation
// byte, which counts as the run's first byte.
TEST(Utf8, ACharacterRunsToTheNextByteThatIsNoContinuation) {
    const std::vector<SplitCase> cases = {
        {.bytes = "ab", .at = 0, .characterLength = 1},
        {.bytes = "a\xD0\xB1"
                  "c",
         .at = 1,
         .characterLength = 2},
        {.bytes = "\xF0\x9D\x84\x9E", .at = 0, .characterLength = 4},
        {.bytes = "\xE2\x82", .at = 0, .characterLength = 2},
        // Ill-formed runs stay together too.
        {.bytes = "\xFF\x80\x80"
                  "a",
         .at = 0,
         .characterLength = 3},
        {.bytes = "a\x80\x80", .at = 1, .characterLength = 2},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(characterLengthAt(c.bytes, c.at), c.characterLength);
    }
}

// Continuation bytes add nothing and other bytes add one, well-formed or not. The mixed row has
// six bytes, of which 9D, 84 and 9E are continuations, leaving 3; two stray continuations alone
// give 0, while FF and FE count one each.
TEST(Utf8, CountsCharactersByTheirFirstBytes) {
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"", 0},
        {"57", 2},
        {"\xD9\xAB", 1},
        {"a\xF0\x9D\x84\x9E"
         "b",
         3},
        {"\xFF\xFE", 2},
        {"\x80\x80", 0},
    };
    for (const auto& [bytes, count] : cases) {
        EXPECT_EQ(countCharacters(bytes), count) << testing::PrintToString(bytes);
    }
}

// The expected number is how many bytes can be written now, with the rest kept until more arrive.
// In "a\xE2\x82" the lead E2 still lacks a byte, so only "a" goes out and the answer is 1. C0, C1,
// F5 and FF can never begin a well-formed character, so waiting for more bytes would not complete
// them.
TEST(Utf8, AWriteStopsBeforeAnUnfinishedCharacter) {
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
        {"\xF4\x8F", 0},
        // Bytes that cannot start a character are written as they are, not held back.
        {"a\x80\x80\x80", 4},
        {"a\xFF", 2},
        {"a\xC0", 2},
        {"a\xC1", 2},
        {"a\xF5\x80", 3},
    };
    for (const auto& [bytes, complete] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // The result is in bytes, not characters: "a\xE2\x82\xAC" is two characters but gives 4.
        EXPECT_EQ(completeUtf8Prefix(bytes), complete);
    }
}

// The G clef is the pair D834 DD1E: 0x10000 + 0x34 * 0x400 + 0x11E = 0x1D11E, in two units. Unlike
// UTF-8 decoding, a lone surrogate is not refused but given as its own value with length 1, so
// among these rows only the empty text is refused. A high surrogate followed by anything but a low
// one takes a single unit.
TEST(Utf16, ASurrogatePairIsOneCharacterAndALoneSurrogateItself) {
    const std::vector<DecodeCase<std::u16string>> cases = {
        {.name = "empty", .units = u""},
        {.name = "ASCII", .units = u"7,", .codePoint = U'7', .length = 1},
        {.name = "last unit", .units = u"\xFFFF", .codePoint = 0xFFFF, .length = 1},
        {.name = "first pair", .units = u"\xD800\xDC00", .codePoint = 0x10000, .length = 2},
        {.name = "G clef",
         .units = u"\U0001D11E"
                  "5",
         .codePoint = 0x1D11E,
         .length = 2},
        {.name = "last pair", .units = u"\xDBFF\xDFFF", .codePoint = 0x10FFFF, .length = 2},
        {.name = "lone high at the end", .units = u"\xD800", .codePoint = 0xD800, .length = 1},
        {.name = "last high, no low",
         .units = u"\xDBFF"
                  "5",
         .codePoint = 0xDBFF,
         .length = 1},
        {.name = "high then high", .units = u"\xD800\xDBFF", .codePoint = 0xD800, .length = 1},
        {.name = "lone low", .units = u"\xDC00\xDC00", .codePoint = 0xDC00, .length = 1},
        {.name = "low before high", .units = u"\xDFFF\xD800", .codePoint = 0xDFFF, .length = 1},
    };
    for (const DecodeCase<std::u16string>& c : cases) {
        SCOPED_TRACE(c.name);
        // The length here counts 16-bit units, not bytes.
        EXPECT_EQ(described(decodeUtf16(c.units)), described(c.codePoint, c.length));
    }
}

// Shared by the table that holds in both directions and by the ill-formed texts below, which are
// read only from UTF-8 to UTF-16.
struct WideCase {
    std::u16string utf16;
    std::string utf8;
};

// Each row both ways: UTF-16 to UTF-8, and back to the same units.
const std::vector<WideCase> kWideCases = {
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

// Units must be paired before they are encoded: a pair becomes one form of four bytes, not two of
// three. In the last row the low surrogate comes first, so there is no pair and the result is six
// bytes.
TEST(Utf16, BecomesUtf8CharacterByCharacter) {
    for (const WideCase& c : kWideCases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
    }
}

// Lone surrogates must survive the way back, so ED A0 80 has to give the unit D800 here, although
// decodeUtf8 is expected to refuse those same bytes.
TEST(Utf16, ComesBackFromTheUtf8ItBecame) {
    for (const WideCase& c : kWideCases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
    }
}

// The replacement is per byte, not per broken sequence: F4 90 80 80 gives four. ED A0 gives two
// because the surrogate's form is incomplete, while the whole ED A0 80 is kept. Reading goes on at
// the next byte, so the "5" after a stray 80 is not lost. These rows cannot join kWideCases, since
// U+FFFD written as UTF-8 is EF BF BD and not the bytes it came from.
TEST(Utf16, GetsAReplacementForEachByteOfIllFormedUtf8) {
    const std::vector<WideCase> cases = {
        {u"\xFFFD", "\xFF"},
        {u"a\xFFFD", "a\xC3"},                              // the text ends inside a character
        {u"\xFFFD\xFFFD", "\xE2\x82"},                      // so does this one, two bytes in
        {u"\xFFFD\xFFFD", "\xC0\xAF"},                      // an overlong form
        {u"\xFFFD\xFFFD\xFFFD\xFFFD", "\xF4\x90\x80\x80"},  // beyond U+10FFFF
        {u"\xFFFD\xFFFD", "\xED\xA0"},                      // a surrogate's form cut short
        {u"\xFFFD"
         "5",
         "\x80"
         "5"},  // a continuation byte alone
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
    }
}

}  // namespace
}  // namespace korvelin::text
