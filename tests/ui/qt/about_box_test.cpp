// The about box as users meet it: its contents, the keys that close it or do not, where and
// with which control it reopens, and the main window it keeps from taking keys.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

#include "about_box.h"
#include "form_widgets.h"

namespace {

// The result a test gives a box that its keys left open.
constexpr int stillOpen = 42;

// Shows the box modally as `showing` says, runs `whileOpen` inside its loop and closes it with
// stillOpen if it is still open afterwards, so that a failing check cannot hang the test.
// Returns the box's result; `closing`, when given, gets how the box reports its closing.
int showAndDo(TOProgr1& box, const std::function<void()>& whileOpen,
              const korvelin::ui::AboutShowing& showing = {},
              korvelin::ui::AboutClosing* closing = nullptr) {
    QTimer::singleShot(0, &box, [&box, whileOpen] {
        if (QTest::qWaitForWindowExposed(&box)) {
            whileOpen();
        }
        if (box.isVisible()) {
            box.done(stillOpen);
        }
    });
    const korvelin::ui::AboutClosing closed = box.showModal(showing);
    if (closing) {
        *closing = closed;
    }
    return box.result();
}

// Keys go through the window system's road, as typed: focus, shortcuts and modality all apply.
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // windowHandle() is null until the window has been shown, so callers press keys only inside
    // showAndDo or after show().
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Sends one key click per char, so it suits plain ASCII text only; a character of several bytes
// would arrive as several wrong keys.
void type(QWidget& window, const char* text) {
    for (; *text != '\0'; ++text) {
        QTest::keyClick(window.windowHandle(), *text);
    }
}

QPlainTextEdit& memoOf(TOProgr1& box) {
    return *box.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
}

QPushButton& okOf(TOProgr1& box) {
    return *box.findChild<QPushButton*>(QStringLiteral("OKButton"));
}

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void isAFixedSizeDialog();
    void versionFollowsTheProjectVersion();
    void memoHoldsItsFourLinesExactly();
    void findsItsPicturesAtRunTime();
    void keysCloseOrNot_data();
    void keysCloseOrNot();
    void closeButtonCancels();
    void firstShowingStartsInMemoWhereEnterWaitsForTab();
    void firstShowingIsCentredOnTheScreen();
    void reopeningKeepsMovedPlaceAndFocusedControl();
    void mainWindowTakesNoKeysWhileOpen();
};

// Qt Test calls this once before the other tests. The font is loaded only where it is installed;
// elsewhere the tests run with whatever font Qt picks, so none of them may depend on exact text
// widths.
void AboutBoxTest::initTestCase() {
    const QString designedFont = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (QFile::exists(designedFont)) {
        QFontDatabase::addApplicationFont(designedFont);
    }
}

// Its controls are held to the form description by form_test.
void AboutBoxTest::isAFixedSizeDialog() {
    TOProgr1 box;
    // A window whose least and greatest sizes are equal cannot be resized, which is how Qt
    // expresses a fixed size.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void AboutBoxTest::versionFollowsTheProjectVersion() {
    TOProgr1 box;
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             korvelin::qtText(korvelin::ui::aboutBoxVersionText()));
}

void AboutBoxTest::memoHoldsItsFourLinesExactly() {
    TOProgr1 box;
    const QPlainTextEdit& memo = memoOf(box);
    QVERIFY(memo.isReadOnly());
    const QStringList expected{
        QStringLiteral("Программа для рассчета массы трубы и  "),
        QStringLiteral("круга."),
        QStringLiteral("При вычислении массы круга необходимо "),
        QStringLiteral("внутренний диаметр задать равным 0."),
    };
    // Compared with the blanks at the line ends: the first line ends in two and the third in one.
    // toPlainText puts a newline between paragraphs, so an additional empty line at the end would
    // appear as a fifth entry and fail.
    QCOMPARE(memo.toPlainText().split(QLatin1Char('\n')), expected);
}

void AboutBoxTest::findsItsPicturesAtRunTime() {
    const QImage about(QStringLiteral(":/pictures/about.bmp"));
    QCOMPARE(about.size(), QSize(32, 32));
    // colorCount is the size of the palette and is 0 for an image without one, so 16 also shows
    // that the picture is still stored with indexed colours.
    QCOMPARE(about.colorCount(), 16);
    QCOMPARE(QImage(QStringLiteral(":/icons/korvelin-32.png")).size(), QSize(32, 32));
    QFile svg(QStringLiteral(":/icons/korvelin.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
    {
        // Qt's renderer warns about any part of the drawing it cannot draw, at every start.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
        // An icon is drawn only when a pixmap is asked for, so this call is what makes the
        // renderer go through the drawing and give any warnings.
        QVERIFY(!QIcon(QStringLiteral(":/icons/korvelin.svg")).pixmap(256).isNull());
    }
    TOProgr1 box;
    const auto* picture = box.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(!box.windowIcon().isNull());
}

// The rows set out which keys close the box. Escape rejects from either control and with any of
// the tried modifiers. Enter and Space accept on the OK button, but Enter with Shift does not, and
// in the memo Enter does nothing. F1 and Ctrl+Q leave the box open.
void AboutBoxTest::keysCloseOrNot_data() {
    QTest::addColumn<bool>("onOK");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("result");
    // Typed as the flags type because a row's values must match the column's type exactly;
    // Qt::NoModifier on its own is the plain enum and would stop the test. The explicit
    // conversions in the rows below are there for the same reason.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Escape in memo") << false << Qt::Key_Escape << none << int(QDialog::Rejected);
    QTest::newRow("Shift+Escape in memo")
        << false << Qt::Key_Escape << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << int(QDialog::Rejected);
    QTest::newRow("Escape on OK") << true << Qt::Key_Escape << none << int(QDialog::Rejected);
    QTest::newRow("Ctrl+Alt+Escape on OK")
        << true << Qt::Key_Escape << (Qt::ControlModifier | Qt::AltModifier)
        << int(QDialog::Rejected);
    QTest::newRow("Enter on OK") << true << Qt::Key_Return << none << int(QDialog::Accepted);
    // Qt marks a key from the keypad with KeypadModifier, although the user holds nothing down. A
    // check for no modifiers at all would miss this Enter.
    QTest::newRow("keypad Enter on OK")
        << true << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << int(QDialog::Accepted);
    QTest::newRow("Space on OK") << true << Qt::Key_Space << none << int(QDialog::Accepted);
    QTest::newRow("Shift+Enter on OK")
        << true << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << stillOpen;
    QTest::newRow("Enter in memo") << false << Qt::Key_Return << none << stillOpen;
    QTest::newRow("keypad Enter in memo")
        << false << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << stillOpen;
    QTest::newRow("Ctrl+Enter in memo")
        << false << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << stillOpen;
    QTest::newRow("F1 in memo") << false << Qt::Key_F1 << none << stillOpen;
    QTest::newRow("Ctrl+Q on OK") << true << Qt::Key_Q << Qt::KeyboardModifiers(Qt::ControlModifier)
                                  << stillOpen;
}

void AboutBoxTest::keysCloseOrNot() {
    QFETCH(bool, onOK);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, result);
    TOProgr1 box;
    QCOMPARE(showAndDo(box,
                       [&] {
                           // The cast gives both branches the common type QWidget&; a button and a
                           // text edit have no common type of their own, and the expression would
                           // not compile.
                           QWidget& target = onOK ? static_cast<QWidget&>(okOf(box)) : memoOf(box);
                           target.setFocus();
                           // Focus arrives with the window's activation, which may come after the
                           // box is exposed, so the key waits until the control really has it.
                           QTRY_VERIFY(target.hasFocus());
                           press(box, key, modifiers);
                       }),
             result);
}

void AboutBoxTest::closeButtonCancels() {
    TOProgr1 box;
    // Closing through the QWindow sends the same close request as the title bar's button, which
    // must end in Rejected just like Escape.
    QCOMPARE(showAndDo(box, [&] { box.windowHandle()->close(); }), int(QDialog::Rejected));
}

void AboutBoxTest::firstShowingStartsInMemoWhereEnterWaitsForTab() {
    TOProgr1 box;
    QCOMPARE(showAndDo(box,
                       [&] {
                           // From here the steps depend on one another: Enter in the memo must
                           // leave the box open, the first Tab reaches OK, the second comes back
                           // round to the memo, and the third reaches OK again, where Enter
                           // accepts. If the memo took Tab as text, the focus checks would fail.
                           QTRY_VERIFY(memoOf(box).hasFocus());
                           press(box, Qt::Key_Return);
                           QVERIFY(box.isVisible());
                           press(box, Qt::Key_Tab);
                           QVERIFY(okOf(box).hasFocus());
                           press(box, Qt::Key_Tab);
                           QVERIFY(memoOf(box).hasFocus());
                           press(box, Qt::Key_Tab);
                           press(box, Qt::Key_Return);
                       }),
             int(QDialog::Accepted));
}

void AboutBoxTest::firstShowingIsCentredOnTheScreen() {
    // An owner off the centre, over which QDialog would centre the box on its own.
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    TOProgr1 box(&owner);
    QPoint offCentre;
    // The result is not needed: no key is pressed, so showAndDo closes the box itself. The offset
    // is measured while the box is open, when its place on the screen is the one the user sees.
    showAndDo(box, [&] {
        offCentre =
            box.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    });
    // Within the frame's few pixels, which the window system tells only after the first showing.
    QVERIFY2(qAbs(offCentre.x()) <= 8 && qAbs(offCentre.y()) <= 8,
             qPrintable(QStringLiteral("off by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

// Where and with which control the box reopens is the core's; here, that the box reports the
// place it was moved to and its focus, and opens as it is told.
void AboutBoxTest::reopeningKeepsMovedPlaceAndFocusedControl() {
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    TOProgr1 box(&owner);
    const QPoint moved(37, 51);
    korvelin::ui::AboutClosing closing;
    QCOMPARE(showAndDo(
                 box,
                 [&] {
                     // As a drag by the user: the window system moves the window.
                     box.windowHandle()->setFramePosition(moved);
                     QTRY_COMPARE(box.pos(), moved);
                     press(box, Qt::Key_Tab);
                     press(box, Qt::Key_Space);
                 },
                 {}, &closing),
             int(QDialog::Accepted));
    QCOMPARE(closing.focused, korvelin::ui::AboutControl::OKButton);
    QCOMPARE(QPoint(closing.frame.x, closing.frame.y), moved);
    QCOMPARE(QSize(closing.frame.width, closing.frame.height), box.frameGeometry().size());
    korvelin::ui::AboutBoxMemory memory;
    memory.closed(closing);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const korvelin::ui::AboutShowing next =
        memory.nextShowing({screen.x(), screen.y(), screen.width(), screen.height()});
    QPoint reopenedAt;
    bool okHadFocus = false;
    int resultWhileOpen = -1;
    QCOMPARE(showAndDo(
                 box,
                 [&] {
                     reopenedAt = box.pos();
                     QTRY_VERIFY(okOf(box).hasFocus());
                     okHadFocus = true;
                     resultWhileOpen = box.result();
                     press(box, Qt::Key_Escape);
                 },
                 next),
             int(QDialog::Rejected));
    QCOMPARE(reopenedAt, moved);
    QVERIFY(okHadFocus);
    QCOMPARE(resultWhileOpen, 0);
}

void AboutBoxTest::mainWindowTakesNoKeysWhileOpen() {
    QWidget owner;
    auto* field = new QLineEdit(&owner);
    int shortcutsFired = 0;
    // Two reaches are tried: a window shortcut, which needs its own window active, and an
    // application shortcut, which would normally fire from any window of the program and so also
    // while the box has the keys.
    for (const auto& [keys, context] :
         {std::pair{QKeySequence(Qt::Key_F1), Qt::WindowShortcut},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_Q), Qt::ApplicationShortcut}}) {
        auto* action = new QAction(&owner);
        action->setShortcut(keys);
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, &owner, [&shortcutsFired] { ++shortcutsFired; });
        owner.addAction(action);
    }
    owner.show();
    // The main window must be active before the box opens, or the check that it becomes active
    // again would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    field->setFocus();
    TOProgr1 box(&owner);
    QCOMPARE(showAndDo(box,
                       [&] {
                           // The keys go first to the blocked main window and then to the box, so
                           // both ways of setting off the owner's shortcuts are tried. Escape at
                           // the end still works and closes the box.
                           type(owner, "57");
                           press(owner, Qt::Key_F1);
                           press(owner, Qt::Key_Q, Qt::ControlModifier);
                           press(box, Qt::Key_F1);
                           press(box, Qt::Key_Q, Qt::ControlModifier);
                           press(box, Qt::Key_Escape);
                       }),
             int(QDialog::Rejected));
    QCOMPARE(field->text(), QString());
    QCOMPARE(shortcutsFired, 0);
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    // The same road reaches the main window once the box is closed.
    type(owner, "57");
    // Exactly "57" also rules out that the keys sent earlier were only held back; delivered late,
    // they would make it "5757".
    QCOMPARE(field->text(), QStringLiteral("57"));
    press(owner, Qt::Key_F1);
    // The count of one shows that the shortcut does work, so the zero above came from the open box
    // and not from a faulty set-up.
    QCOMPARE(shortcutsFired, 1);
}

// Unlike a test of the program's own error handling, this one needs only the plain QApplication
// that the macro creates.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
