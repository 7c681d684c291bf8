#include "app.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app_title.h"
#include "wide.h"
#include "window_class.h"

namespace korvelin::win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"Korvelin.Application";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

std::string applicationTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return ui::applicationTitleFromPath(toUtf8(path));
}

// The application window has no size, so nothing of it is seen; it owns the two windows, and
// the task bar shows its caption, the title, and its icon for the program.
Application::Application(ui::SeparatorReader readSeparator, std::string title) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass({.name = kWindowClass,
                         .procedure = procedure,
                         .icon = programIcon(IconSize::Large),
                         .smallIcon = programIcon(IconSize::Small)});
    const std::wstring caption = toWide(title);
    const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
    window_ = CreateWindowExW(0, kWindowClass, caption.c_str(), kStyle, centreX, centreY, 0, 0,
                              nullptr, nullptr, instance, this);
    Form1_ = std::make_unique<TForm1>(window_, *this, std::move(readSeparator), std::move(title));
    OProgr1_ = std::make_unique<TOProgr1>(window_);
}

// The about box first, then the main window, then the application window.
Application::~Application() {
    OProgr1_.reset();
    Form1_.reset();
    DestroyWindow(window_);
}

int Application::run() {
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Form1_->show();
    runEventLoop();
    return 0;
}

ui::AboutClosing Application::showAbout(const ui::AboutShowing& showing) {
    return OProgr1_->showModal(Form1_->handle(), showing);
}

void Application::terminate() {
    // Destroying a window sends it no close message; closing it would.
    OProgr1_.reset();
    Form1_.reset();
    std::fflush(nullptr);
    std::exit(0);
}

LRESULT CALLBACK Application::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* application = windowObject<Application>(window, message, l);
    switch (message) {
        case WM_ACTIVATE:
            // Activated from the task bar: the main window, or the box over it, takes over.
            if (LOWORD(w) != WA_INACTIVE && application != nullptr && application->Form1_) {
                SetActiveWindow(GetLastActivePopup(window));
            }
            return 0;
        case WM_CLOSE:
            // Closed from the task bar: the main window closes as by its own close button.
            if (application != nullptr && application->Form1_) {
                PostMessageW(application->Form1_->handle(), WM_CLOSE, 0, 0);
            }
            return 0;
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

int runProgram(ui::SeparatorReader readSeparator) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Application application(std::move(readSeparator), applicationTitle());
    return application.run();
}

}  // namespace korvelin::win32
