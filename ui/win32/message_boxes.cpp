/*
 * Shows a described message box and returns once it is closed. showBox sends the default error to
 * the system's MessageBoxW, where a thread hook moves the box just before it is activated; the
 * other kinds become a ProgramBox. That object creates a hidden window, wraps and measures the
 * text to size it, then runs a nested loop until its window procedure sets closed_. Both paths
 * hold a ModalScope while the box is up.
 */
#include "message_boxes.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dpi.h"
#include "form_controls.h"
#include "message_loop.h"
#include "message_wrap.h"
#include "modal.h"
#include "wide.h"
#include "window_class.h"

namespace korvelin::win32 {

namespace {

constexpr const wchar_t* kBoxClass = L"Korvelin.MessageBox";

constexpr const ui::MessageBoxLayout& kLayout = ui::kMessageBoxLayout;

// These styles create the window and also give its outer size in layOut; if the two differed, the
// client area would come out wrong.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kBoxExStyle = WS_EX_DLGMODALFRAME;

struct TextBlock {
    std::wstring text;  // the wrapped lines, joined by CR LF
    SIZE size{};
};

// Wrapping and measuring share one device context: the font stays selected until the metrics are
// read, and the old one goes back before the context is released. The width is that of the widest
// line; 3 lines at a tmHeight of 16 give a height of 48.
TextBlock wrappedText(const std::string& text, HFONT font, int maxWidth) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    const ui::TextWidth width = [screen](std::string_view piece) {
        const std::wstring wide = toWide(piece);
        SIZE size{};
        GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    TextBlock block;
    const std::vector<std::string> lines = ui::wrapMessageText(text, width, maxWidth);
    for (const std::string& line : lines) {
        // Compared by address, so a later line with the same text as the first still gets its line
        // break.
        if (&line != &lines.front()) {
            block.text += L"\r\n";
        }
        block.text += toWide(line);
        block.size.cx = std::max<LONG>(block.size.cx, width(line));
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    block.size.cy = metrics.tmHeight * static_cast<LONG>(lines.size());
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return block;
}

// One of the program's own boxes, shown modally from construction to close.
class ProgramBox : public KeyPreview {
  public:
    ProgramBox(const ui::BoxDescription& box, HWND reference);
    ~ProgramBox() override;
    ProgramBox(const ProgramBox&) = delete;
    ProgramBox& operator=(const ProgramBox&) = delete;

    void runModal();

    // Enter and Escape reach the box as IDOK and IDCANCEL through the dialog manager.
    bool previewKey(const MSG&) override { return false; }

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void layOut(const ui::BoxDescription& box, HWND reference);

    HWND window_ = nullptr;
    HWND ok_ = nullptr;
    HFONT font_ = nullptr;
    bool closed_ = false;
};

// The window starts hidden and without a size. Passing this lets procedure find the object from
// WM_NCCREATE on, while window_ is still null. Attaching the preview also turns on the dialog
// manager's keys, which the loop handles just for windows that have one.
ProgramBox::ProgramBox(const ui::BoxDescription& box, HWND reference) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass({kBoxClass, procedure, brushOf(kLayout.background)});
    const std::wstring caption = toWide(box.caption);
    window_ = CreateWindowExW(kBoxExStyle, kBoxClass, caption.c_str(), kBoxStyle, 0, 0, 0, 0,
                              reference, nullptr, instance, this);
    layOut(box, reference);
    attachKeyPreview(window_, this);
}

// After runModal the window is already gone, hence the test. The font goes last because the
// controls use it without owning it.
ProgramBox::~ProgramBox() {
    if (IsWindow(window_)) {
        DestroyWindow(window_);
    }
    DeleteObject(font_);
}

// The order matters: the font before the measuring, the client size before the outer frame, and
// the final size before the centring, which reads the window's actual rectangle.
void ProgramBox::layOut(const ui::BoxDescription& box, HWND reference) {
    const int dpi = dpiOf(reference);
    const auto px = [dpi](int logical) { return scaled(logical, dpi); };
    font_ = createDesignedFont(kLayout.fontHeight, dpi);

    const RECT monitor = monitorRectOf(reference);
    const TextBlock text =
        wrappedText(box.text, font_, ui::messageLineWidth(monitor.right - monitor.left));
    const bool hasIcon = box.icon != ui::BoxIcon::None;
    const int iconPart = hasIcon ? px(kLayout.iconSize) + px(kLayout.iconGap) : 0;
    // With an icon 32 pixels high and text 16 high, contentHeight is 32 and the text starts (32 -
    // 16) / 2 = 8 below the margin; without an icon that offset is 0.
    const int contentHeight = std::max<int>(hasIcon ? px(kLayout.iconSize) : 0, text.size.cy);
    const int clientWidth =
        2 * px(kLayout.margin) + std::max<int>(iconPart + text.size.cx, px(kLayout.buttonWidth));
    const int buttonTop = px(kLayout.margin) + contentHeight + px(kLayout.buttonGap);
    const int clientHeight = buttonTop + px(kLayout.buttonHeight) + px(kLayout.bottomMargin);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (hasIcon) {
        HWND picture = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON,
                                       px(kLayout.margin), px(kLayout.margin), px(kLayout.iconSize),
                                       px(kLayout.iconSize), window_, nullptr, instance, nullptr);
        // Shared: the system owns the icon.
        const auto icon = static_cast<HICON>(LoadImageW(
            nullptr, IDI_ERROR, IMAGE_ICON, px(kLayout.iconSize), px(kLayout.iconSize), LR_SHARED));
        SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
    // The text is already broken into lines, so the control must not wrap it again, and
    // SS_NOPREFIX shows an ampersand as itself.
    HWND message = CreateWindowExW(
        0, L"STATIC", text.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
        px(kLayout.margin) + iconPart, px(kLayout.margin) + (contentHeight - text.size.cy) / 2,
        text.size.cx + 1, text.size.cy, window_, nullptr, instance, nullptr);
    SendMessageW(message, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

    const std::wstring okCaption = toWide(ui::kOkCaption);
    ok_ = CreateWindowExW(
        0, L"BUTTON", okCaption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        (clientWidth - px(kLayout.buttonWidth)) / 2, buttonTop, px(kLayout.buttonWidth),
        px(kLayout.buttonHeight), window_, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
    SendMessageW(ok_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

    const RECT outer =
        outerRectFor({0, 0, clientWidth, clientHeight}, kBoxStyle, kBoxExStyle, false, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    centreOnMonitorOf(window_, reference);
}

// The other windows are enabled while the box still exists, and the property is removed while its
// window is still valid. end() then finds the list empty and just restores the active window. The
// same steps run when WM_QUIT ends the loop early.
void ProgramBox::runModal() {
    ModalScope scope(window_);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(ok_);
    runNestedLoop([this] { return closed_; });
    scope.enableAgain();
    detachKeyPreview(window_);
    DestroyWindow(window_);
    scope.end();
}

LRESULT CALLBACK ProgramBox::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* box = windowObject<ProgramBox>(window, message, l);
    if (box == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
                box->closed_ = true;
            }
            return 0;
        // Not passed on, since the default handling would destroy the window here; runModal does
        // that itself after enabling the others.
        case WM_CLOSE:
            box->closed_ = true;
            return 0;
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

// Centres the system's message box on the monitor of the window it was asked for, as soon as it
// is about to be activated; the hook lives only while the box is being shown.
struct SystemBoxCentring {
    HHOOK hook = nullptr;
    HWND reference = nullptr;
};
// A hook procedure gets no parameter of its own, so the handle and the reference window reach it
// through here; per thread, as the hook is.
thread_local SystemBoxCentring centring;

// Works once: the first activation moves the window, removes the hook and sets it to null, which
// tells showSystemBox that nothing is left to remove. The handle is copied first because
// CallNextHookEx is still given it.
LRESULT CALLBACK centreSystemBox(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE) {
        const HHOOK hook = centring.hook;
        centreOnMonitorOf(reinterpret_cast<HWND>(w), centring.reference);
        UnhookWindowsHookEx(hook);
        centring.hook = nullptr;
        return CallNextHookEx(hook, code, w, l);
    }
    return CallNextHookEx(centring.hook, code, w, l);
}

void showSystemBox(const ui::BoxDescription& box, HWND reference) {
    const std::wstring caption = toWide(box.caption);
    const std::wstring text = toWide(box.text);
    // The system box disables and enables its owner itself.
    ModalScope scope(nullptr, reference);
    centring = {SetWindowsHookExW(WH_CBT, centreSystemBox, nullptr, GetCurrentThreadId()),
                reference};
    MessageBoxW(reference, text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP);
    if (centring.hook != nullptr) {
        UnhookWindowsHookEx(centring.hook);
    }
    centring = {};
    scope.end();
}

}  // namespace

void showBox(const ui::BoxDescription& box, HWND reference) {
    if (box.kind == ui::BoxKind::DefaultError) {
        showSystemBox(box, reference);
        return;
    }
    ProgramBox(box, reference).runModal();
}

}  // namespace korvelin::win32
