// Where a box stands on the screen: the geometry every box of the program uses, in the units of
// the screen it appears on.
#pragma once

namespace korvelin::ui {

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
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a window's whole frame (title bar and borders included) stands centred on the screen.
Point centredFramePosition(int frameWidth, int frameHeight, const Rect& screen);

// Where a frame left at `frame` stands so that the user can still reach it: moved back inside
// the screen's right and bottom edges, and then inside its left and top ones, so that on a
// screen smaller than the frame its title bar and left edge stay in sight.
Point keptOnScreen(const Rect& frame, const Rect& screen);

// Where an open box at `frame` stands once the screen under it has changed (turned, or shrunk
// and grown again by an on-screen keyboard): centred anew, unless the user moved it, when it
// keeps its place; either way kept within reach as keptOnScreen says.
Point placeOnChangedScreen(const Rect& frame, bool movedByUser, const Rect& screen);

}  // namespace korvelin::ui
