// UTF-16 text, as Windows hands arguments over and as its console takes text, to and from the
// UTF-8 the rest of the program works in. Plain functions, so that they build and are tested
// on every platform.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvelin::wide_text {

// Each surrogate pair becomes one 4-byte character. A lone surrogate keeps its 3-byte form
// (ED A0 80 to ED BF BF), which is not UTF-8, so the number and separator rules refuse it just
// as they refuse an ill-formed UTF-8 argument on Linux.
std::string utf8FromUtf16(std::u16string_view text);

// The length of the longest prefix that does not end inside a multi-byte character: the rest
// waits for the bytes that complete it. Ill-formed bytes count as whole characters.
std::size_t completeUtf8Prefix(std::string_view bytes);

}  // namespace korvelin::wide_text
