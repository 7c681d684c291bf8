// What the about box decides: its keys, the ring its Tab goes round, its version text, and where
// and with which control it opens.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "box_geometry.h"
#include "form_description.h"
#include "keys.h"

namespace korvelin::ui {

// The about box's focusable controls in the order of its form's tab order: its Tab ring.
const std::array<AboutControl, 2>& aboutTabOrder();

enum class AboutKeyAction {
    PassOn,     // the control's own handling goes on
    Ignore,     // taken, and nothing happens
    Accept,     // closes the box with result OK
    Reject,     // closes the box with result Cancel
    MoveFocus,  // taken: the focus goes to AboutKeyResponse::focus
};

struct AboutKeyResponse {
    AboutKeyAction action = AboutKeyAction::PassOn;
    AboutControl focus = AboutControl::Memo1;  // where MoveFocus sends the focus
    friend bool operator==(const AboutKeyResponse&, const AboutKeyResponse&) = default;
};

// Escape closes the box with Cancel whatever the modifiers and wherever the focus is; only a
// plain Enter on OK closes it with OK: Enter in the memo, or with Shift, Ctrl or Alt, does
// nothing. Tab and Shift+Tab go round the tab order; F1 and Ctrl+Q mean nothing here.
AboutKeyResponse aboutBoxKeyDown(AboutControl focused, const KeyPress& key);

// «V» and the major and minor numbers of the project version.
std::string_view aboutBoxVersionText();

// How the box opens: where its frame stands (none: centred on the screen, by the frame the view
// measures) and which control has the focus.
struct AboutShowing {
    std::optional<Point> place;
    AboutControl focus = AboutControl::Memo1;
    friend bool operator==(const AboutShowing&, const AboutShowing&) = default;
};

// How the box was when it closed: the control with the focus and the frame's place and size.
struct AboutClosing {
    AboutControl focused = AboutControl::Memo1;
    Rect frame;
};

// The same box serves every showing: the first one is centred, with the focus on the first
// control of its tab order; each later one opens where the box was last closed, moved by the
// user or not, with the control that had the focus then. A box left where a screen that has
// since shrunk no longer shows it whole is brought back within reach.
class AboutBoxMemory {
  public:
    AboutShowing nextShowing(const Rect& screen) const;
    void closed(const AboutClosing& closing) { last_ = closing; }

  private:
    std::optional<AboutClosing> last_;
};

}  // namespace korvelin::ui
