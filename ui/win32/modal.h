// Modal showing: while a box is up every other window of the program takes no input, and the
// window that was active before is active again afterwards.
#pragma once

#include <windows.h>

#include <vector>

namespace korvelin::win32 {

class ModalScope {
  public:
    // Disables every enabled top-level window of this thread but `box` (which may not exist
    // yet: null) and `keptEnabled` (a window the box's own code disables and enables itself).
    explicit ModalScope(HWND box, HWND keptEnabled = nullptr);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    // Ends the scope if end() has not.
    ~ModalScope();

    // Enables the windows again; call it before the box goes, so that the system hands the
    // activation back to one of them rather than to another program.
    void enableAgain();
    // enableAgain(), then activates the window that was active before.
    void end();

  private:
    HWND previous_;
    std::vector<HWND> disabled_;
    bool ended_ = false;
};

// Moves the window so that its whole frame stands in the centre of the monitor that holds
// `reference` (or of the primary monitor).
void centreOnMonitorOf(HWND window, HWND reference);

// The monitor rectangle that holds the window.
RECT monitorRectOf(HWND window);

}  // namespace korvelin::win32
