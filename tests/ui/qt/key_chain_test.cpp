// The keyboard entry chain driven offscreen: each row a focused control, a key with modifiers,
// and what follows (focus, box, effect, field state).
#include <QTest>

#include "box_closer.h"
#include "form_fixture.h"

using korvelin::testing::FormFixture;
using korvelin::ui::BoxKind;

Q_DECLARE_METATYPE(BoxKind)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

const QStringList kFilled = {"57", "3", "1000", "7.85"};
const QStringList kFieldNames = {"Dnar", "dvnutr", "L", "Gamma"};
const QString kPipeLine = QStringLiteral("Труба 57x3 L=1000 мм Масса 19.966 кг");
const QString kNotANumber = korvelin::testing::refusal(korvelin::OutcomeKind::ConversionFailure);
using korvelin::testing::belowZero;
using korvelin::ui::Control;

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kAltGr = Qt::GroupSwitchModifier;

enum class Effect { None, About, Exit, Result, Reset };

QString selectedIn(const QWidget* widget) {
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    return field ? field->selectedText() : QString();
}

bool fillAndFocus(FormFixture& f, const QString& control, const QString& text) {
    f.fill(kFilled);
    if (!text.isNull()) {
        f.field(qPrintable(control))->setText(text);
    }
    if (!f.showActive()) {
        return false;
    }
    f.form.findChild<QWidget*>(control)->setFocus(Qt::OtherFocusReason);
    return f.focusedName() == control;
}

// A key press as X11 delivers it, with the hardware key code and keysym of the layout in use.
void sendNativeKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, quint32 keycode,
                   quint32 keysym, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keycode, keysym, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keycode, keysym, 0, text);
    QApplication::sendEvent(to, &release);
}

}  // namespace

class KeyChainTest : public QObject {
    Q_OBJECT

  private slots:
    void keyPress_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");  // the control's field text; null: as filled
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("boxKind");  // -1: no box
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<QString>("selected");  // in the focused field afterwards

        const QString asFilled;
        const int noBox = -1;
        const int plain = int(BoxKind::Plain);
        const int error = int(BoxKind::Error);
        auto row = [&](const char* name, const char* control, const QString& text, Qt::Key key,
                       Qt::KeyboardModifiers modifiers, const char* focus, int boxKind,
                       const QString& boxText, Effect effect, const QString& selected) {
            QTest::newRow(name) << QString(control) << text << key << modifiers << QString(focus)
                                << boxKind << boxText << effect << selected;
        };
        const Effect none = Effect::None;

        // The Enter chain and its checks.
        row("Dnar 57 Enter", "Dnar", asFilled, Qt::Key_Return, kNone, "dvnutr", noBox, "", none,
            "3");
        row("Dnar 0 Enter", "Dnar", "0", Qt::Key_Return, kNone, "dvnutr", noBox, "", none, "3");
        row("Dnar -0 Enter", "Dnar", "-0", Qt::Key_Return, kNone, "dvnutr", noBox, "", none, "3");
        row("Dnar keypad Enter", "Dnar", asFilled, Qt::Key_Enter, kKeypad, "dvnutr", noBox, "",
            none, "3");
        row("Dnar Shift+Enter", "Dnar", asFilled, Qt::Key_Return, kShift, "dvnutr", noBox, "", none,
            "3");
        row("Dnar abc Enter", "Dnar", "abc", Qt::Key_Return, kNone, "Dnar", error, kNotANumber,
            none, "");
        row("Dnar -5 Enter", "Dnar", "-5", Qt::Key_Return, kNone, "Dnar", plain,
            belowZero(Control::Dnar), none, "");
        row("Dnar -5 Ctrl+Enter", "Dnar", "-5", Qt::Key_Return, kCtrl, "Dnar", plain,
            belowZero(Control::Dnar), none, "");
        row("dvnutr 3 Enter", "dvnutr", asFilled, Qt::Key_Return, kNone, "L", noBox, "", none,
            "1000");
        row("dvnutr -5 Enter", "dvnutr", "-5", Qt::Key_Return, kNone, "dvnutr", plain,
            belowZero(Control::dvnutr), none, "");
        row("dvnutr empty Enter", "dvnutr", "", Qt::Key_Return, kNone, "dvnutr", error, kNotANumber,
            none, "");
        row("L 1000 Enter", "L", asFilled, Qt::Key_Return, kNone, "Gamma", noBox, "", none, "7.85");
        row("L -1 Enter", "L", "-1", Qt::Key_Return, kNone, "L", plain, belowZero(Control::L), none,
            "");
        row("L x Enter", "L", "x", Qt::Key_Return, kNone, "L", error, kNotANumber, none, "");
        row("Gamma abc Enter, no check", "Gamma", "abc", Qt::Key_Return, kNone, "Raschet", noBox,
            "", none, "");

        // Enter on the buttons: with no modifier it runs the button at key-down.
        row("Raschet Enter", "Raschet", asFilled, Qt::Key_Return, kNone, "Sbros", noBox, "",
            Effect::Result, "");
        row("Raschet keypad Enter", "Raschet", asFilled, Qt::Key_Enter, kKeypad, "Sbros", noBox, "",
            Effect::Result, "");
        row("Raschet Shift+Enter", "Raschet", asFilled, Qt::Key_Return, kShift, "Raschet", noBox,
            "", none, "");
        row("Raschet Ctrl+Enter", "Raschet", asFilled, Qt::Key_Return, kCtrl, "Raschet", noBox, "",
            none, "");
        row("Sbros Enter", "Sbros", asFilled, Qt::Key_Return, kNone, "Dnar", noBox, "",
            Effect::Reset, "");
        row("Sbros Shift+Enter", "Sbros", asFilled, Qt::Key_Return, kShift, "Dnar", noBox, "", none,
            "57");
        row("Sbros Ctrl+Enter", "Sbros", asFilled, Qt::Key_Return, kCtrl, "Dnar", noBox, "", none,
            "57");
        row("Sbros Alt+Enter", "Sbros", asFilled, Qt::Key_Return, kAlt, "Dnar", noBox, "", none,
            "57");
        row("Vyhod Enter", "Vyhod", asFilled, Qt::Key_Return, kNone, "Vyhod", noBox, "",
            Effect::Exit, "");
        row("Vyhod Ctrl+Enter", "Vyhod", asFilled, Qt::Key_Return, kCtrl, "Vyhod", noBox, "", none,
            "");
        row("Resultat1 Enter", "Resultat1", asFilled, Qt::Key_Return, kNone, "Resultat1", noBox, "",
            none, "");

        // Tab order, wrapping round, never checking.
        row("Dnar Tab", "Dnar", "-5", Qt::Key_Tab, kNone, "dvnutr", noBox, "", none, "3");
        row("Gamma Tab", "Gamma", asFilled, Qt::Key_Tab, kNone, "Raschet", noBox, "", none, "");
        row("Vyhod Tab", "Vyhod", asFilled, Qt::Key_Tab, kNone, "Resultat1", noBox, "", none, "");
        row("Resultat1 Tab wraps", "Resultat1", asFilled, Qt::Key_Tab, kNone, "Dnar", noBox, "",
            none, "57");
        row("Dnar Shift+Tab wraps", "Dnar", asFilled, Qt::Key_Backtab, kShift, "Resultat1", noBox,
            "", none, "");
        row("Raschet Shift+Tab", "Raschet", asFilled, Qt::Key_Tab, kShift, "Gamma", noBox, "", none,
            "7.85");
        row("Resultat1 Shift+Tab", "Resultat1", asFilled, Qt::Key_Backtab, kShift, "Vyhod", noBox,
            "", none, "");

        // Arrow keys move the focus from a button only.
        row("Raschet Right", "Raschet", asFilled, Qt::Key_Right, kNone, "Sbros", noBox, "", none,
            "");
        row("Raschet Down", "Raschet", asFilled, Qt::Key_Down, kNone, "Sbros", noBox, "", none, "");
        row("Raschet Left", "Raschet", asFilled, Qt::Key_Left, kNone, "Gamma", noBox, "", none,
            "7.85");
        row("Sbros Up", "Sbros", asFilled, Qt::Key_Up, kNone, "Raschet", noBox, "", none, "");
        row("Vyhod Right", "Vyhod", asFilled, Qt::Key_Right, kNone, "Resultat1", noBox, "", none,
            "");
        row("Dnar Down stays", "Dnar", asFilled, Qt::Key_Down, kNone, "Dnar", noBox, "", none, "");
        row("Gamma Up stays", "Gamma", asFilled, Qt::Key_Up, kNone, "Gamma", noBox, "", none, "");
        row("Resultat1 Down stays", "Resultat1", asFilled, Qt::Key_Down, kNone, "Resultat1", noBox,
            "", none, "");

        // F1 with any modifiers, from any control.
        row("Dnar F1", "Dnar", asFilled, Qt::Key_F1, kNone, "Dnar", noBox, "", Effect::About, "");
        row("Raschet F1", "Raschet", asFilled, Qt::Key_F1, kNone, "Raschet", noBox, "",
            Effect::About, "");
        row("Sbros Shift+F1", "Sbros", asFilled, Qt::Key_F1, kShift, "Sbros", noBox, "",
            Effect::About, "");
        row("Resultat1 Ctrl+Alt+F1", "Resultat1", asFilled, Qt::Key_F1, kCtrl | kAlt, "Resultat1",
            noBox, "", Effect::About, "");

        // Ctrl+Q only with Ctrl alone.
        row("Dnar Ctrl+Q", "Dnar", asFilled, Qt::Key_Q, kCtrl, "Dnar", noBox, "", Effect::Exit, "");
        row("Raschet Ctrl+Q", "Raschet", asFilled, Qt::Key_Q, kCtrl, "Raschet", noBox, "",
            Effect::Exit, "");
        row("Resultat1 Ctrl+Q", "Resultat1", asFilled, Qt::Key_Q, kCtrl, "Resultat1", noBox, "",
            Effect::Exit, "");
        row("Dnar Ctrl+Shift+Q", "Dnar", asFilled, Qt::Key_Q, kCtrl | kShift, "Dnar", noBox, "",
            none, "");
        row("Raschet Ctrl+Alt+Q", "Raschet", asFilled, Qt::Key_Q, kCtrl | kAlt, "Raschet", noBox,
            "", none, "");
        row("Raschet Ctrl+AltGr+Q", "Raschet", asFilled, Qt::Key_Q, kCtrl | kAltGr, "Raschet",
            noBox, "", none, "");
        row("Dnar Ctrl+W", "Dnar", asFilled, Qt::Key_W, kCtrl, "Dnar", noBox, "", none, "");

        // Escape does nothing anywhere.
        row("Dnar Escape", "Dnar", asFilled, Qt::Key_Escape, kNone, "Dnar", noBox, "", none, "");
        row("Sbros Escape", "Sbros", asFilled, Qt::Key_Escape, kNone, "Sbros", noBox, "", none, "");
        row("Resultat1 Escape", "Resultat1", asFilled, Qt::Key_Escape, kNone, "Resultat1", noBox,
            "", none, "");
    }

    void keyPress() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focus);
        QFETCH(int, boxKind);
        QFETCH(QString, boxText);
        QFETCH(Effect, effect);
        QFETCH(QString, selected);

        FormFixture f;
        QVERIFY(fillAndFocus(f, control, text));
        const QStringList before = f.fieldTexts();

        QTest::keyClick(f.form.windowHandle(), key, modifiers);

        QCOMPARE(f.focusedName(), focus);
        QCOMPARE(selectedIn(f.form.focusWidget()), selected);
        if (boxKind < 0) {
            QVERIFY(f.platform.boxes.empty());
        } else {
            QCOMPARE(f.platform.boxes.size(), 1u);
            QCOMPARE(int(f.platform.boxes[0].kind), boxKind);
            QCOMPARE(f.platform.boxes[0].text, boxText);
        }
        QCOMPARE(f.platform.aboutShowings, effect == Effect::About ? 1 : 0);
        QCOMPARE(f.platform.terminations, effect == Effect::Exit ? 1 : 0);
        QCOMPARE(f.results()->toPlainText(), effect == Effect::Result ? kPipeLine : QString());
        QCOMPARE(f.fieldTexts(), effect == Effect::Reset ? QStringList({"", "", "", ""}) : before);
    }

    void ctrlQIsTheQKeyWhateverTheLayout_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("terminations");

        QTest::newRow("Russian layout: Й in the place of Q")
            << 0x419 << kCtrl << 24u << 0x6cau << "й" << 1;
        QTest::newRow("Russian layout with Shift")
            << 0x419 << (kCtrl | kShift) << 24u << 0x6eau << "Й" << 0;
        QTest::newRow("Й elsewhere is not Q") << 0x419 << kCtrl << 38u << 0x6cau << "й" << 0;
        QTest::newRow("French layout: A in the place of Q")
            << int(Qt::Key_A) << kCtrl << 24u << 0x61u << "a" << 0;
        QTest::newRow("French layout: Q elsewhere")
            << int(Qt::Key_Q) << kCtrl << 38u << 0x71u << "q" << 1;
        QTest::newRow("a sign in the place of Q")
            << int(Qt::Key_Apostrophe) << kCtrl << 24u << 0x27u << "'" << 0;
    }

    void ctrlQIsTheQKeyWhateverTheLayout() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(uint, keycode);
        QFETCH(uint, keysym);
        QFETCH(QString, text);
        QFETCH(int, terminations);

        FormFixture f;
        QVERIFY(fillAndFocus(f, "Gamma", QString()));
        sendNativeKey(f.field("Gamma"), key, modifiers, keycode, keysym, text);
        QCOMPARE(f.platform.terminations, terminations);
    }

    void fieldClickedWithTheMouseKeepsTheCaretWhereClicked() {
        FormFixture f;
        QVERIFY(fillAndFocus(f, "Dnar", "123456"));
        QLineEdit* field = f.field("L");
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QCOMPARE(f.focusedName(), "L");
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 0);
    }

    void fieldTextAndSelectionSurviveTheRealBoxes_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("below zero") << "-12";
        QTest::newRow("not a number") << "1a2";
    }

    void fieldTextAndSelectionSurviveTheRealBoxes() {
        QFETCH(QString, text);
        FormFixture f;
        korvelin::testing::SeenBox seen;
        f.platform.onShowBox = [&seen](const korvelin::ui::BoxDescription& box) {
            korvelin::testing::closeBoxWhenShown(seen, Qt::Key_Return);
            korvelin::showMessageBox(box);
        };
        QVERIFY(fillAndFocus(f, "Dnar", text));
        QLineEdit* field = f.field("Dnar");
        field->setSelection(1, 2);

        QTest::keyClick(f.form.windowHandle(), Qt::Key_Return);

        QVERIFY(seen.seen);
        QTRY_VERIFY(f.form.isActiveWindow());
        QCOMPARE(f.focusedName(), "Dnar");
        QCOMPARE(field->text(), text);
        QCOMPARE(field->selectionStart(), 1);
        QCOMPARE(field->selectedText(), text.mid(1, 2));
    }

    void wholeRoadFromTheKeyboard() {
        FormFixture f;
        QVERIFY(f.showActive());
        for (const QString& value : kFilled) {
            for (const QChar c : value) {
                QTest::keyClick(f.form.windowHandle(), c.toLatin1());
            }
            QTest::keyClick(f.form.windowHandle(), Qt::Key_Return);
        }
        QCOMPARE(f.focusedName(), "Raschet");
        QTest::keyClick(f.form.windowHandle(), Qt::Key_Return);
        QCOMPARE(f.results()->toPlainText(), kPipeLine);
        QCOMPARE(f.focusedName(), "Sbros");
        QTest::keyClick(f.form.windowHandle(), Qt::Key_Return);
        QVERIFY(f.results()->toPlainText().isEmpty());
        QCOMPARE(f.fieldTexts(), QStringList({"", "", "", ""}));
        QCOMPARE(f.focusedName(), "Dnar");
        QVERIFY(f.platform.boxes.empty());
    }
};

QTEST_MAIN(KeyChainTest)
#include "key_chain_test.moc"
