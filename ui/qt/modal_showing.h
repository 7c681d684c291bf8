// Showing a window modally, as the message boxes and the about box both are shown.
#pragma once

class QDialog;
class QScreen;
class QWidget;

namespace korvelin {

// The screen that holds the main window; the primary screen before there is one.
QScreen* screenOfMainWindow();

// Moves the window so that its whole frame, title bar and borders included, stands centred on
// the screen that holds the main window.
void centreFrameOnMainScreen(QWidget& window);

// Runs the dialog modally and, once it is closed, makes the window that was active before it
// active again. Returns the dialog's result.
int runModal(QDialog& dialog);

}  // namespace korvelin
