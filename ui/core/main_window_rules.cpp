#include "main_window_rules.h"

#include <utility>

#include "mass_calculation.h"

namespace korvelin::ui {

MainWindowRules::MainWindowRules(FormView& view, SeparatorReader readSeparator,
                                 std::string applicationTitle)
    : view_(view),
      readSeparator_(std::move(readSeparator)),
      title_(std::move(applicationTitle)),
      separator_(readSeparator_()) {}

template <typename Handler>
void MainWindowRules::runGuarded(Handler&& handler) {
    // What escapes a handler is reported in the default error box and the window carries on;
    // nothing may unwind into the platform's event dispatch.
    try {
        handler();
    } catch (...) {
        reportEscapedError(std::current_exception());
    }
}

void MainWindowRules::reportEscapedError(const std::exception_ptr& error) {
    view_.showBox(escapedErrorBox(error, title_));
}

void MainWindowRules::buttonClicked(Control button) {
    switch (button) {
        case Control::Raschet:
            runGuarded([this] { RaschetClick(); });
            return;
        case Control::Sbros:
            runGuarded([this] { SbrosClick(); });
            return;
        case Control::Vyhod:
            runGuarded([this] { VyhodClick(); });
            return;
        default:
            return;
    }
}

void MainWindowRules::menuItemChosen(MenuItem item) {
    switch (item) {
        case MenuItem::Oprog1:
            runGuarded([this] { Oprog1Click(); });
            return;
        case MenuItem::vyhod1:
            runGuarded([this] { VyhodClick(); });
            return;
    }
}

void MainWindowRules::settingsChanged() {
    separator_ = readSeparator_();
}

// Three stages, each only if the one before did not take the key: the dialog keys, the
// window-wide FormKeyDown, the focused control's own handler.
bool MainWindowRules::keyDown(Control focused, const KeyPress& key) {
    if (dialogKey(focused, key)) {
        return true;
    }
    runGuarded([&] { FormKeyDown(key); });
    runGuarded([&] { controlKeyDown(focused, key); });
    // Enter is never typed into a control and Escape means nothing in this window: there is no
    // default and no cancel button.
    return key.key == Key::Enter || key.key == Key::Escape;
}

bool MainWindowRules::dialogKey(Control focused, const KeyPress& key) {
    const Modifiers& held = key.modifiers;
    if (isAltHeld(held)) {
        return false;
    }
    if (key.key == Key::Tab && !held.ctrl) {
        focusControl(alongTabOrder(focused, held.shift ? -1 : 1));
        return true;
    }
    if (isArrow(key.key) && isButton(focused)) {
        const bool forward = key.key == Key::Right || key.key == Key::Down;
        focusControl(alongTabOrder(focused, forward ? 1 : -1));
        return true;
    }
    if (key.key == Key::Enter && isButton(focused) && hasNoModifier(held)) {
        // At key-down, as a dialog key; the button's own handling never sees it.
        buttonClicked(focused);
        return true;
    }
    return false;
}

void MainWindowRules::FormKeyDown(const KeyPress& key) {
    if (key.key == Key::F1) {
        menuItemChosen(MenuItem::Oprog1);
    }
    if (key.key == Key::Q && isCtrlAlone(key.modifiers)) {
        menuItemChosen(MenuItem::vyhod1);
    }
}

// DnarKeyDown, dvnutrKeyDown, LKeyDown, GammaKeyDown and SbrosKeyDown: Enter alone counts,
// whatever the modifiers. Enter without one never reaches Sbros here: it ran Reset as a dialog
// key.
void MainWindowRules::controlKeyDown(Control focused, const KeyPress& key) {
    if (key.key != Key::Enter) {
        return;
    }
    if (isField(focused)) {
        carryOut(enterInField(focused, view_.fieldText(focused), separator_));
    } else if (focused == Control::Sbros) {
        focusControl(Control::Dnar);
    }
}

void MainWindowRules::RaschetClick() {
    const MassInputs inputs{view_.fieldText(Control::Dnar), view_.fieldText(Control::dvnutr),
                            view_.fieldText(Control::L), view_.fieldText(Control::Gamma)};
    carryOut(respondToOutcome(calculate(inputs, separator_)));
}

void MainWindowRules::SbrosClick() {
    view_.clearResults();
    for (Control field : kFields) {
        view_.clearField(field);
    }
    focusControl(Control::Dnar);
}

void MainWindowRules::VyhodClick() {
    view_.terminate();
}

void MainWindowRules::Oprog1Click() {
    view_.showAbout();
}

void MainWindowRules::carryOut(const Response& response) {
    if (response.box) {
        view_.showBox(messageBox(response.box->kind, response.box->text, title_));
    }
    if (response.line) {
        view_.appendResultLine(*response.line);
    }
    if (response.focus) {
        focusControl(*response.focus);
    }
}

// A field the focus moves to has its whole text selected; one that keeps the focus keeps its
// selection.
void MainWindowRules::focusControl(Control control) {
    const bool moves = view_.focusedControl() != control;
    view_.setFocus(control);
    if (moves && isField(control)) {
        view_.selectAll(control);
    }
}

}  // namespace korvelin::ui
