#include "rules_bridge.h"

namespace korvelin::win32 {

namespace {

ui::Key keyOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_RETURN:
            return ui::Key::Enter;
        case VK_TAB:
            return ui::Key::Tab;
        case VK_ESCAPE:
            return ui::Key::Escape;
        case VK_LEFT:
            return ui::Key::Left;
        case VK_RIGHT:
            return ui::Key::Right;
        case VK_UP:
            return ui::Key::Up;
        case VK_DOWN:
            return ui::Key::Down;
        case VK_F1:
            return ui::Key::F1;
        case 'Q':
            return ui::Key::Q;
        default:
            return ui::Key::Other;
    }
}

bool held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

}  // namespace

ui::KeyPress keyPressOf(const MSG& message) {
    ui::KeyPress press;
    // The low byte is the key; the rest of a virtual key code says nothing here.
    press.key = keyOf(message.wParam & 0xFF);
    press.modifiers.shift = held(VK_SHIFT);
    press.modifiers.ctrl = held(VK_CONTROL);
    press.modifiers.alt = held(VK_LMENU);
    // AltGr is the right Alt (Windows adds a left Ctrl to it); the rules count it as Alt.
    press.modifiers.altGr = held(VK_RMENU);
    return press;
}

}  // namespace korvelin::win32
