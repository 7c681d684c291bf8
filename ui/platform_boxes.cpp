/*
 * Builds and runs the modal boxes that carry a text and an OK button. showMessageBox creates a
 * MessageBoxDialog on the stack; its constructor settles the text, wraps it to half the screen's
 * width and lays out the controls, and showEvent then centres the finished box. Wrapping measures
 * with the message label's own font, so the line widths match what is drawn.
 */
#include "platform_boxes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace korvelin {

namespace {

constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// Cuts from the front of the word the longest piece that fits, at least one character.
QString takeFittingPrefix(QString& word, const QFontMetrics& metrics, int maxWidth) {
    // Starting at one character guarantees progress: the caller's loop ends even when a single
    // character is wider than maxWidth.
    qsizetype length = 1;
    while (length < word.size() && metrics.horizontalAdvance(word.left(length + 1)) <= maxWidth) {
        ++length;
    }
    QString piece = word.left(length);
    word.remove(0, length);
    return piece;
}

// Fills lines greedily, word by word. Splitting keeps empty parts, so runs of blanks survive
// within a line: "a  b" splits into "a", "" and "b" and is joined back with both blanks. An empty
// paragraph yields one empty word and so one empty line.
void wrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int maxWidth,
                   QStringList& lines) {
    QString line;
    // Tells a line that holds only an empty word from no line at all; testing line for emptiness
    // would lose a leading blank.
    bool lineStarted = false;
    for (QString word : paragraph.split(QLatin1Char(' '))) {
        const QString candidate = lineStarted ? line + QLatin1Char(' ') + word : word;
        if (metrics.horizontalAdvance(candidate) <= maxWidth) {
            line = candidate;
            lineStarted = true;
            continue;
        }
        if (lineStarted) {
            lines.append(line);
        }
        // Only a word too wide for a line of its own is cut; its last piece stays in word and
        // starts the next line, where further words may join it.
        while (metrics.horizontalAdvance(word) > maxWidth) {
            lines.append(takeFittingPrefix(word, metrics, maxWidth));
        }
        line = word;
        lineStarted = true;
    }
    lines.append(line);
}

// Prefers the screen of the application's active window and falls back to the primary one; the
// result can be null when there is no screen.
QScreen* boxScreen() {
    if (QWidget* active = QApplication::activeWindow()) {
        if (QScreen* screen = active->screen()) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

QString captionFor(BoxKind kind, const QString& applicationTitle) {
    return kind == BoxKind::Error ? QStringLiteral("Error") : applicationTitle;
}

// Returns null for a plain box, which the constructor tests before adding the icon. The label has
// no parent until the dialog's layout adopts it.
QLabel* iconLabel(BoxKind kind, const QStyle* style) {
    if (kind == BoxKind::Plain) {
        return nullptr;
    }
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("icon"));
    label->setPixmap(
        style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kIconSize, kIconSize));
    label->setAlignment(Qt::AlignTop);
    return label;
}

}  // namespace

QStringList wrapMessageText(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    // The two-character alternative comes first so that "\r\n" counts as one break; otherwise it
    // would leave an extra empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak)) {
        wrapParagraph(paragraph, metrics, maxWidth, lines);
    }
    return lines;
}

QString defaultErrorText(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

// Rethrowing lets the catch clauses sort the error by type. The pointer must hold an exception, as
// rethrowing a null one is undefined.
QString escapedErrorMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

MessageBoxDialog::MessageBoxDialog(BoxKind kind, const QString& text,
                                   const QString& applicationTitle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      text_(kind == BoxKind::DefaultError ? defaultErrorText(text) : text) {
    setWindowTitle(captionFor(kind, applicationTitle));
    setModal(true);

    const QScreen* screen = boxScreen();
    // A screen 1920 wide allows lines of 960; 512 serves when no screen is found.
    const int maxTextWidth = screen ? screen->geometry().width() / 2 : 512;

    auto* message = new QLabel;
    message->setObjectName(QStringLiteral("message"));
    // Keeps text that looks like markup from being interpreted as rich text.
    message->setTextFormat(Qt::PlainText);
    message->setText(
        wrapMessageText(text_, message->fontMetrics(), maxTextWidth).join(QLatin1Char('\n')));
    message->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setFixedSize(kButtonWidth, kButtonHeight);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* content = new QHBoxLayout;
    content->setSpacing(16);
    if (QLabel* icon = iconLabel(kind, style())) {
        content->addWidget(icon, 0, Qt::AlignTop);
    }
    content->addWidget(message, 1, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 8);
    layout->setSpacing(12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(content);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    ok->setFocus();
}

void MessageBoxDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The size must be final before centring, because the move subtracts the centre of the box's
    // own rectangle.
    adjustSize();
    if (const QScreen* screen = boxScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    activateWindow();
}

void showMessageBox(BoxKind kind, const QString& text, const QString& applicationTitle) {
    // exec() runs a nested event loop in which that window may be destroyed; QPointer then turns
    // null and the reactivation is skipped.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    MessageBoxDialog box(kind, text, applicationTitle);
    if (kind == BoxKind::DefaultError) {
        QApplication::beep();
    }
    box.exec();
    if (previous) {
        previous->activateWindow();
    }
}

}  // namespace korvelin
