/*
 * Answers questions about the main window's controls by looking them up in the form's constant
 * tables. Focus moves in two separate ways: round the whole tab order, or along the fields to
 * Raschet.
 */
#include "controls.h"

#include "about_box_rules.h"

namespace korvelin::ui {

namespace {

const ControlDescription& descriptionOf(Control control) {
    return kMainControls[static_cast<std::size_t>(control)];
}

}  // namespace

bool isField(Control control) {
    return std::find(kFields.begin(), kFields.end(), control) != kFields.end();
}

bool isButton(Control control) {
    return descriptionOf(control).kind == ControlKind::Button;
}

Control alongTabOrder(Control from, int steps) {
    const auto count = static_cast<long>(kTabOrder.size());
    const auto at = std::find(kTabOrder.begin(), kTabOrder.end(), from) - kTabOrder.begin();
    // In C++ the remainder of a negative number is negative, hence the added count: one step back
    // from Dnar gives -1, then 7, which is Resultat1.
    const long next = ((at + steps) % count + count) % count;
    return kTabOrder[static_cast<std::size_t>(next)];
}

std::optional<Control> enterChainTarget(Control from) {
    const auto at = std::find(kFields.begin(), kFields.end(), from);
    if (at == kFields.end()) {
        return std::nullopt;
    }
    // The end is tested before dereferencing, since Gamma has no field after it.
    return at + 1 == kFields.end() ? Control::Raschet : *(at + 1);
}

std::string_view controlName(Control control) {
    return nameOf(control);
}

std::string_view shownCaption(const ControlDescription& control) {
    return control.captionSource == CaptionSource::Version ? aboutBoxVersionText()
                                                           : control.caption;
}

}  // namespace korvelin::ui
