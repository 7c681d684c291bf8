// The UTF-16 the window API speaks, to and from the UTF-8 the rest of the program works in.
#pragma once

#include <string>
#include <string_view>

namespace korvelin::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

}  // namespace korvelin::win32
