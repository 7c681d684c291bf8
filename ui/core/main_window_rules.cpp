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
    requestBox({escapedErrorBox(error, title_), std::nullopt});
}

void MainWindowRules::buttonClicked(Control button) {
    if (open_ != OpenBox::None) {
        return;
    }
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
    if (open_ != OpenBox::None) {
        return;
    }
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
    if (open_ != OpenBox::None || dialogKey(focused, key)) {
        return true;
    }
    bool acted = false;
    runGuarded([&] { acted = FormKeyDown(key); });
    runGuarded([&] { controlKeyDown(focused, key); });
    // Enter is never typed into a control and Escape means nothing in this window: there is no
    // default and no cancel button.
    return acted || key.key == Key::Enter || key.key == Key::Escape;
}

BoxKeyAction MainWindowRules::boxKeyDown(const KeyPress& key) const {
    return open_ == OpenBox::Message ? messageBoxKeyDown(key) : BoxKeyAction::PassOn;
}

AboutKeyResponse MainWindowRules::aboutKeyDown(AboutControl focused, const KeyPress& key) const {
    return open_ == OpenBox::About ? aboutBoxKeyDown(focused, key) : AboutKeyResponse{};
}

void MainWindowRules::boxClosed() {
    if (open_ == OpenBox::Message) {
        closed();
    }
}

void MainWindowRules::aboutClosed(const AboutClosing& closing) {
    if (open_ == OpenBox::About) {
        about_.closed(closing);
        closed();
    }
}

// The control that had the focus gets it back, its selection as it was; a handler's focus move
// then goes on as it would have without the box, selecting a field it moves to.
void MainWindowRules::closed() {
    open_ = OpenBox::None;
    const std::optional<Control> back = std::exchange(focusBack_, std::nullopt);
    const std::optional<TextSelection> selection = std::exchange(selectionBack_, std::nullopt);
    const std::optional<Control> after = std::exchange(focusAfter_, std::nullopt);
    runGuarded([&] {
        const std::optional<Control> target = after ? after : back;
        if (!target) {
            return;
        }
        view_.setFocus(*target);
        if (target != back) {
            if (isField(*target)) {
                view_.selectAll(*target);
            }
        } else if (selection) {
            view_.select(*target, *selection);
        }
    });
    openNextBox();
}

void MainWindowRules::requestBox(PendingBox box) {
    if (open_ != OpenBox::None) {
        waiting_.push_back(std::move(box));
        return;
    }
    opening(OpenBox::Message, box.focusAfter, [&] { view_.showBox(box.box); });
}

// The box counts as open from before the view is asked, since a view that shows it modally
// reports it closed before returning; a view that fails to open it leaves none open.
template <typename Show>
void MainWindowRules::opening(OpenBox box, std::optional<Control> focusAfter, Show&& show) {
    open_ = box;
    focusBack_ = view_.focusedControl();
    selectionBack_ = focusBack_ ? view_.selection(*focusBack_) : std::nullopt;
    focusAfter_ = focusAfter;
    try {
        show();
    } catch (...) {
        if (open_ == box) {
            open_ = OpenBox::None;
            focusBack_.reset();
            selectionBack_.reset();
            focusAfter_.reset();
        }
        throw;
    }
}

void MainWindowRules::openNextBox() {
    if (open_ == OpenBox::None && !waiting_.empty()) {
        PendingBox next = std::move(waiting_.front());
        waiting_.pop_front();
        requestBox(std::move(next));
    }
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

// True when the key did anything.
bool MainWindowRules::FormKeyDown(const KeyPress& key) {
    bool acted = false;
    if (key.key == Key::F1) {
        menuItemChosen(MenuItem::Oprog1);
        acted = true;
    }
    if (key.key == Key::Q && isCtrlAlone(key.modifiers)) {
        menuItemChosen(MenuItem::vyhod1);
        acted = true;
    }
    return acted;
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
    forgetWork();
    focusControl(Control::Dnar);
}

void MainWindowRules::VyhodClick() {
    forgetWork();
    view_.terminate();
}

void MainWindowRules::keepWorkIn(WorkKeeper& keeper) {
    keeper_ = &keeper;
    const std::optional<KeptWork> kept = keeper.kept();
    if (!kept) {
        return;
    }
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        keeper.restoreField(kFields[i], kept->fields[i]);
    }
    for (const std::string& line : kept->results) {
        view_.appendResultLine(line);
    }
    listed_ = kept->results;
    focusControl(Control::Dnar);
}

void MainWindowRules::fieldEdited() {
    keepWork();
}

void MainWindowRules::keepWork() {
    if (!keeper_) {
        return;
    }
    KeptWork work{{}, listed_};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        work.fields[i] = view_.fieldText(kFields[i]);
    }
    keeper_->keep(work);
}

void MainWindowRules::forgetWork() {
    listed_.clear();
    if (keeper_) {
        keeper_->forget();
    }
}

void MainWindowRules::Oprog1Click() {
    opening(OpenBox::About, std::nullopt,
            [this] { view_.showAbout(about_.nextShowing(view_.screen())); });
}

void MainWindowRules::carryOut(const Response& response) {
    if (response.line) {
        view_.appendResultLine(*response.line);
        listed_.push_back(*response.line);
        keepWork();
    }
    if (response.box) {
        requestBox({messageBox(response.box->kind, response.box->text, title_), response.focus});
    } else if (response.focus) {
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
