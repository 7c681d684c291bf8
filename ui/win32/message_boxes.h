// The three boxes on Windows: the plain and the error message box are the program's own silent
// dialogs; the default error box is the system's message box, with its sound.
#pragma once

#include <windows.h>

#include "boxes.h"

namespace korvelin::win32 {

// Shows the box modally, centred by its whole frame on the monitor that holds `reference`,
// and returns once it is closed.
void showBox(const ui::BoxDescription& box, HWND reference);

}  // namespace korvelin::win32
