// What the about box decides: its keys, its version text and where it stands.
#pragma once

#include <string_view>

#include "form_description.h"
#include "keys.h"

namespace korvelin::ui {

enum class AboutKeyAction {
    PassOn,  // the control's own handling goes on
    Ignore,  // taken, and nothing happens
    Accept,  // closes the box with result OK
    Reject,  // closes the box with result Cancel
};

// Escape closes the box with Cancel whatever the modifiers and wherever the focus is; only a
// plain Enter on OK closes it with OK: Enter in the memo, or with Shift, Ctrl or Alt, does
// nothing. F1 and Ctrl+Q mean nothing here.
AboutKeyAction aboutBoxKeyDown(AboutControl focused, const KeyPress& key);

// «V» and the major and minor numbers of the project version: «V 1.0» for 1.0.0.
std::string_view aboutBoxVersionText();

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a window's whole frame (title bar and borders included) stands centred on the screen.
Point centredFramePosition(int frameWidth, int frameHeight, const Rect& screen);

// The about box is centred at its first showing only; afterwards it reopens where it was when
// last closed, moved by the user or not.
class AboutBoxPlacement {
  public:
    // True once, before the first showing.
    bool centreBeforeShowing() {
        const bool first = !shown_;
        shown_ = true;
        return first;
    }

  private:
    bool shown_ = false;
};

}  // namespace korvelin::ui
