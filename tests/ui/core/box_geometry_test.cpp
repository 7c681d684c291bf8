// Where a box stands: centred by its whole frame, and kept within reach of the user.
#include <gtest/gtest.h>

#include "box_geometry.h"
#include "printing.h"

namespace korvelin::ui {
namespace {

// Half the space left over, added to the screen's own origin: (1024 - 334) / 2 = 345 and (768 -
// 300) / 2 = 234. The odd sizes leave 689 and 467, whose halves round down to 344 and 233. On the
// screen at x = -1280 the sum is -1280 + 473 = -807.
TEST(CentredFrame, StandsInTheMiddleOfTheScreenThatHoldsIt) {
    const struct {
        int width, height;
        Rect screen;
        Point at;
    } cases[] = {
        {334, 300, {0, 0, 1024, 768}, {345, 234}},
        {335, 301, {0, 0, 1024, 768}, {344, 233}},
        {334, 300, {1024, 0, 1280, 1024}, {1497, 362}},
        {334, 300, {-1280, 100, 1280, 1024}, {-807, 462}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(centredFramePosition(c.width, c.height, c.screen), c.at);
    }
}

// The furthest allowed place is the screen's far edge less the frame's size, 1024 - 334 = 690 and
// 768 - 300 = 468, and touching it counts as within. Where the frame is larger than the screen the
// near edge wins. The second screen's origin counts too: 1024 + 1280 - 334 = 1970 and 100 + 1024 -
// 300 = 824.
TEST(KeptOnScreen, AFrameOutOfReachComesBackWithinTheScreen) {
    const struct {
        const char* name;
        Rect frame;
        Rect screen;
        Point at;
    } cases[] = {
        {"within: stays", {100, 50, 334, 300}, {0, 0, 1024, 768}, {100, 50}},
        {"touching every edge: stays", {690, 468, 334, 300}, {0, 0, 1024, 768}, {690, 468}},
        {"past the right edge", {900, 50, 334, 300}, {0, 0, 1024, 768}, {690, 50}},
        {"past the bottom edge", {100, 700, 334, 300}, {0, 0, 1024, 768}, {100, 468}},
        {"left of the left edge", {-10, 50, 334, 300}, {0, 0, 1024, 768}, {0, 50}},
        {"above the top edge", {100, -1, 334, 300}, {0, 0, 1024, 768}, {100, 0}},
        {"narrower screen: the left edge wins", {100, 50, 334, 300}, {0, 0, 320, 768}, {0, 50}},
        {"shorter screen: the title bar wins", {100, 50, 334, 300}, {0, 0, 1024, 200}, {100, 0}},
        {"a screen off the origin", {0, 0, 334, 300}, {1024, 100, 1280, 1024}, {1024, 100}},
        {"past a second screen's far corner",
         {2300, 1100, 334, 300},
         {1024, 100, 1280, 1024},
         {1970, 824}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keptOnScreen(c.frame, c.screen), c.at) << c.name;
    }
}

TEST(ChangedScreen, AnUnmovedBoxIsCentredAnewAMovedOneKeptWithinReach) {
    // A phone turned from 360 x 640 to 640 x 360, and its keyboard taking the lower half.
    const Rect turned{0, 0, 640, 360};
    const Rect aboveKeyboard{0, 0, 360, 300};
    // An unmoved frame's old position plays no part: turned, it goes to (640 - 250) / 2 = 195 and
    // (360 - 200) / 2 = 80. One 400 tall would land at -20 and is held at 0. A moved frame changes
    // only on the axis that no longer fits, so 400 becomes 360 - 200 = 160 while x stays 10.
    const struct {
        const char* name;
        Rect frame;
        bool moved;
        Rect screen;
        Point at;
    } cases[] = {
        {"centred, turned", {55, 220, 250, 200}, false, turned, {195, 80}},
        {"centred, under the keyboard", {55, 220, 250, 200}, false, aboveKeyboard, {55, 50}},
        {"centred, taller than the screen: its top in sight",
         {55, 100, 250, 400},
         false,
         turned,
         {195, 0}},
        {"moved, still in sight: stays", {10, 20, 250, 200}, true, turned, {10, 20}},
        {"moved, past the new bottom edge", {10, 400, 250, 200}, true, turned, {10, 160}},
        {"moved, past the keyboard", {100, 380, 250, 200}, true, aboveKeyboard, {100, 100}},
        {"a visible part off the origin", {0, 0, 250, 200}, false, {20, 300, 360, 300}, {75, 350}},
    };
    for (const auto& c : cases) {
        // The name goes with the failure message, since the loop runs all the rows inside one
        // test.
        EXPECT_EQ(placeOnChangedScreen(c.frame, c.moved, c.screen), c.at) << c.name;
    }
}

}  // namespace
}  // namespace korvelin::ui
