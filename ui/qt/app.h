// The application shell: the application object, the program's two windows, the event loop.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

#include "form_platform.h"

class TForm1;
class TOProgr1;

namespace korvelin {

// The application object. Its title comes from the program file's name, once, at start-up;
// an error that escapes any event handler is shown in the default error box and the event loop
// carries on.
class KorvelinApplication : public QApplication {
    Q_OBJECT

  public:
    KorvelinApplication(int& argc, char** argv);

    const QString& title() const { return title_; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    QString title_;
};

// The two windows, created in order (the main window, then the hidden about box) and destroyed
// in the reverse order; also what the main window asks of the platform.
class Shell : public FormPlatform {
  public:
    explicit Shell(const QString& applicationTitle);
    ~Shell() override;

    TForm1& mainWindow() { return *Form1_; }
    TOProgr1& aboutBox() { return *OProgr1_; }

    // Shows the main window and runs the event loop until the main window is closed.
    int run();

    std::string applicationTitle() const override;
    void showBox(const ui::BoxDescription& box) override;
    ui::AboutClosing showAbout(const ui::AboutShowing& showing) override;
    [[noreturn]] void terminate() override;
    DecimalSeparator readDecimalSeparator() override;

  private:
    QString title_;
    std::unique_ptr<TForm1> Form1_;
    std::unique_ptr<TOProgr1> OProgr1_;
};

// The program: start-up, the event loop, exit code 0.
int runShell(int argc, char** argv);

}  // namespace korvelin
