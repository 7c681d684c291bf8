/*
 * Modifier tests for key presses; the two exact tests go through isAltHeld, so AltGr with Q never
 * counts as Ctrl+Q, even when Ctrl is reported too.
 */
#include "keys.h"

namespace korvelin::ui {

bool isAltHeld(const Modifiers& modifiers) {
    return modifiers.alt || modifiers.altGr;
}

bool isCtrlAlone(const Modifiers& modifiers) {
    return modifiers.ctrl && !modifiers.shift && !isAltHeld(modifiers);
}

bool hasNoModifier(const Modifiers& modifiers) {
    return !modifiers.ctrl && !modifiers.shift && !isAltHeld(modifiers);
}

bool isArrow(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

}  // namespace korvelin::ui
