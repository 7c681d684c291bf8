// Runs the real shell and ends it by the road named on the command line, reporting on stdout
// which close events arrived and in which order the windows were destroyed.
//   exit_probe button|menu|close
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "Krug.h"
#include "about_box.h"
#include "app.h"

namespace {

// Starts the real windows, runs one calculation and ends the program by the chosen road, printing
// a line per event for a parent process to compare. watch has to hook both windows before the loop
// starts; a timer then calls endBy from inside the loop. The closing line "returned" is printed
// only if the loop hands control back to main.
void report(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    // Flushing each line keeps the report complete even if the process ends without returning to
    // main.
    std::fflush(stdout);
}

class CloseReporter : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            report(("close " + watched->objectName().toStdString()).c_str());
        }
        // Returning false passes the event on, so the window still handles its close as usual.
        return false;
    }
};

void watch(QWidget& window, const char* name, CloseReporter& reporter) {
    window.setObjectName(name);
    window.installEventFilter(&reporter);
    // The line is built beforehand and captured by value, as the lambda runs long after watch has
    // returned.
    QObject::connect(&window, &QObject::destroyed,
                     [line = std::string("destroyed ") + name] { report(line.c_str()); });
}

void calculateOnce(TForm1& form) {
    const char* names[] = {"Dnar", "dvnutr", "L", "Gamma"};
    const char* texts[] = {"57", "3", "1000", "7.85"};
    for (int i = 0; i < 4; ++i) {
        form.findChild<QLineEdit*>(names[i])->setText(texts[i]);
    }
    form.findChild<QPushButton*>("Raschet")->click();
}

void endBy(const char* road, TForm1& form) {
    calculateOnce(form);
    if (std::strcmp(road, "button") == 0) {
        form.findChild<QPushButton*>("Vyhod")->click();
    } else if (std::strcmp(road, "menu") == 0) {
        form.findChild<QAction*>("vyhod1")->trigger();
    } else {
        // Any word other than button or menu ends up here.
        form.close();
    }
}

}  // namespace

int main(int argc, char** argv) {
    korvelin::KorvelinApplication application(argc, argv);
    const char* road = argc > 1 ? argv[1] : "button";
    // Declared before the shell and so destroyed after it, which keeps the filter alive as long as
    // the windows it watches.
    CloseReporter reporter;
    korvelin::Shell shell(application.title());
    watch(shell.mainWindow(), "Form1", reporter);
    watch(shell.aboutBox(), "OProgr1", reporter);
    // A zero timer fires once the event loop runs, so the ending starts from inside run() as a
    // user's click would.
    QTimer::singleShot(0, [road, &shell] { endBy(road, shell.mainWindow()); });
    const int code = shell.run();
    report("returned");
    return code;
}
