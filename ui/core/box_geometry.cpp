#include "box_geometry.h"

#include <algorithm>

namespace korvelin::ui {

namespace {

// The frame's start along one axis, kept between the screen's start and the last place where
// the whole frame still fits, the start winning where none does.
int keptWithin(int start, int length, int screenStart, int screenLength) {
    const int last = screenStart + screenLength - length;
    return std::max(std::min(start, last), screenStart);
}

}  // namespace

Point centredFramePosition(int frameWidth, int frameHeight, const Rect& screen) {
    return {screen.x + (screen.width - frameWidth) / 2,
            screen.y + (screen.height - frameHeight) / 2};
}

Point keptOnScreen(const Rect& frame, const Rect& screen) {
    return {keptWithin(frame.x, frame.width, screen.x, screen.width),
            keptWithin(frame.y, frame.height, screen.y, screen.height)};
}

Point placeOnChangedScreen(const Rect& frame, bool movedByUser, const Rect& screen) {
    const Point centred = centredFramePosition(frame.width, frame.height, screen);
    const Rect from = movedByUser ? frame : Rect{centred.x, centred.y, frame.width, frame.height};
    return keptOnScreen(from, screen);
}

}  // namespace korvelin::ui
