/*
 * Keeps the thread's other windows from taking input while a box is up, and centres windows on a
 * monitor. ModalScope gathers the enabled windows first and disables them afterwards, so a window
 * that was already disabled is not on its list and stays disabled at the end. Nested scopes
 * therefore undo just their own work.
 */
#include "modal.h"

#include "rules_bridge.h"

namespace korvelin::win32 {

namespace {

struct Collection {
    HWND except1;
    HWND except2;
    std::vector<HWND>* windows;
};

BOOL CALLBACK collectEnabled(HWND window, LPARAM parameter) {
    auto& collection = *reinterpret_cast<Collection*>(parameter);
    if (window != collection.except1 && window != collection.except2 && IsWindowEnabled(window)) {
        collection.windows->push_back(window);
    }
    return TRUE;
}

}  // namespace

ModalScope::ModalScope(HWND box, HWND keptEnabled) : previous_(GetActiveWindow()) {
    Collection collection{box, keptEnabled, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), collectEnabled, reinterpret_cast<LPARAM>(&collection));
    for (HWND window : disabled_) {
        EnableWindow(window, FALSE);
    }
}

ModalScope::~ModalScope() {
    end();
}

void ModalScope::enableAgain() {
    for (HWND window : disabled_) {
        // A window on the list may have been destroyed while the box was up.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    disabled_.clear();
}

// ended_ makes a second call do nothing, such as the destructor's after an explicit end(), so the
// activation is not moved twice.
void ModalScope::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    enableAgain();
    if (previous_ != nullptr && IsWindow(previous_)) {
        SetActiveWindow(previous_);
    }
}

RECT monitorRectOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcMonitor;
}

void centreOnMonitorOf(HWND window, HWND reference) {
    RECT frame;
    GetWindowRect(window, &frame);
    const RECT monitor = monitorRectOf(reference);
    const ui::Point place = ui::centredFramePosition(frame.right - frame.left,
                                                     frame.bottom - frame.top, rectOf(monitor));
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace korvelin::win32
