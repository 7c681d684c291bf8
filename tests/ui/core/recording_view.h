// A view that records what the rules ask of it, with fields and a focus of its own.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "main_window_rules.h"

namespace korvelin::ui {

inline void PrintTo(Control control, std::ostream* out) {
    *out << controlName(control);
}

inline void PrintTo(BoxKind kind, std::ostream* out) {
    constexpr const char* names[] = {"Plain", "Error", "DefaultError"};
    *out << names[static_cast<int>(kind)];
}

}  // namespace korvelin::ui

namespace korvelin::ui::testing {

class RecordingView : public FormView {
  public:
    std::array<std::string, 4> fields;
    std::optional<Control> focused = Control::Dnar;
    std::vector<std::string> results;
    std::vector<BoxDescription> boxes;
    std::vector<Control> selectedAll;
    // Every change in the order it was made: "clear Resultat1", "clear Dnar", "focus Dnar", ...
    std::vector<std::string> log;
    int aboutShowings = 0;
    int terminations = 0;
    std::function<void()> onShowAbout;

    std::string& field(Control control) { return fields[fieldIndex(control)]; }

    std::string fieldText(Control field) const override { return fields[fieldIndex(field)]; }
    void clearField(Control field) override {
        fields[fieldIndex(field)].clear();
        log.push_back("clear " + std::string(controlName(field)));
    }
    std::optional<Control> focusedControl() const override { return focused; }
    void setFocus(Control control) override {
        focused = control;
        log.push_back("focus " + std::string(controlName(control)));
    }
    void selectAll(Control field) override { selectedAll.push_back(field); }
    void appendResultLine(std::string_view line) override { results.emplace_back(line); }
    void clearResults() override {
        results.clear();
        log.push_back("clear Resultat1");
    }
    void showBox(const BoxDescription& box) override {
        boxes.push_back(box);
        log.push_back("box");
    }
    void showAbout() override {
        ++aboutShowings;
        if (onShowAbout) {
            onShowAbout();
        }
    }
    void terminate() override { ++terminations; }

  private:
    static std::size_t fieldIndex(Control field) {
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            if (kFields[i] == field) {
                return i;
            }
        }
        throw std::logic_error("not a field");
    }
};

}  // namespace korvelin::ui::testing
