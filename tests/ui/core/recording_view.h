// A view that records what the rules ask of it, with fields and a focus of its own.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main_window_rules.h"
#include "printing.h"

namespace korvelin::ui::testing {

// Takes the window's place behind FormView, so that rules can run without a desktop and be checked
// afterwards. What a call sets is kept in memory and handed back by the matching getter, so rules
// see their own earlier effects. The log alone tells the order between different kinds of call;
// selectAll and terminate leave no entry in it. Tests may set the public members directly, which
// is not logged either.
class RecordingView : public FormView {
  public:
    // In the order of kFields, not of kTabOrder; fieldIndex translates.
    std::array<std::string, 4> fields;
    std::optional<Control> focused = Control::Dnar;
    std::vector<std::string> results;
    std::vector<BoxDescription> boxes;
    std::vector<Control> selectedAll;
    // By the control's place in kTabOrder.
    std::array<TextSelection, kTabOrder.size()> selections{};
    // Every change in the order it was made: "clear Resultat1", "clear Dnar", "focus Dnar",
    // "list <line>", "box", "about", "select Dnar 1-2".
    std::vector<std::string> log;
    std::vector<AboutShowing> aboutShowings;
    Rect screenArea{0, 0, 1024, 768};
    int terminations = 0;
    // Run inside the calls of the same name, to fail there.
    std::function<void()> onShowAbout;
    // Can be called from the const fieldText, because calling a std::function does not modify it.
    std::function<void()> onFieldText;
    std::function<void()> onClearResults;

    std::string& field(Control control) { return fields[fieldIndex(control)]; }

    std::string fieldText(Control field) const override {
        if (onFieldText) {
            onFieldText();
        }
        return fields[fieldIndex(field)];
    }
    void clearField(Control field) override {
        fields[fieldIndex(field)].clear();
        log.push_back("clear " + std::string(controlName(field)));
    }
    std::optional<Control> focusedControl() const override { return focused; }
    void setFocus(Control control) override {
        focused = control;
        log.push_back("focus " + std::string(controlName(control)));
    }
    // Leaves selections as they were, so a later selection() does not report the whole text as
    // selected.
    void selectAll(Control field) override { selectedAll.push_back(field); }
    std::optional<TextSelection> selection(Control control) const override {
        // A button has no text to select and gives nullopt; other controls give their stored
        // selection, which starts value-initialised.
        return isButton(control) ? std::nullopt : std::optional{selections[indexOf(control)]};
    }
    void select(Control control, const TextSelection& selection) override {
        selections[indexOf(control)] = selection;
        log.push_back("select " + std::string(controlName(control)) + " " +
                      std::to_string(selection.start) + "-" + std::to_string(selection.end) +
                      (selection.backward ? " backward" : ""));
    }
    void appendResultLine(std::string_view line) override {
        results.emplace_back(line);
        log.push_back("list " + std::string(line));
    }
    void clearResults() override {
        // Runs before anything changes: if it throws, the results and the log stay as they were.
        if (onClearResults) {
            onClearResults();
        }
        results.clear();
        log.push_back("clear Resultat1");
    }
    void showBox(const BoxDescription& box) override {
        boxes.push_back(box);
        log.push_back("box");
    }
    void showAbout(const AboutShowing& showing) override {
        aboutShowings.push_back(showing);
        log.push_back("about");
        // Runs after the showing is recorded, so a throw from here still leaves the showing and
        // its "about" entry to check.
        if (onShowAbout) {
            onShowAbout();
        }
    }
    Rect screen() const override { return screenArea; }
    void terminate() override { ++terminations; }

  private:
    static std::size_t indexOf(Control control) {
        // A control missing from kTabOrder would give its size, one past the end of selections, so
        // callers must pass a control listed there.
        return static_cast<std::size_t>(std::find(kTabOrder.begin(), kTabOrder.end(), control) -
                                        kTabOrder.begin());
    }
    static std::size_t fieldIndex(Control field) {
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            if (kFields[i] == field) {
                return i;
            }
        }
        // A button passed as a field ends the call here instead of reading or clearing some other
        // field's text.
        throw std::logic_error("not a field");
    }
};

}  // namespace korvelin::ui::testing
