// The keyboard entry chain driven offscreen, for what the view itself can break: how Qt's keys
// and modifiers reach the rules (keypad Enter, Backtab, the physical Q, AltGr), that every control
// hands its keys over, that a key the rules take goes no further, and the selection and caret
// Qt's fields show. What each key does is decided, and tested row by row, in the core.
#include <QTest>

#include "box_closer.h"
#include "form_fixture.h"

using korvelin::testing::FormFixture;

namespace {

// The texts of Dnar, dvnutr, L and Gamma in that order. The rows below repeat them as expected
// selections, 57, 3 and 7.85, so a value changed here must change there and in kPipeLine too.
const QStringList kFilled = {"57", "3", "1000", "7.85"};
// The mass agrees with 3.14 / 4 * (57² - 3²) * 1000 * 7.85 / 1000000 = 19.9657, rounded to three
// places. The second value thus counts as an inner diameter, not as a wall thickness, and a longer
// pi would give 19.976.
const QString kPipeLine = QStringLiteral("Труба 57x3 L=1000 мм Масса 19.966 кг");

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kAltGr = Qt::GroupSwitchModifier;

enum class Effect { None, About, Result };

// One key press and its outcome. The rows name their members, and designated initializers must
// keep the order of declaration, so a new member belongs where the rows can still follow it.
struct KeyRow {
    const char* name;
    const char* control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = kNone;
    // What follows.
    const char* focusAfter = nullptr;  // null: the focus stays
    // Empty stands for no selection and also for focus on a control that is not a line edit, since
    // selectedIn gives an empty string for both.
    const char* selected = "";         // in the focused field
    Effect effect = Effect::None;
};

const KeyRow kKeyRows[] = {
    // Enter, main and keypad: the keypad's flag is not a modifier.
    {.name = "Return in a field moves on and selects the next one",
     .control = "Dnar",
     .key = Qt::Key_Return,
     .focusAfter = "dvnutr",
     .selected = "3"},
    {.name = "keypad Enter in a field",
     .control = "Dnar",
     .key = Qt::Key_Enter,
     .modifiers = kKeypad,
     .focusAfter = "dvnutr",
     .selected = "3"},
    {.name = "keypad Enter on a button runs it",
     .control = "Raschet",
     .key = Qt::Key_Enter,
     .modifiers = kKeypad,
     .focusAfter = "Sbros",
     .effect = Effect::Result},

    // Shift, Alt and AltGr as Qt reports them: Enter with any of them on Reset only leads back.
    {.name = "Shift+Return on Reset",
     .control = "Sbros",
     .key = Qt::Key_Return,
     .modifiers = kShift,
     .focusAfter = "Dnar",
     .selected = "57"},
    {.name = "Alt+Return on Reset",
     .control = "Sbros",
     .key = Qt::Key_Return,
     .modifiers = kAlt,
     .focusAfter = "Dnar",
     .selected = "57"},
    {.name = "AltGr+Return on Reset",
     .control = "Sbros",
     .key = Qt::Key_Return,
     .modifiers = kAltGr,
     .focusAfter = "Dnar",
     .selected = "57"},

    // Tab taken from Qt's own focus chain, the list's included; Backtab with and without Shift.
    {.name = "Tab moves once",
     .control = "Dnar",
     .key = Qt::Key_Tab,
     .focusAfter = "dvnutr",
     .selected = "3"},
    {.name = "Tab from the list wraps to the first field",
     .control = "Resultat1",
     .key = Qt::Key_Tab,
     .focusAfter = "Dnar",
     .selected = "57"},
    {.name = "Shift+Tab",
     .control = "Raschet",
     .key = Qt::Key_Tab,
     .modifiers = kShift,
     .focusAfter = "Gamma",
     .selected = "7.85"},
    {.name = "Backtab with Shift wraps",
     .control = "Dnar",
     .key = Qt::Key_Backtab,
     .modifiers = kShift,
     .focusAfter = "Resultat1"},
    {.name = "Backtab without Shift",
     .control = "Resultat1",
     .key = Qt::Key_Backtab,
     .focusAfter = "Vyhod"},

    // Each arrow as itself, taken from the button's own handling.
    {.name = "Right", .control = "Raschet", .key = Qt::Key_Right, .focusAfter = "Sbros"},
    {.name = "Down", .control = "Raschet", .key = Qt::Key_Down, .focusAfter = "Sbros"},
    {.name = "Left",
     .control = "Raschet",
     .key = Qt::Key_Left,
     .focusAfter = "Gamma",
     .selected = "7.85"},
    {.name = "Up", .control = "Sbros", .key = Qt::Key_Up, .focusAfter = "Raschet"},

    // F1, Ctrl+Q and Escape as themselves; another letter is no Q.
    {.name = "F1", .control = "Dnar", .key = Qt::Key_F1, .effect = Effect::About},
    {.name = "Ctrl+AltGr+Q", .control = "Raschet", .key = Qt::Key_Q, .modifiers = kCtrl | kAltGr},
    {.name = "Ctrl+W", .control = "Dnar", .key = Qt::Key_W, .modifiers = kCtrl},
    {.name = "Escape", .control = "Sbros", .key = Qt::Key_Escape},
};

// The cast gives null for a button, the results list or a null widget, and the null string
// returned then compares equal to a row's empty selection.
QString selectedIn(const QWidget* widget) {
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    return field ? field->selectedText() : QString();
}

// Brings the form to a known start: four filled fields, one of them replaced on request, an active
// window and the focus on control. A null text keeps the filled value, while an empty but non-null
// one would clear the field. False means that the window did not become active or the focus went
// elsewhere, so callers wrap it in QVERIFY.
bool fillAndFocus(FormFixture& f, const QString& control, const QString& text) {
    f.fill(kFilled);
    if (!text.isNull()) {
        f.field(qPrintable(control))->setText(text);
    }
    if (!f.showActive()) {
        return false;
    }
    // With this reason Qt's line edit does not select its text by itself, as it does for Tab, so
    // Qt adds no selection of its own before the key under test.
    f.form.findChild<QWidget*>(control)->setFocus(Qt::OtherFocusReason);
    return f.focusedName() == control;
}

// A key press as X11 delivers it, with the hardware key code and keysym of the layout in use.
void sendNativeKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, quint32 keycode,
                   quint32 keysym, const QString& text) {
    // QTest::keyClick has no way to pass native codes, so the event is built by hand: keycode
    // becomes nativeScanCode and keysym nativeVirtualKey, with no native modifiers.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keycode, keysym, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keycode, keysym, 0, text);
    QApplication::sendEvent(to, &release);
}

}  // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once for each row. The
// slots build their own FormFixture, whose platform counts what the form asks for, so one row's
// counts do not reach the next.
class KeyChainTest : public QObject {
    Q_OBJECT

  private slots:
    void keyPress_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kKeyRows)); ++i) {
            QTest::newRow(kKeyRows[i].name) << i;
        }
    }

    void keyPress() {
        QFETCH(int, row);
        const KeyRow& r = kKeyRows[row];

        FormFixture f;
        QVERIFY(fillAndFocus(f, r.control, QString()));
        const QStringList before = f.fieldTexts();

        // Sent to the window rather than to the control, so Qt itself picks the focused widget and
        // the key passes Qt's shortcut and event filter stages as a typed one does.
        QTest::keyClick(f.form.windowHandle(), r.key, r.modifiers);

        QCOMPARE(f.focusedName(), QString(r.focusAfter ? r.focusAfter : r.control));
        QCOMPARE(selectedIn(f.form.focusWidget()), QString(r.selected));
        QVERIFY(f.platform.boxes.empty());
        QCOMPARE(f.platform.aboutShowings, r.effect == Effect::About ? 1 : 0);
        QCOMPARE(f.platform.terminations, 0);
        QCOMPARE(f.results()->toPlainText(), r.effect == Effect::Result ? kPipeLine : QString());
        QCOMPARE(f.fieldTexts(), before);
    }

    // The filter that hands keys to the rules sits on every control of the tab order.
    void everyControlHandsItsKeysToTheRules_data() {
        QTest::addColumn<QString>("control");
        for (const korvelin::ui::Control control : korvelin::ui::kTabOrder) {
            const QString name = korvelin::qtText(korvelin::ui::controlName(control));
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyControlHandsItsKeysToTheRules() {
        QFETCH(QString, control);
        FormFixture f;
        QVERIFY(fillAndFocus(f, control, QString()));
        QTest::keyClick(f.form.windowHandle(), Qt::Key_F1);
        QCOMPARE(f.platform.aboutShowings, 1);
    }

    void ctrlQIsTheQKeyWhateverTheLayout_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<uint>("keycode");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("terminations");

        // For a letter outside the Latin alphabet the place decides: й with keycode 24 ends the
        // program, with 38 it does not. A Latin letter decides by itself: A at 24 does nothing, Q
        // at 38 ends the program. A sign at 24 does not count as Q, and Shift beside Ctrl spoils
        // the match.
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
        // The point is in the field's own coordinates, close to its left edge, so the caret falls
        // before the first character of 1000.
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
        // Puts the real box in place of the recorded one. The closer must be armed first, because
        // showMessageBox does not return until the box is closed.
        f.platform.onShowBox = [&seen](const korvelin::ui::BoxDescription& box) {
            korvelin::testing::closeBoxWhenShown(seen, Qt::Key_Return);
            korvelin::showMessageBox(box);
        };
        QVERIFY(fillAndFocus(f, "Dnar", text));
        QLineEdit* field = f.field("Dnar");
        // Start 1 and length 2: -12 has 12 selected, 1a2 has a2. Neither is the whole text, so a
        // selection made anew by the form would show.
        field->setSelection(1, 2);

        QTest::keyClick(f.form.windowHandle(), Qt::Key_Return);

        QVERIFY(seen.seen);
        // The window system hands activation back after the box is gone, so the test waits for it.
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
            // Four Returns lead through the fields, and the last one leaves Gamma for Raschet. The
            // form starts empty, so no old text mixes with what is typed.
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
