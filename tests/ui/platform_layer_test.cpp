// The platform layer: the application title, the real boxes, the default error box for errors
// that escape a handler. Runs with the program's own application object.
#include <QTest>
#include <stdexcept>

#include "app.h"
#include "app_title.h"
#include "box_closer.h"
#include "platform_boxes.h"

using korvelin::BoxKind;
using korvelin::testing::closeBoxWhenShown;
using korvelin::testing::SeenBox;

// Lets a BoxKind be stored in a QVariant, which is how addColumn and QFETCH carry test data. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BoxKind)

namespace {

// Throws from its own event handling, as a faulty handler would.
class FaultyObject : public QObject {
  protected:
    bool event(QEvent* event) override {
        // Only the user event throws; the others take the normal path, so the object can be
        // created and destroyed like any QObject.
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Something failed");
        }
        return QObject::event(event);
    }
};

}  // namespace

class PlatformLayerTest : public QObject {
    Q_OBJECT

  private slots:
    void titleComesFromTheProgramFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/korvelin"
                               << "korvelin";
        QTest::newRow("upper case with extension") << "/opt/CALC.EXE"
                                                   << "Calc";
        QTest::newRow("cut at the first dot") << "KORVELIN.tar.gz"
                                              << "Korvelin";
        QTest::newRow("dot in a directory only") << "/opt/app.d/PROG"
                                                 << "Prog";
        QTest::newRow("mixed case") << "MixedCase"
                                    << "Mixedcase";
        QTest::newRow("cyrillic") << "/bin/ЖУК.bin"
                                  << "Жук";
        QTest::newRow("nothing before the dot") << "/bin/.hidden"
                                                << "";
    }

    // Runs once for each row of the function of the same name ending in _data; Qt Test pairs them
    // by that name, so both must be renamed together.
    void titleComesFromTheProgramFileName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(korvelin::applicationTitleFromPath(path), title);
    }

    void defaultErrorTextEndsInOnePeriod_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("overflow") << "Floating point overflow"
                                  << "Floating point overflow.";
        QTest::newRow("already a period") << "Out of memory."
                                          << "Out of memory.";
        QTest::newRow("other punctuation") << "Failed!"
                                           << "Failed!.";
    }

    // A period is added unless the message already ends in one; other punctuation does not count,
    // hence "Failed!.".
    void defaultErrorTextEndsInOnePeriod() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(korvelin::defaultErrorText(message), shown);
    }

    void messageTextBreaksAtCarriageReturnsAndWrapsAtWords() {
        const QFontMetrics metrics(QApplication::font());
        // At 10000 pixels these short texts never need wrapping, so the breaks found come from the
        // line ends alone. CR LF counts as one break: "a\r\nb\nc" gives three lines, with no empty
        // one between a and b.
        QCOMPARE(korvelin::wrapMessageText("Первая фраза!\rВторая фраза!!!", metrics, 10000),
                 QStringList({"Первая фраза!", "Вторая фраза!!!"}));
        QCOMPARE(korvelin::wrapMessageText("a\r\nb\nc", metrics, 10000),
                 QStringList({"a", "b", "c"}));

        const QString sentence = "Наружный диаметр не может быть меньше внутреннего";
        // The limit is measured in the current font, so the test does not depend on which font is
        // installed. The first two words fit exactly, while the whole sentence cannot.
        const int width = metrics.horizontalAdvance("Наружный диаметр");
        const QStringList lines = korvelin::wrapMessageText(sentence, metrics, width);
        QVERIFY(lines.size() > 1);
        // Joining with single blanks gives the sentence back only if each wrap took away exactly
        // one blank and lost nothing else.
        QCOMPARE(lines.join(' '), sentence);
        for (const QString& line : lines) {
            QVERIFY(metrics.horizontalAdvance(line) <= width);
        }

        const QStringList pieces =
            korvelin::wrapMessageText("ooooooooo", metrics, metrics.horizontalAdvance("ooo"));
        // Without a blank to break at, the word splits by width: nine letters at the width of
        // three make three full lines.
        QCOMPARE(pieces, QStringList({"ooo", "ooo", "ooo"}));
    }

    // The rows pair each kind with a closing key and what the box should show. A carriage return
    // in the text is expected back as a newline, the title is the caption except for the Error
    // kind, and only the plain kind has no icon.
    void realBoxesShowCaptionIconTextAndCloseByEnterOrEscape_data() {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::Key>("closeKey");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<QString>("shown");

        const QString title = "Korvelin-test";
        QTest::newRow("plain, two sentences, Enter")
            << BoxKind::Plain << "Проверьте введенные данные!\rНаружный диаметр!!!"
            << Qt::Key_Return << title << false
            << "Проверьте введенные данные!\nНаружный диаметр!!!";
        QTest::newRow("plain, Escape")
            << BoxKind::Plain << "Длина на может быть отрицательной!" << Qt::Key_Escape << title
            << false << "Длина на может быть отрицательной!";
        QTest::newRow("error, Enter")
            << BoxKind::Error << "Ошибка в данных! Введите число!" << Qt::Key_Return << "Error"
            << true << "Ошибка в данных! Введите число!";
        QTest::newRow("error, Escape")
            << BoxKind::Error << "Ошибка в данных! Введите число!" << Qt::Key_Escape << "Error"
            << true << "Ошибка в данных! Введите число!";
        QTest::newRow("default error")
            << BoxKind::DefaultError << "Floating point overflow" << Qt::Key_Return << title << true
            << "Floating point overflow.";
    }

    void realBoxesShowCaptionIconTextAndCloseByEnterOrEscape() {
        QFETCH(BoxKind, kind);
        QFETCH(QString, text);
        QFETCH(Qt::Key, closeKey);
        QFETCH(QString, caption);
        QFETCH(bool, hasIcon);
        QFETCH(QString, shown);

        // Gives the box a previously active window, so that the last check can tell whether
        // activation returns there.
        QWidget previous;
        previous.show();
        previous.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&previous));

        SeenBox seen;
        // Has to be arranged before the box is shown: showMessageBox comes back only after the box
        // is closed, and the key press that closes it comes from here.
        closeBoxWhenShown(seen, closeKey);
        korvelin::showMessageBox(kind, text, "Korvelin-test");

        QVERIFY(seen.seen);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.hasIcon, hasIcon);
        QCOMPARE(seen.button, "OK");
        // Allows two pixels each way, since halving odd sizes and the window frame can shift the
        // centre slightly.
        QVERIFY(qAbs(seen.centreOffset.x()) <= 2 && qAbs(seen.centreOffset.y()) <= 2);
        // The window system hands activation back in its own time, so this polls instead of
        // checking once.
        QTRY_COMPARE(QApplication::activeWindow(), &previous);
    }

    void errorEscapingAnyHandlerIsShownAndTheLoopCarriesOn() {
        // The cast holds because main below creates a KorvelinApplication; under a plain
        // QApplication it would be undefined behaviour.
        auto* application = static_cast<korvelin::KorvelinApplication*>(qApp);
        FaultyObject faulty;
        // The second round shows that the first error left the application able to deliver events
        // and report errors again.
        for (int round = 0; round < 2; ++round) {
            SeenBox seen;
            closeBoxWhenShown(seen, Qt::Key_Return);
            QEvent fault(QEvent::User);
            // The exception must not come out of sendEvent. The application turns it into a box
            // and reports the event as not handled, hence the expected false.
            QVERIFY(!QCoreApplication::sendEvent(&faulty, &fault));
            QVERIFY(seen.seen);
            QCOMPARE(seen.caption, application->title());
            QCOMPARE(seen.text, "Something failed.");
            QVERIFY(seen.hasIcon);
        }
    }
};

// Written out in place of QTEST_MAIN, which would create a plain QApplication without the error
// handling under test. The application object comes first because widgets and fonts need it.
int main(int argc, char** argv) {
    korvelin::KorvelinApplication application(argc, argv);
    PlatformLayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_layer_test.moc"
