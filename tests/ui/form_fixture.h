// A main window wired to a recording platform, for tests that drive it offscreen.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "Krug.h"
#include "form_platform.h"

namespace korvelin::testing {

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
    std::function<void()> onShowAbout;
    std::function<void(BoxKind, const QString&)> onShowBox;

    void showBox(BoxKind kind, const QString& text) override {
        // Recorded before the hook runs, so a hook that throws or looks at the list already finds
        // this box in it.
        boxes.push_back({kind, text});
        if (onShowBox) {
            onShowBox(kind, text);
        }
    }
    void showAbout() override {
        ++aboutShowings;
        if (onShowAbout) {
            onShowAbout();
        }
    }
    void terminate() override { ++terminations; }
    DecimalSeparator readDecimalSeparator() override { return separator; }
};

class FormFixture {
  public:
    // Must be declared before the form: members are built in this order and destroyed in reverse,
    // so the platform the form refers to exists for the form's whole life.
    RecordingPlatform platform;
    TForm1 form{platform};

    // findChild returns null for a name or type that does not match; fill, fieldTexts and click
    // use the result unchecked, so a renamed control crashes them.
    QLineEdit* field(const char* name) const { return form.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) const { return form.findChild<QPushButton*>(name); }
    QPlainTextEdit* results() const { return form.findChild<QPlainTextEdit*>("Resultat1"); }
    // Asks the form and not the application, so it names the control that holds the form's focus
    // even while the window is not active.
    QString focusedName() const {
        return form.focusWidget() ? form.focusWidget()->objectName() : QString();
    }

    bool showActive() {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    void fill(const QStringList& texts) {
        const char* names[] = {"Dnar", "dvnutr", "L", "Gamma"};
        for (int i = 0; i < 4; ++i) {
            // value(i) gives an empty string past the end of the list, so a short list clears the
            // remaining fields: fill({"57", "3"}) empties L and Gamma.
            field(names[i])->setText(texts.value(i));
        }
    }

    // Lists the fields in the order fill takes them, so the two can be compared directly.
    QStringList fieldTexts() const {
        return {field("Dnar")->text(), field("dvnutr")->text(), field("L")->text(),
                field("Gamma")->text()};
    }

    void click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }
};

}  // namespace korvelin::testing
