/*
 * Builds the about box from its form description and runs it modally, as often as asked, on one
 * dialog object. Each showing sets the position and focus, waits for the box to close and reports
 * the final focus and frame to the caller. Key presses are caught by an event filter, and
 * aboutBoxKeyDown decides whether they close the box, move the focus, are dropped or go on to the
 * control.
 */
#include "about_box.h"

#include <QKeyEvent>
#include <QPushButton>

#include "key_identity.h"
#include "modal_showing.h"

namespace {

using korvelin::ui::kAboutForm;
namespace about_control = korvelin::ui::about_control;

}  // namespace

TOProgr1::TOProgr1(QWidget* parent) : QDialog(parent) {
    setObjectName(korvelin::qtText(kAboutForm.name));
    // The dialog is both the window and the client area, so the controls lie directly on it.
    controls_ = std::make_unique<korvelin::FormWidgets>(kAboutForm, *this, *this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvelin-32.png")));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kAboutForm.clientWidth, kAboutForm.clientHeight);
    connect(controls_->as<QPushButton>(about_control::OKButton), &QPushButton::clicked, this,
            &QDialog::accept);
    installEventFilter(this);
    // The children are looked up once, so this must follow the creation of the controls; a widget
    // added later would not be filtered.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

TOProgr1::~TOProgr1() = default;

korvelin::ui::AboutClosing TOProgr1::showModal(const korvelin::ui::AboutShowing& showing) {
    // The dialog is reused, so the result of the previous showing is cleared first.
    setResult(0);
    // QDialog centres itself over its parent unless the box is placed: it is, at every showing.
    if (showing.place) {
        move(showing.place->x, showing.place->y);
    } else {
        korvelin::centreFrameOnMainScreen(*this);
    }
    widgetOf(showing.focus)->setFocus(Qt::OtherFocusReason);
    korvelin::runModal(*this);
    const QRect frame = frameGeometry();
    return {focusedControl(), {frame.x(), frame.y(), frame.width(), frame.height()}};
}

bool TOProgr1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    using korvelin::ui::AboutKeyAction;
    const korvelin::ui::KeyPress key = korvelin::keyPressOf(*static_cast<QKeyEvent*>(event));
    const korvelin::ui::AboutKeyResponse response =
        korvelin::ui::aboutBoxKeyDown(focusedControl(), key);
    // Each case returns, so a new action needs its own case here: running past the switch is
    // undefined behaviour.
    switch (response.action) {
        case AboutKeyAction::PassOn:
            return QDialog::eventFilter(watched, event);
        case AboutKeyAction::Ignore:
            return true;
        case AboutKeyAction::Accept:
            accept();
            return true;
        case AboutKeyAction::Reject:
            reject();
            return true;
        case AboutKeyAction::MoveFocus:
            // The focus reason follows the direction: Shift held gives the reason of a backward
            // Tab, otherwise that of a forward one.
            widgetOf(response.focus)
                ->setFocus(key.modifiers.shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
    }
    Q_UNREACHABLE();
}

QWidget* TOProgr1::widgetOf(korvelin::ui::AboutControl control) const {
    return (*controls_)[control];
}

// The memo and OK are the box's only controls that take the focus.
korvelin::ui::AboutControl TOProgr1::focusedControl() const {
    // Anything but OK counts as the memo, including no focused widget at all.
    return focusWidget() == (*controls_)[about_control::OKButton]
               ? korvelin::ui::AboutControl::OKButton
               : korvelin::ui::AboutControl::Memo1;
}
