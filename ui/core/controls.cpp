#include "controls.h"

#include <algorithm>
#include <cstddef>

namespace korvelin::ui {

namespace {

constexpr std::array<std::string_view, kTabOrder.size()> kNames = {
    "Dnar", "dvnutr", "L", "Gamma", "Raschet", "Sbros", "Vyhod", "Resultat1"};

std::size_t indexOf(Control control) {
    return static_cast<std::size_t>(control);
}

}  // namespace

bool isField(Control control) {
    return std::find(kFields.begin(), kFields.end(), control) != kFields.end();
}

bool isButton(Control control) {
    return control == Control::Raschet || control == Control::Sbros || control == Control::Vyhod;
}

Control alongTabOrder(Control from, int steps) {
    const auto count = static_cast<long>(kTabOrder.size());
    const auto at = std::find(kTabOrder.begin(), kTabOrder.end(), from) - kTabOrder.begin();
    const long next = ((at + steps) % count + count) % count;
    return kTabOrder[static_cast<std::size_t>(next)];
}

std::optional<Control> enterChainTarget(Control from) {
    switch (from) {
        case Control::Dnar:
            return Control::dvnutr;
        case Control::dvnutr:
            return Control::L;
        case Control::L:
            return Control::Gamma;
        case Control::Gamma:
            return Control::Raschet;
        case Control::Raschet:
        case Control::Sbros:
        case Control::Vyhod:
        case Control::Resultat1:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string_view controlName(Control control) {
    return kNames[indexOf(control)];
}

}  // namespace korvelin::ui
