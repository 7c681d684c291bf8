// For the start-up figures: the program ends once its windows have painted their first frame.
#pragma once

#include <windows.h>

namespace korvelin::bench {

inline void CALLBACK quitNow(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostQuitMessage(0);
}

// A timer message comes only when no other message, painting included, is waiting: by then the
// shown windows have drawn themselves, and the event loop is told to quit.
inline void quitAfterFirstFrame() {
    SetTimer(nullptr, 0, 0, quitNow);
}

}  // namespace korvelin::bench
