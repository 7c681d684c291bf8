#include "window_class.h"

namespace korvelin::win32 {

void registerWindowClass(const WindowClass& windowClass) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof registered;
    if (GetClassInfoExW(instance, windowClass.name, &registered)) {
        return;
    }
    registered.lpfnWndProc = windowClass.procedure;
    registered.cbWndExtra = windowClass.extraBytes;
    registered.hInstance = instance;
    registered.hIcon = windowClass.icon;
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hbrBackground = windowClass.background;
    registered.lpszClassName = windowClass.name;
    RegisterClassExW(&registered);
}

}  // namespace korvelin::win32
