#include "app.h"

#include <QIcon>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Krug.h"
#include "about_box.h"
#include "app_title.h"
#include "boxes.h"
#include "form_description.h"
#include "looks.h"
#include "message_box_dialog.h"
#include "no_desktop.h"
#include "regional_separator.h"
#include "termination.h"
#include "version.h"

namespace korvelin {

namespace {

// Qt's messages while the application object is made, each as Qt's own handler prints it on a
// console, printed once the object is made. Where it cannot be made for want of a desktop, Qt's
// lines about the platform that failed would only come before the program's own explanation,
// which then stands alone. Qt's handler is a plain function, hence one list for the program.
QStringList& messagesWhileStarting() {
    static QStringList held;
    return held;
}

void printMessagesWhileStarting() {
    for (const QString& line : std::exchange(messagesWhileStarting(), {})) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
}

// Whether Qt may end the program once the handler returns: after a fatal message, and after a
// warning or a critical one where QT_FATAL_WARNINGS or QT_FATAL_CRITICALS asks for it.
bool mayEndTheProgram(QtMsgType type) {
    return type == QtFatalMsg ||
           (type == QtWarningMsg && !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")) ||
           (type == QtCriticalMsg && (!qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS") ||
                                      !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")));
}

// Installed while the application object is made. Where no platform plugin opens (no display,
// or one that cannot be reached), Qt ends with a fatal message that advises reinstalling, then
// abort(); the program says what it needs instead and ends with its own status, at once: the
// half-made application object must not be torn down. Every other message is kept until the
// object is made, or printed at once, with those kept before it, where Qt may end the program
// after it.
void explainMissingDesktop(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg && message.contains(QLatin1StringView("Qt platform plugin"))) {
        std::fputs(ui::noDesktopMessage(regionalDecimalSeparator()).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(ui::noDesktopExitStatus);
    }
    messagesWhileStarting().append(qFormatLogMessage(type, context, message));
    if (mayEndTheProgram(type)) {
        printMessagesWhileStarting();
    }
}

}  // namespace

KorvelinApplication::KorvelinApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      title_(QString::fromStdString(
          ui::applicationTitleFromPath(applicationFilePath().toStdString()))) {
    // The display name is left unset: on X11 Qt would append it to every window caption.
    setApplicationName(title_);
    setDesktopFileName(qtText(applicationId));
    QIcon icon(QStringLiteral(":/icons/korvelin.svg"));
    icon.addFile(QStringLiteral(":/icons/korvelin-32.png"));
    setWindowIcon(icon);
    // The classic style is the nearest to the sunken fields and raised buttons designed for.
    setStyle(QStringLiteral("Windows"));
    installDesignedFont();
    // The main form's font for whatever no form sets itself, the menu bar among them.
    setFont(designedFont(ui::kMainForm.fontHeight));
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

ui::AboutClosing Shell::showAbout(const ui::AboutShowing& showing) {
    return OProgr1_->showModal(showing);
}

void Shell::terminate() {
    terminateNow({OProgr1_.release(), Form1_.release()});
}

DecimalSeparator Shell::readDecimalSeparator() {
    return regionalDecimalSeparator();
}

int runShell(int argc, char** argv) {
    const QtMessageHandler qtHandler = qInstallMessageHandler(explainMissingDesktop);
    KorvelinApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    printMessagesWhileStarting();
    Shell shell(application.title());
    return shell.run();
}

}  // namespace korvelin
