// Closes the real modal box from a timer once it shows, recording what it showed.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "message_box_dialog.h"

namespace korvelin::testing {

// Polls every 10 ms until a MessageBoxDialog is the active modal widget, copies what it shows into
// a SeenBox and presses a key on it. closeBoxWhenShown has to be called before the box opens,
// because a blocking box lets only timers already running get through. The SeenBox is held by
// reference and must outlive the polling; its seen flag stays false if no box appears.
struct SeenBox {
    bool seen = false;
    QString caption;
    QString text;
    bool hasIcon = false;
    QString button;
    QPoint centreOffset;
};

inline void closeBoxWhenShown(SeenBox& seen, Qt::Key key) {
    auto* poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, &seen, key] {
        auto* box = qobject_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            // After ten seconds without a box the timer removes itself, so it does not poll on
            // into later tests.
            if (deadline->hasExpired()) {
                poll->deleteLater();
            }
            return;
        }
        seen.seen = true;
        seen.caption = box->windowTitle();
        seen.text = box->findChild<QLabel*>("message")->text();
        seen.hasIcon = box->findChild<QLabel*>("icon") != nullptr;
        seen.button = box->findChild<QPushButton*>("ok")->text();
        seen.centreOffset = box->geometry().center() - box->screen()->geometry().center();
        // The key comes after all the reads, since it may close the box and end its widgets.
        QTest::keyClick(box, key);
        poll->deleteLater();
    });
    poll->start(10);
}

}  // namespace korvelin::testing
