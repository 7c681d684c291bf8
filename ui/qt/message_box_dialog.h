// The plain and error message boxes and the default error box, drawn by the program itself:
// QMessageBox wraps text and places its button otherwise.
#pragma once

#include <QDialog>
#include <QString>

#include "boxes.h"

namespace korvelin {

class MessageBoxDialog : public QDialog {
    Q_OBJECT

  public:
    explicit MessageBoxDialog(const ui::BoxDescription& box, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the box modally, its frame centred on the screen that holds the main window, with the
// system's sound when the box has one.
void showMessageBox(const ui::BoxDescription& box);

}  // namespace korvelin
