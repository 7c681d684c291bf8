/*
 * Joins the main window's widgets to the rules that decide what it does. Clicks, menu choices, key
 * presses and locale changes go into rules_, which acts back through the FormView overrides that
 * read and change the controls. Boxes and termination go on to platform_, and the rules are told
 * when a box has closed. Controls travel as Control values, which widgetOf and controlOf translate
 * to widgets and back.
 */
#include "Krug.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "key_identity.h"
#include "modal_showing.h"

namespace {

using korvelin::ui::Control;
using korvelin::ui::kMainForm;

}  // namespace

// The platform is held by reference, here and in the lambda given to the rules, so it must outlive
// the window. The title is read once, while the separator is read anew whenever the lambda is
// called. The controls must exist before commands, filters and focus are set up, and the menu
// before placeAsDesigned, which measures the menu bar.
TForm1::TForm1(korvelin::FormPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      rules_(
          *this, [&platform] { return platform.readDecimalSeparator(); },
          platform.applicationTitle()) {
    setObjectName(korvelin::qtText(kMainForm.name));
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(clientArea);
    controls_ = std::make_unique<korvelin::FormWidgets>(kMainForm, *this, *clientArea);
    createMenu();
    placeAsDesigned();
    connectCommands();
    for (const Control control : korvelin::ui::kTabOrder) {
        widgetOf(control)->installEventFilter(this);
    }
    widgetOf(korvelin::ui::kTabOrder.front())->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::createMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    for (std::size_t index = 0; index < kMainForm.menu.size(); ++index) {
        const korvelin::ui::MenuItemDescription& item = kMainForm.menu[index];
        QAction* action = menuBar()->addAction(korvelin::qtText(item.caption));
        action->setObjectName(korvelin::qtText(item.name));
        connect(action, &QAction::triggered, this, [this, index] {
            // The position in the description serves as the MenuItem value, so the description and
            // the enumeration must keep the same order.
            rules_.menuItemChosen(static_cast<korvelin::ui::MenuItem>(index));
        });
    }
}

// The buttons' clicks go to the window's rules, as the menu items' choices do (createMenu).
void TForm1::connectCommands() {
    for (const Control control : korvelin::ui::kTabOrder) {
        // This test is what makes the static_cast below valid: a control that passes it must have
        // been built as a QPushButton.
        if (korvelin::ui::isButton(control)) {
            connect(static_cast<QPushButton*>(widgetOf(control)), &QPushButton::clicked, this,
                    [this, control] { rules_.buttonClicked(control); });
        }
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        rules_.settingsChanged();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Key presses reach the window's rules before the focused control sees them. The filter is
    // installed on the controls of the tab order alone.
    if (event->type() == QEvent::KeyPress) {
        const std::optional<Control> control = controlOf(watched);
        Q_ASSERT_X(control, "TForm1::eventFilter", "installed on the tab order's controls only");
        // True ends the key press here; false lets the focused control handle it as usual.
        return rules_.keyDown(*control, korvelin::keyPressOf(*static_cast<QKeyEvent*>(event)));
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* TForm1::widgetOf(Control control) const {
    return (*controls_)[control];
}

QPlainTextEdit* TForm1::results() const {
    return controls_->as<QPlainTextEdit>(Control::Resultat1);
}

std::optional<Control> TForm1::controlOf(const QObject* widget) const {
    // Only the tab order is searched, so a widget outside it, or no focused widget at all, gives
    // nullopt.
    for (const Control control : korvelin::ui::kTabOrder) {
        if (widgetOf(control) == widget) {
            return control;
        }
    }
    return std::nullopt;
}

std::string TForm1::fieldText(Control field) const {
    // The cast is unchecked: the callers must pass one of the input fields, here as in clearField
    // and selectAll.
    return static_cast<const QLineEdit*>(widgetOf(field))->text().toStdString();
}

void TForm1::clearField(Control field) {
    static_cast<QLineEdit*>(widgetOf(field))->clear();
}

std::optional<Control> TForm1::focusedControl() const {
    return controlOf(focusWidget());
}

void TForm1::setFocus(Control control) {
    widgetOf(control)->setFocus(Qt::OtherFocusReason);
}

void TForm1::selectAll(Control field) {
    static_cast<QLineEdit*>(widgetOf(field))->selectAll();
}

std::optional<korvelin::ui::TextSelection> TForm1::selection(Control control) const {
    if (const auto* field = qobject_cast<const QLineEdit*>(widgetOf(control))) {
        const int caret = field->cursorPosition();
        if (!field->hasSelectedText()) {
            return korvelin::ui::TextSelection{caret, caret};
        }
        const int start = field->selectionStart();
        // The caret standing at the start marks a selection made backward: in "1234", dragging
        // from the end to after the 1 gives start 1, end 4, caret 1, hence backward.
        return korvelin::ui::TextSelection{start, field->selectionEnd(), caret == start};
    }
    if (control == Control::Resultat1) {
        const QTextCursor cursor = results()->textCursor();
        // An empty selection also has its position at its start, so hasSelection() is needed to
        // keep a bare caret from counting as backward.
        return korvelin::ui::TextSelection{
            cursor.selectionStart(), cursor.selectionEnd(),
            cursor.position() == cursor.selectionStart() && cursor.hasSelection()};
    }
    return std::nullopt;
}

void TForm1::select(Control control, const korvelin::ui::TextSelection& selection) {
    // The anchor goes to from and the caret to to, which restores the direction that selection()
    // reported: 1 to 4 backward gives from 4 and to 1.
    const int from = selection.backward ? selection.end : selection.start;
    const int to = selection.backward ? selection.start : selection.end;
    if (auto* field = qobject_cast<QLineEdit*>(widgetOf(control))) {
        // A negative length selects leftward and leaves the caret at the left end, as with start 4
        // and length -3.
        field->setSelection(from, to - from);
    } else if (control == Control::Resultat1) {
        QTextCursor cursor = results()->textCursor();
        // The first call drops the old selection and sets the anchor; the second moves the caret
        // alone.
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        results()->setTextCursor(cursor);
    }
}

void TForm1::appendResultLine(std::string_view line) {
    // The view need not end in a null character, so its length is passed along.
    results()->appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    results()->moveCursor(QTextCursor::End);
    results()->ensureCursorVisible();
}

void TForm1::clearResults() {
    results()->clear();
}

// Both boxes are shown modally: each has closed once the platform returns.
void TForm1::showBox(const korvelin::ui::BoxDescription& box) {
    platform_.showBox(box);
    rules_.boxClosed();
}

void TForm1::showAbout(const korvelin::ui::AboutShowing& showing) {
    rules_.aboutClosed(platform_.showAbout(showing));
}

korvelin::ui::Rect TForm1::screen() const {
    // The whole screen, including the space that desktop panels take up.
    const QRect area = korvelin::screenOfMainWindow()->geometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void TForm1::terminate() {
    platform_.terminate();
}

void TForm1::placeAsDesigned() {
    // The main window lays the menu bar out at its height for the width, style spacing included.
    resize(kMainForm.clientWidth,
           kMainForm.clientHeight + menuBar()->heightForWidth(kMainForm.clientWidth));
    // move() places the corner of the window's frame, while resize() above sets the size without
    // the frame.
    move(kMainForm.left, kMainForm.top);
}
