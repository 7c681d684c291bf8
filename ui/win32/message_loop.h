// The event loop and the nested loops of modal windows. Each key message is offered first to
// the window it belongs to (its own stages run before the dialog manager's), then to the dialog
// manager of that window, then dispatched.
#pragma once

#include <windows.h>

#include <functional>

namespace korvelin::win32 {

// A top-level window of the program that previews its key messages.
class KeyPreview {
  public:
    virtual ~KeyPreview() = default;
    // True when the key message is taken: neither the dialog manager nor the control sees it.
    virtual bool previewKey(const MSG& message) = 0;
};

// Held in a window property, so that the loop finds the window's preview from any control.
void attachKeyPreview(HWND window, KeyPreview* preview);
void detachKeyPreview(HWND window);

// Runs until WM_QUIT and returns its exit code.
int runEventLoop();

// Runs until `done` returns true; a WM_QUIT met on the way is posted again for the outer loop.
void runNestedLoop(const std::function<bool()>& done);

}  // namespace korvelin::win32
