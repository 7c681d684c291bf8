/*
 * Runs the about box as a modal window that is built once, hidden, and can be shown again and
 * again. Showing it starts a nested message loop that lasts until a key, a command or the close
 * button clears `open_`; the window is then only hidden, and destroyed with its object. `focus_`
 * links the showing with activation: it names the control to focus when the box becomes active,
 * and at the end tells which control to report as focused.
 */
#include "about_box.h"

#include "dpi.h"
#include "modal.h"
#include "rules_bridge.h"
#include "wide.h"
#include "window_class.h"

namespace korvelin::win32 {

namespace {

constexpr const wchar_t* kWindowClass = L"Korvelin.TOProgr1";
// A fixed dialog frame with the close button alone.
// Not clipping its children: the panel draws only its frame, and the box its inside.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

using ui::kAboutForm;
namespace about_control = ui::about_control;

}  // namespace

TOProgr1::TOProgr1(HWND owner) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A dialog class: the dialog manager's own handling (Tab between the memo and OK, the
    // default button) comes from DefDlgProc.
    registerWindowClass(
        {kWindowClass, procedure, brushOf(kAboutForm.background), nullptr, DLGWINDOWEXTRA});
    const std::wstring caption = toWide(kAboutForm.caption);
    // Created without a size and not yet visible: the DPI that scales the client area is read from
    // the window itself, so the real size can only follow.
    window_ = CreateWindowExW(kExStyle, kWindowClass, caption.c_str(), kStyle, 0, 0, 0, 0, owner,
                              nullptr, instance, this);
    controls_.create(window_, kAboutForm);
    // The panel lies behind the controls it holds.
    SetWindowPos(controls_[about_control::Panel1], HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const int dpi = dpiOf(window_);
    setPicture(dpi);
    const RECT outer = outerRectFor(
        {0, 0, scaled(kAboutForm.clientWidth, dpi), scaled(kAboutForm.clientHeight, dpi)}, kStyle,
        kExStyle, false, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    attachKeyPreview(window_, this);
}

TOProgr1::~TOProgr1() {
    // The system destroys an owned window along with its owner, so the handle may already be dead
    // here.
    if (IsWindow(window_)) {
        detachKeyPreview(window_);
        DestroyWindow(window_);
    }
    if (picture_ != nullptr) {
        DeleteObject(picture_);
    }
}

// Serves both the first showing of the picture and a change of DPI. The control gets the new
// bitmap before the old one is deleted, so it is never left drawing with a deleted handle. The
// static control does not own the bitmap, which is why `picture_` keeps it for deletion.
void TOProgr1::setPicture(int dpi) {
    const ui::ControlDescription& icon = ui::kAboutControls[about_control::ProgramIcon];
    // Stretched to the control as designed; enlarging repeats pixels.
    HBITMAP picture = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), L"ABOUT",
                                                      IMAGE_BITMAP, scaled(icon.width, dpi),
                                                      scaled(icon.height, dpi), LR_DEFAULTCOLOR));
    SendMessageW(controls_[about_control::ProgramIcon], STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(picture));
    if (picture_ != nullptr) {
        DeleteObject(picture_);
    }
    picture_ = picture;
}

ui::AboutClosing TOProgr1::showModal(HWND over, const ui::AboutShowing& showing) {
    ModalScope scope(window_);
    if (showing.place) {
        SetWindowPos(window_, nullptr, showing.place->x, showing.place->y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        centreOnMonitorOf(window_, over);
    }
    // Set before the window is shown, because showing activates it and the WM_ACTIVATE handler
    // focuses whatever `focus_` holds.
    focus_ = control(showing.focus);
    open_ = true;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(focus_);
    runNestedLoop([this] { return !open_; });
    // If the box is not active when it closes, the focus lies elsewhere and `focus_` keeps the
    // control noted when the box was deactivated.
    if (HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus)) {
        focus_ = focus;
    }
    RECT frame;
    GetWindowRect(window_, &frame);
    // Has to come before hiding: Windows passes activation on to an enabled window, and with the
    // owner still disabled another program's window could come to the front.
    scope.enableAgain();
    ShowWindow(window_, SW_HIDE);
    scope.end();
    // Anything but the OK button is reported as the memo.
    return {focus_ == control(ui::AboutControl::OKButton) ? ui::AboutControl::OKButton
                                                          : ui::AboutControl::Memo1,
            rectOf(frame)};
}

HWND TOProgr1::control(ui::AboutControl control) const {
    return controls_[control];
}

// Only ends the loop's condition, so the handler that called it still returns into a living
// window.
void TOProgr1::close() {
    open_ = false;
}

// True means the key is dealt with here, false that it goes on its normal way.
bool TOProgr1::previewKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
        return false;
    }
    const ui::AboutControl focused = message.hwnd == control(ui::AboutControl::OKButton)
                                         ? ui::AboutControl::OKButton
                                         : ui::AboutControl::Memo1;
    const ui::AboutKeyResponse response = ui::aboutBoxKeyDown(focused, keyPressOf(message));
    switch (response.action) {
        case ui::AboutKeyAction::PassOn:
            return false;
        case ui::AboutKeyAction::Ignore:
            return true;
        case ui::AboutKeyAction::Accept:
        case ui::AboutKeyAction::Reject:
            close();
            return true;
        case ui::AboutKeyAction::MoveFocus:
            // As the dialog manager's own Tab: the memo's text selected, OK the default button.
            SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control(response.focus)),
                         TRUE);
            return true;
    }
    return false;
}

LRESULT CALLBACK TOProgr1::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* box = windowObject<TOProgr1>(window, message, l);
    if (box == nullptr) {
        return DefDlgProcW(window, message, w, l);
    }
    // CreateWindowExW has not returned yet, while `handle` already passes `window_` to
    // DefDlgProcW.
    if (message == WM_NCCREATE) {
        box->window_ = window;
    }
    return box->handle(message, w, l);
}

LRESULT TOProgr1::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL ||
                reinterpret_cast<HWND>(l) == controls_[about_control::OKButton]) {
                close();
            }
            return 0;
        // Not passed on, so the window survives for the next showing.
        case WM_CLOSE:
            close();
            return 0;
        case WM_ACTIVATE:
            // The control that had the focus gets it back as it was; the dialog manager would
            // select the memo's whole text.
            if (LOWORD(w) != WA_INACTIVE) {
                SetFocus(focus_);
            } else if (HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus)) {
                focus_ = focus;
            }
            return 0;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return controls_.colours(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
        // The high word of `w` is the new DPI, for example 144 on a screen at 150 %. Controls and
        // picture are fitted to it before the window takes the rectangle Windows suggests.
        case WM_DPICHANGED: {
            controls_.layOut(HIWORD(w));
            setPicture(HIWORD(w));
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        default:
            return DefDlgProcW(window_, message, w, l);
    }
}

}  // namespace korvelin::win32
