// The about box's keys, version text and place.
#include <gtest/gtest.h>

#include "about_box_rules.h"
#include "printing.h"
#include "version.h"

namespace korvelin::ui {
namespace {

// A row pairs a focused control and a key press with the action aboutBoxKeyDown must answer. The
// table names the members in designated initializers, so they have to stay in this order.
struct AboutKeyCase {
    AboutControl focused;
    KeyPress key;
    AboutKeyAction action;
};

// GoogleTest finds this overload by argument-dependent lookup and describes a failing row as the
// key and the control; otherwise it would print the struct's raw bytes.
void PrintTo(const AboutKeyCase& c, std::ostream* out) {
    PrintTo(c.key, out);
    *out << " on ";
    PrintTo(c.focused, out);
}

class AboutBoxKeys : public ::testing::TestWithParam<AboutKeyCase> {};

TEST_P(AboutBoxKeys, EscapeCancelsAnywhereAndOnlyAPlainEnterOnOKAccepts) {
    const AboutKeyCase& c = GetParam();
    EXPECT_EQ(aboutBoxKeyDown(c.focused, c.key), c.action);
}

using enum AboutControl;
using enum AboutKeyAction;
constexpr Modifiers kNone;
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kAltGr{.altGr = true};

// Escape gives Reject even with Ctrl or Shift held. Enter gives Ignore, not PassOn, when it does
// not accept, while Tab, F1, Ctrl+Q and unnamed keys give PassOn.
const AboutKeyCase kAboutKeyCases[] = {
    {.focused = Memo1, .key = {Key::Escape, kNone}, .action = Reject},
    {.focused = OKButton, .key = {Key::Escape, kNone}, .action = Reject},
    {.focused = Memo1, .key = {Key::Escape, kCtrl}, .action = Reject},
    {.focused = OKButton, .key = {Key::Escape, kShift}, .action = Reject},
    {.focused = OKButton, .key = {Key::Enter, kNone}, .action = Accept},
    {.focused = Memo1, .key = {Key::Enter, kNone}, .action = Ignore},
    {.focused = OKButton, .key = {Key::Enter, kShift}, .action = Ignore},
    {.focused = OKButton, .key = {Key::Enter, kCtrl}, .action = Ignore},
    {.focused = OKButton, .key = {Key::Enter, kAlt}, .action = Ignore},
    {.focused = OKButton, .key = {Key::Enter, kAltGr}, .action = Ignore},
    {.focused = Memo1, .key = {Key::Tab, kNone}, .action = PassOn},
    {.focused = OKButton, .key = {Key::F1, kNone}, .action = PassOn},
    {.focused = Memo1, .key = {Key::Q, kCtrl}, .action = PassOn},
    {.focused = OKButton, .key = {Key::Other, kNone}, .action = PassOn},
};

INSTANTIATE_TEST_SUITE_P(Table, AboutBoxKeys, ::testing::ValuesIn(kAboutKeyCases));

TEST(AboutBoxVersion, FollowsTheProjectVersion) {
    EXPECT_EQ(aboutBoxVersionText(), version::aboutBox);
    // Major and minor alone make the text, so a change in the last part of the version does not
    // show in the box.
    EXPECT_EQ(aboutBoxVersionText(),
              "V " + std::to_string(version::major) + "." + std::to_string(version::minor));
    // The literal is compared just while the project stands at 1.0.0, so raising the version does
    // not break the test; the check above still holds then.
    if (version::full == "1.0.0") {
        EXPECT_EQ(aboutBoxVersionText(), "V 1.0");
    }
}

TEST(CentredFrame, StandsInTheMiddleOfTheScreenThatHoldsIt) {
    // Half the spare room is added to the screen's origin: (1024 - 334) / 2 = 345. Odd room rounds
    // down: (1024 - 335) / 2 gives 344. On the screen left of the origin, -1280 + (1280 - 334) / 2
    // = -807.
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

TEST(AboutBoxPlacement, IsCentredAtTheFirstShowingOnly) {
    // One object serves the three calls because the answer depends on its memory of the first; a
    // fresh object would say true again.
    AboutBoxPlacement placement;
    EXPECT_TRUE(placement.centreBeforeShowing());
    EXPECT_FALSE(placement.centreBeforeShowing());
    EXPECT_FALSE(placement.centreBeforeShowing());
}

}  // namespace
}  // namespace korvelin::ui
