// Both windows as the Qt view builds them, held to their form descriptions: each control a
// widget of its kind in its parent, at its place and size, with its caption, font, colours, tab
// stop and labels; the window's caption, client size, background, tab order and menu; and
// every label's caption within its designed width in the fonts the program loads.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "about_box.h"
#include "about_box_rules.h"
#include "app.h"
#include "controls.h"
#include "form_description.h"
#include "form_fixture.h"
#include "form_widgets.h"

using korvelin::qtColour;
using korvelin::qtText;
using korvelin::testing::FormFixture;
using korvelin::ui::ControlDescription;
using korvelin::ui::ControlKind;
using korvelin::ui::FormDescription;

namespace {

// Gathers every mismatch as a line of text instead of stopping at the first, so one failed run
// shows all that differs in a window.
class Differences {
  public:
    void note(const QString& where, const QString& what) { list_.append(where + ": " + what); }

    // Both values must have the same type, since Value is deduced from each of them, and it must
    // be one QTest::toString can print. The three texts go into a single arg call, so a percent
    // sign and digit inside a caption is not taken for a placeholder.
    template <typename Value>
    void expectSame(const QString& where, const char* what, const Value& built,
                    const Value& designed) {
        if (built != designed) {
            note(where,
                 QStringLiteral("%1 built %2, designed %3")
                     .arg(QLatin1String(what), QTest::toString(built), QTest::toString(designed)));
        }
    }

    bool none() const { return list_.isEmpty(); }
    QString text() const { return list_.join(QStringLiteral("\n")); }

  private:
    QStringList list_;
};

// The widget's text whichever kind it is; none for a field, a panel or the picture.
std::optional<QString> captionOf(const QWidget& widget) {
    // A label that shows a pixmap falls through this test and, being neither button nor memo, ends
    // at nullopt, so its caption is not compared.
    if (const auto* label = qobject_cast<const QLabel*>(&widget);
        label && label->pixmap().isNull()) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return button->text();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return memo->toPlainText();
    }
    return std::nullopt;
}

// Label and picture are both QLabel and are told apart by whether a pixmap is set. A memo must
// also be read-only to count as one.
bool isOfKind(const QWidget& widget, ControlKind kind) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    switch (kind) {
        case ControlKind::Label:
            return label != nullptr && label->pixmap().isNull();
        case ControlKind::Picture:
            return label != nullptr && !label->pixmap().isNull();
        case ControlKind::Edit:
            return qobject_cast<const QLineEdit*>(&widget) != nullptr;
        case ControlKind::Memo: {
            const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget);
            return memo != nullptr && memo->isReadOnly();
        }
        case ControlKind::Button:
            return qobject_cast<const QPushButton*>(&widget) != nullptr;
        case ControlKind::Panel:
            // QLabel and QPlainTextEdit both derive from QFrame, so the cast alone would accept
            // them as panels; they are ruled out by name.
            return qobject_cast<const QFrame*>(&widget) != nullptr && label == nullptr &&
                   qobject_cast<const QPlainTextEdit*>(&widget) == nullptr;
    }
    return false;
}

QString colourName(const QColor& colour) {
    return colour.name();
}

// Notes each way the widget departs from its description. A wrong parent is noted and the checks
// go on, while a wrong kind ends them, because the later checks rely on the kind.
void checkControl(Differences& differences, const ControlDescription& control,
                  const QWidget& widget, const QWidget& expectedParent) {
    const QString where = qtText(control.name);
    if (widget.parentWidget() != &expectedParent) {
        differences.note(where, "in " + widget.parentWidget()->objectName() + ", designed in " +
                                    expectedParent.objectName());
    }
    if (!isOfKind(widget, control.kind)) {
        differences.note(where, QStringLiteral("a %1, not of the designed kind %2")
                                    .arg(QLatin1String(widget.metaObject()->className()))
                                    .arg(static_cast<int>(control.kind)));
        return;
    }
    // geometry() is relative to the parent widget, so left and top are compared as offsets within
    // the parent, not within the window.
    differences.expectSame(where, "place", widget.geometry(),
                           QRect(control.left, control.top, control.width, control.height));
    // Kinds without a caption give nullopt and are skipped here rather than compared with an empty
    // text.
    if (const std::optional<QString> caption = captionOf(widget)) {
        differences.expectSame(where, "caption", *caption,
                               qtText(korvelin::ui::shownCaption(control)));
    }
    // The sign of the designed height is dropped: -11 and 11 both expect a pixel size of 11. A
    // font set in points reports a pixel size of -1 and so shows up as a difference.
    differences.expectSame(where, "font height", widget.font().pixelSize(),
                           std::abs(control.fontHeight));
    differences.expectSame(where, "tab stop", (widget.focusPolicy() & Qt::TabFocus) != 0,
                           control.tabOrder != korvelin::ui::kNoTabStop);
    differences.expectSame(where, "accessible name", widget.accessibleName(),
                           qtText(control.accessibleName));
    if (control.kind == ControlKind::Edit || control.kind == ControlKind::Memo) {
        // A designed colour that qtColour gives no value for is not compared.
        if (const std::optional<QColor> background = qtColour(control.background)) {
            differences.expectSame(where, "background",
                                   colourName(widget.palette().color(QPalette::Base)),
                                   colourName(*background));
        }
    }
    if (control.kind == ControlKind::Memo) {
        if (const std::optional<QColor> text = qtColour(control.text)) {
            differences.expectSame(where, "text colour",
                                   colourName(widget.palette().color(QPalette::Text)),
                                   colourName(*text));
        }
        // Compares two yes-or-no answers: having no frame must go with frameless, and any other
        // frame shape with its absence. The cast to QFrame holds because isOfKind has already
        // found a QPlainTextEdit.
        differences.expectSame(where, "frame",
                               static_cast<const QFrame&>(widget).frameShape() == QFrame::NoFrame,
                               control.frameless);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        differences.expectSame(where, "default", button->isDefault(), control.isDefault);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget);
        label != nullptr && control.kind == ControlKind::Label) {
        differences.expectSame(where, "word wrap", label->wordWrap(), control.wordWrap);
        // Measures the whole caption as one line, for a wrapping label too. A caption exactly as
        // wide as its label passes; one pixel more is noted.
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (width > control.width) {
            differences.note(where, QStringLiteral("«%1» is %2 px wide, the label %3")
                                        .arg(label->text())
                                        .arg(width)
                                        .arg(control.width));
        }
    }
}

// The controls with a tab stop, in the designed order: by their panels' places, then their own.
QStringList designedTabOrder(const FormDescription& form) {
    // Builds the tab places from the outermost parent down to the control by inserting each
    // parent's place in front. A control at place 0 in a panel at place 2 gets {2, 0}; one at
    // place 1 directly on the form gets {1}.
    const auto path = [&form](int index) {
        std::vector<int> places;
        for (; index != korvelin::ui::kNoParent;
             index = form.controls[static_cast<std::size_t>(index)].parent) {
            places.insert(places.begin(), form.controls[static_cast<std::size_t>(index)].tabOrder);
        }
        return places;
    };
    std::vector<int> stops;
    for (int index = 0; index < static_cast<int>(form.controls.size()); ++index) {
        if (form.controls[static_cast<std::size_t>(index)].tabOrder != korvelin::ui::kNoTabStop) {
            stops.push_back(index);
        }
    }
    // Vectors compare element by element, so {1} comes before {2, 0}, and {2, 0} before {2, 1}: a
    // panel's controls stay together at the panel's place. Equal paths keep the order of the
    // description.
    std::stable_sort(stops.begin(), stops.end(),
                     [&path](int a, int b) { return path(a) < path(b); });
    QStringList names;
    for (const int index : stops) {
        names.append(qtText(form.controls[static_cast<std::size_t>(index)].name));
    }
    return names;
}

// The focus chain from the first tab stop, one round, its tab stops only.
QStringList builtTabOrder(QWidget& first) {
    QStringList names;
    QWidget* widget = &first;
    // The focus chain is a ring, so coming back to the first widget ends the round. The test
    // stands at the end because the walk starts on the very widget that stops it.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            names.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != &first);
    return names;
}

// Compares a built window with its description and returns all differences found. clientArea is
// the widget that parentless controls must sit in; it may be the window itself, as for the about
// box.
Differences differencesOf(QWidget& window, QWidget& clientArea, const FormDescription& form) {
    Differences differences;
    const QString where = qtText(form.name);
    differences.expectSame(where, "caption", window.windowTitle(), qtText(form.caption));
    differences.expectSame(where, "client size", clientArea.size(),
                           QSize(form.clientWidth, form.clientHeight));
    if (const std::optional<QColor> background = qtColour(form.background)) {
        differences.expectSame(where, "background",
                               colourName(window.palette().color(QPalette::Window)),
                               colourName(*background));
    }
    // Kept index for index with form.controls, with null for a control not found, because parents,
    // buddies and descriptions refer to controls by index.
    std::vector<QWidget*> widgets;
    for (const ControlDescription& control : form.controls) {
        widgets.push_back(window.findChild<QWidget*>(qtText(control.name)));
    }
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const ControlDescription& control = form.controls[index];
        if (widgets[index] == nullptr) {
            differences.note(qtText(control.name), QStringLiteral("missing"));
            continue;
        }
        QWidget* parent = control.parent == korvelin::ui::kNoParent
                              ? &clientArea
                              : widgets[static_cast<std::size_t>(control.parent)];
        checkControl(differences, control, *widgets[index], *parent);
    }
    // The tab order and label checks below dereference the widgets they look up, so with a control
    // missing the comparison ends here with what it has noted.
    if (std::find(widgets.begin(), widgets.end(), nullptr) != widgets.end()) {
        return differences;
    }
    const QStringList designedOrder = designedTabOrder(form);
    // The walk starts at the first designed stop so that both lists begin alike: a ring A, B, C
    // entered at B would read B, C, A. The form must have at least one tab stop, or front() has
    // nothing to return.
    QWidget* first = window.findChild<QWidget*>(designedOrder.front());
    differences.expectSame(where, "tab order", builtTabOrder(*first), designedOrder);
    for (const korvelin::ui::Buddy& buddy : form.buddies) {
        const auto* label =
            static_cast<const QLabel*>(widgets[static_cast<std::size_t>(buddy.label)]);
        const QWidget* control = widgets[static_cast<std::size_t>(buddy.control)];
        // A label without a buddy is reported with an empty name instead of being dereferenced.
        differences.expectSame(control->objectName(), "naming label",
                               label->buddy() != nullptr ? label->buddy()->objectName() : QString(),
                               control->objectName());
    }
    for (const korvelin::ui::Buddy& description : form.descriptions) {
        const auto* label =
            static_cast<const QLabel*>(widgets[static_cast<std::size_t>(description.label)]);
        const QWidget* control = widgets[static_cast<std::size_t>(description.control)];
        // Compared with the text the label really shows; that this text is the designed one was
        // settled by its caption check in checkControl.
        differences.expectSame(control->objectName(), "description",
                               control->accessibleDescription(), label->text());
    }
    return differences;
}

// An application palette no designed colour has, so that a colour the view leaves to the
// palette shows as a difference.
class OddPalette {
  public:
    OddPalette() : saved_(QApplication::palette()) {
        QPalette odd = saved_;
        // These are the three roles the checks read back: Window for the form's background, Base
        // and Text for fields and memos.
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Text}) {
            odd.setColor(role, QColor(255, 0, 255));
        }
        QApplication::setPalette(odd);
    }
    // Puts the earlier palette back when the test function ends, even when a failed check returns
    // from it early, so the next test does not inherit the odd colours.
    ~OddPalette() { QApplication::setPalette(saved_); }
    // A copy would restore the palette a second time, at the end of its own life.
    OddPalette(const OddPalette&) = delete;
    OddPalette& operator=(const OddPalette&) = delete;

  private:
    QPalette saved_;
};

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowAsDescribed() {
        // Declared before the window, so that the widgets are built under the odd palette and
        // destroyed before the old one returns.
        const OddPalette palette;
        FormFixture f;
        // The main window lays its client area out below the menu bar when it is shown.
        f.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        const Differences differences =
            differencesOf(f.form, *f.form.centralWidget(), korvelin::ui::kMainForm);
        QVERIFY2(differences.none(), qPrintable(differences.text()));
    }

    void menuAsDescribed() {
        FormFixture f;
        QStringList built;
        for (const QAction* action : f.form.menuBar()->actions()) {
            built.append(action->objectName() + " " + action->text() + " " +
                         action->shortcut().toString());
        }
        QStringList designed;
        for (const korvelin::ui::MenuItemDescription& item : korvelin::ui::kMainForm.menu) {
            // The trailing space is where the built text puts the shortcut. With nothing after it,
            // an action that has a shortcut makes the lists differ.
            designed.append(qtText(item.name) + " " + qtText(item.caption) + " ");
        }
        QCOMPARE(built, designed);
    }

    void aboutBoxAsDescribed() {
        const OddPalette palette;
        TOProgr1 box;
        // The box has no separate central widget, so it serves as both window and client area. It
        // is compared without being shown.
        const Differences differences = differencesOf(box, box, korvelin::ui::kAboutForm);
        QVERIFY2(differences.none(), qPrintable(differences.text()));
    }
};

// The application object loads the designed face, which the widths are measured in.
int main(int argc, char** argv) {
    // Must exist before any widget is made, which is why main is written out here with the
    // program's own application class.
    korvelin::KorvelinApplication application(argc, argv);
    FormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form_test.moc"
