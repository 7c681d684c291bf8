// The platform layer: the application title, the real boxes, the default error box for errors
// that escape a handler. Runs with the program's own application object.
#include <QLabel>
#include <QTest>
#include <stdexcept>

#include "app.h"
#include "box_closer.h"
#include "entry_rules.h"
#include "form_widgets.h"
#include "message_box_dialog.h"
#include "modal_showing.h"

using korvelin::OutcomeKind;
using korvelin::testing::closeBoxWhenShown;
using korvelin::testing::SeenBox;
using korvelin::ui::BoxKind;

Q_DECLARE_METATYPE(BoxKind)

namespace {

// Throws from its own event handling, as a faulty handler would.
class FaultyObject : public QObject {
  protected:
    bool event(QEvent* event) override {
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
    // The rule itself is the core's; here, that the application object and the box take it.
    void titleComesFromTheProgramFileName() {
        auto* application = static_cast<korvelin::KorvelinApplication*>(qApp);
        QCOMPARE(application->title(), QStringLiteral("platform_layer_test"));
    }

    void boxTextWrapsWithinHalfTheScreenAsTheBoxFontMeasures() {
        const QString sentence =
            QStringLiteral("Наружный диаметр не может быть меньше внутреннего ")
                .repeated(8)
                .trimmed();
        korvelin::MessageBoxDialog box(
            korvelin::ui::messageBox(BoxKind::Plain, sentence.toStdString(), "title"));
        const auto* message = box.findChild<QLabel*>("message");
        const QStringList lines = message->text().split('\n');
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(' '), sentence);
        const int half = korvelin::screenOfMainWindow()->geometry().width() / 2;
        const QFontMetrics metrics = message->fontMetrics();
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        QVERIFY(widest <= half);
        QVERIFY(widest > half * 3 / 4);
    }

    void realBoxesShowCaptionIconTextAndCloseByEnterOrEscape_data() {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::Key>("closeKey");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<QString>("shown");

        // The texts as the rules give them; the box shows a carriage return as a new line and
        // adds the default error box's period.
        const QString title = "Korvelin-test";
        const auto message = [](OutcomeKind kind) {
            return korvelin::qtText(refusalMessage(kind));
        };
        const QString twoSentences = message(OutcomeKind::InnerLargerThanOuter);
        const QString negativeLength = korvelin::qtText(
            korvelin::ui::enterInField(korvelin::ui::Control::L, "-1", {}).box->text);
        const QString notANumber = message(OutcomeKind::ConversionFailure);
        const QString overflow = message(OutcomeKind::ArithmeticOverflow);
        QVERIFY(twoSentences.contains('\r'));
        QTest::newRow("plain, two sentences, Enter")
            << BoxKind::Plain << twoSentences << Qt::Key_Return << title << false
            << QString(twoSentences).replace('\r', '\n');
        QTest::newRow("plain, Escape") << BoxKind::Plain << negativeLength << Qt::Key_Escape
                                       << title << false << negativeLength;
        QTest::newRow("error, Enter")
            << BoxKind::Error << notANumber << Qt::Key_Return << "Error" << true << notANumber;
        QTest::newRow("error, Escape")
            << BoxKind::Error << notANumber << Qt::Key_Escape << "Error" << true << notANumber;
        QTest::newRow("default error") << BoxKind::DefaultError << overflow << Qt::Key_Return
                                       << title << true << overflow + '.';
    }

    void realBoxesShowCaptionIconTextAndCloseByEnterOrEscape() {
        QFETCH(BoxKind, kind);
        QFETCH(QString, text);
        QFETCH(Qt::Key, closeKey);
        QFETCH(QString, caption);
        QFETCH(bool, hasIcon);
        QFETCH(QString, shown);

        QWidget previous;
        previous.show();
        previous.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&previous));

        SeenBox seen;
        closeBoxWhenShown(seen, closeKey);
        korvelin::showMessageBox(
            korvelin::ui::messageBox(kind, text.toStdString(), "Korvelin-test"));

        QVERIFY(seen.seen);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.hasIcon, hasIcon);
        QCOMPARE(seen.button, "OK");
        QVERIFY(qAbs(seen.centreOffset.x()) <= 2 && qAbs(seen.centreOffset.y()) <= 2);
        QTRY_COMPARE(QApplication::activeWindow(), &previous);
    }

    void errorEscapingAnyHandlerIsShownAndTheLoopCarriesOn() {
#if defined(__arm__)
        // Debian's 32-bit ARM Qt Widgets has no unwind tables, so nothing can unwind through
        // QApplication::notify there; the window's own handlers catch what escapes them before
        // it reaches Qt, which the core's tests show on every target.
        QSKIP("no unwinding through Qt's event dispatch on 32-bit ARM");
#endif
        auto* application = static_cast<korvelin::KorvelinApplication*>(qApp);
        FaultyObject faulty;
        for (int round = 0; round < 2; ++round) {
            SeenBox seen;
            closeBoxWhenShown(seen, Qt::Key_Return);
            QEvent fault(QEvent::User);
            QVERIFY(!QCoreApplication::sendEvent(&faulty, &fault));
            QVERIFY(seen.seen);
            QCOMPARE(seen.caption, application->title());
            QCOMPARE(seen.text, "Something failed.");
            QVERIFY(seen.hasIcon);
        }
    }
};

int main(int argc, char** argv) {
    korvelin::KorvelinApplication application(argc, argv);
    PlatformLayerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_layer_test.moc"
