// The program's three boxes: the plain message box, the error message box and the default
// error box. Built here rather than on QMessageBox, whose wrapping and button placement differ.
#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <exception>

namespace korvelin {

enum class BoxKind {
    Plain,         // caption: the application title, no icon
    Error,         // caption: "Error", the error icon
    DefaultError,  // caption: the application title, the stop icon; for escaped errors
};

// Breaks the text into lines: a carriage return, a line feed or both start a new line, and each
// paragraph wraps at word boundaries so that no line is wider than maxWidth (a word that alone
// is wider is broken between characters).
QStringList wrapMessageText(const QString& text, const QFontMetrics& metrics, int maxWidth);

// The message of an escaped error as the default error box shows it: a period is added unless
// the message already ends in one.
QString defaultErrorText(const QString& message);

// The message an error that escaped a handler is reported with: what() of a standard exception,
// a fixed text for anything else.
QString escapedErrorMessage(const std::exception_ptr& error);

class MessageBoxDialog : public QDialog {
    Q_OBJECT

  public:
    MessageBoxDialog(BoxKind kind, const QString& text, const QString& applicationTitle,
                     QWidget* parent = nullptr);

    QString text() const { return text_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString text_;
};

// Shows the box modally, centred on the screen, and activates the window that was active before
// once it is closed.
void showMessageBox(BoxKind kind, const QString& text, const QString& applicationTitle);

}  // namespace korvelin
