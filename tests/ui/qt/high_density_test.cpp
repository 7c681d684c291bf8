// Both windows as the program sets them up, on a screen scaled by QT_SCALE_FACTOR: the face
// drawn is one that suits the device pixel ratio, every caption shows whole in its control, and
// every control lies within its window, whose client area keeps its designed size.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>

#include "about_box.h"
#include "app.h"
#include "form_fixture.h"
#include "form_widgets.h"
#include "looks.h"

using korvelin::testing::FormFixture;

namespace {

// Unset means 1. The factor is compared with the window's real ratio in the main window test, so a
// run where the scaling did not take effect fails there.
qreal expectedRatio() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// At ratio 1 the bitmap face the forms were laid out with; at any other a face that scales.
QString faceProblem(const QWidget& widget) {
    // QFontInfo tells which face is really drawn, while widget.font() holds the one asked for; the
    // two differ when the font system substitutes another.
    const QFontInfo face(widget.font());
    const bool bitmapWanted = expectedRatio() == 1.0;
    const bool scalable = QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
    if (bitmapWanted && face.family() != korvelin::qtText(korvelin::ui::kDesignedFontFamily)) {
        return widget.objectName() + " is drawn in " + face.family();
    }
    if (!bitmapWanted && !scalable) {
        return widget.objectName() + " is drawn in the fixed-size face " + face.family();
    }
    return {};
}

// Measures the text as a single line in fractional pixels: 80.5 wide in a room of 80 is a problem,
// exactly 80 is not. An empty result means it fits.
QString textFitProblem(const QWidget& control, const QString& text, const QRect& room) {
    const QFontMetricsF metrics(control.font());
    const qreal width = metrics.horizontalAdvance(text);
    if (width > room.width() || metrics.height() > room.height()) {
        return QStringLiteral("«%1» needs %2 x %3 in %4, which has %5 x %6")
            .arg(text)
            .arg(width)
            .arg(metrics.height())
            .arg(control.objectName())
            .arg(room.width())
            .arg(room.height());
    }
    return {};
}

// A button's room for its caption is what its style leaves inside the bevel and margins.
QRect captionRoomOf(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // initFrom does not know about default buttons, and a style may leave less room inside one, so
    // the flag is set by hand.
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QString outsideProblem(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    // geometry() is in the parent's coordinates, as is the parent's rect(). Touching the edge
    // counts as inside, and only the direct parent is looked at.
    if (!parent->rect().contains(control.geometry())) {
        return control.objectName() + " reaches outside " + parent->objectName();
    }
    return {};
}

// Collects the problems of all labels, buttons, fields and memos at any depth, so that one failure
// lists them together.
QStringList problemsOf(const QWidget& window) {
    QStringList problems;
    auto note = [&problems](const QString& problem) {
        if (!problem.isEmpty()) {
            problems.append(problem);
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        note(outsideProblem(*label));
        // A label without text, such as one showing a picture, has no face or caption to judge;
        // only its place is checked.
        if (!label->text().isEmpty()) {
            note(faceProblem(*label));
            note(textFitProblem(*label, label->text(), label->contentsRect()));
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        note(outsideProblem(*button));
        note(faceProblem(*button));
        note(textFitProblem(*button, button->text(), captionRoomOf(*button)));
    }
    // Fields are checked for place and face only, since their text is an entry and not a caption.
    for (const QWidget* field : window.findChildren<QLineEdit*>()) {
        note(outsideProblem(*field));
        note(faceProblem(*field));
    }
    for (const QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>()) {
        note(outsideProblem(*memo));
        note(faceProblem(*memo));
    }
    return problems;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowShowsEveryCaptionWithinItsPlace() {
        FormFixture f;
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        // Checked first because faceProblem picks the wanted face from the expected ratio; with
        // another ratio in effect its answers would mean nothing.
        QCOMPARE(f.form.devicePixelRatio(), expectedRatio());
        // Widget sizes are in device-independent pixels, so the designed size holds unchanged at
        // any ratio: 100 wide stays 100 at a factor of 2, drawn with 200 pixels.
        QCOMPARE(f.form.centralWidget()->size(),
                 QSize(korvelin::ui::kMainForm.clientWidth, korvelin::ui::kMainForm.clientHeight));
        const QStringList problems = problemsOf(f.form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void aboutBoxShowsEveryCaptionWithinItsPlace() {
        TOProgr1 box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.size(), QSize(korvelin::ui::kAboutForm.clientWidth,
                                   korvelin::ui::kAboutForm.clientHeight));
        const QStringList problems = problemsOf(box);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The memo's four lines are laid out as four lines, none wrapped.
    void aboutBoxMemoWrapsNoLine() {
        TOProgr1 box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto* memo = box.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        // Each block is one paragraph of the memo, and lineCount() is the number of lines it takes
        // on screen: 1 when it fits, 2 or more when wrapped. The box is shown first so that the
        // text is laid out at its real width.
        for (QTextBlock line = memo->document()->firstBlock(); line.isValid(); line = line.next()) {
            QVERIFY2(line.layout()->lineCount() == 1, qPrintable(line.text()));
        }
    }
};

int main(int argc, char** argv) {
    // Qt reads QT_SCALE_FACTOR while the application object is being set up, so the variable must
    // be in the environment before this process starts.
    korvelin::KorvelinApplication application(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_density_test.moc"
