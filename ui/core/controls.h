// The main window's controls in the orders the window's rules take them: the tab order, read from
// the form description, the fields and the Enter chain.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "form_description.h"

namespace korvelin::ui {

namespace controls_detail {

constexpr std::size_t tabStopCount(const auto& controls) {
    return static_cast<std::size_t>(std::count_if(
        std::begin(controls), std::end(controls),
        [](const ControlDescription& control) { return control.tabOrder != kNoTabStop; }));
}

// The form's tab stops by their places in the tab order, which run 0, 1, 2, ... without a gap or
// a place taken twice (a form that breaks this does not compile).
template <typename Index, std::size_t Count>
constexpr std::array<Index, Count> tabOrderOf(const auto& controls) {
    std::array<Index, Count> order{};
    std::array<bool, Count> taken{};
    for (std::size_t index = 0; index < std::size(controls); ++index) {
        const int place = controls[index].tabOrder;
        if (place == kNoTabStop) {
            continue;
        }
        if (place < 0 || static_cast<std::size_t>(place) >= Count ||
            taken[static_cast<std::size_t>(place)]) {
            throw "tab order places must run 0, 1, 2, ... once each";
        }
        taken[static_cast<std::size_t>(place)] = true;
        order[static_cast<std::size_t>(place)] = static_cast<Index>(index);
    }
    return order;
}

}  // namespace controls_detail

// Tab forward, Shift+Tab back, wrapping round: the main form's tab stops in their order.
inline constexpr auto kTabOrder =
    controls_detail::tabOrderOf<Control, controls_detail::tabStopCount(kMainControls)>(
        kMainControls);

// The four input fields, in the order the calculation takes their texts; the Enter chain goes
// through them in this order too.
inline constexpr std::array<Control, 4> kFields = {Control::Dnar, Control::dvnutr, Control::L,
                                                   Control::Gamma};

bool isField(Control control);
bool isButton(Control control);

// The control `steps` places further along the tab order (negative: back), wrapping round.
Control alongTabOrder(Control from, int steps);

// Where Enter sends the focus from a field whose value passed its check: the next field, and
// from the last the Calculate button. None for the other controls: the window's own key
// handling decides what Enter does there.
std::optional<Control> enterChainTarget(Control from);

// The designer name, as the form description carries it.
std::string_view controlName(Control control);

// The caption a control shows: its fixed text, or the text its source gives (the version).
std::string_view shownCaption(const ControlDescription& control);

}  // namespace korvelin::ui
