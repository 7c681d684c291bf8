// A main window wired to a recording platform, for tests that drive it offscreen.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "Krug.h"
#include "entry_rules.h"
#include "form_platform.h"
#include "form_widgets.h"
#include "mass_calculation.h"

namespace korvelin::testing {

using ui::BoxKind;

using korvelin::qtText;

// The messages as the calculation gives them, where a test expects one.
inline QString refusal(OutcomeKind kind) {
    return qtText(refusalMessage(kind));
}

// One recorded showBox call; boxes keeps them in the order the window asked for them.
struct ShownBox {
    BoxKind kind;
    QString text;
};

// Records what the window asks of the platform instead of showing or ending anything.
class RecordingPlatform : public FormPlatform {
  public:
    std::vector<ShownBox> boxes;
    int aboutShowings = 0;
    int terminations = 0;
    DecimalSeparator separator;
    // Runs inside showAbout, so a test can act while the window is still waiting for that call to
    // return; left empty, it is skipped.
    std::function<void()> onShowAbout;
    std::function<void(const ui::BoxDescription&)> onShowBox;

    std::string applicationTitle() const override { return "korvelin-test"; }
    // The box is recorded before the hook runs, so a hook finds its own box last in boxes.
    void showBox(const ui::BoxDescription& box) override {
        boxes.push_back({box.kind, QString::fromStdString(box.text)});
        if (onShowBox) {
            onShowBox(box);
        }
    }
    ui::AboutClosing showAbout(const ui::AboutShowing&) override {
        ++aboutShowings;
        if (onShowAbout) {
            onShowAbout();
        }
        return {};
    }
    // Only counts, so control returns to the window and the test can look at it afterwards.
    void terminate() override { ++terminations; }
    DecimalSeparator readDecimalSeparator() override { return separator; }
};

class FormFixture {
  public:
    // Must stay declared before form: members are built in this order and destroyed in reverse, so
    // the platform the form is given outlives it.
    RecordingPlatform platform;
    TForm1 form{platform};

    QLineEdit* field(const char* name) const { return form.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) const { return form.findChild<QPushButton*>(name); }
    QPlainTextEdit* results() const { return form.findChild<QPlainTextEdit*>("Resultat1"); }
    QString focusedName() const {
        return form.focusWidget() ? form.focusWidget()->objectName() : QString();
    }

    // False when the window does not become active within QTest's timeout; a test that depends on
    // keyboard focus should stop there.
    bool showActive() {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // Texts go in the order Dnar, dvnutr, L, Gamma. A short list clears the rest: two texts fill
    // Dnar and dvnutr and leave L and Gamma empty.
    void fill(const QStringList& texts) {
        const char* names[] = {"Dnar", "dvnutr", "L", "Gamma"};
        for (int i = 0; i < 4; ++i) {
            field(names[i])->setText(texts.value(i));
        }
    }

    QStringList fieldTexts() const {
        return {field("Dnar")->text(), field("dvnutr")->text(), field("L")->text(),
                field("Gamma")->text()};
    }

    void click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }
};

}  // namespace korvelin::testing
