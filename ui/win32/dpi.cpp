/*
 * Finds a window's DPI and the outer size for a client area, using the per-window functions when
 * user32.dll exports them and the system-wide ones otherwise. Each function is looked up once, on
 * first use, and is null when missing.
 */
#include "dpi.h"

namespace korvelin::win32 {

namespace {

// Looked up at run time: both came with Windows 10 (1607), and the program still starts on
// older systems, at the system DPI.
template <typename Function>
Function user32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

}  // namespace

int dpiOf(HWND window) {
    static const auto dpiForWindow = user32Function<DpiForWindow>("GetDpiForWindow");
    if (dpiForWindow != nullptr && window != nullptr) {
        // GetDpiForWindow answers 0 for an invalid handle; the screen's DPI then serves.
        if (const UINT dpi = dpiForWindow(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

RECT outerRectFor(RECT client, DWORD style, DWORD exStyle, bool hasMenu, int dpi) {
    static const auto adjustForDpi = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    if (adjustForDpi != nullptr) {
        adjustForDpi(&client, style, hasMenu, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&client, style, hasMenu, exStyle);
    }
    // For a client area starting at 0, 0 the left and top are usually negative, so take the size
    // from differences.
    return client;
}

}  // namespace korvelin::win32
