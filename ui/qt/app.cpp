#include "app.h"

#include <QIcon>

#include "Krug.h"
#include "about_box.h"
#include "app_title.h"
#include "boxes.h"
#include "looks.h"
#include "message_box_dialog.h"
#include "regional_separator.h"
#include "termination.h"

namespace korvelin {

KorvelinApplication::KorvelinApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      title_(QString::fromStdString(
          ui::applicationTitleFromPath(applicationFilePath().toStdString()))) {
    // The display name is left unset: on X11 Qt would append it to every window caption.
    setApplicationName(title_);
    setDesktopFileName(QStringLiteral("org.korvelin.Korvelin"));
    QIcon icon(QStringLiteral(":/icons/korvelin.svg"));
    icon.addFile(QStringLiteral(":/icons/korvelin-32.png"));
    setWindowIcon(icon);
    // The classic style is the nearest to the sunken fields and raised buttons designed for.
    setStyle(QStringLiteral("Windows"));
    installDesignedFont();
    setFont(designedFont(-11));
}

bool KorvelinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showMessageBox(ui::escapedErrorBox(std::current_exception(), title_.toStdString()));
    }
    return false;
}

Shell::Shell(const QString& applicationTitle)
    : title_(applicationTitle),
      Form1_(std::make_unique<TForm1>(*this)),
      OProgr1_(std::make_unique<TOProgr1>()) {}

// The members go in reverse order: the about box first, then the main window.
Shell::~Shell() = default;

int Shell::run() {
    Form1_->show();
    Form1_->activateWindow();
    QApplication::exec();
    return 0;
}

std::string Shell::applicationTitle() const {
    return title_.toStdString();
}

void Shell::showBox(const ui::BoxDescription& box) {
    showMessageBox(box);
}

void Shell::showAbout() {
    OProgr1_->showModal();
}

void Shell::terminate() {
    terminateNow({OProgr1_.release(), Form1_.release()});
}

DecimalSeparator Shell::readDecimalSeparator() {
    return regionalDecimalSeparator();
}

int runShell(int argc, char** argv) {
    KorvelinApplication application(argc, argv);
    Shell shell(application.title());
    return shell.run();
}

}  // namespace korvelin
