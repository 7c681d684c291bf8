#include "about_box_rules.h"

#include <algorithm>
#include <utility>

#include "form_description.h"
#include "version.h"

namespace korvelin::ui {

namespace {

// A control's place in the box's tab order: that of the control on the box holding it (a
// panel's controls come in the panel's place), then its own within the panel.
constexpr std::pair<int, int> tabPlace(AboutControl control) {
    const ControlDescription& own = kAboutControls[static_cast<std::size_t>(control)];
    if (own.parent == kNoParent) {
        return {own.tabOrder, own.tabOrder};
    }
    return {kAboutControls[static_cast<std::size_t>(own.parent)].tabOrder, own.tabOrder};
}

// The box's tab stops (a box with more or fewer than the ring holds does not compile), in the
// order Tab goes round them.
constexpr std::array<AboutControl, 2> tabRing() {
    std::array<AboutControl, 2> ring{};
    std::size_t stops = 0;
    for (std::size_t index = 0; index < kAboutControls.size(); ++index) {
        if (kAboutControls[index].tabOrder != kNoTabStop) {
            ring.at(stops++) = static_cast<AboutControl>(index);
        }
    }
    if (stops != ring.size()) {
        throw "the about box's ring holds every tab stop of its form";
    }
    std::sort(ring.begin(), ring.end(),
              [](AboutControl a, AboutControl b) { return tabPlace(a) < tabPlace(b); });
    return ring;
}

constexpr std::array<AboutControl, 2> kTabRing = tabRing();

AboutControl alongTabRing(AboutControl from, int steps) {
    const auto count = static_cast<long>(kTabRing.size());
    const auto at = std::find(kTabRing.begin(), kTabRing.end(), from) - kTabRing.begin();
    return kTabRing[static_cast<std::size_t>(((at + steps) % count + count) % count)];
}

}  // namespace

const std::array<AboutControl, 2>& aboutTabOrder() {
    return kTabRing;
}

AboutKeyResponse aboutBoxKeyDown(AboutControl focused, const KeyPress& key) {
    const Modifiers& held = key.modifiers;
    switch (key.key) {
        case Key::Escape:
            return {AboutKeyAction::Reject};
        case Key::Enter:
            return {focused == AboutControl::OKButton && hasNoModifier(held)
                        ? AboutKeyAction::Accept
                        : AboutKeyAction::Ignore};
        case Key::Tab:
            if (held.ctrl || isAltHeld(held)) {
                return {AboutKeyAction::PassOn};
            }
            return {AboutKeyAction::MoveFocus, alongTabRing(focused, held.shift ? -1 : 1)};
        case Key::F1:
            return {AboutKeyAction::Ignore};
        case Key::Q:
            return {held.ctrl ? AboutKeyAction::Ignore : AboutKeyAction::PassOn};
        default:
            return {AboutKeyAction::PassOn};
    }
}

std::string_view aboutBoxVersionText() {
    return version::aboutBox;
}

AboutShowing AboutBoxMemory::nextShowing(const Rect& screen) const {
    if (!last_) {
        return {std::nullopt, kTabRing.front()};
    }
    return {keptOnScreen(last_->frame, screen), last_->focused};
}

}  // namespace korvelin::ui
