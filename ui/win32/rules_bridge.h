// The window core's plain types in the window API's terms.
#pragma once

#include <windows.h>

#include "box_geometry.h"
#include "keys.h"

namespace korvelin::win32 {

inline ui::Rect rectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// A key message as the rules see it: the key by its virtual key code (so the Q key is VK 'Q'
// on every layout) and the state of Shift, Ctrl and Alt as the message arrived.
ui::KeyPress keyPressOf(const MSG& message);

}  // namespace korvelin::win32
