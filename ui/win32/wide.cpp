#include "wide.h"

#include "utf.h"

namespace korvelin::win32 {

// Both ways by the text library's one rule, as the companion turns its arguments into UTF-8:
// wchar_t is UTF-16 on Windows, so a text read from a window and written back is unchanged.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring toWide(std::string_view utf8) {
    const std::u16string units = text::utf16FromUtf8(utf8);
    return {units.begin(), units.end()};
}

std::string toUtf8(std::wstring_view utf16) {
    return text::utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(utf16.data()), utf16.size()));
}

}  // namespace korvelin::win32
