#include "Krug.h"

#include <utility>

#include "dpi.h"
#include "message_boxes.h"
#include "modal.h"
#include "rules_bridge.h"
#include "wide.h"
#include "window_class.h"

namespace korvelin::win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"Korvelin.TForm1";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
using ui::kMainForm;

// Menu commands: above every code the dialog manager sends (IDOK 1 to IDCONTINUE 11, IDTIMEOUT
// 32000), so that an Enter or Escape reaching it as IDOK or IDCANCEL runs no menu item; and
// apart from the controls' identifiers. A command is this plus the item's index.
constexpr int kFirstMenuId = 40001;

// Identifiers follow the order of the description: the first item gets 40001, the second 40002.
// The command handler subtracts the same base to get the index back.
HMENU createMenu() {
    HMENU menu = CreateMenu();
    int index = 0;
    for (const ui::MenuItemDescription& item : kMainForm.menu) {
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(kFirstMenuId + index),
                    toWide(item.caption).c_str());
        ++index;
    }
    return menu;
}

}  // namespace

// The rules are built before the window because CreateWindowExW already sends messages to
// procedure, and both handle and the catch block there use rules_.
TForm1::TForm1(HWND owner, Shell& shell, ui::SeparatorReader readSeparator, std::string title)
    : shell_(shell), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    // The rules read the separator once, now; the window exists before anything is reported.
    rules_.emplace(*this, std::move(readSeparator), std::move(title));

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(
        {kWindowClass, procedure, brushOf(kMainForm.background), LoadIconW(instance, L"MAINICON")});
    menu_ = createMenu();
    const std::wstring caption = toWide(kMainForm.caption);
    // Created with no size, since the DPI is asked of the window itself and the outer size follows
    // from it. Passing this as the last argument lets procedure find the form during creation.
    window_ = CreateWindowExW(0, kWindowClass, caption.c_str(), kStyle, kMainForm.left,
                              kMainForm.top, 0, 0, owner, menu_, instance, this);
    controls_.create(window_, kMainForm);
    // The design gives the client area, so the frame, caption and menu are added around the scaled
    // size.
    const int dpi = dpiOf(window_);
    const RECT outer = outerRectFor(
        {0, 0, scaled(kMainForm.clientWidth, dpi), scaled(kMainForm.clientHeight, dpi)}, kStyle, 0,
        true, dpi);
    // The designed place scales with the rest.
    SetWindowPos(window_, nullptr, scaled(kMainForm.left, dpi), scaled(kMainForm.top, dpi),
                 outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    attachKeyPreview(window_, this);
    // The first showing has no earlier focus to restore, so it starts at the first tab stop.
    focusWhenInactive_ = control(ui::kTabOrder.front());
}

TForm1::~TForm1() {
    // The window may already have been destroyed through its own close command, in which case
    // there is nothing left to detach or destroy.
    if (IsWindow(window_)) {
        detachKeyPreview(window_);
        DestroyWindow(window_);
    }
}

void TForm1::show() {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(focusWhenInactive_);
}

HWND TForm1::control(ui::Control control) const {
    return controls_[control];
}

// Searches the tab stops alone, so a handle outside them, such as that of the main window, gives
// no control.
std::optional<ui::Control> TForm1::controlOf(HWND handle) const {
    for (ui::Control control : ui::kTabOrder) {
        if (this->control(control) == handle) {
            return control;
        }
    }
    return std::nullopt;
}

std::string TForm1::fieldText(ui::Control field) const {
    return toUtf8(windowText(control(field)));
}

void TForm1::clearField(ui::Control field) {
    SetWindowTextW(control(field), L"");
}

std::optional<ui::Control> TForm1::focusedControl() const {
    return controlOf(GetFocus());
}

void TForm1::setFocus(ui::Control control) {
    SetFocus(this->control(control));
}

void TForm1::selectAll(ui::Control field) {
    // For an edit control, 0 to -1 means the whole text.
    SendMessageW(control(field), EM_SETSEL, 0, -1);
}

// EM_GETSEL tells the two ends of the selection but not which of them the caret is at: a
// selection reads forward.
std::optional<ui::TextSelection> TForm1::selection(ui::Control control) const {
    if (ui::isButton(control)) {
        return std::nullopt;
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(this->control(control), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return ui::TextSelection{static_cast<int>(start), static_cast<int>(end)};
}

void TForm1::select(ui::Control control, const ui::TextSelection& selection) {
    // The caret goes to the second end given.
    const int from = selection.backward ? selection.end : selection.start;
    const int to = selection.backward ? selection.start : selection.end;
    SendMessageW(this->control(control), EM_SETSEL, static_cast<WPARAM>(from),
                 static_cast<LPARAM>(to));
}

// Inserts at the end instead of setting the whole text again. The break goes before a line, not
// after it: "a" and then "b" give "a\r\nb", with no empty last line. An empty selection at the end
// makes the replacement a pure insertion, FALSE keeps it out of the undo buffer, and the last
// message scrolls it into view.
void TForm1::appendResultLine(std::string_view line) {
    HWND list = control(ui::Control::Resultat1);
    const int end = GetWindowTextLengthW(list);
    const std::wstring piece = (end > 0 ? L"\r\n" : L"") + toWide(line);
    SendMessageW(list, EM_SETSEL, end, end);
    SendMessageW(list, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    SendMessageW(list, EM_SCROLLCARET, 0, 0);
}

void TForm1::clearResults() {
    SetWindowTextW(control(ui::Control::Resultat1), L"");
}

// Both boxes are shown modally: each has closed once the call returns.
void TForm1::showBox(const ui::BoxDescription& box) {
    win32::showBox(box, window_);
    rules_->boxClosed();
}

void TForm1::showAbout(const ui::AboutShowing& showing) {
    rules_->aboutClosed(shell_.showAbout(showing));
}

ui::Rect TForm1::screen() const {
    return rectOf(monitorRectOf(window_));
}

void TForm1::terminate() {
    shell_.terminate();
}

// Looks at key presses before the focused control gets them. WM_SYSKEYDOWN is included because
// keys pressed with Alt arrive that way. The rules are asked only when the key is meant for a tab
// stop, and their answer is returned unchanged.
bool TForm1::previewKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
        return false;
    }
    const std::optional<ui::Control> focused = controlOf(message.hwnd);
    return focused && rules_->keyDown(*focused, keyPressOf(message));
}

LRESULT CALLBACK TForm1::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* form = windowObject<TForm1>(window, message, l);
    if (form == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    // CreateWindowExW has not returned yet at this point, so the handle is stored here for handle
    // to use in the messages sent during creation.
    if (message == WM_NCCREATE) {
        form->window_ = window;
    }
    // Nothing may unwind into the system's dispatch: what escapes is shown and the window
    // carries on.
    try {
        return form->handle(message, w, l);
    } catch (...) {
        form->rules_->reportEscapedError(std::current_exception());
        return 0;
    }
}

LRESULT TForm1::handle(UINT message, WPARAM w, LPARAM l) {
    // The number of this message is assigned at run time, so it cannot be a case label. It is
    // handled like a change of settings.
    if (message == taskbarCreated_) {
        rules_->settingsChanged();
        return 0;
    }
    switch (message) {
        case WM_COMMAND:
            command(w, l);
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return controls_.colours(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
        case WM_ACTIVATE:
            activated(w);
            return 0;
        // Leaves the switch instead of returning, so the default procedure sees the message too.
        case WM_SETTINGCHANGE:
            rules_->settingsChanged();
            break;
        // The high word of w is the new DPI and l points to the window rectangle the system
        // suggests for it. The controls are laid out anew before the window takes that rectangle.
        case WM_DPICHANGED: {
            controls_.layOut(HIWORD(w));
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        // The system uses the low four bits of w itself, so they are masked off before the
        // comparison.
        case WM_SYSCOMMAND:
            // The application window stands for the program on the task bar: minimised with it,
            // the main window goes from the screen and comes back when it is restored.
            if ((w & 0xFFF0) == SC_MINIMIZE) {
                ShowWindow(GetWindow(window_, GW_OWNER), SW_MINIMIZE);
                return 0;
            }
            break;
        case WM_DESTROY:
            // Ends the thread's message loop once the window is gone.
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

void TForm1::command(WPARAM w, LPARAM l) {
    if (l == 0 && HIWORD(w) == 0) {
        const int item = LOWORD(w) - kFirstMenuId;
        if (item >= 0 && static_cast<std::size_t>(item) < kMainForm.menu.size()) {
            rules_->menuItemChosen(static_cast<ui::MenuItem>(item));
        }
        return;
    }
    if (HIWORD(w) == BN_CLICKED) {
        if (const std::optional<ui::Control> button = controlOf(reinterpret_cast<HWND>(l))) {
            rules_->buttonClicked(*button);
        }
    }
}

// The window keeps its focused control while another window is active, as a dialog does: the
// system would otherwise give the focus to the window itself.
void TForm1::activated(WPARAM w) {
    if (LOWORD(w) == WA_INACTIVE) {
        // The focus is remembered only if it lies inside this window; otherwise the control
        // remembered earlier stays.
        if (HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus)) {
            focusWhenInactive_ = focus;
        }
        return;
    }
    // The remembered handle may have been destroyed in the meantime, so it is checked before it
    // gets the focus.
    if (focusWhenInactive_ != nullptr && IsWindow(focusWhenInactive_)) {
        SetFocus(focusWhenInactive_);
    }
}

}  // namespace korvelin::win32
