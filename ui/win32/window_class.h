// The parts every window class of the view shares: registering it, and finding the object a
// window stands for.
#pragma once

#include <windows.h>

namespace korvelin::win32 {

struct WindowClass {
    const wchar_t* name;
    WNDPROC procedure;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
    int extraBytes = 0;  // DLGWINDOWEXTRA for a dialog class
    // The title bar's icon; without it the system makes one from icon's resource for each
    // class, which takes longer than loading it once.
    HICON smallIcon = nullptr;
};

enum class IconSize { Large, Small };

// The program's icon (resource "MAINICON") at the system's large or small icon size, loaded
// once and shared.
HICON programIcon(IconSize size);

// Registers the class once for this program; later calls find it registered.
void registerWindowClass(const WindowClass& windowClass);

// The object given to CreateWindowEx, kept with the window from WM_NCCREATE on; null for the
// few messages that come before it.
template <typename Object>
Object* windowObject(HWND window, UINT message, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace korvelin::win32
