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
//   window_probe form           each way the two windows, the hidden about box included, differ
//                               from their form descriptions: client size, each control's
//                               class, place, size, caption, tab stop and naming label, and
//                               each label's caption wider than the label in the designed font;
//                               exit code 3 when any does
//   window_probe command idok|idcancel  sends the main window the command the dialog manager
//                               sends for Enter or Escape; exit code 4 when it has not returned
//                               within 5 s (a modal window opened) or the window went
//   window_probe send settingchange|taskbarcreated
//   window_probe post taskbarcreated  the same without waiting for the window to handle it
// Exit code 1 when the program or the control is not there, 2 for a wrong command.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "controls.h"
#include "dpi.h"
#include "form_controls.h"
#include "form_description.h"
#include "wide.h"

namespace {

using korvelin::ui::ControlDescription;
using korvelin::ui::ControlKind;
using korvelin::ui::FormDescription;
using korvelin::ui::kAboutForm;
using korvelin::ui::kMainForm;
using korvelin::win32::kFirstControlId;
using korvelin::win32::toUtf8;

struct Form {
    const char* instance;
    const wchar_t* windowClass;
    const FormDescription& description;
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
        for (const auto& control : form.description.controls) {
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
        for (const auto& control : form.description.controls) {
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

const char* classOfKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::Memo:
            return "Edit";
        case ControlKind::Button:
            return "Button";
        case ControlKind::Label:
        case ControlKind::Panel:
        case ControlKind::Picture:
            break;
    }
    return "Static";
}

std::string placeText(const RECT& place) {
    return std::to_string(place.left) + " " + std::to_string(place.top) + " " +
           std::to_string(place.right - place.left) + " " +
           std::to_string(place.bottom - place.top);
}

// The caption as the window shows it: the one the core gives, a memo's lines in CR LF.
std::string windowCaption(const ControlDescription& control) {
    std::string caption;
    for (const char c : korvelin::ui::shownCaption(control)) {
        caption += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return caption;
}

// How wide the text is in the designed font at the DPI.
int textWidth(const std::string& text, int fontHeight, int dpi) {
    HDC screen = GetDC(nullptr);
    HFONT font = korvelin::win32::createDesignedFont(fontHeight, dpi);
    HGDIOBJ previous = SelectObject(screen, font);
    const std::wstring wide = korvelin::win32::toWide(text);
    SIZE size{};
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return static_cast<int>(size.cx);
}

class FormCheck {
  public:
    // Each difference of the form's window from its description.
    void check(const Form& form) {
        HWND window = FindWindowW(form.windowClass, nullptr);
        if (window == nullptr) {
            differs(form.instance, "no window");
            return;
        }
        const int dpi = korvelin::win32::dpiOf(window);
        const auto px = [dpi](int logical) { return korvelin::win32::scaled(logical, dpi); };
        RECT client;
        GetClientRect(window, &client);
        const RECT designedClient{0, 0, px(form.description.clientWidth),
                                  px(form.description.clientHeight)};
        expectSame(form.instance, "client area", placeText(client), placeText(designedClient));
        const auto& controls = form.description.controls;
        for (std::size_t index = 0; index < controls.size(); ++index) {
            const ControlDescription& control = controls[index];
            const std::string name = std::string(form.instance) + "." + std::string(control.name);
            HWND handle = GetDlgItem(window, kFirstControlId + static_cast<int>(index));
            if (handle == nullptr) {
                differs(name, "missing");
                continue;
            }
            expectSame(name, "class", classOf(handle), classOfKind(control.kind));
            RECT place;
            GetWindowRect(handle, &place);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
            RECT designed{control.left, control.top, control.left + control.width,
                          control.top + control.height};
            if (control.parent != korvelin::ui::kNoParent) {
                const ControlDescription& panel =
                    controls[static_cast<std::size_t>(control.parent)];
                OffsetRect(&designed, panel.left, panel.top);
            }
            designed = {px(designed.left), px(designed.top), px(designed.right),
                        px(designed.bottom)};
            expectSame(name, "place", placeText(place), placeText(designed));
            if (control.kind != ControlKind::Edit && control.kind != ControlKind::Picture) {
                expectSame(name, "caption", textOf(handle), windowCaption(control));
            }
            const bool tabStop = (GetWindowLongPtrW(handle, GWL_STYLE) & WS_TABSTOP) != 0;
            expectSame(name, "tab stop", tabStop ? "yes" : "no",
                       control.tabOrder == korvelin::ui::kNoTabStop ? "no" : "yes");
            if (control.kind == ControlKind::Label) {
                const int width = textWidth(windowCaption(control), control.fontHeight, dpi);
                if (width > px(control.width)) {
                    differs(name, "«" + windowCaption(control) + "» is " + std::to_string(width) +
                                      " px wide, the label " + std::to_string(px(control.width)));
                }
            }
        }
        for (const korvelin::ui::Buddy& buddy : form.description.buddies) {
            const std::string name =
                std::string(form.instance) + "." +
                std::string(controls[static_cast<std::size_t>(buddy.control)].name);
            HWND control = GetDlgItem(window, kFirstControlId + buddy.control);
            HWND label = GetDlgItem(window, kFirstControlId + buddy.label);
            if (control != nullptr && GetWindow(control, GW_HWNDPREV) != label) {
                differs(name,
                        "not named by " +
                            std::string(controls[static_cast<std::size_t>(buddy.label)].name));
            }
        }
    }

    bool asDesigned() const { return asDesigned_; }

  private:
    void expectSame(const std::string& name, const std::string& what, const std::string& actual,
                    const std::string& designed) {
        if (actual != designed) {
            differs(name, what + " «" + actual + "», designed «" + designed + "»");
        }
    }

    void differs(const std::string& name, const std::string& how) {
        print(name + ": " + how);
        asDesigned_ = false;
    }

    bool asDesigned_ = true;
};

int checkForms() {
    if (mainWindow() == nullptr) {
        return 1;
    }
    FormCheck check;
    for (const Form& form : kForms) {
        check.check(form);
    }
    return check.asDesigned() ? 0 : 3;
}

// The command the dialog manager sends for Enter (IDOK) or Escape (IDCANCEL) when no control
// has that identifier: the code in the low word, BN_CLICKED in the high one, no control.
int sendDialogCommand(const std::string& which) {
    HWND main = mainWindow();
    if (main == nullptr) {
        return 1;
    }
    if (which != "idok" && which != "idcancel") {
        return 2;
    }
    const WORD code = which == "idok" ? IDOK : IDCANCEL;
    // A command that opened a modal window would not return until the window closed.
    DWORD_PTR answer = 0;
    const LRESULT returned = SendMessageTimeoutW(main, WM_COMMAND, MAKEWPARAM(code, BN_CLICKED), 0,
                                                 SMTO_NORMAL, 5000, &answer);
    return returned != 0 ? 0 : 4;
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
    if (arguments.size() == 1 && arguments[0] == "form") {
        return checkForms();
    }
    if (arguments.size() == 2 && arguments[0] == "command") {
        return sendDialogCommand(arguments[1]);
    }
    if (arguments.size() == 2 && (arguments[0] == "send" || arguments[0] == "post")) {
        return send(arguments[1], arguments[0] == "send");
    }
    if (arguments.size() == 2) {
        return controlCommand(arguments[0], controlNamed(arguments[1]));
    }
    return 2;
}
