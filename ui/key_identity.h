// Which key a key press is, in the terms the window's key handlers test: the key itself and
// the state of Shift, Ctrl and Alt, whatever the keyboard layout.
#pragma once

#include <QKeyEvent>

namespace korvelin {

bool isEnterKey(const QKeyEvent& key);

// Ctrl alone: neither Shift nor Alt, AltGr counting as Alt. The keypad flag and the logo key
// are not modifiers here.
bool isCtrlAlone(const QKeyEvent& key);

// No Shift, Ctrl or Alt held.
bool hasNoModifier(const QKeyEvent& key);

// The Q key: the letter Q on a Latin layout, or, when the layout gives a letter of another
// script (Й on a Russian one), the key in the place of Q on the base layout.
bool isQKey(const QKeyEvent& key);

}  // namespace korvelin
