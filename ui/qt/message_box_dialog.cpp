/*
 * Builds a message box out of plain Qt widgets and runs it modally. showMessageBox constructs the
 * dialog, centres it, sounds the beep if the box asks for one, and then blocks until it is closed.
 * The constructor wraps the text itself, sets it beside an optional icon and puts a single OK
 * button below, with the measures taken from kLayout. Its size is final when the constructor ends,
 * which the centring depends on.
 */
#include "message_box_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "form_description.h"
#include "form_widgets.h"
#include "looks.h"
#include "message_wrap.h"
#include "modal_showing.h"

namespace korvelin {

namespace {

constexpr const ui::MessageBoxLayout& kLayout = ui::kMessageBoxLayout;

// Breaks the text by its measured width in the given font, with a limit derived from the width of
// the main window's screen. The lines are joined with explicit breaks, and since the label has no
// word wrap of its own, they show exactly as broken here.
QString wrappedText(const std::string& text, const QFontMetrics& metrics) {
    const ui::TextWidth width = [&metrics](std::string_view piece) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    const int limit = ui::messageLineWidth(screenOfMainWindow()->geometry().width());
    QStringList lines;
    for (const std::string& line : ui::wrapMessageText(text, width, limit)) {
        lines.append(QString::fromStdString(line));
    }
    return lines.join(QLatin1Char('\n'));
}

// Returns null for a box without an icon; the caller then adds nothing, and the message starts at
// the left margin.
QLabel* iconLabel(ui::BoxIcon icon, const QStyle* style) {
    if (icon == ui::BoxIcon::None) {
        return nullptr;
    }
    // The error and stop icons are one picture on this platform, as on Windows.
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("icon"));
    label->setPixmap(style->standardIcon(QStyle::SP_MessageBoxCritical)
                         .pixmap(kLayout.iconSize, kLayout.iconSize));
    label->setAlignment(Qt::AlignTop);
    return label;
}

}  // namespace

MessageBoxDialog::MessageBoxDialog(const ui::BoxDescription& box, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromStdString(box.caption));
    setModal(true);
    setFont(designedFont(kLayout.fontHeight));
    if (const std::optional<QColor> background = qtColour(kLayout.background)) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *background);
        setPalette(palette);
    }

    auto* message = new QLabel;
    message->setObjectName(QStringLiteral("message"));
    // Message text can contain characters that look like markup; they are to appear as written.
    message->setTextFormat(Qt::PlainText);
    message->setText(wrappedText(box.text, message->fontMetrics()));
    message->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* ok = new QPushButton(qtText(ui::kOkCaption));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setFixedSize(kLayout.buttonWidth, kLayout.buttonHeight);
    ok->setDefault(true);
    // Accepting ends the modal loop that showMessageBox waits in.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* content = new QHBoxLayout;
    content->setSpacing(kLayout.iconGap);
    if (QLabel* icon = iconLabel(box.icon, style())) {
        content->addWidget(icon, 0, Qt::AlignTop);
    }
    content->addWidget(message, 1, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kLayout.margin, kLayout.margin, kLayout.margin,
                               kLayout.bottomMargin);
    layout->setSpacing(kLayout.buttonGap);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(content);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    ok->setFocus();
    // Applies the layout's size now, not at the first showing, because the box is centred by its
    // width and height while still hidden.
    adjustSize();
}

// Asks for activation after the base class has handled the showing, so that the keyboard goes to
// the box.
void MessageBoxDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activateWindow();
}

void showMessageBox(const ui::BoxDescription& box) {
    MessageBoxDialog dialog(box);
    centreFrameOnMainScreen(dialog);
    // The sound has to come before runModal, which returns only after the box is closed.
    if (box.sound) {
        QApplication::beep();
    }
    runModal(dialog);
}

}  // namespace korvelin
