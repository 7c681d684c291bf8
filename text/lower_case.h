// Lower case for the scripts a program file's name is written in: Latin, Greek and Cyrillic.
#pragma once

#include <string>
#include <string_view>

namespace korvelin::text {

// The lower-case form of a capital of the Latin (up to Latin Extended-A), Greek or Cyrillic
// letters, one for one as Unicode pairs them; any other code point as it is.
char32_t lowerCaseOf(char32_t c);

// Every well-formed character of UTF-8 text in lower case; a byte that starts no well-formed
// character is kept as it is.
std::string lowerCase(std::string_view utf8);

}  // namespace korvelin::text
