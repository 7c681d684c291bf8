// The main window's controls as the window's rules name them, and the orders they stand in.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvelin::ui {

// The designer names: see ui/README.md for what each one is.
enum class Control { Dnar, dvnutr, L, Gamma, Raschet, Sbros, Vyhod, Resultat1 };

// Tab forward, Shift+Tab back, wrapping round.
inline constexpr std::array<Control, 8> kTabOrder = {
    Control::Dnar,    Control::dvnutr, Control::L,     Control::Gamma,
    Control::Raschet, Control::Sbros,  Control::Vyhod, Control::Resultat1};

// The four input fields, in the order the calculation takes their texts.
inline constexpr std::array<Control, 4> kFields = {Control::Dnar, Control::dvnutr, Control::L,
                                                   Control::Gamma};

// The main menu's two items.
enum class MenuItem { Oprog1, vyhod1 };

bool isField(Control control);
bool isButton(Control control);

// The control `steps` places further along the tab order (negative: back), wrapping round.
Control alongTabOrder(Control from, int steps);

// Where Enter sends the focus from a field whose value passed its check: the next field, and
// from Gamma the Calculate button. None for the buttons and the results list: the window's own
// key handling decides what Enter does there.
std::optional<Control> enterChainTarget(Control from);

// The designer name, as the form descriptions carry it.
std::string_view controlName(Control control);

}  // namespace korvelin::ui
