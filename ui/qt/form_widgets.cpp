/*
 * Turns a form description into live Qt widgets. The constructor sets up the window, then creates
 * the controls in the order of the description, so that a control's index there also finds its
 * widget. Only when all of them exist are the tab order and the labels' ties set, since both refer
 * to controls by index. The helpers for each kind return widgets without a parent; create() then
 * gives them parent, name, geometry, font and focus policy.
 */
#include "form_widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "controls.h"
#include "designed_controls.h"
#include "looks.h"

namespace korvelin {

namespace {

// A colour for which qtColour gives nothing leaves the widget's palette untouched, so the style's
// own colour stays.
void setColour(QWidget& widget, QPalette::ColorRole role, ui::Colour colour) {
    if (const std::optional<QColor> qt = qtColour(colour)) {
        QPalette palette = widget.palette();
        palette.setColor(role, *qt);
        widget.setPalette(palette);
    }
}

QString captionOf(const ui::ControlDescription& control) {
    return qtText(ui::shownCaption(control));
}

QWidget* label(const ui::ControlDescription& control) {
    auto* label = new QLabel(captionOf(control));
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(control.wordWrap);
    return label;
}

QWidget* field(const ui::ControlDescription& control) {
    auto* field = new QLineEdit;
    keepAnyLength(*field);
    setColour(*field, QPalette::Base, control.background);
    return field;
}

QWidget* memo(const ui::ControlDescription& control) {
    auto* memo = new QPlainTextEdit;
    memo->setPlainText(captionOf(control));
    memo->setReadOnly(true);
    // The text is changed by the program alone, so no undo history needs to be kept for it.
    memo->setUndoRedoEnabled(false);
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, so the focus cannot get caught in the memo.
    memo->setTabChangesFocus(true);
    if (control.frameless) {
        memo->setFrameShape(QFrame::NoFrame);
    }
    setColour(*memo, QPalette::Base, control.background);
    setColour(*memo, QPalette::Text, control.text);
    // This must come after both setColour calls: it copies the palette's base and text colours
    // into the selection's inactive ones, and would otherwise copy the old colours.
    hideSelectionWithoutFocus(*memo);
    return memo;
}

QWidget* button(const ui::ControlDescription& control) {
    auto* button = new QPushButton(captionOf(control));
    button->setDefault(control.isDefault);
    // In a dialog Qt makes push buttons auto-default, so a focused one would take over Enter; this
    // limits that to the designed default button.
    button->setAutoDefault(control.isDefault);
    return button;
}

QWidget* panel() {
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    return panel;
}

// Stretched as designed, repeating pixels: QLabel's own scaling would blur the small picture.
QWidget* picture(const ui::ControlDescription& control) {
    auto* picture = new QLabel;
    picture->setPixmap(
        QPixmap(QStringLiteral(":/pictures/about.bmp"))
            .scaled(control.width, control.height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    picture->setScaledContents(true);
    return picture;
}

// A control's place in the tab order: its parents' places first, then its own.
std::vector<int> tabPath(const ui::FormDescription& form, int index) {
    std::vector<int> path;
    // Walks from the control up to the form, putting each place in front. A control with place 0
    // in a panel with place 2 gives {2, 0}, which sorts after {1} and {2} and before {3}.
    for (; index != ui::kNoParent; index = form.controls[static_cast<std::size_t>(index)].parent) {
        path.insert(path.begin(), form.controls[static_cast<std::size_t>(index)].tabOrder);
    }
    return path;
}

}  // namespace

std::optional<QColor> qtColour(ui::Colour colour) {
    // These two colours are left to the style; the empty result tells the caller to set nothing.
    if (colour == ui::Colour::WindowText || colour == ui::Colour::ButtonFace) {
        return std::nullopt;
    }
    const ui::Rgb rgb = ui::classicRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

FormWidgets::FormWidgets(const ui::FormDescription& form, QWidget& window, QWidget& clientArea) {
    window.setWindowTitle(qtText(form.caption));
    window.setFont(designedFont(form.fontHeight));
    setColour(window, QPalette::Window, form.background);
    for (const ui::ControlDescription& control : form.controls) {
        // The parent is looked up among the widgets made so far, so the description must list a
        // parent before its children.
        QWidget& parent = control.parent == ui::kNoParent ? clientArea : *(*this)[control.parent];
        widgets_.push_back(create(control, parent));
    }
    orderTabStops(form);
    tieLabels(form);
}

QWidget* FormWidgets::create(const ui::ControlDescription& control, QWidget& parent) const {
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ui::ControlKind::Label:
            widget = label(control);
            break;
        case ui::ControlKind::Edit:
            widget = field(control);
            break;
        case ui::ControlKind::Memo:
            widget = memo(control);
            break;
        case ui::ControlKind::Button:
            widget = button(control);
            break;
        case ui::ControlKind::Panel:
            widget = panel();
            break;
        case ui::ControlKind::Picture:
            widget = picture(control);
            break;
    }
    // From here on the parent owns the widget and deletes it along with itself.
    widget->setParent(&parent);
    widget->setObjectName(qtText(control.name));
    widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setFont(designedFont(control.fontHeight));
    // A control without a tab stop cannot take the focus by mouse either.
    widget->setFocusPolicy(control.tabOrder == ui::kNoTabStop ? Qt::NoFocus : Qt::StrongFocus);
    if (!control.accessibleName.empty()) {
        widget->setAccessibleName(qtText(control.accessibleName));
    }
    return widget;
}

void FormWidgets::orderTabStops(const ui::FormDescription& form) const {
    std::vector<int> stops;
    for (int index = 0; index < static_cast<int>(form.controls.size()); ++index) {
        if (form.controls[static_cast<std::size_t>(index)].tabOrder != ui::kNoTabStop) {
            stops.push_back(index);
        }
    }
    // Vectors compare element by element, so the children of a panel stay together at the panel's
    // place among its siblings.
    std::sort(stops.begin(), stops.end(),
              [&form](int a, int b) { return tabPath(form, a) < tabPath(form, b); });
    // setTabOrder links one pair at a time, so the pairs must run front to back: stops 4, 1, 7
    // give 4 to 1, then 1 to 7. With fewer than two stops nothing is linked.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder((*this)[stops[i - 1]], (*this)[stops[i]]);
    }
}

// A label names its control for screen readers and gives it the focus for its mnemonic; a
// unit beside a field describes it.
void FormWidgets::tieLabels(const ui::FormDescription& form) const {
    for (const ui::Buddy& buddy : form.buddies) {
        as<QLabel>(buddy.label)->setBuddy((*this)[buddy.control]);
    }
    // The label's text is copied as it is now; a later change to the label would not reach the
    // description.
    for (const ui::Buddy& description : form.descriptions) {
        (*this)[description.control]->setAccessibleDescription(
            as<QLabel>(description.label)->text());
    }
}

}  // namespace korvelin
