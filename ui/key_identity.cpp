#include "key_identity.h"

namespace korvelin {

namespace {

// The hardware key code of Q under X11 and Wayland (evdev 16 plus 8), the same for every layout.
constexpr quint32 kKeycodeOfQ = 24;

Qt::KeyboardModifiers shiftCtrlAlt(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    Qt::KeyboardModifiers state = held & (Qt::ShiftModifier | Qt::ControlModifier);
    if (held & (Qt::AltModifier | Qt::GroupSwitchModifier)) {
        state |= Qt::AltModifier;
    }
    return state;
}

// A letter outside ASCII: letter keys carry their upper-case code point, special keys lie above
// Unicode.
bool isNonLatinLetter(int key) {
    return key > 0x7f && key <= 0x10ffff && QChar::isLetter(static_cast<char32_t>(key));
}

}  // namespace

bool isEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool isCtrlAlone(const QKeyEvent& key) {
    return shiftCtrlAlt(key) == Qt::ControlModifier;
}

bool hasNoModifier(const QKeyEvent& key) {
    return shiftCtrlAlt(key) == Qt::NoModifier;
}

bool isQKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Q) {
        return true;
    }
    return isNonLatinLetter(key.key()) && key.nativeScanCode() == kKeycodeOfQ;
}

}  // namespace korvelin
