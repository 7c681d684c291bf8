// UTF-8, the text of the whole program, and UTF-16, the text of the Windows API, in plain
// functions that build and are tested on every platform.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin::text {

// A code point up to U+10FFFF that is not a surrogate: what well-formed UTF-8 can hold.
bool isScalarValue(char32_t c);

// A byte of the form 10xxxxxx, which only continues a character and never starts one.
bool isContinuationByte(char byte);

// One code point's UTF-8 bytes.
struct Utf8Bytes {
    std::array<char, 4> bytes{};
    std::size_t size = 0;

    std::string_view view() const { return {bytes.data(), size}; }
};

// The UTF-8 form of a code point up to U+10FFFF. A surrogate gets the three bytes its value
// gives (ED A0 80 to ED BF BF), which are not well-formed UTF-8.
Utf8Bytes encodeUtf8(char32_t c);
void appendUtf8(std::string& out, char32_t c);

// A code point and the code units it took: bytes in UTF-8, 16-bit units in UTF-16.
struct DecodedCharacter {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The well-formed UTF-8 character at the start of the text. Nothing for an empty text, a byte
// that cannot start a character, a missing continuation byte, an overlong form, a surrogate or
// a code point beyond U+10FFFF.
std::optional<DecodedCharacter> decodeUtf8(std::string_view text);

// The byte at `at` and the continuation bytes after it: a whole character of well-formed text,
// and bytes no rule may part in any other.
std::size_t characterLengthAt(std::string_view text, std::size_t at);

// The characters of UTF-8 text, counted by the bytes that are not continuation bytes.
std::size_t countCharacters(std::string_view text);

// The length of the longest prefix that does not end inside a multi-byte character: the rest
// waits for the bytes that complete it. Ill-formed bytes count as whole characters.
std::size_t completeUtf8Prefix(std::string_view bytes);

// The code point at the start of a UTF-16 text; nothing for an empty one. A surrogate pair gives
// one character of two units, a lone surrogate stands for itself.
std::optional<DecodedCharacter> decodeUtf16(std::u16string_view text);

// Each surrogate pair becomes one 4-byte character. A lone surrogate keeps its 3-byte form,
// which is not UTF-8, so the number and separator rules refuse it just as they refuse
// ill-formed UTF-8 from anywhere else.
std::string utf8FromUtf16(std::u16string_view text);

// The other way round: each character becomes one unit, or two (a surrogate pair) beyond U+FFFF.
// A surrogate's 3-byte form gives that lone surrogate back, so that a text from UTF-16 returns
// as it was; any other byte that starts no well-formed character becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

}  // namespace korvelin::text
