#include "about_box.h"

#include "ui_about_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>

namespace {

// Stretched as the design has it, repeating pixels: QLabel alone would blur the small picture.
void stretchPixelsIntoPlace(QLabel& picture) {
    picture.setPixmap(
        picture.pixmap().scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

TOProgr1::TOProgr1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TOProgr1>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    stretchPixelsIntoPlace(*ui->ProgramIcon);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

TOProgr1::~TOProgr1() = default;

int TOProgr1::showModal() {
    const QPointer<QWidget> previous = QApplication::activeWindow();
    setResult(0);
    placeForShowing();
    const int outcome = exec();
    if (previous) {
        previous->activateWindow();
    }
    return outcome;
}

bool TOProgr1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (FormKeyDown(key) || isEnterNotMeantForOK(key)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape closes the box with Cancel whatever the modifiers and wherever the focus is.
bool TOProgr1::FormKeyDown(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape) {
        return false;
    }
    reject();
    return true;
}

// Only a plain Enter on OK closes the box. Qt would otherwise fire the default button from the
// memo and take Enter with Shift, Ctrl or Alt on the button itself.
bool TOProgr1::isEnterNotMeantForOK(const QKeyEvent& key) const {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) {
        return false;
    }
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return !(plain && focusWidget() == ui->OKButton);
}

// QDialog centres itself over its parent at every showing unless the box was placed explicitly;
// placed once, it keeps whatever place it is moved to.
void TOProgr1::placeForShowing() {
    if (placed) {
        return;
    }
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                             screen->geometry())
             .topLeft());
    placed = true;
}
