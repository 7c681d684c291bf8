// The start-up baseline: a bare Win32 program that makes the windows korvelin.exe makes, with
// their controls at their places: the application window that stands for the program on the
// task bar, the main window it owns, and the about box, created hidden. Nothing else (no
// rules, fonts, colours, icons, picture or calculation). After its first frame it ends as
// korvelin.exe does: its loop returns, and it destroys the about box, the main window and the
// application window.
#include <windows.h>

#include <span>

#include "quit_after_first_frame.h"

namespace {

// Creates three top-level windows from fixed tables and runs a message loop until a quit message
// arrives. wWinMain registers the window classes first, then creates the application window,
// because the other two name it as their owner. createWindow sizes a window from its client area,
// and createControls fills it from a table of Control entries. Only the main window's class has a
// procedure that posts the quit message when destroyed; the timer set by quitAfterFirstFrame ends
// the loop as well.
struct Control {
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    DWORD exStyle;
    RECT place;  // left, top, width, height within the client area
};

constexpr DWORD kLabel = SS_LEFTNOWORDWRAP;
// ES_AUTOHSCROLL lets a field take text wider than its 57 pixels by scrolling. kMemo leaves it
// out, so its lines wrap at the edge.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kMemo = ES_MULTILINE | ES_READONLY | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// Controls are created in this order, and the Tab key follows it: the button at x 312 comes before
// the one at 176, although it stands to its right.
const Control kMainControls[] = {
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

// The about box's controls, the panel's offset (8, 8) added to those it holds.
const Control kAboutControls[] = {
    {L"STATIC", L"", SS_ETCHEDFRAME, 0, {8, 8, 297, 209}},
    {L"STATIC", L"", SS_BITMAP | SS_REALSIZECONTROL, 0, {16, 16, 65, 57}},
    {L"STATIC", L"Product Name", kLabel, 0, {96, 24, 68, 13}},
    {L"STATIC", L"Корвелин", kLabel, 0, {176, 24, 106, 13}},
    {L"STATIC", L"Version", kLabel, 0, {96, 48, 35, 13}},
    {L"STATIC", L"V 1.0", kLabel, 0, {168, 48, 25, 13}},
    {L"STATIC", L"Copyright", kLabel, 0, {96, 72, 44, 13}},
    {L"STATIC", L"© Авторы Корвелина", kLabel, 0, {168, 72, 129, 13}},
    {L"STATIC", L"Comments", kLabel, 0, {16, 112, 49, 13}},
    {L"EDIT",
     L"Программа для рассчета массы трубы и  \r\nкруга.\r\nПри вычислении массы круга "
     L"необходимо \r\nвнутренний диаметр задать равным 0.",
     kMemo,
     0,
     {16, 136, 281, 73}},
    {L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {119, 228, 75, 25}},
};

// None of the three window styles contains WS_VISIBLE, so the windows can be filled with controls
// before they are shown.
constexpr DWORD kApplicationStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// WS_CLIPCHILDREN keeps the window's background painting out of the areas its controls cover.
constexpr DWORD kMainStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kAboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kAboutExStyle = WS_EX_DLGMODALFRAME;

// For the main window: once it is destroyed, the loop in wWinMain gets its quit message.
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

// For the application window and the about box, whose destruction posts no quit message.
LRESULT CALLBACK quietProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcW(window, message, w, l);
}

void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC windowProcedure) {
    // Zeroed first, so fields not set below, such as the icons and the menu name, stay empty.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // This brush belongs to the system and must not be deleted.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

// A top-level window whose client area has the designed size.
HWND createWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* caption, DWORD style,
                  DWORD exStyle, POINT place, SIZE client, HWND owner, HMENU menu) {
    // The rectangle grows outwards from the client area, so left and top usually become negative,
    // and the outer size is the difference of the edges. A menu bar adds its height, which is why
    // its presence is passed on.
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, style, menu != nullptr, exStyle);
    return CreateWindowExW(exStyle, className, caption, style, place.x, place.y,
                           outer.right - outer.left, outer.bottom - outer.top, owner, menu,
                           instance, nullptr);
}

void createControls(HINSTANCE instance, HWND window, std::span<const Control> controls) {
    // The handles are not kept, since child windows are destroyed along with their parent. In
    // place, right and bottom are passed on as width and height: {192, 22, 57, 21} is 57 wide and
    // 21 high.
    for (const Control& control : controls) {
        CreateWindowExW(control.exStyle, control.className, control.text,
                        WS_CHILD | WS_VISIBLE | control.style, control.place.left,
                        control.place.top, control.place.right, control.place.bottom, window,
                        nullptr, instance, nullptr);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    registerClass(instance, L"BareApplication", quietProcedure);
    registerClass(instance, L"BareWindow", procedure);
    registerClass(instance, L"BareAbout", quietProcedure);

    // Zero width and height at the middle of the screen: on 1920 by 1080 it is placed at 960, 540.
    HWND application = CreateWindowExW(
        0, L"BareApplication", L"bare", kApplicationStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance, nullptr);
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"О программе");
    AppendMenuW(menu, MF_STRING, 2, L"Выход");
    // The window takes over the menu, which the system destroys together with it.
    HWND window = createWindow(instance, L"BareWindow", L"Корвелин", kMainStyle, 0, {310, 167},
                               {480, 227}, application, menu);
    createControls(instance, window, kMainControls);
    HWND about = createWindow(instance, L"BareAbout", L"О программе Корвелин", kAboutStyle,
                              kAboutExStyle, {0, 0}, {318, 264}, application, nullptr);
    createControls(instance, about, kAboutControls);

    // Shows the application window without moving, resizing or activating it, so activation is
    // left to the main window shown next.
    SetWindowPos(application, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ShowWindow(window, SW_SHOW);
    // Set once the windows are shown, so that their painting is already due when the timer starts
    // to wait behind it.
    korvelin::bench::quitAfterFirstFrame();
    MSG message;
    // GetMessageW returns 0 for the quit message and -1 on an error; the comparison ends the loop
    // on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles keys such as Tab between the controls. A message it has processed must not be
        // translated or dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner goes last: destroying it first would destroy the two windows it owns, and their
    // handles would no longer be valid here.
    DestroyWindow(about);
    DestroyWindow(window);
    DestroyWindow(application);
    return 0;
}
