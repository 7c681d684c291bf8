#include "Krug.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <stdexcept>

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

bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void setBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

TForm1::TForm1(korvelin::FormPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      platform_(platform),
      separator_(platform.readDecimalSeparator()) {
    ui_->setupUi(this);
    applyDesignedLooks();
    placeAsDesigned();
    ui_->Resultat1->installEventFilter(this);
    ui_->Dnar->setFocus();
}

TForm1::~TForm1() = default;

template <typename Handler>
void TForm1::runGuarded(Handler&& handler) {
    // Qt's libraries on these systems are built without unwind tables, so nothing may leave a
    // handler by exception: what escapes is reported here and the program carries on.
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

void TForm1::focusControl(QWidget* control) {
    // A field that the focus moves to has its whole text selected; one that keeps the focus
    // keeps its selection.
    const bool moves = focusWidget() != control;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(control); field && moves) {
        field->selectAll();
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        separator_ = platform_.readDecimalSeparator();
    }
    QMainWindow::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The read-only list would pass Return on to the window.
    if (watched == ui_->Resultat1 && event->type() == QEvent::KeyPress &&
        isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::applyDesignedLooks() {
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

void TForm1::placeAsDesigned() {
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kDesignedPosition);
}
