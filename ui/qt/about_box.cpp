/*
 * Runs the about box as a reusable modal dialog whose keys are decided by separate rules. The
 * constructor builds the controls and puts one event filter on the box and its children; each key
 * press then goes through aboutBoxKeyDown, whose answer passes it on, swallows it or closes the
 * box.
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
    controls_ = std::make_unique<korvelin::FormWidgets>(kAboutForm, *this, *this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvelin-32.png")));
    setModal(true);
    // CustomizeWindowHint turns off the default title bar hints, leaving those listed here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kAboutForm.clientWidth, kAboutForm.clientHeight);
    connect(controls_->as<QPushButton>(about_control::OKButton), &QPushButton::clicked, this,
            &QDialog::accept);
    installEventFilter(this);
    // Must follow the creation of controls_, since a child added later would have no filter.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

TOProgr1::~TOProgr1() = default;

int TOProgr1::showModal() {
    // The same box can be shown repeatedly, so the result of an earlier showing is cleared first.
    setResult(0);
    // QDialog centres itself over its parent at every showing unless the box was placed; placed
    // once, it keeps whatever place it is moved to.
    if (placement.centreBeforeShowing()) {
        korvelin::centreFrameOnMainScreen(*this);
    }
    return korvelin::runModal(*this);
}

bool TOProgr1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    using korvelin::ui::AboutKeyAction;
    switch (korvelin::ui::aboutBoxKeyDown(focusedControl(),
                                          korvelin::keyPressOf(*static_cast<QKeyEvent*>(event)))) {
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
    }
    // Every case returns; a new AboutKeyAction value needs its own case, as reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

// The memo and OK are the box's only controls that take the focus.
korvelin::ui::AboutControl TOProgr1::focusedControl() const {
    // Anything but OK counts as the memo, including no focus at all.
    return focusWidget() == (*controls_)[about_control::OKButton]
               ? korvelin::ui::AboutControl::OKButton
               : korvelin::ui::AboutControl::Memo1;
}
