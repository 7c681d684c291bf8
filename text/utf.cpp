/*
 * Converts between UTF-8, UTF-16 and code points, and finds character boundaries in UTF-8. The
 * decoders read one character at the front of a view and report how many units it took, so the
 * converting loops drop that many and go on. decodeUtf8 is strict, but decodeUtf16 passes an
 * unpaired surrogate through as its own code point. encodeUtf8 writes that in three bytes and
 * utf16FromUtf8 recognises the form, so such UTF-16 text survives a round trip.
 */
#include "utf.h"

namespace korvelin::text {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool isHighSurrogate(char16_t unit) {
    return unit >= kFirstSurrogate && unit < kFirstLowSurrogate;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= kFirstLowSurrogate && unit <= kLastSurrogate;
}

// What a lead byte opens: the sequence's length, the bits the lead carries and the smallest
// code point that needs that length. Nothing for a byte that cannot lead.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

// Looks only at the high bits that mark the length, so C0, C1 and F5 to F7 pass here; decodeUtf8
// rejects them later by the value they yield.
std::optional<Lead> leadOf(unsigned char byte) {
    if (byte < 0x80) {
        return Lead{1, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return Lead{2, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return Lead{3, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return Lead{4, byte & 0x07u, kFirstSupplementary};
    }
    return std::nullopt;
}

constexpr char16_t kReplacementCharacter = 0xFFFD;

// The surrogate whose 3-byte form (ED A0 80 to ED BF BF) starts the text, if it does.
std::optional<char16_t> surrogateForm(std::string_view text) {
    if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xED ||
        !isContinuationByte(text[1]) || !isContinuationByte(text[2])) {
        return std::nullopt;
    }
    const char32_t c = 0xD000 | ((static_cast<unsigned char>(text[1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(text[2]) & 0x3Fu);
    // ED also leads ordinary characters: a second byte of 80 to 9F gives 0xD000 to 0xD7FF, below
    // the surrogates.
    if (c < kFirstSurrogate) {
        return std::nullopt;
    }
    return static_cast<char16_t>(c);
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < kFirstSupplementary) {
        out += static_cast<char16_t>(c);
        return;
    }
    // The 20-bit offset is split into two halves of 10 bits: U+1F600 has offset 0xF600, which
    // gives 0xD83D and 0xDE00.
    const char32_t offset = c - kFirstSupplementary;
    out += static_cast<char16_t>(kFirstSurrogate + (offset >> 10));
    out += static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FF));
}

// How many bytes a character opened by this byte may take, as far as a writer that must not
// cut one can tell: 1 for a byte that opens no well-formed character.
std::size_t possibleSequenceLength(unsigned char lead) {
    // Tighter than leadOf: F5 and up would exceed the last code point, and C0 and C1 open only
    // overlong forms, so none of them is worth waiting for.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    return 1;
}

}  // namespace

bool isScalarValue(char32_t c) {
    return c <= kLastCodePoint && !(c >= kFirstSurrogate && c <= kLastSurrogate);
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Does not check its input: a surrogate gets the three-byte form, which utf8FromUtf16 relies on.
// U+20AC becomes E2 82 AC.
Utf8Bytes encodeUtf8(char32_t c) {
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (c < 0x80) {
        return {{byte(c)}, 1};
    }
    if (c < 0x800) {
        return {{byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))}, 2};
    }
    if (c < kFirstSupplementary) {
        return {{byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))},
                3};
    }
    return {{byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)),
             byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))},
            4};
}

void appendUtf8(std::string& out, char32_t c) {
    out += encodeUtf8(c).view();
}

std::optional<DecodedCharacter> decodeUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = leadOf(static_cast<unsigned char>(text[0]));
    // A sequence cut off by the end of the text gives the same empty result as a malformed one.
    if (!lead || text.size() < lead->length) {
        return std::nullopt;
    }
    char32_t c = lead->bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
        if (!isContinuationByte(text[i])) {
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    // Refuses overlong forms, such as C0 80 for zero, as well as surrogates and values past the
    // last code point.
    if (c < lead->smallest || !isScalarValue(c)) {
        return std::nullopt;
    }
    return DecodedCharacter{c, lead->length};
}

// Counts the byte at the given position whatever it is, so the result is at least 1 and a loop
// stepping by it moves on.
std::size_t characterLengthAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && isContinuationByte(text[end])) {
        ++end;
    }
    return end - at;
}

// Counts the bytes that are not continuation bytes, without checking that the sequences are well
// formed.
std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += isContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

std::size_t completeUtf8Prefix(std::string_view bytes) {
    // A character is at most 4 bytes, so only the last 3 can start an unfinished one.
    const std::size_t earliest = bytes.size() > 3 ? bytes.size() - 3 : 0;
    // start is one past the byte examined, so the unsigned counter can stop at zero without
    // wrapping.
    for (std::size_t start = bytes.size(); start > earliest; --start) {
        const char byte = bytes[start - 1];
        if (isContinuationByte(byte)) {
            continue;
        }
        // For "a" followed by E2 82, the lead E2 has 2 of its 3 bytes, so the prefix ends after
        // the "a" and returns 1.
        const std::size_t have = bytes.size() - (start - 1);
        return have < possibleSequenceLength(static_cast<unsigned char>(byte)) ? start - 1
                                                                               : bytes.size();
    }
    // Reached when the text is empty or the bytes looked at are all continuation bytes; no
    // unfinished character can then be completed by more input, so nothing is held back.
    return bytes.size();
}

// Empty only for empty text, which is what ends the loop in utf8FromUtf16.
std::optional<DecodedCharacter> decodeUtf16(std::u16string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char16_t first = text[0];
    if (isHighSurrogate(first) && text.size() > 1 && isLowSurrogate(text[1])) {
        return DecodedCharacter{kFirstSupplementary +
                                    ((static_cast<char32_t>(first) - kFirstSurrogate) << 10) +
                                    (static_cast<char32_t>(text[1]) - kFirstLowSurrogate),
                                2};
    }
    return DecodedCharacter{first, 1};
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    while (const auto c = decodeUtf16(text)) {
        appendUtf8(out, c->codePoint);
        text.remove_prefix(c->length);
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const auto c = decodeUtf8(text)) {
            appendUtf16(out, c->codePoint);
            text.remove_prefix(c->length);
        } else if (const auto surrogate = surrogateForm(text)) {
            // decodeUtf8 has already refused these bytes as a surrogate. Two such forms in a row,
            // high then low, become an ordinary UTF-16 pair.
            out += *surrogate;
            text.remove_prefix(3);
        } else {
            // One replacement for each bad byte: E2 82 before an "a" gives two of them, and the
            // "a" is kept.
            out += kReplacementCharacter;
            text.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace korvelin::text
