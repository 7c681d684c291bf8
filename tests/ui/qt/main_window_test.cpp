// The main window driven offscreen: Calculate and its outcomes, Reset, Exit, About, the results
// list and the decimal separator.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "form_fixture.h"

using korvelin::OutcomeKind;
using korvelin::testing::FormFixture;
using korvelin::testing::refusal;
using korvelin::ui::BoxKind;

// Lets BoxKind be a column of a test table, which stores its cells by meta-type. The macro
// specializes a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(BoxKind)

namespace {

const QString kPipeLine = QStringLiteral("Труба 57x3 L=1000 мм Масса 19.966 кг");
// With an inner diameter of 0 the line is worded for a bar. The mass agrees with 3.14 / 4 * 50² *
// 1000 * 7.85 / 1000000 = 15.4056.
const QString kBarLine = QStringLiteral("Масса круга 50 - 15.406 кг");
const QStringList kPipe = {"57", "3", "1000", "7.85"};

// Counts the close events a window receives.
class CloseSpy : public QObject {
  public:
    int closes = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        closes += event->type() == QEvent::Close;
        // False lets the event go on to the window, so counting does not change what a close would
        // do.
        return false;
    }
};

QAction* menuItem(const TForm1& form, const char* name) {
    return form.findChild<QAction*>(name);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startsEmptyWithFocusInOuterDiameter() {
        FormFixture f;
        QVERIFY(f.showActive());
        QCOMPARE(f.focusedName(), "Dnar");
        QCOMPARE(f.fieldTexts(), QStringList({"", "", "", ""}));
        QVERIFY(f.results()->toPlainText().isEmpty());
        QCOMPARE(f.form.windowTitle(), "Корвелин");
    }

    void calculateCarriesOutEachOutcome_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<BoxKind>("kind");
        // The line expected in the list when boxShown is false, otherwise the text of the box.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");

        // Which box and focus each outcome gets is the core's; here, that the window reads its
        // four fields, lists the line in its list, hands the box on and moves its focus or not.
        QTest::newRow("a result is listed")
            << kPipe << false << BoxKind::Plain << kPipeLine << "Sbros";
        QTest::newRow("a refusal that leads to the outer diameter")
            << QStringList{"-5", "0", "1", "1"} << true << BoxKind::Plain
            << refusal(OutcomeKind::NegativeOuterDiameter) << "Dnar";
        QTest::newRow("a refusal that leaves the focus on the clicked button")
            << QStringList{"", "", "", ""} << true << BoxKind::Error
            << refusal(OutcomeKind::ConversionFailure) << "Raschet";
    }

    void calculateCarriesOutEachOutcome() {
        QFETCH(QStringList, inputs);
        QFETCH(bool, boxShown);
        QFETCH(BoxKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, focus);

        FormFixture f;
        QVERIFY(f.showActive());
        f.fill(inputs);
        f.click("Raschet");

        QCOMPARE(f.focusedName(), focus);
        QCOMPARE(f.fieldTexts(), inputs);
        // Without a box, text is the whole content of the list; with one, the list must have
        // stayed empty. The return keeps the first case from reading boxes[0].
        if (!boxShown) {
            QVERIFY(f.platform.boxes.empty());
            QCOMPARE(f.results()->toPlainText(), text);
            return;
        }
        // QCOMPARE leaves the slot when it fails, so boxes[0] is read below just when there is
        // one.
        QCOMPARE(f.platform.boxes.size(), 1u);
        QCOMPARE(f.platform.boxes[0].kind, kind);
        QCOMPARE(f.platform.boxes[0].text, text);
        QVERIFY(f.results()->toPlainText().isEmpty());
    }

    void negativeOuterDiameterSelectsTheWholeField() {
        FormFixture f;
        QVERIFY(f.showActive());
        f.fill({"-5", "0", "1", "1"});
        // A caret inside the text and no selection, so the selection found afterwards must come
        // from the refusal.
        f.field("Dnar")->setCursorPosition(1);
        f.click("Raschet");
        QCOMPARE(f.field("Dnar")->selectedText(), "-5");
    }

    void twoCalculationsListTwoLinesOlderFirstWithTheCaretAfterTheLast() {
        FormFixture f;
        QVERIFY(f.showActive());
        f.fill(kPipe);
        f.click("Raschet");
        // The caret left elsewhere in the list, as a click there leaves it.
        f.results()->moveCursor(QTextCursor::Start);
        f.fill({"50", "0", "1000", "7.85"});
        f.click("Raschet");

        // The new line goes to the end although the caret stood at the start, and the lines are
        // joined by one line break with none after the last.
        QCOMPARE(f.results()->toPlainText(), kPipeLine + "\n" + kBarLine);
        const QTextCursor caret = f.results()->textCursor();
        QVERIFY(caret.atEnd());
        QVERIFY(!caret.hasSelection());
    }

    void resetClearsListThenFieldsInOrderAndFocusesOuterDiameter_data() {
        QTest::addColumn<bool>("withResults");
        QTest::newRow("after a result") << true;
        QTest::newRow("empty list") << false;
    }

    void resetClearsListThenFieldsInOrderAndFocusesOuterDiameter() {
        QFETCH(bool, withResults);
        FormFixture f;
        QVERIFY(f.showActive());
        f.fill(kPipe);
        if (withResults) {
            f.click("Raschet");
        }
        QStringList cleared;
        // Connected after filling and calculating, whose own changes would otherwise be logged as
        // clearings.
        QObject::connect(f.results(), &QPlainTextEdit::textChanged,
                         [&] { cleared << "Resultat1"; });
        for (const char* name : {"Dnar", "dvnutr", "L", "Gamma"}) {
            // name is captured by value, since the loop variable changes with each pass, while
            // cleared is shared so that one list holds the order of the signals.
            QObject::connect(f.field(name), &QLineEdit::textChanged,
                             [&cleared, name] { cleared << name; });
        }

        f.click("Sbros");

        QCOMPARE(f.fieldTexts(), QStringList({"", "", "", ""}));
        QVERIFY(f.results()->toPlainText().isEmpty());
        // The same five entries are expected in both rows, so the list is cleared, and reports it,
        // even when it was empty. The fields were filled in both rows, so each has a change to
        // report.
        QCOMPARE(cleared, QStringList({"Resultat1", "Dnar", "dvnutr", "L", "Gamma"}));
        QCOMPARE(f.focusedName(), "Dnar");
        QVERIFY(f.platform.boxes.empty());
    }

    void exitButtonAndMenuItemTerminateWithoutCloseEvents() {
        FormFixture f;
        QVERIFY(f.showActive());
        CloseSpy spy;
        f.form.installEventFilter(&spy);
        f.fill(kPipe);
        f.click("Raschet");

        f.click("Vyhod");
        // The fixture's platform counts the request and the program goes on, which lets the menu
        // item be tried next on the same form.
        QCOMPARE(f.platform.terminations, 1);
        menuItem(f.form, "vyhod1")->trigger();
        QCOMPARE(f.platform.terminations, 2);
        QCOMPARE(spy.closes, 0);
        QVERIFY(f.platform.boxes.empty());
    }

    void menuBarHoldsTwoItemsWithoutShortcuts() {
        FormFixture f;
        const QList<QAction*> items = f.form.menuBar()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), "О программе");
        QCOMPARE(items[1]->text(), "Выход");
        for (const QAction* item : items) {
            QVERIFY(item->menu() == nullptr);
            QVERIFY(item->shortcut().isEmpty());
        }
    }

    void aboutItemShowsTheAboutBox() {
        FormFixture f;
        menuItem(f.form, "Oprog1")->trigger();
        QCOMPARE(f.platform.aboutShowings, 1);
    }

    void errorEscapingAHandlerGoesToTheDefaultBoxAndTheWindowCarriesOn() {
        FormFixture f;
        QVERIFY(f.showActive());
        // Stands in for a handler that fails: the exception starts inside the platform call made
        // by the menu item's handler.
        f.platform.onShowAbout = [] { throw std::runtime_error("boom"); };
        menuItem(f.form, "Oprog1")->trigger();
        QCOMPARE(f.platform.boxes.size(), 1u);
        QCOMPARE(f.platform.boxes[0].kind, BoxKind::DefaultError);
        // The period is not in the exception's text; it is added on the way to the box.
        QCOMPARE(f.platform.boxes[0].text, "boom.");

        f.fill(kPipe);
        f.click("Raschet");
        QCOMPARE(f.results()->toPlainText(), kPipeLine);
    }

    void decimalSeparatorIsReadAgainOnLocaleChange() {
        FormFixture f;
        QVERIFY(f.showActive());
        // The form has already read its separator, so this change alone has no effect yet: 7,85 is
        // refused and one box is counted.
        f.platform.separator = *korvelin::DecimalSeparator::fromUtf8(",");
        f.fill({"57", "3", "1000", "7,85"});
        f.click("Raschet");
        QCOMPARE(f.platform.boxes.size(), 1u);

        // Qt hands the application's locale change on to every window.
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
        // Delivers the posted event now; without it the form would calculate with the old
        // separator.
        QCoreApplication::processEvents();
        f.fill({"57,5", "3", "1000", "7,85"});
        f.click("Raschet");
        // The comma is used for reading and for writing. The mass agrees with 3.14 / 4 * (57.5² -
        // 3²) * 1000 * 7.85 / 1000000 = 20.31848, and the refused attempt left no line before it.
        QCOMPARE(f.results()->toPlainText(), "Труба 57,5x3 L=1000 мм Масса 20,318 кг");
    }

    void resultsListIsReadOnlyButSelectableAndCopyable() {
        FormFixture f;
        QVERIFY(f.showActive());
        f.fill(kPipe);
        f.click("Raschet");
        QPlainTextEdit* list = f.results();
        list->setFocus(Qt::TabFocusReason);

        QTest::keyClick(list, Qt::Key_X);
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->toPlainText(), kPipeLine);

        // Emptied first, so the text found at the end must come from this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kPipeLine);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
