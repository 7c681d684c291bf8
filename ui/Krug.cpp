/*
 * Runs the main window: it takes the four fields as text, has korvelin::calculate work on them and
 * shows the outcome as a result line or a box. Key presses on the controls of the tab order arrive
 * through eventFilter and pass first the dialog keys, then the window-wide handler, then the
 * control's own. Clicks and key handlers run inside runGuarded, so an exception ends as a box. The
 * decimal separator is shared by the calculation and the field checks, and is read again when the
 * locale changes.
 */
#include "Krug.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <stdexcept>
#include <utility>

#include "key_identity.h"
#include "looks.h"
#include "ui_Krug.h"

namespace {

// The client area below the menu bar, as designed.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 227;
constexpr QPoint kDesignedPosition{310, 167};

std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

// These serve the key handlers only; an outcome of the calculation brings its own text.
const QString kNegativeOuterDiameter = QStringLiteral("Диаметр не может быть отрицательным!");
const QString kNegativeInnerDiameter = QStringLiteral("Диаметр на может быть отрицательным!");
const QString kNegativeLength = QStringLiteral("Длина на может быть отрицательной!");

bool isArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Changes one role in a copy of the widget's palette, so roles set by earlier calls stay.
void setBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Each field is named by its label, its buddy in the form; the unit beside it describes it.
void describeFieldsByTheirUnits(const Ui::TForm1& ui) {
    const std::pair<QLineEdit*, const QLabel*> fields[] = {
        {ui.Dnar, ui.Label5}, {ui.dvnutr, ui.Label6}, {ui.L, ui.Label7}, {ui.Gamma, ui.Label8}};
    for (const auto& [field, unit] : fields) {
        field->setAccessibleDescription(unit->text());
    }
}

}  // namespace

// setupUi has to come first, since each later step works on the controls it creates. The separator
// is read before that, so it is ready for the first key press or click.
TForm1::TForm1(korvelin::FormPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      platform_(platform),
      separator_(platform.readDecimalSeparator()) {
    ui_->setupUi(this);
    applyDesignedLooks();
    placeAsDesigned();
    describeFieldsByTheirUnits(*ui_);
    for (QWidget* control : tabOrder()) {
        control->installEventFilter(this);
    }
    ui_->Dnar->setFocus();
}

TForm1::~TForm1() = default;

// The handler must do its work before it returns: an exception from anything it merely queues for
// later would not be caught here.
template <typename Handler>
void TForm1::runGuarded(Handler&& handler) {
    // Debian builds Qt's libraries without exception support, so no exception may unwind through
    // Qt's frames: what escapes a handler is reported here and the program carries on.
    try {
        handler();
    } catch (...) {
        platform_.showBox(korvelin::BoxKind::DefaultError,
                          korvelin::escapedErrorMessage(std::current_exception()));
    }
}

void TForm1::RaschetClick() {
    runGuarded([this] { calculateFromFields(); });
}

void TForm1::SbrosClick() {
    runGuarded([this] { resetForm(); });
}

void TForm1::VyhodClick() {
    runGuarded([this] { platform_.terminate(); });
}

void TForm1::Oprog1Click() {
    runGuarded([this] { platform_.showAbout(); });
}

void TForm1::calculateFromFields() {
    const korvelin::MassInputs inputs{fieldText(ui_->Dnar), fieldText(ui_->dvnutr),
                                      fieldText(ui_->L), fieldText(ui_->Gamma)};
    carryOut(korvelin::calculate(inputs, separator_));
}

// The outcome also decides the focus: a result moves it to Sbros and a negative outer diameter to
// Dnar, while the other boxes leave it where it is. Call this only under runGuarded, because an
// overflow leaves by exception.
void TForm1::carryOut(const korvelin::CalcOutcome& outcome) {
    using korvelin::BoxKind;
    using korvelin::OutcomeKind;
    const QString text = QString::fromStdString(outcome.text);
    switch (outcome.kind) {
        case OutcomeKind::Result:
            appendResultLine(text);
            focusControl(ui_->Sbros);
            return;
        case OutcomeKind::NegativeOuterDiameter:
            platform_.showBox(BoxKind::Plain, text);
            focusControl(ui_->Dnar);
            return;
        case OutcomeKind::InnerLargerThanOuter:
            platform_.showBox(BoxKind::Plain, text);
            return;
        case OutcomeKind::ConversionFailure:
            platform_.showBox(BoxKind::Error, text);
            return;
        case OutcomeKind::ArithmeticOverflow:
            // An arithmetic error is not the calculation's to report: it escapes the handler.
            throw std::overflow_error(outcome.text);
    }
}

void TForm1::appendResultLine(const QString& line) {
    ui_->Resultat1->appendPlainText(line);
    // The view scrolls to the cursor, so the cursor has to be at the end for the new line to show.
    ui_->Resultat1->moveCursor(QTextCursor::End);
    ui_->Resultat1->ensureCursorVisible();
}

void TForm1::resetForm() {
    ui_->Resultat1->clear();
    for (QLineEdit* field : {ui_->Dnar, ui_->dvnutr, ui_->L, ui_->Gamma}) {
        field->clear();
    }
    focusControl(ui_->Dnar);
}

void TForm1::focusControl(QWidget* control, Qt::FocusReason reason) {
    // A field that the focus moves to has its whole text selected; one that keeps the focus
    // keeps its selection.
    const bool moves = focusWidget() != control;
    // The comparison above has to come before this call, after which the control would normally
    // have the focus already and nothing would be selected. Qt selects a line edit's text by
    // itself on Tab, but not for OtherFocusReason, hence the explicit selectAll.
    control->setFocus(reason);
    if (auto* field = qobject_cast<QLineEdit*>(control); field && moves) {
        field->selectAll();
    }
}

// Text already in the fields is left as typed; the new separator applies from the next check or
// calculation.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        separator_ = platform_.readDecimalSeparator();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Key presses reach the window's own stages before the focused control sees them. The
    // filter is installed on the controls of the tab order alone.
    if (event->type() == QEvent::KeyPress) {
        // Returning true keeps the key from the control, so a digit, for example, must come back
        // as false to be typed.
        return handleKeyPress(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

// A dialog key ends here and reaches neither handler below. The two handlers have a guard each, so
// an exception in the first still lets the second run.
bool TForm1::handleKeyPress(QWidget* control, const QKeyEvent& key) {
    if (handleDialogKey(control, key)) {
        return true;
    }
    runGuarded([&] { FormKeyDown(key); });
    runGuarded([&] { runControlKeyDown(control, key); });
    // Enter is never typed into a control and Escape has no meaning in this window; Qt's own
    // handling of either (a default button, a line feed) must not run.
    return korvelin::isEnterKey(key) || key.key() == Qt::Key_Escape;
}

bool TForm1::handleDialogKey(QWidget* control, const QKeyEvent& key) {
    const bool onButton = qobject_cast<QPushButton*>(control) != nullptr;
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    const bool alt = key.modifiers() & (Qt::AltModifier | Qt::GroupSwitchModifier);
    // Checked before everything else, so that Alt combinations stay free for Qt, such as those
    // that open menus.
    if (alt) {
        return false;
    }
    // Shift+Tab may arrive as Backtab or as Tab with Shift, and both go backwards. Ctrl+Tab is not
    // taken.
    if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && !ctrl) {
        const bool back = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
        moveFocusAlongTabOrder(control, back ? -1 : 1);
        return true;
    }
    // Only buttons give up their arrow keys; in a text field they still move the cursor.
    if (isArrowKey(key.key()) && onButton) {
        const bool forward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
        moveFocusAlongTabOrder(control, forward ? 1 : -1);
        return true;
    }
    if (korvelin::isEnterKey(key) && onButton && korvelin::hasNoModifier(key)) {
        // At key-down, as a dialog key; the button's own handling never sees it.
        static_cast<QPushButton*>(control)->click();
        return true;
    }
    return false;
}

// Nothing is consumed here: after the menu action the same key still goes to the control's
// handler.
void TForm1::FormKeyDown(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F1) {
        ui_->Oprog1->trigger();
    }
    if (korvelin::isCtrlAlone(key) && korvelin::isQKey(key)) {
        ui_->vyhod1->trigger();
    }
}

// Raschet, Vyhod and Resultat1 have no handler of their own, so their keys fall through.
void TForm1::runControlKeyDown(QWidget* control, const QKeyEvent& key) {
    if (control == ui_->Dnar) {
        DnarKeyDown(key);
    } else if (control == ui_->dvnutr) {
        dvnutrKeyDown(key);
    } else if (control == ui_->L) {
        LKeyDown(key);
    } else if (control == ui_->Gamma) {
        GammaKeyDown(key);
    } else if (control == ui_->Sbros) {
        SbrosKeyDown(key);
    }
}

void TForm1::DnarKeyDown(const QKeyEvent& key) {
    checkSignAndMoveOn(ui_->Dnar, key, kNegativeOuterDiameter, ui_->dvnutr);
}

void TForm1::dvnutrKeyDown(const QKeyEvent& key) {
    checkSignAndMoveOn(ui_->dvnutr, key, kNegativeInnerDiameter, ui_->L);
}

void TForm1::LKeyDown(const QKeyEvent& key) {
    checkSignAndMoveOn(ui_->L, key, kNegativeLength, ui_->Gamma);
}

// Unlike the three fields before it, Gamma is not checked on Enter; its text is first examined by
// the calculation.
void TForm1::GammaKeyDown(const QKeyEvent& key) {
    if (korvelin::isEnterKey(key)) {
        focusControl(ui_->Raschet);
    }
}

// An Enter without modifiers on this button has already become a click in handleDialogKey, so only
// one with a modifier gets here.
void TForm1::SbrosKeyDown(const QKeyEvent& key) {
    if (korvelin::isEnterKey(key)) {
        focusControl(ui_->Dnar);
    }
}

// Enter moves on only from a field that holds a number of zero or more. Text that is no number
// brings the error box and the focus stays; "-5" brings whenNegative and stays too; "0" passes.
// Other keys do nothing here.
void TForm1::checkSignAndMoveOn(QLineEdit* field, const QKeyEvent& key, const QString& whenNegative,
                                QWidget* next) {
    if (!korvelin::isEnterKey(key)) {
        return;
    }
    const std::optional<long double> value = korvelin::textToNumber(fieldText(field), separator_);
    if (!value) {
        platform_.showBox(korvelin::BoxKind::Error,
                          QString::fromUtf8(korvelin::messages::conversionFailure));
        return;
    }
    if (*value < 0) {
        platform_.showBox(korvelin::BoxKind::Plain, whenNegative);
        focusControl(field);
        return;
    }
    focusControl(next);
}

void TForm1::moveFocusAlongTabOrder(QWidget* from, int step) {
    const QList<QWidget*> order = tabOrder();
    const qsizetype count = order.size();
    // Adding count keeps the left side of % from going negative, as C++ would then give a negative
    // index. With 8 controls, a step back from Dnar is (0 - 1 + 8) % 8 = 7, the results list, and
    // a step on from there is (7 + 1 + 8) % 8 = 0.
    const qsizetype next = (order.indexOf(from) + step + count) % count;
    focusControl(order[next], step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The constructor also installs the key filter from this list, so a control left out gets neither
// Tab movement nor any of the key handlers.
QList<QWidget*> TForm1::tabOrder() const {
    return {ui_->Dnar,    ui_->dvnutr, ui_->L,     ui_->Gamma,
            ui_->Raschet, ui_->Sbros,  ui_->Vyhod, ui_->Resultat1};
}

void TForm1::applyDesignedLooks() {
    // The window's font passes down to its children, so the controls that need another size are
    // set one by one afterwards.
    setFont(korvelin::designedFont(-11));
    setBackground(this, QPalette::Window, korvelin::activeBorderColor);
    for (QWidget* captioned : std::initializer_list<QWidget*>{
             ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5, ui_->Label6,
             ui_->Label7, ui_->Label8, ui_->Raschet, ui_->Sbros, ui_->Vyhod}) {
        captioned->setFont(korvelin::designedFont(-13));
    }
    for (QLineEdit* field : {ui_->Dnar, ui_->dvnutr, ui_->L, ui_->Gamma}) {
        setBackground(field, QPalette::Base, korvelin::activeBorderColor);
    }
    setBackground(ui_->Resultat1, QPalette::Base, korvelin::activeBorderColor);
    setBackground(ui_->Resultat1, QPalette::Text, Qt::black);
    ui_->Resultat1->setFont(korvelin::designedFont(-11));
}

// The menu bar's height is added so that the area below it keeps the designed size: a bar of 21
// gives 227 + 21 = 248. It is asked for by width because the bar has not been laid out before the
// first showing.
void TForm1::placeAsDesigned() {
    // The main window lays the menu bar out at its height for the width, style spacing included.
    resize(kClientWidth, kClientHeight + menuBar()->heightForWidth(kClientWidth));
    move(kDesignedPosition);
}
