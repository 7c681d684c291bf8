// The about box's keys, Tab ring, version text, and where and how it opens.
#include <gtest/gtest.h>

#include "about_box_rules.h"
#include "printing.h"
#include "version.h"

namespace korvelin::ui {
namespace {

struct AboutKeyCase {
    AboutControl focused;
    KeyPress key;
    AboutKeyResponse response;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing row as its key
// and focused control instead of raw bytes.
void PrintTo(const AboutKeyCase& c, std::ostream* out) {
    PrintTo(c.key, out);
    *out << " on ";
    PrintTo(c.focused, out);
}

class AboutBoxKeys : public ::testing::TestWithParam<AboutKeyCase> {};

// Compares the whole response, so a Tab row checks the control that focus moves to as well as the
// action.
TEST_P(AboutBoxKeys, EscapeCancelsAnywhereOnlyAPlainEnterOnOKAcceptsAndTabGoesRound) {
    const AboutKeyCase& c = GetParam();
    EXPECT_EQ(aboutBoxKeyDown(c.focused, c.key), c.response);
}

using enum AboutControl;
using enum AboutKeyAction;
// Every flag has a default, so each constant names only what it sets. Designators must follow the
// order of declaration, which is why shift comes before ctrl in kCtrlShift.
constexpr Modifiers kNone;
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kAltGr{.altGr = true};
constexpr Modifiers kCtrlShift{.shift = true, .ctrl = true};

// Rows come in contrasting pairs, so that a rule which is too wide or too narrow fails one of
// them. Escape rejects with a modifier too, while Enter with one is ignored even on OKButton.
// Ctrl+Q is ignored where a plain Q is passed on, and Tab moves focus with or without Shift but is
// passed on with Ctrl, Alt or AltGr. A row that gives only an action leaves the target at its
// default.
const AboutKeyCase kAboutKeyCases[] = {
    {.focused = Memo1, .key = {Key::Escape, kNone}, .response = {Reject}},
    {.focused = OKButton, .key = {Key::Escape, kNone}, .response = {Reject}},
    {.focused = Memo1, .key = {Key::Escape, kCtrl}, .response = {Reject}},
    {.focused = OKButton, .key = {Key::Escape, kShift}, .response = {Reject}},
    {.focused = OKButton, .key = {Key::Enter, kNone}, .response = {Accept}},
    {.focused = Memo1, .key = {Key::Enter, kNone}, .response = {Ignore}},
    {.focused = OKButton, .key = {Key::Enter, kShift}, .response = {Ignore}},
    {.focused = OKButton, .key = {Key::Enter, kCtrl}, .response = {Ignore}},
    {.focused = OKButton, .key = {Key::Enter, kAlt}, .response = {Ignore}},
    {.focused = OKButton, .key = {Key::Enter, kAltGr}, .response = {Ignore}},
    // The ring of two: forward and back both reach the other control, from either.
    {.focused = Memo1, .key = {Key::Tab, kNone}, .response = {MoveFocus, OKButton}},
    {.focused = OKButton, .key = {Key::Tab, kNone}, .response = {MoveFocus, Memo1}},
    {.focused = Memo1, .key = {Key::Tab, kShift}, .response = {MoveFocus, OKButton}},
    {.focused = OKButton, .key = {Key::Tab, kShift}, .response = {MoveFocus, Memo1}},
    {.focused = Memo1, .key = {Key::Tab, kCtrl}, .response = {PassOn}},
    {.focused = OKButton, .key = {Key::Tab, kAlt}, .response = {PassOn}},
    {.focused = OKButton, .key = {Key::Tab, kAltGr}, .response = {PassOn}},
    {.focused = OKButton, .key = {Key::F1, kNone}, .response = {Ignore}},
    {.focused = Memo1, .key = {Key::F1, kShift}, .response = {Ignore}},
    {.focused = Memo1, .key = {Key::Q, kCtrl}, .response = {Ignore}},
    {.focused = OKButton, .key = {Key::Q, kCtrlShift}, .response = {Ignore}},
    {.focused = Memo1, .key = {Key::Q, kNone}, .response = {PassOn}},
    {.focused = OKButton, .key = {Key::Other, kNone}, .response = {PassOn}},
    {.focused = Memo1, .key = {Key::Down, kNone}, .response = {PassOn}},
};

// Makes a separate test of each row, so one failing key does not hide the others; a new row needs
// no further registration.
INSTANTIATE_TEST_SUITE_P(Table, AboutBoxKeys, ::testing::ValuesIn(kAboutKeyCases));

// Comparing arrays fixes the order as well as the members. Changing it also affects the Tab rows
// above, which assume these two controls.
TEST(AboutBoxTabOrder, IsTheFormsTabOrderTheMemoFirst) {
    EXPECT_EQ(aboutTabOrder(), (std::array{Memo1, OKButton}));
}

// The expected text is built from the version constants, so a new release does not break the test:
// major 3 and minor 1 would give "V 3.1".
TEST(AboutBoxVersion, IsTheMajorAndMinorNumbersWithoutThePatch) {
    EXPECT_EQ(aboutBoxVersionText(),
              "V " + std::to_string(version::major) + "." + std::to_string(version::minor));
}

// Each road through the box's showings: the first, a reopening where it was closed, and one on
// a screen that has shrunk since, or moved, so that the box would stand out of reach.
struct ShowingCase {
    const char* name;
    // Empty for a box that has not been closed before; the test then skips closed() altogether.
    std::optional<AboutClosing> closedBefore;
    Rect screen;
    AboutShowing showing;
};

void PrintTo(const ShowingCase& c, std::ostream* out) {
    *out << c.name;
}

class AboutBoxShowing : public ::testing::TestWithParam<ShowingCase> {};

TEST_P(AboutBoxShowing, IsCentredFirstThenReopensWhereItWasWithinReach) {
    // A fresh memory for each row keeps one row's closing from reaching the next. closed() has to
    // come before nextShowing(), which is asked where the box goes on the screen of that moment.
    const ShowingCase& c = GetParam();
    AboutBoxMemory memory;
    if (c.closedBefore) {
        memory.closed(*c.closedBefore);
    }
    EXPECT_EQ(memory.nextShowing(c.screen), c.showing);
}

// Large enough to hold the frame at {900, 700} whole: 900 + 334 = 1234 and 700 + 300 = 1000. Rows
// on it that keep their place therefore show that nothing is moved without need.
constexpr Rect kWide{0, 0, 1280, 1024};

// An empty place in the first row means that no position is remembered. The shrunk screen gives
// 800 - 334 = 466 and 600 - 300 = 300, the furthest place at which the whole frame still fits. On
// the 320 x 240 screen the same sums are -14 and -60, and the left and top edges win with 0. The
// focus is the control that had it at closing, whatever happens to the place.
const ShowingCase kShowingCases[] = {
    {.name = "first: centred, on the memo",
     .closedBefore = std::nullopt,
     .screen = kWide,
     .showing = {.place = std::nullopt, .focus = Memo1}},
    {.name = "reopened where it was closed, on OK",
     .closedBefore = AboutClosing{.focused = OKButton, .frame = {900, 700, 334, 300}},
     .screen = kWide,
     .showing = {.place = Point{900, 700}, .focus = OKButton}},
    {.name = "reopened on the memo after a showing that ended there",
     .closedBefore = AboutClosing{.focused = Memo1, .frame = {37, 51, 334, 300}},
     .screen = kWide,
     .showing = {.place = Point{37, 51}, .focus = Memo1}},
    {.name = "the screen has shrunk since: back within its right and bottom edges",
     .closedBefore = AboutClosing{.focused = OKButton, .frame = {900, 700, 334, 300}},
     .screen = {0, 0, 800, 600},
     .showing = {.place = Point{466, 300}, .focus = OKButton}},
    {.name = "left partly above and left of the screen",
     .closedBefore = AboutClosing{.focused = Memo1, .frame = {-50, -20, 334, 300}},
     .screen = kWide,
     .showing = {.place = Point{0, 0}, .focus = Memo1}},
    {.name = "a screen smaller than the box: its title bar and left edge in sight",
     .closedBefore = AboutClosing{.focused = Memo1, .frame = {100, 100, 334, 300}},
     .screen = {0, 0, 320, 240},
     .showing = {.place = Point{0, 0}, .focus = Memo1}},
};

INSTANTIATE_TEST_SUITE_P(Table, AboutBoxShowing, ::testing::ValuesIn(kShowingCases));

}  // namespace
}  // namespace korvelin::ui
