#include "about_box.h"

#include <QApplication>
#include <QPointer>

TOProgr1::TOProgr1(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("О программе Корвелин"));
}

int TOProgr1::showModal() {
    QPointer<QWidget> previous = QApplication::activeWindow();
    const int result = exec();
    if (previous) {
        previous->activateWindow();
    }
    return result;
}
