/*
 * Decides the about box's keys, version text and position from its arguments alone, without
 * touching a window.
 */
#include "about_box_rules.h"

#include "version.h"

namespace korvelin::ui {

AboutKeyAction aboutBoxKeyDown(AboutControl focused, const KeyPress& key) {
    if (key.key == Key::Escape) {
        return AboutKeyAction::Reject;
    }
    if (key.key != Key::Enter) {
        return AboutKeyAction::PassOn;
    }
    const bool meantForOK = focused == AboutControl::OKButton && hasNoModifier(key.modifiers);
    return meantForOK ? AboutKeyAction::Accept : AboutKeyAction::Ignore;
}

std::string_view aboutBoxVersionText() {
    return version::aboutBox;
}

// The screen's origin is added because it need not be 0. A frame 300 wide on a screen 1920 wide at
// x = 1920 stands at 1920 + 810 = 2730.
Point centredFramePosition(int frameWidth, int frameHeight, const Rect& screen) {
    return {screen.x + (screen.width - frameWidth) / 2,
            screen.y + (screen.height - frameHeight) / 2};
}

}  // namespace korvelin::ui
