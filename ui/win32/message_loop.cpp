/*
 * Pumps messages for the program's windows and its modal boxes. Both loops pass each message to
 * handle, which looks for a KeyPreview stored as a property of the root window; a window without
 * one gets no dialog key handling either. A nested loop tests its condition before it waits for
 * the next message, so a change made while a message is handled ends it at once.
 */
#include "message_loop.h"

namespace korvelin::win32 {

namespace {

constexpr const wchar_t* kPreviewProperty = L"Korvelin.KeyPreview";

bool isKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP ||
           message == WM_SYSKEYUP || message == WM_CHAR || message == WM_SYSCHAR;
}

KeyPreview* previewOf(HWND window) {
    return static_cast<KeyPreview*>(GetPropW(window, kPreviewProperty));
}

void handle(MSG& message) {
    // A message posted to the thread has no window, so it skips the preview and the dialog
    // manager.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    KeyPreview* preview = root != nullptr ? previewOf(root) : nullptr;
    if (preview != nullptr) {
        if (isKeyMessage(message.message) && preview->previewKey(message)) {
            return;
        }
        if (IsDialogMessageW(root, &message)) {
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

void attachKeyPreview(HWND window, KeyPreview* preview) {
    SetPropW(window, kPreviewProperty, preview);
}

void detachKeyPreview(HWND window) {
    RemovePropW(window, kPreviewProperty);
}

int runEventLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        handle(message);
    }
    return static_cast<int>(message.wParam);
}

void runNestedLoop(const std::function<bool()>& done) {
    MSG message;
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0) {
            return;
        }
        handle(message);
    }
}

}  // namespace korvelin::win32
