#include "wide.h"

#include <windows.h>

#include "utf.h"

namespace korvelin::win32 {

std::wstring toWide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
    return wide;
}

// As the companion turns its arguments into UTF-8: one rule for every text from Windows.
std::string toUtf8(std::wstring_view utf16) {
    return text::utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(utf16.data()), utf16.size()));
}

}  // namespace korvelin::win32
