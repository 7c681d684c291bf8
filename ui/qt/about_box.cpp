#include "about_box.h"

#include "ui_about_box.h"

#include <QKeyEvent>
#include <QLabel>

#include "designed_controls.h"
#include "key_identity.h"
#include "modal_showing.h"

namespace {

// Stretched as the design has it, repeating pixels: QLabel alone would blur the small picture.
void stretchPixelsIntoPlace(QLabel& picture) {
    picture.setPixmap(
        picture.pixmap().scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}  // namespace

TOProgr1::TOProgr1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TOProgr1>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    stretchPixelsIntoPlace(*ui->ProgramIcon);
    const std::string_view version = korvelin::ui::aboutBoxVersionText();
    ui->Label1->setText(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
    korvelin::hideSelectionWithoutFocus(*ui->Memo1);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

TOProgr1::~TOProgr1() = default;

int TOProgr1::showModal() {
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
    Q_UNREACHABLE();
}

// The memo and OK are the box's only controls that take the focus.
korvelin::ui::AboutControl TOProgr1::focusedControl() const {
    return focusWidget() == ui->OKButton ? korvelin::ui::AboutControl::OKButton
                                         : korvelin::ui::AboutControl::Memo1;
}
