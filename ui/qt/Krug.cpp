#include "Krug.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <utility>

#include "designed_controls.h"
#include "key_identity.h"
#include "looks.h"
#include "ui_Krug.h"

namespace {

using korvelin::ui::Control;

// The client area below the menu bar, as designed.
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 227;
constexpr QPoint kDesignedPosition{310, 167};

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

TForm1::TForm1(korvelin::FormPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      platform_(platform),
      rules_(
          *this, [&platform] { return platform.readDecimalSeparator(); },
          platform.applicationTitle()) {
    ui_->setupUi(this);
    applyDesignedLooks();
    placeAsDesigned();
    describeFieldsByTheirUnits(*ui_);
    connectCommands();
    for (const Control control : korvelin::ui::kTabOrder) {
        widgetOf(control)->installEventFilter(this);
    }
    for (const Control field : korvelin::ui::kFields) {
        korvelin::keepAnyLength(*static_cast<QLineEdit*>(widgetOf(field)));
    }
    korvelin::hideSelectionWithoutFocus(*ui_->Resultat1);
    ui_->Dnar->setFocus();
}

TForm1::~TForm1() = default;

// The form's commands go to the window's rules; Exit is one handler for the button and the menu
// item alike.
void TForm1::connectCommands() {
    using korvelin::ui::MenuItem;
    connect(ui_->Raschet, &QPushButton::clicked, this,
            [this] { rules_.buttonClicked(Control::Raschet); });
    connect(ui_->Sbros, &QPushButton::clicked, this,
            [this] { rules_.buttonClicked(Control::Sbros); });
    connect(ui_->Vyhod, &QPushButton::clicked, this,
            [this] { rules_.buttonClicked(Control::Vyhod); });
    connect(ui_->Oprog1, &QAction::triggered, this,
            [this] { rules_.menuItemChosen(MenuItem::Oprog1); });
    connect(ui_->vyhod1, &QAction::triggered, this,
            [this] { rules_.menuItemChosen(MenuItem::vyhod1); });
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
        return rules_.keyDown(*control, korvelin::keyPressOf(*static_cast<QKeyEvent*>(event)));
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* TForm1::widgetOf(Control control) const {
    switch (control) {
        case Control::Dnar:
            return ui_->Dnar;
        case Control::dvnutr:
            return ui_->dvnutr;
        case Control::L:
            return ui_->L;
        case Control::Gamma:
            return ui_->Gamma;
        case Control::Raschet:
            return ui_->Raschet;
        case Control::Sbros:
            return ui_->Sbros;
        case Control::Vyhod:
            return ui_->Vyhod;
        case Control::Resultat1:
            return ui_->Resultat1;
    }
    Q_UNREACHABLE();
}

std::optional<Control> TForm1::controlOf(const QObject* widget) const {
    for (const Control control : korvelin::ui::kTabOrder) {
        if (widgetOf(control) == widget) {
            return control;
        }
    }
    return std::nullopt;
}

std::string TForm1::fieldText(Control field) const {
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

void TForm1::appendResultLine(std::string_view line) {
    ui_->Resultat1->appendPlainText(
        QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    ui_->Resultat1->moveCursor(QTextCursor::End);
    ui_->Resultat1->ensureCursorVisible();
}

void TForm1::clearResults() {
    ui_->Resultat1->clear();
}

void TForm1::showBox(const korvelin::ui::BoxDescription& box) {
    platform_.showBox(box);
}

void TForm1::showAbout() {
    platform_.showAbout();
}

void TForm1::terminate() {
    platform_.terminate();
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
    // The main window lays the menu bar out at its height for the width, style spacing included.
    resize(kClientWidth, kClientHeight + menuBar()->heightForWidth(kClientWidth));
    move(kDesignedPosition);
}
