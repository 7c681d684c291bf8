// Reads and pokes the running window program from outside, for the real-window tests: which
// windows it shows and where, which control has the focus, what a control holds; and sends it
// the messages a settings change brings. One command a run, its answer on standard output.
//   window_probe windows        each visible window: class|caption|left top width height|
//                               enabled or disabled|active or inactive
//   window_probe box            the active window's caption|its static texts joined by "/"|
//                               "icon" or "no icon"
//   window_probe focus          the designer name of the control with the keyboard focus
// NAME is a designer name, or one qualified by its window where both have it: OProgr1.Label1.
//   window_probe text NAME      the text of a control
//   window_probe selection NAME "start end" of an edit control's selection
//   window_probe limit NAME     an edit control's text limit
//   window_probe label NAME     the label screen readers name the control by
//   window_probe rect NAME      "left top width height" of a control on the screen
//   window_probe owner          the caption of the window that owns the main window
//   window_probe send settingchange|taskbarcreated
//   window_probe post taskbarcreated  the same without waiting for the window to handle it
// Exit code 1 when the program or the control is not there, 2 for a wrong command.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "form_controls.h"
#include "form_description.h"
#include "wide.h"

namespace {

using korvelin::win32::FormSpec;
using korvelin::win32::kAboutForm;
using korvelin::win32::kFirstControlId;
using korvelin::win32::kMainForm;
using korvelin::win32::toUtf8;

struct Form {
    const char* instance;
    const wchar_t* windowClass;
    const FormSpec& spec;
};
const Form kForms[] = {{"Form1", L"Korvelin.TForm1", kMainForm},
                       {"OProgr1", L"Korvelin.TOProgr1", kAboutForm}};

// WM_GETTEXT asks the control itself; GetWindowText would not, for another process's control.
std::string textOf(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return toUtf8(text);
}

std::string classOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return toUtf8(name);
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

HWND mainWindow() {
    return FindWindowW(kForms[0].windowClass, nullptr);
}

GUITHREADINFO guiThread() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(mainWindow(), nullptr), &thread);
    return thread;
}

// A name may say its window, as in "OProgr1.Label1"; unqualified, the first form that has it.
HWND controlNamed(const std::string& qualifiedName) {
    const std::size_t dot = qualifiedName.find('.');
    const std::string window = dot == std::string::npos ? "" : qualifiedName.substr(0, dot);
    const std::string name = qualifiedName.substr(dot == std::string::npos ? 0 : dot + 1);
    for (const Form& form : kForms) {
        if (!window.empty() && window != form.instance) {
            continue;
        }
        int index = 0;
        for (const auto& control : form.spec.controls) {
            if (control.name == name) {
                return GetDlgItem(FindWindowW(form.windowClass, nullptr), kFirstControlId + index);
            }
            ++index;
        }
    }
    return nullptr;
}

std::string nameOf(HWND handle) {
    for (const Form& form : kForms) {
        for (const auto& control : form.spec.controls) {
            const std::string name = std::string(form.instance) + "." + std::string(control.name);
            if (handle != nullptr && controlNamed(name) == handle) {
                return std::string(control.name);
            }
        }
    }
    return "(" + classOf(handle) + ")";
}

struct Listing {
    DWORD process;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectVisible(HWND window, LPARAM parameter) {
    auto& listing = *reinterpret_cast<Listing*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == listing.process && IsWindowVisible(window)) {
        listing.windows.push_back(window);
    }
    return TRUE;
}

int listWindows() {
    Listing listing{0, {}};
    if (mainWindow() == nullptr) {
        return 1;
    }
    GetWindowThreadProcessId(mainWindow(), &listing.process);
    EnumWindows(collectVisible, reinterpret_cast<LPARAM>(&listing));
    const HWND active = guiThread().hwndActive;
    for (HWND window : listing.windows) {
        RECT frame;
        GetWindowRect(window, &frame);
        char place[96];
        std::snprintf(place, sizeof place, "%ld %ld %ld %ld", frame.left, frame.top,
                      frame.right - frame.left, frame.bottom - frame.top);
        print(classOf(window) + "|" + textOf(window) + "|" + place + "|" +
              (IsWindowEnabled(window) ? "enabled" : "disabled") + "|" +
              (active == window ? "active" : "inactive"));
    }
    return 0;
}

struct BoxContent {
    std::string texts;
    bool icon = false;
};

BOOL CALLBACK collectStatics(HWND child, LPARAM parameter) {
    auto& content = *reinterpret_cast<BoxContent*>(parameter);
    if (classOf(child) != "Static") {
        return TRUE;
    }
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) {
        content.icon = content.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        return TRUE;
    }
    const std::string text = textOf(child);
    if (!text.empty()) {
        content.texts += (content.texts.empty() ? "" : "/") + text;
    }
    return TRUE;
}

int printBox() {
    const HWND active = guiThread().hwndActive;
    if (active == nullptr) {
        return 1;
    }
    BoxContent content;
    EnumChildWindows(active, collectStatics, reinterpret_cast<LPARAM>(&content));
    print(textOf(active) + "|" + content.texts + "|" + (content.icon ? "icon" : "no icon"));
    return 0;
}

int send(const std::string& what, bool wait) {
    HWND main = mainWindow();
    if (main == nullptr) {
        return 1;
    }
    if (what != "settingchange" && what != "taskbarcreated") {
        return 2;
    }
    const UINT message =
        what == "settingchange" ? WM_SETTINGCHANGE : RegisterWindowMessageW(L"TaskbarCreated");
    if (wait) {
        // A string parameter crosses the process boundary only with a sent message.
        SendMessageW(main, message, 0,
                     message == WM_SETTINGCHANGE ? reinterpret_cast<LPARAM>(L"intl") : 0);
    } else {
        PostMessageW(main, message, 0, 0);
    }
    return 0;
}

int controlCommand(const std::string& command, HWND control) {
    if (control == nullptr) {
        return 1;
    }
    if (command == "text") {
        print(textOf(control));
        return 0;
    }
    if (command == "selection") {
        // The packed answer: the pointer arguments would not cross the process boundary.
        const auto packed = static_cast<DWORD>(SendMessageW(control, EM_GETSEL, 0, 0));
        print(std::to_string(LOWORD(packed)) + " " + std::to_string(HIWORD(packed)));
        return 0;
    }
    if (command == "label") {
        // Screen readers name a control by the label just before it in the window order.
        HWND previous = GetWindow(control, GW_HWNDPREV);
        print(previous != nullptr && classOf(previous) == "Static" ? textOf(previous) : "");
        return 0;
    }
    if (command == "rect") {
        RECT place;
        GetWindowRect(control, &place);
        print(std::to_string(place.left) + " " + std::to_string(place.top) + " " +
              std::to_string(place.right - place.left) + " " +
              std::to_string(place.bottom - place.top));
        return 0;
    }
    if (command == "limit") {
        print(std::to_string(
            static_cast<unsigned long long>(SendMessageW(control, EM_GETLIMITTEXT, 0, 0))));
        return 0;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Lines end in LF alone, as the scripts reading them expect.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "windows") {
        return listWindows();
    }
    if (arguments.size() == 1 && arguments[0] == "box") {
        return printBox();
    }
    if (arguments.size() == 1 && arguments[0] == "focus") {
        if (mainWindow() == nullptr) {
            return 1;
        }
        print(nameOf(guiThread().hwndFocus));
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "owner") {
        HWND owner = GetWindow(mainWindow(), GW_OWNER);
        return owner == nullptr ? 1 : (print(textOf(owner)), 0);
    }
    if (arguments.size() == 2 && (arguments[0] == "send" || arguments[0] == "post")) {
        return send(arguments[1], arguments[0] == "send");
    }
    if (arguments.size() == 2) {
        return controlCommand(arguments[0], controlNamed(arguments[1]));
    }
    return 2;
}
