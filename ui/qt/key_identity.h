// Which key a Qt key press is, in the terms of the window's rules: the key itself and the state
// of Shift, Ctrl, Alt and AltGr, whatever the keyboard layout.
#pragma once

#include <QKeyEvent>

#include "keys.h"

namespace korvelin {

ui::KeyPress keyPressOf(const QKeyEvent& key);

}  // namespace korvelin
