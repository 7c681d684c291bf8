// The program's two ends, each in a child process: Exit (button or menu item) destroys the
// about box, then the main window, without close events, and ends with code 0 without going
// back to the event loop; closing the main window returns from the loop and also ends with 0.
#include <QTest>

#include "run_program.h"

class ExitTest : public QObject {
    Q_OBJECT

  private slots:
    void endsWithCodeZero_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("report");
        QTest::newRow("Exit button") << "button"
                                     << "destroyed OProgr1\ndestroyed Form1\n";
        QTest::newRow("Exit menu item") << "menu"
                                        << "destroyed OProgr1\ndestroyed Form1\n";
        QTest::newRow("closing the window")
            << "close"
            << "close Form1\nreturned\ndestroyed OProgr1\ndestroyed Form1\n";
    }

    void endsWithCodeZero() {
        QFETCH(QString, road);
        QFETCH(QString, report);
        // Started as the tests start every built program, through the emulator where the
        // build needs one (QProcess's child start is not one qemu-user can follow).
        const korvelin::test::Command probe = {EXIT_PROBE_COMMAND};
        const korvelin::test::ProgramRun run =
            korvelin::test::runProgram(probe, {.arguments = {road.toStdString()}});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromStdString(run.out), report);
    }
};

QTEST_GUILESS_MAIN(ExitTest)
#include "exit_test.moc"
