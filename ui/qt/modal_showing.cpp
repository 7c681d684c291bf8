#include "modal_showing.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "about_box_rules.h"

namespace korvelin {

namespace {

QWidget* mainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The window system tells a window's frame only once it has framed the window on the screen.
// Until then the frame of a window already shown, with the same title bar and borders, stands
// in for it.
QMargins frameMarginsOf(const QWidget& window) {
    if (window.isVisible() && window.windowHandle()) {
        return window.windowHandle()->frameMargins();
    }
    for (const QWidget* shown : {mainWindow(), QApplication::activeWindow()}) {
        if (shown && shown->windowHandle()) {
            return shown->windowHandle()->frameMargins();
        }
    }
    return {};
}

}  // namespace

QScreen* screenOfMainWindow() {
    if (const QWidget* window = mainWindow()) {
        if (QScreen* screen = window->screen()) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

void centreFrameOnMainScreen(QWidget& window) {
    const QScreen* screen = screenOfMainWindow();
    const QMargins margins = frameMarginsOf(window);
    const QRect area = screen->geometry();
    const ui::Point at =
        ui::centredFramePosition(window.width() + margins.left() + margins.right(),
                                 window.height() + margins.top() + margins.bottom(),
                                 {area.x(), area.y(), area.width(), area.height()});
    // For a window, move() places the frame's top left corner.
    window.move(at.x, at.y);
}

int runModal(QDialog& dialog) {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    const int result = dialog.exec();
    if (previous) {
        previous->activateWindow();
    }
    return result;
}

}  // namespace korvelin
