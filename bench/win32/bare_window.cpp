// The start-up baseline: a bare Win32 program with the main window's controls at their places
// and nothing else (no rules, fonts, colours, icon, application window, about box or
// calculation), ending after its first frame.
#include <windows.h>

#include "quit_after_first_frame.h"

namespace {

struct Control {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD exStyle;
    RECT place;  // left, top, width, height
};

constexpr DWORD kLabel = SS_LEFTNOWORDWRAP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kMemo = ES_MULTILINE | ES_READONLY | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

const Control kControls[] = {
    {L"STATIC", L"D - наружный диаметр", kLabel, 0, {16, 24, 145, 16}},
    {L"STATIC", L"d - внутренний диаметр", kLabel, 0, {16, 56, 156, 16}},
    {L"STATIC", L"L - длина", kLabel, 0, {16, 88, 57, 16}},
    {L"STATIC", L"Плотность материала", kLabel, 0, {16, 128, 145, 16}},
    {L"STATIC", L"мм", kLabel, 0, {256, 26, 18, 16}},
    {L"STATIC", L"мм", kLabel, 0, {256, 56, 18, 16}},
    {L"STATIC", L"мм", kLabel, 0, {256, 88, 18, 16}},
    {L"STATIC", L"кг/дм3", kLabel, 0, {256, 128, 41, 16}},
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, {192, 22, 57, 21}},
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, {192, 54, 57, 21}},
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, {192, 86, 57, 21}},
    {L"EDIT", L"", kEdit, WS_EX_CLIENTEDGE, {192, 126, 57, 21}},
    {L"EDIT", L"", kMemo, WS_EX_CLIENTEDGE, {304, 16, 161, 129}},
    {L"BUTTON", L"Рассчитать", kButton, 0, {40, 168, 121, 33}},
    {L"BUTTON", L"Выход", kButton, 0, {312, 168, 121, 33}},
    {L"BUTTON", L"Сброс", kButton, 0, {176, 168, 121, 33}},
};

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"О программе");
    AppendMenuW(menu, MF_STRING, 2, L"Выход");
    HWND window = CreateWindowExW(0, L"BareWindow", L"Корвелин", WS_OVERLAPPEDWINDOW, 310, 167, 488,
                                  273, nullptr, menu, instance, nullptr);
    for (const Control& control : kControls) {
        CreateWindowExW(control.exStyle, control.className, control.text,
                        WS_CHILD | WS_VISIBLE | control.style, control.place.left,
                        control.place.top, control.place.right, control.place.bottom, window,
                        nullptr, instance, nullptr);
    }
    ShowWindow(window, SW_SHOW);
    korvelin::bench::quitAfterFirstFrame();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
