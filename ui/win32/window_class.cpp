/*
 * Loads the program's icon and registers window classes under the program's own module. A class is
 * looked up by name before it is registered, so the first registration stands: a later call with
 * the same name but another procedure or brush changes nothing.
 */
#include "window_class.h"

namespace korvelin::win32 {

HICON programIcon(IconSize size) {
    const bool large = size == IconSize::Large;
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(large ? SM_CXICON : SM_CXSMICON),
                                         GetSystemMetrics(large ? SM_CYICON : SM_CYSMICON),
                                         LR_SHARED));
}

void registerWindowClass(const WindowClass& windowClass) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW registered{};
    // Set before the lookup, which needs the structure's size just as the registration does.
    registered.cbSize = sizeof registered;
    if (GetClassInfoExW(instance, windowClass.name, &registered)) {
        return;
    }
    registered.lpfnWndProc = windowClass.procedure;
    registered.cbWndExtra = windowClass.extraBytes;
    registered.hInstance = instance;
    registered.hIcon = windowClass.icon;
    registered.hIconSm = windowClass.smallIcon;
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hbrBackground = windowClass.background;
    registered.lpszClassName = windowClass.name;
    RegisterClassExW(&registered);
}

}  // namespace korvelin::win32
