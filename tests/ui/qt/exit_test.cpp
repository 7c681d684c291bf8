// The program's two ends, each in a child process: Exit (button or menu item) destroys the
// about box, then the main window, without close events, and ends with code 0 without going
// back to the event loop; closing the main window returns from the loop and also ends with 0.
#include <QProcess>
#include <QTest>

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
        QProcess probe;
        probe.start(QStringLiteral(EXIT_PROBE), {road});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), report);
    }
};

QTEST_GUILESS_MAIN(ExitTest)
#include "exit_test.moc"
