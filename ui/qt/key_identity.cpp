#include "key_identity.h"

namespace korvelin {

namespace {

// The hardware key code of Q under X11 and Wayland (evdev 16 plus 8), the same for every layout.
constexpr quint32 kKeycodeOfQ = 24;

// A letter outside ASCII: letter keys carry their upper-case code point, special keys lie above
// Unicode.
bool isNonLatinLetter(int key) {
    return key > 0x7f && key <= 0x10ffff && QChar::isLetter(static_cast<char32_t>(key));
}

// The Q key: the letter Q on a Latin layout, or, when the layout gives a letter of another
// script (Й on a Russian one), the key in the place of Q on the base layout.
bool isQKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Q) {
        return true;
    }
    return isNonLatinLetter(key.key()) && key.nativeScanCode() == kKeycodeOfQ;
}

ui::Key keyOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::Key::Enter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return ui::Key::Tab;
        case Qt::Key_Escape:
            return ui::Key::Escape;
        case Qt::Key_Left:
            return ui::Key::Left;
        case Qt::Key_Right:
            return ui::Key::Right;
        case Qt::Key_Up:
            return ui::Key::Up;
        case Qt::Key_Down:
            return ui::Key::Down;
        case Qt::Key_F1:
            return ui::Key::F1;
        default:
            return isQKey(key) ? ui::Key::Q : ui::Key::Other;
    }
}

}  // namespace

ui::KeyPress keyPressOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    // Qt reports Shift+Tab as Backtab, with or without the Shift flag.
    const bool backtab = key.key() == Qt::Key_Backtab;
    return {keyOf(key),
            {.shift = backtab || held.testFlag(Qt::ShiftModifier),
             .ctrl = held.testFlag(Qt::ControlModifier),
             .alt = held.testFlag(Qt::AltModifier),
             .altGr = held.testFlag(Qt::GroupSwitchModifier)}};
}

}  // namespace korvelin
