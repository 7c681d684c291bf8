// Scaling from the designed 96 DPI to the DPI of the monitor a window stands on.
#pragma once

#include <windows.h>

namespace korvelin::win32 {

inline constexpr int kDesignedDpi = 96;

// The window's DPI (per monitor where the system knows it, else the system's).
int dpiOf(HWND window);

inline int scaled(int logical, int dpi) {
    return MulDiv(logical, dpi, kDesignedDpi);
}

// The outer rectangle of a window whose client area is the given one, at that DPI.
RECT outerRectFor(RECT client, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

}  // namespace korvelin::win32
