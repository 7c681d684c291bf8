// Everything the main window decides, on top of a view that only carries it out. A view builds
// the controls, reports clicks, menu choices, key presses and settings changes here, and does
// what it is told through FormView.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "boxes.h"
#include "controls.h"
#include "decimal_separator.h"
#include "entry_rules.h"
#include "keys.h"

namespace korvelin::ui {

// What the rules ask of a window platform.
class FormView {
  public:
    virtual ~FormView() = default;

    // A field's text as typed, in UTF-8.
    virtual std::string fieldText(Control field) const = 0;
    virtual void clearField(Control field) = 0;
    // The control of the main window that has the keyboard focus, if any.
    virtual std::optional<Control> focusedControl() const = 0;
    virtual void setFocus(Control control) = 0;
    virtual void selectAll(Control field) = 0;
    // Goes after the last line of Resultat1; the caret is put after it and the list scrolls to it.
    virtual void appendResultLine(std::string_view line) = 0;
    virtual void clearResults() = 0;
    // Modal; returns once the box is closed.
    virtual void showBox(const BoxDescription& box) = 0;
    // Shows the about box modally; returns once it is closed.
    virtual void showAbout() = 0;
    // Ends the process at once with exit code 0: no close events, no return to the event loop.
    virtual void terminate() = 0;
};

// Reads the user's decimal separator from the regional settings as they are now.
using SeparatorReader = std::function<DecimalSeparator()>;

class MainWindowRules {
  public:
    // Reads the separator once here and again at each settingsChanged().
    MainWindowRules(FormView& view, SeparatorReader readSeparator, std::string applicationTitle);

    // A button's command, as a mouse click or Space runs it (RaschetClick, SbrosClick,
    // VyhodClick); Resultat1 and the fields have none.
    void buttonClicked(Control button);
    // Oprog1Click, VyhodClick.
    void menuItemChosen(MenuItem item);
    // A key pressed while `focused` has the focus, before the control's own handling. True when
    // the key is taken and goes no further: the platform's own handling of it must not run.
    bool keyDown(Control focused, const KeyPress& key);
    // The regional settings changed: the next calculation and check read with what the reader
    // returns now.
    void settingsChanged();

    // Shows the default error box for an error that escaped a handler.
    void reportEscapedError(const std::exception_ptr& error);

  private:
    bool dialogKey(Control focused, const KeyPress& key);
    void FormKeyDown(const KeyPress& key);
    void controlKeyDown(Control focused, const KeyPress& key);

    void RaschetClick();
    void SbrosClick();
    void VyhodClick();
    void Oprog1Click();

    void carryOut(const Response& response);
    void focusControl(Control control);

    template <typename Handler>
    void runGuarded(Handler&& handler);

    FormView& view_;
    SeparatorReader readSeparator_;
    std::string title_;
    DecimalSeparator separator_;
};

}  // namespace korvelin::ui
