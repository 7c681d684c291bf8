#include "modal_showing.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "box_geometry.h"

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

void moveFrameToCentre(QWidget& window, const QMargins& margins) {
    const QRect area = screenOfMainWindow()->geometry();
    const ui::Point at =
        ui::centredFramePosition(window.width() + margins.left() + margins.right(),
                                 window.height() + margins.top() + margins.bottom(),
                                 {area.x(), area.y(), area.width(), area.height()});
    // For a window, move() places the frame's top left corner.
    window.move(at.x, at.y);
}

// Centres the window again by its own frame once the window system has framed it, when that
// frame is not the one it was first centred by; then leaves it wherever the user moves it.
class RecentreWhenFramed : public QObject {
  public:
    RecentreWhenFramed(QWidget& window, const QMargins& assumed)
        : QObject(&window), window_(window), assumed_(assumed) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::WindowActivate) {
            const QMargins actual = window_.windowHandle()->frameMargins();
            if (actual != assumed_) {
                moveFrameToCentre(window_, actual);
            }
            deleteLater();
        } else if (event->type() == QEvent::Hide) {
            // Closed before it was ever active: a later showing keeps its place.
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    QMargins assumed_;
};

}  // namespace

QScreen* screenOfMainWindow() {
    if (const QWidget* window = mainWindow()) {
        if (QScreen* screen = window->screen()) {
            return screen;
        }
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    // Qt gives no primary screen only when it has no screen at all, and then no window either.
    Q_ASSERT(primary);
    return primary;
}

void centreFrameOnMainScreen(QWidget& window) {
    const QMargins margins = frameMarginsOf(window);
    moveFrameToCentre(window, margins);
    if (!window.isVisible()) {
        new RecentreWhenFramed(window, margins);
    }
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
