// The about box: names the program and its version and explains how to get a solid bar.
#pragma once

#include <QDialog>

class TOProgr1 : public QDialog {
    Q_OBJECT

public:
    explicit TOProgr1(QWidget* parent = nullptr);

    // Shows the box modally and returns its result (QDialog::Accepted or Rejected); the window
    // that was active before is active again afterwards.
    int showModal();
};
